#include "table/model/layout.h"

#include <gmock/gmock.h>

#include "table/events.h"
#include "table/model/slider_steps.h"

namespace table {
namespace {

using events::tiles;
using mahjong::Pai;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return engine::distance(arg, Point(x, y)) < 0.1f;
}

std::string picturesOf(const Placements& row) {
    std::string text;
    for (const TilePlacement& tile : row) text += tile.place + ":" + tile.pai.toString() + " ";
    return text;
}

TEST(Layout, TheRiichiDiscardLiesSidewaysAndPushesTheRestOfItsRow) {
    SeatState seat;
    seat.kawa.resize(13, {Pai("1m")});
    const Placements plain = TableLayout().kawa(seat, Side::Bottom);
    EXPECT_THAT(plain[0].position, IsAt(1071.6, 563.9));
    EXPECT_THAT(plain[6].position, IsAt(1071.6, 494.3));
    EXPECT_THAT(TableLayout().kawa(seat, Side::Right)[7].position, IsAt(1676.25, 715.24));

    seat.reach = 7;
    seat.kawa[7].tsumogiri = true;
    const Placements riichi = TableLayout().kawa(seat, Side::Bottom);
    EXPECT_EQ(riichi[7].place, "kawat1");
    EXPECT_THAT(riichi[6].position - plain[6].position, IsAt(0, 0));
    EXPECT_THAT(riichi[7].position - plain[7].position, IsAt(12.08, -9.18));
    EXPECT_THAT(riichi[11].position - plain[11].position, IsAt(24.17, 0));
    EXPECT_THAT(riichi[12].position - plain[12].position, IsAt(0, 0));
    EXPECT_EQ(TableLayout().kawa(seat, Side::Left)[7].place, "kawat0");
}

TEST(Layout, OnlyTheOtherSeatsMakeRoomForTheBanner) {
    const TableLayout layout(true, 100);
    const Tiles hand(14, Pai("1m"));
    EXPECT_THAT(layout.hand(hand, Side::Bottom, true, false)[13].position, IsAt(1993.1, 165.3));
    EXPECT_THAT(layout.hand(hand, Side::Top, false, false)[0].position, IsAt(1639.43, 1080.9));
    EXPECT_THAT(layout.hand(hand, Side::Left, false, false)[1].position, IsAt(61.1, 1040.08));
    EXPECT_EQ(layout.hand(hand, Side::Right, false, false)[0].place, "tehai1");
    EXPECT_EQ(layout.hand(hand, Side::Right, false, true)[0].place, "kawa1");
}

TEST(Layout, TheCalledTilePointsAtItsSeat) {
    const auto called = [](int target, const char* consumed) {
        return Furo{"pon", target, Pai("9s"), tiles(consumed)};
    };
    const std::vector<std::pair<Furo, std::string>> cases = {
        {called(1, "1m 2m"), "kawa1:9s kawa0:1m kawa0:2m "},
        {called(2, "1m 2m"), "kawa0:1m kawa1:9s kawa0:2m "},
        {called(3, "1m 2m"), "kawa0:1m kawa0:2m kawa1:9s "},
        {called(2, "1m 2m 3m"), "kawa0:1m kawa1:9s kawa1:2m kawa0:3m "},
        {called(3, "1m 2m 3m"), "kawa0:1m kawa0:2m kawa0:3m kawa1:9s "},
        {{"ankan", {}, {}, tiles("E E E E")}, "kawa0_?:E kawa0:E kawa0:E kawa0_?:E "},
    };
    for (const auto& [furo, pictures] : cases) {
        EXPECT_EQ(picturesOf(TableLayout().melds({furo}, 0, Side::Bottom)), pictures);
    }

    const Placements row = TableLayout().melds({cases[3].first, cases[2].first}, 0, Side::Bottom);
    EXPECT_THAT(row[0].position, IsAt(2004, 68.15));
    EXPECT_THAT(row[1].position, IsAt(1923, 58.97));
    EXPECT_THAT(row[2].position, IsAt(1923, 113.1));
    EXPECT_THAT(row[3].position, IsAt(1841, 68.15));
    EXPECT_THAT(row[4].position, IsAt(1772, 68.15));
}

TEST(Layout, ChoicesOfUnequalLengthKeepTheirGaps) {
    const std::vector<Placements> rows =
        layOutChoices({tiles("E E E E"), tiles("S S S"), tiles("W W W W")}, {1000, 400});
    const float step = kTileWidth * kFullScale;
    EXPECT_THAT(rows[1][1].position, IsAt(1000, 400));
    EXPECT_THAT(rows[1][0].position - rows[0][3].position, IsAt(2 * step, 0));
    EXPECT_THAT(rows[2][0].position - rows[1][2].position, IsAt(2 * step, 0));
}

TEST(SliderSteps, ChangeAtTheirBounds) {
    const std::vector<std::tuple<int, int, int, float>> steps = {
        {0, 5, 5, 0},        {6, 20, 10, 0.125},  {21, 35, 15, 0.275},  {36, 50, 20, 0.425},
        {51, 65, 30, 0.575}, {66, 80, 60, 0.725}, {81, 95, 120, 0.875}, {96, 1000, 300, 1}};
    for (const auto& [first, last, seconds, gain] : steps) {
        for (int percent : {first, last}) {
            EXPECT_EQ(getTimeout(percent), seconds) << percent;
            EXPECT_EQ(gainOf(percent), gain) << percent;
        }
    }
}

}  // namespace
}  // namespace table
