/*
 * Checks how a called set reports its tiles, text and red fives, and how a call paired with its
 * discard answers questions about its tiles. Both types keep the taken tile optional, so the tests
 * also fix what happens when there is none: some methods leave it out, others throw.
 */
#include "core/meld.h"

#include <gtest/gtest.h>

#include "core/furo.h"
#include "core/sample_hands.h"

namespace mahjong {
namespace {

using support::tiles;

TEST(Furo, CalledMeld) {
    // The taken 4m comes first in the text, with the 2 of its source, but last in pais(), after
    // the tiles from the hand. The smallest tile is looked for among all three.
    const Furo chi("chi", Pai("4m"), 2, tiles("30m"));
    EXPECT_EQ(chi.to_s(), "[4m2/3m 5mr ]");
    EXPECT_EQ(chi.toString(), "chi.4m ");
    EXPECT_EQ(chi.pais(), tiles("304m"));
    EXPECT_EQ(chi.smallestPai(), Pai("3m"));
    EXPECT_EQ(chi.hasRed(), 1);

    const Furo pon("pon", Pai("5pr"), 0, tiles("55p"));
    // The red five was the taken tile here, and it must still be counted and returned in
    // preference to the plain 5p.
    EXPECT_EQ(pon.smallestPai(), Pai("5pr"));
    EXPECT_EQ(pon.hasRed(), 1);
}

TEST(Furo, ClosedKanHasNoTakenTile) {
    const Furo kan("ankan", tiles("0555m"));
    EXPECT_EQ(kan.to_s(), "[# 5mr 5m #]");
    EXPECT_EQ(kan.pais(), tiles("0555m"));
    // hasRed reads the taken tile, so it throws for a closed kan even though this one holds a red
    // five.
    EXPECT_THROW(kan.hasRed(), std::bad_optional_access);
}

TEST(Furo, KnowsTheThreeKans) {
    for (const char* type : {"daiminkan", "kakan", "ankan"}) EXPECT_TRUE(Furo(type, {}).kan());
    for (const char* type : {"chi", "pon", "none"}) EXPECT_FALSE(Furo(type, {}).kan());
}

TEST(MeldDiscard, TestsTheTilesOfTheCallButNotTheDiscard) {
    const MeldDiscard call(Meld("chi", Pai("1p"), tiles("23p")), Pai("E"));
    EXPECT_TRUE(call.all([](Pai pai) { return !pai.is_honor(); }));
    // Numbers start at zero, so the 1p fails this test and 3p is the tile with number 2 below.
    EXPECT_FALSE(call.all([](Pai pai) { return pai.number > 0; }));
    EXPECT_TRUE(call.any([](Pai pai) { return pai.number == 2; }));
    EXPECT_FALSE(call.any(&Pai::is_honor));
    // Lists what leaves the hand: the two consumed tiles and the discard, without the taken 1p.
    EXPECT_EQ(call.consumed_discard(), tiles("23p E"));
}

TEST(MeldDiscard, NotCallingHasNoTiles) {
    const MeldDiscard none = MeldDiscard::None();
    // all() is false without a call, even for a test that every tile passes, unlike the usual rule
    // for an empty range.
    EXPECT_FALSE(none.all([](Pai) { return true; }));
    EXPECT_FALSE(none.any([](Pai) { return true; }));
    EXPECT_TRUE(none.consumed_discard().empty());
    // A discard may not be joined to the empty call; asking for the tiles then throws.
    EXPECT_THROW(MeldDiscard(none, Pai("E")).consumed_discard(), std::bad_optional_access);
}

}  // namespace
}  // namespace mahjong
