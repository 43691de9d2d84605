// Whether the neural player takes a win that is on offer.
#pragma once

#include "core/action.h"

namespace mahjong {

class SGame;

// True unless the win would end the game with the own seat in last place. `hora` answers the
// game's current event; if it does not score, std::runtime_error is thrown.
bool takes_win(const SGame& game, const Action& hora);

}  // namespace mahjong
