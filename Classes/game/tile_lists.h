// The few operations on lists of tiles that the seat rules share.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/furo.h"
#include "core/pai.h"

namespace mahjong {

inline std::vector<Pai> sorted(std::vector<Pai> tiles) {
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// Sorted, each tile once; a red five is not the same tile as a plain one.
inline std::vector<Pai> distinct(std::vector<Pai> tiles) {
    tiles = sorted(std::move(tiles));
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}

// Less one copy of `pai`, if there is one.
inline std::vector<Pai> without(std::vector<Pai> tiles, const Pai& pai) {
    if (const auto found = std::ranges::find(tiles, pai); found != tiles.end()) tiles.erase(found);
    return tiles;
}

inline bool contains(const std::vector<Pai>& tiles, const Pai& pai) {
    return std::ranges::find(tiles, pai) != tiles.end();
}

inline int count_kind(const std::vector<Pai>& tiles, int kind) {
    return static_cast<int>(std::ranges::count(tiles, kind, &Pai::id));
}

// By kind: a red five extends a pon of plain fives, and the reverse.
inline bool is_pon_of(const Furo& furo, const Pai& pai) {
    return furo.type == "pon" && furo.pai.value().id == pai.id;
}

// Whether `discard` would make a set with the two tiles that a chi or pon has just used. Swapping a
// tile for the called one in that way is forbidden.
inline bool is_kuikae(const std::vector<Pai>& consumed, const Pai& discard) {
    std::array set = {consumed.at(0), consumed.at(1), discard};
    std::ranges::sort(set, Pai::comparer);
    const auto [low, middle, high] = set;
    const int step = middle.number - low.number;
    return low.type == high.type && step <= 1 && high.number - middle.number == step;
}

}  // namespace mahjong
