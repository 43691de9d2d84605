// What a run of the arena measured.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/public_state.h"

namespace arena {

// Sums over the finished games of one position.
struct SeatTally {
    std::string kind;
    std::array<std::int64_t, mahjong::SEAT_COUNT> places{};  // how often first, second...
    std::int64_t hands = 0;
    std::int64_t wins = 0;
    std::int64_t deal_ins = 0;
    std::int64_t riichis = 0;
    std::int64_t open_hands = 0;

    double mean_place() const;
    double place_ci95() const;  // half the width of the interval
    double per_hand(std::int64_t count) const;

    bool operator==(const SeatTally&) const = default;
};

struct Abort {
    int game;
    std::string reason;
};

struct Result {
    int games = 0;
    std::vector<Abort> aborts;  // in the order of the games
    double seconds = 0;
    std::array<SeatTally, mahjong::SEAT_COUNT> seats;

    std::string to_json() const;
};

}  // namespace arena
