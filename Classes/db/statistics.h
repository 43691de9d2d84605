// One player's statistics: every vector has one element for each game, the oldest first.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Statistics {
    using Counts = std::map<std::string, int>;

    int rank_sum_ = 0;   // not stored
    int score_sum_ = 0;  // not stored
    int game_count_ = 0;

    std::vector<int> score_;
    std::vector<int> ranks_;
    std::vector<double> rates_;  // the rating after the game

    std::vector<int> kyouku_count_;
    std::vector<int> winning_kyoku_count_;
    std::vector<int> not_winning_kyoku_count_;
    std::vector<int> ryukyoku_count_;
    std::vector<int> tenpai_count_;  // drawn hands in which the player was ready
    std::vector<int> hoju_ritsu_count_;
    std::vector<double> hoju_ten_kyoku_sum_;  // points paid for dealing in

    std::vector<int> chi_count_;
    std::vector<int> pon_count_;
    std::vector<int> daiminkan_count_;
    std::vector<int> kakan_count_;
    std::vector<int> ankan_count_;
    std::vector<int> open_hand_count_;
    std::vector<int> reach_count_;

    std::vector<int> open_ron_count_;
    std::vector<int> open_tsumo_count_;
    std::vector<int> reach_ron_count_;
    std::vector<int> reach_tsumo_count_;
    std::vector<int> damaten_ron_count_;
    std::vector<int> damaten_tsumo_count_;
    std::vector<int> tsumo_scores_sum_;
    std::vector<int> ron_scores_sum_;

    std::vector<Counts> yakus_count_;      // by yaku name and han; the dora keys count tiles
    std::vector<Counts> agari_pai_count_;  // wins, by tile text
    std::vector<Counts> hoju_pai_count_;   // deal-ins, by tile text

    bool operator==(const Statistics&) const = default;
};
