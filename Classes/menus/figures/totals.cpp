/*
 * Reduces the per-game lists of a stored record to single totals, once, in the constructor. Plain
 * counts are added as they are, while counts by key are merged into one map across the games. An
 * empty record gives zeros and empty maps.
 */
#include "menus/figures/totals.h"

#include <algorithm>
#include <numeric>

namespace menus {
namespace {

// The start value sets the type of the sum: a plain 0 would add up in int and could overflow.
Total sum(const std::vector<int>& games) {
    return std::accumulate(games.begin(), games.end(), Total{0});
}

// A key new to the map starts at 0, so games with {a: 2} and {a: 1, b: 1} give {a: 3, b: 1}.
TotalsByKey sum(const std::vector<Statistics::Counts>& games) {
    TotalsByKey totals;
    for (const Statistics::Counts& game : games) {
        for (const auto& [key, count] : game) totals[key] += count;
    }
    return totals;
}

Total timesPlaced(const Statistics& record, int place) {
    return std::ranges::count(record.ranks_, place);
}

}  // namespace

// The map's transparent comparison lets a view be looked up without building a string, and find
// leaves the map as it is.
Total totalOf(const TotalsByKey& totals, std::string_view key) {
    const auto found = totals.find(key);
    return found == totals.end() ? 0 : found->second;
}

Totals::Totals(const Statistics& record)
    : games(std::ssize(record.ranks_)),
      places{timesPlaced(record, 1), timesPlaced(record, 2), timesPlaced(record, 3),
             timesPlaced(record, 4)},
      hands(sum(record.kyouku_count_)),
      handsWon(sum(record.winning_kyoku_count_)),
      handsWonByOthers(sum(record.not_winning_kyoku_count_)),
      draws(sum(record.ryukyoku_count_)),
      tenpaiDraws(sum(record.tenpai_count_)),
      dealIns(sum(record.hoju_ritsu_count_)),
      dealInPoints(std::accumulate(record.hoju_ten_kyoku_sum_.begin(),
                                   record.hoju_ten_kyoku_sum_.end(), 0.0)),
      riichis(sum(record.reach_count_)),
      openHands(sum(record.open_hand_count_)),
      riichiWins{sum(record.reach_tsumo_count_), sum(record.reach_ron_count_)},
      damatenWins{sum(record.damaten_tsumo_count_), sum(record.damaten_ron_count_)},
      openWins{sum(record.open_tsumo_count_), sum(record.open_ron_count_)},
      winPoints(sum(record.tsumo_scores_sum_) + sum(record.ron_scores_sum_)),
      chis(sum(record.chi_count_)),
      pons(sum(record.pon_count_)),
      daiminkans(sum(record.daiminkan_count_)),
      kakans(sum(record.kakan_count_)),
      ankans(sum(record.ankan_count_)),
      yakus(sum(record.yakus_count_)),
      winningTiles(sum(record.agari_pai_count_)),
      dealInTiles(sum(record.hoju_pai_count_)) {}

}  // namespace menus
