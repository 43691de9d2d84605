// The 136 tiles of a hand in the order in which they lie.
#pragma once

#include <algorithm>
#include <vector>

#include "core/constants.h"
#include "core/pai.h"

namespace mahjong {

// Used from the end: the first dora indicator, the 13 other tiles of the dead wall, the hands of
// seats 0 to 3, then the 70 draws.
using Wall = std::vector<Pai>;

inline constexpr int WALL_SIZE = 136;
inline constexpr int DEAD_WALL_SIZE = 14;

// The tile kind of a wall id, 0 to 135.
constexpr int CalcTileId(int id) {
    return id / 4;
}

// The tile of a wall id; with `aka` the first five of each suit is red.
Pai wallId2Pai(int id, bool aka);

Wall ordered_wall(bool aka);

template <class Generator>
Wall shuffled_wall(bool aka, Generator& generator) {
    Wall wall = ordered_wall(aka);
    std::shuffle(wall.begin(), wall.end(), generator);
    return wall;
}

// Shuffled from the system's random device, as every real hand is.
Wall random_wall(bool aka);

}  // namespace mahjong
