// Sets one game up as a server's settings say, with its log, and plays it on the calling thread.
#pragma once

#include <memory>

#include "game/active_game.h"
#include "net/game_result.h"
#include "net/server_settings.h"

namespace mahjong {

// Returns the finished game. Throws whatever ends it early; its log is a whole file either way.
std::shared_ptr<ActiveGame> play_game(const Players& players, const ServerSettings& settings,
                                      GameVenue venue);

}  // namespace mahjong
