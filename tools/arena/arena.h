// Plays seeded games in process through the real referee and measures the seats.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "arena/result.h"
#include "arena/seat_kinds.h"
#include "game/active_game.h"

namespace arena {

struct Options {
    std::array<std::string, mahjong::SEAT_COUNT> seats;  // kinds
    int games = 1;
    std::uint64_t seed = 1;
    int game_type = mahjong::EAST_AND_SOUTH_ROUNDS;
    int jobs = 1;
    std::filesystem::path logs;  // the folder for the game logs; none are written if empty

    // Optional. Called on the game's thread before it is played, to set on_action or a setting.
    std::function<void(mahjong::ActiveGame& game, int index)> prepare;
    // Optional. Called after each game, by one thread at a time.
    std::function<void(int games_done)> progress;
};

struct PlayedGame {
    std::shared_ptr<mahjong::ActiveGame> game;
    mahjong::Players seats;  // in the order of Options::seats
};

// Plays one game of a run on this thread; whatever aborts it is thrown. Its seat order and walls
// depend on the seed and `index` alone.
PlayedGame play_game(const Options& options, const SeatKinds& kinds, int index);

// Plays them all. Throws std::invalid_argument for an unknown kind.
Result run(const Options& options, const SeatKinds& kinds = standard_seat_kinds());

}  // namespace arena
