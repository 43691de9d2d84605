// What the table tells a server about the game that it is to host.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/dealing.h"
#include "net/wire.h"

namespace mahjong {

struct ServerSettings {
    std::string room = net::kDefaultRoom;
    int game_type = 1;      // 1 the East round, 2 East and South, anything else one hand
    int game_speed = 0;     // a seat pauses for this many 50 ms before and after each answer
    int aka_ari = 1;        // 1: with the red fives
    int time_limit = 15;    // the turn time in seconds; the network game only
    int write_replays = 0;  // 1: the game is logged
    int training_mode = 0;  // 1: open hands, and nothing is stored; the local game only

    // Runs on the game thread, at most once. The game goes on without its log.
    std::function<void(const std::filesystem::path& log, const std::string& reason)>
        on_log_failure{};

    // For tests and tools. The observer runs on the game thread, before the seats are asked.
    Dealing dealing{};
    std::function<void(const Game&, const Action& event)> observer{};
};

}  // namespace mahjong
