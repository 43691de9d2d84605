// The scorer's numbering of tiles: 1-9 characters, 11-19 circles, 21-29 bamboo, 31-37 honours.
// The gaps let a test for a sequence look at the next two codes without leaving its suit.
#pragma once

#include "core/pai.h"

namespace mahjong {

namespace code {
inline constexpr int EAST = 31, SOUTH = 32, WEST = 33, NORTH = 34;
inline constexpr int WHITE = 35, GREEN = 36, RED = 37;
// One past the last code of a kind.
inline constexpr int END = 38;
// Only in the scorer's input counts.
inline constexpr int RED_5M = 38, RED_5P = 39, RED_5S = 40;

constexpr int suit(int tile) {
    return tile / 10;
}
constexpr int rank(int tile) {
    return tile % 10;
}
constexpr bool is_tile(int tile) {
    return tile > 0 && tile < END && rank(tile) != 0;
}
constexpr bool is_honor(int tile) {
    return tile >= EAST;
}
constexpr bool is_dragon(int tile) {
    return tile >= WHITE;
}
constexpr bool is_terminal(int tile) {
    return !is_honor(tile) && (rank(tile) == 1 || rank(tile) == 9);
}
constexpr bool is_simple(int tile) {
    return !is_honor(tile) && !is_terminal(tile);
}
// The code of a Pai::id.
constexpr int of_kind(int id) {
    return id + id / 9 + 1;
}
}  // namespace code

// The code of a tile's kind; 0 for a hidden tile.
constexpr int tile_code(Pai pai) {
    return pai.is_hidden() ? 0 : code::of_kind(pai.id);
}

// Where a tile is counted in HandScore::tehai: the red fives have places of their own.
constexpr int count_code(Pai pai) {
    const bool red_five = pai.red && !pai.is_honor() && pai.number == 4;
    return red_five ? code::RED_5M + pai.type : tile_code(pai);
}

}  // namespace mahjong
