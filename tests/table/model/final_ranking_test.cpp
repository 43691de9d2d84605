/*
 * Checks the order of the seats and their settled points for whole tables, each written as one
 * string of names and points from first to last.
 */
#include "table/model/final_ranking.h"

#include <gtest/gtest.h>

namespace {

// The points of each row add up to zero. In the "halves" row 12.5 becomes 13 and -12.5 becomes
// -12, and the first seat takes what balances the rest: 50 + 12 - 13 = 49.
TEST(FinalRanking, OrdersTheSeatsAndSettlesTheirScores) {
    const struct {
        const char* why;
        std::array<int, 4> scores;
        int chicha;
        const char* ranking;
    } cases[] = {
        {"plain", {45000, 30000, 15000, 10000}, 0, "A55 B10 C-25 D-40 "},
        {"ties count from the first dealer", {30000, 20000, 20000, 30000}, 2, "D40 A10 C-20 B-30 "},
        {"halves go up", {27500, 32500, 40500, -500}, 0, "C49 B13 A-12 D-50 "},
        {"sticks left over go to the winner", {24000, 25000, 25000, 24000}, 0, "B37 C5 A-16 D-26 "},
    };
    for (const auto& c : cases) {
        table::TableState table;
        table.chicha = c.chicha;
        for (int seat = 0; seat < table::kSeats; ++seat) {
            table.seats[seat].name = std::string(1, "ABCD"[seat]);
            table.seats[seat].score = c.scores[seat];
        }
        std::string ranking;
        for (const auto& [name, endScore] : table::finalRanking(table)) {
            ranking += name + std::to_string(endScore) + " ";
        }
        EXPECT_EQ(ranking, c.ranking) << c.why;
    }
}

}  // namespace
