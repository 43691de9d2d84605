/*
 * Holds a tile's identity and turns a place name into a picture. Comparisons with a mahjong::Pai
 * go through pai(), which rebuilds the tile from the fields, so the rules stay in the core type. A
 * new identity shows only after another setRepresent().
 */
#include "table/kit/pai2d.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {

struct Place {
    std::string_view name;
    std::string_view frame;  // {0} stands for the tile's text
};

// A frame without {0} looks the same for every tile: "tehai1" gives o_tr.png whatever the tile is.
constexpr auto kPlaces = std::to_array<Place>({
    {"tehai0", "tb_{0}.png"},
    {"tehai1", "o_tr.png"},
    {"tehai2", "o_tt.png"},
    {"tehai3", "o_tl.png"},
    {"kawa0", "k0_{0}.png"},
    {"kawa1", "k1_{0}.png"},
    {"kawa2", "k2_{0}.png"},
    {"kawa3", "k3_{0}.png"},
    {"kawat0", "kt0_{0}.png"},
    {"kawat1", "kt1_{0}.png"},
    {"kawat2", "kt2_{0}.png"},
    {"kawat3", "kt3_{0}.png"},
    {"kawa0_?", "k0_$%.png"},
    {"kawa1_?", "k1_$%.png"},
    {"kawa2_?", "k2_$%.png"},
    {"kawa3_?", "k3_$%.png"},
});

}  // namespace

std::shared_ptr<Pai2D> Pai2D::create(const std::string& text) {
    return std::make_shared<Pai2D>(mahjong::Pai(text));
}

mahjong::Pai Pai2D::pai() const {
    return {type, number, red};
}

// All four change together: pai() reads type, number and red, while hasSameSymbol2D() and
// equal2D() read id.
void Pai2D::changePai2DNominal(const mahjong::Pai& pai) {
    id = pai.id;
    type = pai.type;
    number = pai.number;
    red = pai.red;
}

bool Pai2D::operator<(const Pai2D& other) const {
    return mahjong::Pai::comparer(pai(), other.pai());
}

bool Pai2D::hasSameSymbol(const mahjong::Pai& other) const {
    return pai().same_kind(other);
}

bool Pai2D::equal(const mahjong::Pai& other) const {
    return pai() == other;
}

void Pai2D::setRepresent(std::string_view place) {
    // The pattern is picked at run time, so fmt::runtime is needed in place of the compile-time
    // check.
    const auto found = std::ranges::find(kPlaces, place, &Place::name);
    if (found != kPlaces.end()) setFrame(fmt::format(fmt::runtime(found->frame), toString()));
}
