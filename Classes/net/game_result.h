// What is kept of a finished game: plain values that pass from the game thread to the engine
// thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "db/statistics.h"
#include "game/player.h"

namespace mahjong {

// Each has its own tables in the database and its own folder of logs.
enum class GameVenue { Local, Network };

struct GameResult {
    std::string game_id;
    std::vector<std::string> seat_names;  // all four, even where two are alike
    // One game in each record, without a rating yet. Of two seats of one name the later is kept.
    std::map<std::string, Statistics> name_to_stat;
};

// `joined` are the players that sat down, some of whom the game may have replaced since.
GameResult on_game_succeed(const Game& game, const Players& joined);

}  // namespace mahjong
