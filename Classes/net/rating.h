// The players' ratings after a game, and the storing of that game.
#pragma once

#include "net/game_result.h"

namespace mahjong {

// `games` includes this one, `place` is 1 to 4, and `table_mean` is the mean of the four seats'
// ratings before the game.
double rating_after(double rating, int games, int place, double table_mean);

// Rates the seats and stores the game in the venue's tables. A network game's newcomers get a row.
void computeRate(const GameResult& result, GameVenue venue);

}  // namespace mahjong
