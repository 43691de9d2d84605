/*
 * Builds candidate calls and tests their tiles with a caller's predicate, treating a call without
 * tiles as matching nothing.
 */
#include "core/meld.h"

#include <algorithm>
#include <utility>

namespace mahjong {

Meld::Meld(std::string type, std::optional<Pai> pai, std::optional<std::vector<Pai>> consumed)
    : type(std::move(type)), pai(pai), consumed(std::move(consumed)) {}

// An empty `consumed` passes, so `pai` alone decides then.
bool Meld::all(const std::function<bool(Pai)>& predicate) const {
    return pai && consumed && predicate(*pai) &&
           std::ranges::all_of(*consumed, std::cref(predicate));
}

bool Meld::any(const std::function<bool(Pai)>& predicate) const {
    return pai && consumed &&
           (predicate(*pai) || std::ranges::any_of(*consumed, std::cref(predicate)));
}

MeldDiscard::MeldDiscard(Meld meld, std::optional<Pai> discard)
    : Meld(std::move(meld)), discard(discard) {}

MeldDiscard MeldDiscard::None() {
    return {Meld("none", std::nullopt, std::nullopt), std::nullopt};
}

// `consumed` and `discard` must be both present or both absent: with just one of them, value()
// throws std::bad_optional_access.
std::vector<Pai> MeldDiscard::consumed_discard() const {
    if (!consumed && !discard) return {};
    std::vector<Pai> leaving = consumed.value();
    leaving.push_back(discard.value());
    return leaving;
}

}  // namespace mahjong
