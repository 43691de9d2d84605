// What everybody at the table knows about the hand in play. The referee and the neural player's
// mirror both keep one, and the seat rules judge against it.
#pragma once

#include <optional>
#include <vector>

#include "core/action.h"
#include "core/constants.h"
#include "core/pai.h"

namespace mahjong {

inline constexpr int NO_SEAT = -1;
inline constexpr int MAX_KANS = 4;
inline constexpr int RIICHI_STICK = 1000;

struct PublicState {
    int current_actor = NO_SEAT;  // of the latest event that named one
    std::optional<Pai> bakaze;
    std::optional<int> kyoku;
    std::optional<int> honba;
    std::optional<int> chicha;  // the first dealer
    int oya = NO_SEAT;
    std::vector<Pai> dora_markers;
    Action current_action;
    std::optional<Action> previous_action;  // set by whoever drives the table, once it is answered
    int pipai = 0;                          // draws left
    int initial_pipai = 0;
    int kan_count = 0;
    bool first_turn = false;  // until the first call or the fifth draw
    int aka_ari = 1;          // setting: 1 when the wall holds three red fives

    // Follows one event. Table::update_state does this and then updates the seats.
    void apply(const Action& event);

    bool first_turnf() const { return first_turn; }

    // Counts kans, not indicators: an open kan's indicator is turned late.
    bool can_kan() const { return kan_count < MAX_KANS; }

    // The dora tile of each indicator.
    std::vector<Pai> doras() const;

    // The number of turns from seat `b` forward to seat `a`.
    static int distance(std::optional<int> a, std::optional<int> b) {
        return (a.value() - b.value() + SEAT_COUNT) % SEAT_COUNT;
    }
};

// The tile that follows `pai` among its suit, the winds or the dragons, wrapping round.
Pai next_pai(const Pai& pai);

}  // namespace mahjong
