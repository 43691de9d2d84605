// The kinds of seat that the arena can put at a table, by name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/action.h"
#include "game/player.h"

namespace arena {

struct SeatSetup {
    std::string name;    // the kind and the position, as "random2"
    int position;        // in Options::seats; the seat number is drawn anew for each game
    int game;            // 0 for the first game of a run
    std::uint64_t seed;  // for this seat in this game; its only source of chance
};

// Makes a new seat for each game. It is called on the thread that will play the game, and on
// several threads at once.
using SeatFactory = std::function<std::shared_ptr<mahjong::Player>(const SeatSetup&)>;
using SeatKinds = std::map<std::string, SeatFactory>;

// The kinds of the `arena` program. A tool or a test may add its own to the result.
SeatKinds standard_seat_kinds();

// A seat whose player gets nothing but that seat's views, like a client on a socket.
using Responder = std::function<mahjong::Action(const mahjong::Action& view)>;
std::shared_ptr<mahjong::Player> view_fed_seat(Responder responder);

}  // namespace arena
