#include "game/wall.h"

#include <random>

namespace mahjong {

Pai wallId2Pai(int id, bool aka) {
    Pai pai = Pai::from_id(CalcTileId(id));
    pai.red = aka && (id == 16 || id == 52 || id == 88);
    return pai;
}

Wall ordered_wall(bool aka) {
    Wall wall;
    wall.reserve(WALL_SIZE);
    for (int id = 0; id < WALL_SIZE; ++id) wall.push_back(wallId2Pai(id, aka));
    return wall;
}

Wall random_wall(bool aka) {
    // A twister's first outputs still show how small its seed was.
    constexpr int WARM_UP = 700000;
    std::mt19937 generator(std::random_device("/dev/urandom")());
    generator.discard(WARM_UP);
    return shuffled_wall(aka, generator);
}

}  // namespace mahjong
