// The two things that a game leaves to chance. Tests and tools supply their own.
#pragma once

#include <functional>

#include "game/player.h"
#include "game/wall.h"

namespace mahjong {

// Shuffles from the system's random device.
void shuffle_seats(Players& players);

inline void keep_seats(Players& /*players*/) {}

struct Dealing {
    // Puts the players in seat order; seat 0 deals first.
    std::function<void(Players&)> arrange_seats = shuffle_seats;
    // Called on the game's thread, once for each hand.
    std::function<Wall(bool aka)> next_wall = random_wall;
};

}  // namespace mahjong
