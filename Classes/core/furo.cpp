/*
 * Builds a call in one of three forms, which decide whether `pai` and `target` are set, and
 * derives its tiles, its texts and its lowest tile from them.
 */
#include "core/furo.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/constants.h"

namespace mahjong {

Furo::Furo(std::string type, Pai pai, int target, std::vector<Pai> consumed)
    : type(std::move(type)), target(target), pai(pai), consumed(std::move(consumed)) {}

Furo::Furo(std::string type, Pai pai, std::vector<Pai> consumed)
    : type(std::move(type)), pai(pai), consumed(std::move(consumed)) {}

Furo::Furo(std::string type, std::vector<Pai> consumed)
    : type(std::move(type)), consumed(std::move(consumed)) {}

std::vector<Pai> Furo::pais() const {
    std::vector<Pai> all = consumed;
    if (pai) all.push_back(*pai);
    return all;
}

bool Furo::kan() const {
    // A type that the table lacks is no kan, rather than an error.
    const auto entry = FURO_MENTSU_TYPES.find(type);
    return entry != FURO_MENTSU_TYPES.end() && entry->second == "kantsu";
}

std::string Furo::to_s() const {
    // A closed kan has no `pai`, so it has to leave before the value() below. With fewer than two
    // consumed tiles at() throws.
    if (type == "ankan") {
        return fmt::format("[# {0} {1} #]", consumed.at(0).toString(), consumed.at(1).toString());
    }
    return fmt::format("[{0}{1}/{2}]", pai.value().toString(),
                       target ? std::to_string(*target) : "", Pai::paisToStr(consumed));
}

int Furo::hasRed() const {
    return pai.value().red + static_cast<int>(std::ranges::count_if(consumed, &Pai::red));
}

Pai Furo::smallestPai() const {
    Pai smallest = pai.value();
    for (Pai own : consumed) {
        // Strictly less, so on equal ids the taken tile stays.
        if (own.id < smallest.id) smallest = own;
    }
    return smallest;
}

std::string Furo::toString() const {
    return fmt::format("{}.{} ", type, pai.value().toString());
}

}  // namespace mahjong
