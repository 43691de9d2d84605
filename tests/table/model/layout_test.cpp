/*
 * Checks where the layout puts tiles, plates and buttons, without drawing anything. Most checks
 * compare a position with a measured point, or with the same tile in a plainer layout, so that
 * only the shift counts. The melds are compared by picture name and tile, and the hint tests check
 * that the strip above the own hand stays free. The bounds of the settings sliders are tested at
 * the end.
 */
#include "table/model/layout.h"

#include <gmock/gmock.h>

#include <cmath>

#include "table/events.h"
#include "table/model/slider_steps.h"

namespace table {
namespace {

using events::tiles;
using mahjong::Pai;

// Matches within a tenth of a unit, so expected points can be written rounded. It also serves for
// differences between two positions.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return engine::distance(arg, Point(x, y)) < 0.1f;
}

// Writes each tile as "picture:tile " in placement order, so one string checks the order, the
// turned tiles and the closed ones together.
std::string picturesOf(const Placements& row) {
    std::string text;
    for (const TilePlacement& tile : row) text += tile.place + ":" + tile.pai.toString() + " ";
    return text;
}

TEST(Layout, TheRiichiDiscardLiesSidewaysAndPushesTheRestOfItsRow) {
    SeatState seat;
    // Thirteen discards fill two rows of six and start a third, so indexes 6, 7, 11 and 12 cover
    // the tiles before, at and after the riichi and the row below it.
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
    // The turned tile is wider, so its centre moves by 12.08 and the tiles after it in the row by
    // twice that, 24.17. Index 12 starts a new row and stays put.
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
    // The row is laid from right to left, so the first picture in a string is the rightmost tile.
    // A tile called from seat 1, on the right, therefore comes first, and one from seat 3 comes
    // last.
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

    // Two melds in one row, to check that the second goes on to the left of the first. In the kan,
    // the 9s and the 2m share x = 1923 because one lies above the other.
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
    // The rows hold 4 + 3 + 4 tiles, so the middle tile of the middle row falls on the given
    // centre.
    EXPECT_THAT(rows[1][1].position, IsAt(1000, 400));
    // Centres two steps apart leave a gap of one tile between rows, whatever their lengths.
    EXPECT_THAT(rows[1][0].position - rows[0][3].position, IsAt(2 * step, 0));
    EXPECT_THAT(rows[2][0].position - rows[1][2].position, IsAt(2 * step, 0));
}

TEST(Layout, AScoreFillsItsHintFromTheFootAndNothingShowsForZero) {
    const engine::Rect box = TableLayout(false, 0, true).hintBox(1000);
    EXPECT_THAT(box.origin, IsAt(978, 257.3));
    EXPECT_FLOAT_EQ(box.size.height, 2 * 64 * TableLayout(false, 0, true).scale());
    const std::vector<std::pair<float, float>> cases = {
        {0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {1e-4f, 1e-4f}};
    for (const auto& [score, share] : cases) {
        const std::optional<engine::Rect> fill = hintFill(box, score);
        ASSERT_TRUE(fill) << score;
        EXPECT_EQ(fill->origin, box.origin);
        EXPECT_FLOAT_EQ(fill->size.height, box.size.height * share) << score;
    }
    // Any comparison with NaN is false, so a guard that only turns away scores of zero or less
    // would let it through.
    for (const float nothing : {0.f, -0.5f, std::nanf("")}) EXPECT_FALSE(hintFill(box, nothing));
}

// Sizes of the pictures, unscaled: a small upright tile, a plate and the call buttons' faces.
constexpr float kSmallTileHeight = 64;
constexpr engine::Size kPlate{240, 110};

// In every layout with hints the strip above the own hand is the hints' own: a fourth row of
// discards, the plates, the toggle and the lowest call button stand above it, and the rest of the
// table still fits under the opposite hand.
TEST(Layout, TheHintsHaveTheStripAboveTheHandToThemselves) {
    for (const auto& [banner, height] : {std::pair(false, 0), {true, 0}, {true, 100}}) {
        SCOPED_TRACE(height);
        const TableLayout layout(banner, height, true);
        const float s = layout.scale();
        const float hintsTop = layout.hintBox(0).top();
        EXPECT_GT(layout.hintBox(0).bottom(), 255.2f) << "above the own hand";

        SeatState crowded;
        // Twenty-four discards make four rows of six, and the riichi at index 20 puts the turned
        // tile in the fourth, the row nearest to the strip.
        crowded.kawa.resize(24, {Pai("1m")});
        crowded.reach = 20;
        float lowest = engine::kVisibleSize.height;
        for (const Side side : {Side::Bottom, Side::Right, Side::Left}) {
            for (const TilePlacement& tile : layout.kawa(crowded, side)) {
                lowest = std::min(lowest, tile.position.y - kSmallTileHeight / 2 * s);
            }
        }
        lowest = std::min(lowest, layout.plate(Side::Bottom).y - kPlate.height / 2 * s);
        // The plate at the side is turned, so half its width is what reaches down, not half its
        // height.
        lowest = std::min(lowest, layout.plate(Side::Right).y - kPlate.width / 2 * s);
        lowest = std::min(lowest, layout.reachStick(Side::Right).y - 176 / 2.f * s);
        lowest = std::min(lowest, layout.besideCentre(-3.83f, -0.86f).y - 96 / 2.f * s);
        lowest = std::min(lowest,
                          layout.callButton(0).y - kCallButtonFace.height * kCallButtonScale / 2);
        EXPECT_GT(lowest, hintsTop);

        float highest = 0;
        // The opposite river grows upwards, so here the top edges count, and they must stay below
        // the opposite hand.
        for (const TilePlacement& tile : layout.kawa(crowded, Side::Top)) {
            highest = std::max(highest, tile.position.y + kSmallTileHeight / 2 * s);
        }
        const TilePlacement across = layout.hand(Tiles(13), Side::Top, false, false)[0];
        EXPECT_LT(highest, across.position.y - kSmallTileHeight / 2 * s);
    }
    EXPECT_EQ(TableLayout(false, 0, false).center().y, 693.5f) << "without hints as before";
    EXPECT_EQ(TableLayout(false, 0, false).callButton(0), callButton(0));
}

TEST(SliderSteps, ChangeAtTheirBounds) {
    // Each band is tried at its first and last percent, so a bound that moved by one fails: 5
    // still gives 5 seconds and 6 gives 10. The last band has no upper end at 100.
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
