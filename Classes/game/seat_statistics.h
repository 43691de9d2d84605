// What one seat did in one game, as the servers store it when the game is over.
#pragma once

#include <map>
#include <string>

#include "core/action.h"
#include "game/seat.h"

namespace mahjong {

struct SeatStatistics {
    int final_score = 0;
    int kyouku_count = 0;  // hands played
    int winning_kyoku_count = 0;
    int not_winning_kyoku_count = 0;  // wins of other seats
    int ryukyoku_count = 0;           // exhaustive draws
    int tenpai_count = 0;             // those at which the seat was ready
    int reach_ron_count = 0;
    int reach_tsumo_count = 0;
    int damaten_ron_count = 0;
    int damaten_tsumo_count = 0;
    int open_ron_count = 0;
    int open_tsumo_count = 0;
    int tsumo_scores_sum = 0;
    int ron_scores_sum = 0;
    int reach_count = 0;
    int hoju_ritsu_count = 0;    // deal-ins
    int hoju_ten_kyoku_sum = 0;  // their points
    bool open_hand = false;      // in the current hand
    int open_hand_count = 0;
    int chi_count = 0;
    int pon_count = 0;
    int daiminkan_count = 0;
    int kakan_count = 0;
    int ankan_count = 0;
    std::map<std::string, int> yaku_counts;  // by name and han, as "pinfu1"; dora by name alone
    std::map<std::string, int> agari_pai_counts;  // by tile text
    std::map<std::string, int> hoju_pai_counts;

    // The maps start with every known key, so that each stored map holds them all.
    SeatStatistics();

    // Counts one event for `seat`.
    void count_event(const Action& event, const Seat& seat);
};

}  // namespace mahjong
