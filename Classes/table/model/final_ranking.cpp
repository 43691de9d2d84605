/*
 * Ranks the seats by score and turns each score into its final worth. The sorted seat list is the
 * shared index: place n of the end scores belongs to the seat at place n.
 */
#include "table/model/final_ranking.h"

#include <algorithm>
#include <cmath>

namespace table {
namespace {

using ByPlace = std::array<int, kSeats>;

constexpr ByPlace kUma{20, 10, -10, -20};

// Halves go up: 2500 to 3000, and -2500 to -2000.
int RoundToMultiple(double value, int multiple) {
    return static_cast<int>(std::floor(value / multiple + 0.5) * multiple);
}

ByPlace sortPlayersByPlace(const TableState& table) {
    ByPlace seats{0, 1, 2, 3};
    // The negated score puts the highest first. The distance from chicha differs for each seat, so
    // no two keys are equal.
    std::ranges::sort(seats, {}, [&](int seat) {
        return std::pair(-table.seats[seat].score, seatsAfter(seat, table.chicha));
    });
    return seats;
}

// The winner takes what the others give, which includes the oka and whatever rounding leaves.
ByPlace calculateEndScores(const TableState& table, const ByPlace& seats) {
    ByPlace endScores{};
    for (int place = 1; place < kSeats; ++place) {
        const int gain = table.seats[seats[place]].score - kReturnScore;
        // With 42300, 28400, 19300 and 10000, second place gets 10 - 2 = 8, third -10 - 11 = -21,
        // fourth -20 - 20 = -40, and first is left with 53.
        endScores[place] = kUma[place] + RoundToMultiple(gain, 1000) / 1000;
        endScores[0] -= endScores[place];
    }
    return endScores;
}

}  // namespace

std::array<Standing, kSeats> finalRanking(const TableState& table) {
    const ByPlace seats = sortPlayersByPlace(table);
    const ByPlace endScores = calculateEndScores(table, seats);
    std::array<Standing, kSeats> ranking;
    for (int place = 0; place < kSeats; ++place) {
        ranking[place] = {table.seats[seats[place]].name, endScores[place]};
    }
    return ranking;
}

}  // namespace table
