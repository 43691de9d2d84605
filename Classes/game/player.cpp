/*
 * Looks up a seat's place in its game's ranking and traces the seat's destruction.
 */
#include "game/player.h"

#include <algorithm>

#include "base/trace.h"
#include "game/game.h"

namespace mahjong {

Player::~Player() {
    base::trace("Call destructor of Player");
}

int Player::rank() const {
    // An expired game makes this constructor throw std::bad_weak_ptr.
    const auto ranking = std::shared_ptr(game)->ranking();
    return static_cast<int>(std::ranges::find(ranking, id) - ranking.begin()) + 1;
}

}  // namespace mahjong
