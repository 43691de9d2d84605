// The statistics' arithmetic where real games seldom lead: nothing to divide by, odd stored values.
#include <gmock/gmock.h>

#include "menus/figures/chart_scale.h"
#include "menus/figures/statistics_rows.h"

namespace {

using namespace menus;
using testing::ElementsAre;

// Joins a row's two texts with one space, so an empty value still leaves its mark: a count of 2
// over nothing reads " (2)", and a row with neither text reads as a single space.
std::string figures(const StatisticsRow& row) {
    return row.value + " " + row.count;
}

TEST(StatisticsRows, WithoutGamesEveryQuotientIsEmpty) {
    const StatisticsRows rows = assemblyStatRows(Totals({}));
    ASSERT_EQ(rows.size(), 54u);
    // Hands Played is a plain count and shows 0. Rows whose key ends in "(times)" keep a "(0)"
    // beside the empty rate.
    for (const StatisticsRow& row : rows) {
        EXPECT_EQ(row.value, row.key == "Hands Played" ? "0" : "") << row.key;
        EXPECT_EQ(row.count, row.key.ends_with("(times)") ? "(0)" : "") << row.key;
    }
    // Dora is counted in han and has no row among the yaku, so a map holding only that key leaves
    // 63 spacers.
    const StatisticsRows yakus = assemblyYakuStat({{"dora", 0}}, 0);
    EXPECT_EQ(std::ranges::count_if(yakus, &StatisticsRow::isSpacer), 63);
    EXPECT_TRUE(assemblyPaiStat2({}, {}, 0, 0).empty());
}

TEST(StatisticsRows, ACountOverNothingIsEmptyAndNotInfinite) {
    Statistics record;
    record.reach_count_ = {2};
    record.ron_scores_sum_ = {8000};
    const StatisticsRows rows = assemblyStatRows(Totals(record));
    // The indices follow the order of the main list: 34 is the riichi rate with its count, 5 the
    // average value of hands won. The 8000 points have no wins to be divided by.
    EXPECT_EQ(figures(rows[34]), " (2)");
    EXPECT_EQ(rows[5].value, "");
    EXPECT_EQ(figures(assemblyYakuStat({{"reach1", 3}}, 0)[1]), " (3)");
    EXPECT_THAT(assemblyPaiStat2({{"E", 1}}, {{"E", 2}}, 0, 0)[0].texts,
                ElementsAre("", "(1)", "", "(2)"));
}

TEST(StatisticsRows, TheRareCountsEachHaveTheirRow) {
    Statistics record;
    // The hands are stored in parts that are summed, 60 + 40 = 100, so 5 daiminkan read 5.00%. The
    // damaten shares divide by the 2 + 3 wins counted by kind, not by the 4 in
    // winning_kyoku_count. The average dora does use that 4: 10 / 4 = 2.50, with the 9 akadora
    // left out.
    record.kyouku_count_ = {60, 40};
    record.winning_kyoku_count_ = {4};
    record.damaten_tsumo_count_ = {2};
    record.damaten_ron_count_ = {3};
    record.daiminkan_count_ = {5};
    record.kakan_count_ = {6};
    record.ankan_count_ = {7};
    record.yakus_count_ = {{{"dora", 10}, {"akadora", 9}}};
    const StatisticsRows rows = assemblyStatRows(Totals(record));
    const std::pair<int, const char*> expected[] = {{19, "40.00%"}, {20, "60.00%"}, {38, "2.50"},
                                                    {44, "5.00%"},  {45, "6.00%"},  {46, "7.00%"}};
    for (const auto& [row, value] : expected) EXPECT_EQ(rows[row].value, value) << rows[row].key;
}

TEST(StatisticsRows, AStoredPlaceOutOfRangeCountsAsAGameOnly) {
    Statistics record;
    // Both rates divide by all five games: 2 / 5 first places and 3 / 5 in the top two. The
    // average leaves the 7 out of sum and divisor alike: (1 + 1 + 2 + 4) / 4 = 2.00.
    record.ranks_ = {1, 1, 2, 4, 7};
    const StatisticsRows rows = assemblyStatRows(Totals(record));
    EXPECT_EQ(figures(rows[8]), "40.00% (2)");
    EXPECT_EQ(rows[12].value, "2.00");
    EXPECT_EQ(figures(rows[13]), "60.00% (3)");
}

TEST(YakuRows, EachKeyFillsItsOwnSlot) {
    // A key is the yaku's name followed by its han, so honiso has one slot for 2 han and another
    // for 3, and kokushimuso1340 is kokushimuso13 at 40. A stored zero still fills its slot. The
    // rates are out of 7 wins, as in 3 / 7 = 42.86%.
    const StatisticsRows rows = assemblyYakuStat(
        {{"reach1", 3}, {"honiso2", 1}, {"honiso3", 2}, {"kokushimuso1340", 4}, {"chiho40", 0}}, 7);
    std::vector<std::string> filled;
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        if (rows[slot].isSpacer()) continue;
        filled.push_back(std::to_string(slot) + " " + std::string(rows[slot].key) + " " +
                         figures(rows[slot]));
    }
    EXPECT_THAT(filled, ElementsAre("0 1 HAN  ", "1 reach 42.86% (3)", "32 honiso 14.29% (1)",
                                    "37 honiso 28.57% (2)", "49 kokushimuso13 57.14% (4)",
                                    "62 chiho 0.00% (0)"));
}

TEST(TileRows, PairTheMapsByTileAndSkipWhatIsNoTile) {
    // The first map and the 7 belong to the wins, the second map and the 4 to the losses. A tile
    // found in one map alone gets zeros for the other.
    const auto rows = assemblyPaiStat2({{"5mr", 1}, {"5m", 2}, {"1x", 9}, {"?", 9}, {"", 9}},
                                       {{"E", 3}, {"5mr", 1}, {"0p", 9}, {"6mr", 9}}, 7, 4);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(mahjong::Pai::paisToStr({rows[0].pai, rows[1].pai, rows[2].pai}), "5m 5mr E ");
    EXPECT_THAT(rows[0].texts, ElementsAre("28.57%", "(2)", "0.00%", "(0)"));
    EXPECT_THAT(rows[1].texts, ElementsAre("14.29%", "(1)", "25.00%", "(1)"));
    EXPECT_THAT(rows[2].texts, ElementsAre("0.00%", "(0)", "75.00%", "(3)"));
}

TEST(ChartScale, StepsAreRound) {
    // A quarter of the games is rounded up to one leading digit: 41 / 4 = 10.25 gives 20, and
    // 10000 / 4 = 2500 gives 3000.
    const std::pair<std::size_t, int> games[] = {
        {0, 0}, {1, 1}, {4, 1}, {5, 2}, {10, 3}, {40, 10}, {41, 20}, {50, 20}, {10000, 3000}};
    for (const auto& [count, step] : games) EXPECT_EQ(baseLegendXValues(count, 4), step) << count;

    // Each axis is the lowest rating and the step, whatever the order of the values. A range of 50
    // gives 12.5 and then 15, finer than the 20 that 50 games get. Equal ratings give a step of 0.
    const std::pair<std::vector<double>, ValueAxis> ratings[] = {{{}, {0, 0}},
                                                                 {{1990, 1990}, {1990, 0}},
                                                                 {{1530, 1480}, {1480, 15}},
                                                                 {{1500, 1540}, {1500, 10}},
                                                                 {{1500, 1502}, {1500, 1}}};
    for (const auto& [values, axis] : ratings) EXPECT_EQ(baseLegendYValues(values, 4), axis);
}

}  // namespace
