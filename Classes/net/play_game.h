// Sets one game up as a server's settings say, with its log, and plays it on the calling thread.
#pragma once

#include <functional>

#include "net/game_result.h"
#include "net/server_settings.h"

namespace mahjong {

// `decided` gets the result before the seats hear of the end, for they may linger over the final
// ranking. Throws whatever ends the game early; its log is a whole file either way.
void play_game(const Players& players, const ServerSettings& settings, GameVenue venue,
               const std::function<void(GameResult)>& decided);

}  // namespace mahjong
