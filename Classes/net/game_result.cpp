/*
 * Turns a finished game into plain values that outlast it. For each player that joined,
 * on_game_succeed takes the final score from the game's seat, the rank by name and the counters
 * from the player itself, and record_of packs them into a one-game Statistics. The names and
 * records are gathered in one GameResult, returned by value. With tracing on, trace_summary also
 * prints the ranking and the averages.
 */
#include "net/game_result.h"

#include "base/trace.h"
#include "game/game.h"
#include "net/confidence_interval.h"

namespace mahjong {
namespace {

// With a single game each sum is that game's own value: a seat that comes second with 31000 points
// gets rank_sum_ 2, score_sum_ 31000 and game_count_ 1. rates_ stays empty, as the rating is
// worked out later.
Statistics record_of(const SeatStatistics& seat, int score, int rank) {
    return {
        .rank_sum_ = rank,
        .score_sum_ = score,
        .game_count_ = 1,
        .score_ = {score},
        .ranks_ = {rank},
        .rates_ = {},
        .kyouku_count_ = {seat.kyouku_count},
        .winning_kyoku_count_ = {seat.winning_kyoku_count},
        .not_winning_kyoku_count_ = {seat.not_winning_kyoku_count},
        .ryukyoku_count_ = {seat.ryukyoku_count},
        .tenpai_count_ = {seat.tenpai_count},
        .hoju_ritsu_count_ = {seat.hoju_ritsu_count},
        .hoju_ten_kyoku_sum_ = {static_cast<double>(seat.hoju_ten_kyoku_sum)},
        .chi_count_ = {seat.chi_count},
        .pon_count_ = {seat.pon_count},
        .daiminkan_count_ = {seat.daiminkan_count},
        .kakan_count_ = {seat.kakan_count},
        .ankan_count_ = {seat.ankan_count},
        .open_hand_count_ = {seat.open_hand_count},
        .reach_count_ = {seat.reach_count},
        .open_ron_count_ = {seat.open_ron_count},
        .open_tsumo_count_ = {seat.open_tsumo_count},
        .reach_ron_count_ = {seat.reach_ron_count},
        .reach_tsumo_count_ = {seat.reach_tsumo_count},
        .damaten_ron_count_ = {seat.damaten_ron_count},
        .damaten_tsumo_count_ = {seat.damaten_tsumo_count},
        .tsumo_scores_sum_ = {seat.tsumo_scores_sum},
        .ron_scores_sum_ = {seat.ron_scores_sum},
        .yakus_count_ = {seat.yaku_counts},
        .agari_pai_count_ = {seat.agari_pai_counts},
        .hoju_pai_count_ = {seat.hoju_pai_counts},
    };
}

// A server plays one game, so the averages are those of that game.
void trace_summary(const Game& game, const GameResult& result) {
    std::string ranking;
    for (const auto& player : game.ranked_players()) {
        ranking += fmt::format(" {0}:{1:d}", player->name, player->score);
    }
    std::string ranks;
    std::string scores;
    for (const auto& [name, stat] : result.name_to_stat) {
        // Ranks run from 1 to 4, hence the limits for the interval.
        const auto bounds = ConfidenceInterval::calculate(stat.ranks_, {.min = 1.0, .max = 4.0});
        // The cast keeps the fraction of the average rank. The score below is divided without one,
        // which loses nothing while the count is 1.
        ranks += fmt::format(" {}:{:.3f} [{:.3f}, {:.3f}]", name,
                             static_cast<double>(stat.rank_sum_) / stat.game_count_, bounds.lower,
                             bounds.upper);
        scores += fmt::format(" {}:{:d}", name, stat.score_sum_ / stat.game_count_);
    }
    base::trace("game 1:{}\nAverage rank:{}\nAverage score:{}", ranking, ranks, scores);
}

}  // namespace

GameResult on_game_succeed(const Game& game, const Players& joined) {
    GameResult result;
    result.game_id = game.game_id;
    for (const auto& player : joined) {
        // A replaced player's counters stop where it left, but its score is the seat's.
        const int score = game.players.at(player->id)->final_score;
        result.seat_names.push_back(player->name);
        // Assigning through the index overwrites, so seats of one name leave a single record,
        // while seat_names has an entry for each.
        result.name_to_stat[player->name] = record_of(*player, score, game.rank(player->name));
    }
    if (base::tracing()) trace_summary(game, result);
    return result;
}

}  // namespace mahjong
