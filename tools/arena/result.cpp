/*
 * Turns the tallies into averages, rates and a line of JSON. The number of games isn't stored but
 * summed from the places, as each finished game adds one. Place figures are per game, the other
 * rates per hand.
 */
#include "arena/result.h"

#include <fmt/core.h>

#include <cmath>
#include <numeric>

namespace arena {
namespace {

// Gives 0 where there is nothing to divide by, which also covers the variance of a single game,
// whose divisor is 0.
double ratio(double amount, std::int64_t count) {
    return count > 0 ? amount / static_cast<double>(count) : 0;
}

std::int64_t games(const SeatTally& tally) {
    return std::accumulate(tally.places.begin(), tally.places.end(), std::int64_t{0});
}

// The sum over all games of `value(place)`.
double sum_over_games(const SeatTally& tally, auto value) {
    double sum = 0;
    for (int place = 1; place <= mahjong::SEAT_COUNT; ++place) {
        sum += value(place) * static_cast<double>(tally.places[place - 1]);
    }
    return sum;
}

std::string seat_json(const SeatTally& seat) {
    // Doubled braces print as single ones in fmt.
    return fmt::format(R"({{"kind":"{}","mean_place":{:.4f},"place_ci95":{:.4f},"win_rate":{:.4f},)"
                       R"("deal_in_rate":{:.4f},"riichi_rate":{:.4f},"call_rate":{:.4f}}})",
                       seat.kind, seat.mean_place(), seat.place_ci95(), seat.per_hand(seat.wins),
                       seat.per_hand(seat.deal_ins), seat.per_hand(seat.riichis),
                       seat.per_hand(seat.open_hands));
}

}  // namespace

double SeatTally::mean_place() const {
    return ratio(sum_over_games(*this, [](int place) { return place; }), games(*this));
}

double SeatTally::place_ci95() const {
    constexpr double NORMAL_QUANTILE = 1.96;
    const double squares = sum_over_games(
        *this, [mean = mean_place()](int place) { return std::pow(place - mean, 2); });
    // Divides by one less than the games, as for a sample. Places 1 and 3 have mean 2 and squares
    // 1 + 1, so the variance is 2; over two games the error of the mean is 1, and the result 1.96.
    const double variance = ratio(squares, games(*this) - 1);
    return NORMAL_QUANTILE * std::sqrt(ratio(variance, games(*this)));
}

double SeatTally::per_hand(std::int64_t count) const {
    return ratio(static_cast<double>(count), hands);
}

std::string Result::to_json() const {
    std::string list;
    // The comma goes before each seat but the first.
    for (const SeatTally& seat : seats) list += (list.empty() ? "" : ",") + seat_json(seat);
    return fmt::format(R"({{"games":{},"aborted":{},"seconds":{:.3f},"seats":[{}]}})", games,
                       aborts.size(), seconds, list);
}

}  // namespace arena
