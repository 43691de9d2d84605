// The teacher's picture of the other three seats, in round numbers. They need only be about right:
// the network goes on to learn from the results of real games.
#pragma once

#include <algorithm>

#include "train/position.h"

// Values are in points, measured from a hand that is given up.
namespace train::odds {

inline constexpr int MAX_DRAWS = 18;
// What a seat that does not win loses on average, to self-draws and at exhaustive draws.
inline constexpr float USUAL_LOSS = 1100;
inline constexpr float READY_AT_DRAW = 2600;
inline constexpr float KEEPING_THE_DEAL = 600;

inline float win_bonus(const Position& position) {
    return USUAL_LOSS + static_cast<float>(position.pot) + (position.dealer ? KEEPING_THE_DEAL : 0);
}

inline float ready_bonus(const Position& position) {
    return READY_AT_DRAW + (position.dealer ? KEEPING_THE_DEAL : 0);
}

// How much likelier a seat is to discard a tile than the own seat is to draw it.
inline float discard_rate(const Position& position, int kind) {
    constexpr std::array<float, 9> BY_RANK{1.1f, 0.8f, 0.6f, 0.55f, 0.5f, 0.55f, 0.6f, 0.8f, 1.1f};
    const float rate = kind >= mahjong::FIRST_HONOR_ID ? 1.2f : BY_RANK[kind % 9];
    return position.riichi_opponents > 0 ? 0.65f * rate : rate;
}

// The share of those discards that a riichi does not scare off.
inline constexpr float AGAINST_RIICHI = 0.42f;

// The chance that another seat ends the hand within a go-round.
inline float hazard(const Position& position, int draws_left) {
    const float usual = std::clamp(0.018f * (MAX_DRAWS - draws_left - 3.5f), 0.f, 0.15f);
    if (position.riichi_opponents == 0) return usual;
    return 0.3f * usual + 0.1f * static_cast<float>(position.riichi_opponents);
}

// The cost of a discard from threats that have yet to appear.
inline float later_risk(const Position& position, int draws_left) {
    if (position.riichi_opponents > 0) return 0;
    return std::clamp(22 * (static_cast<float>(position.wall) / 4 - draws_left), 0.f, 200.f);
}

}  // namespace train::odds
