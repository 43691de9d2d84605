/*
 * Drives one OwnSeat over a TableModel with scripted events and checks what it offers, answers and
 * refuses. Sitting deals a fixed hand to seat 0 before each case, play feeds it events one by one,
 * and the test then presses, chooses, discards or lets the time run out. A discard or press yields
 * an action, and the hand changes when that action is played back as an event. Tiles are named by
 * their place in the hand, counted from 0, with the drawn tile at place 13.
 */
#include "table/model/own_seat.h"

#include <gmock/gmock.h>

#include "table/events.h"

namespace table {
namespace {

using namespace events;
using testing::ElementsAre;
using enum Alternatives;

// An answer that holds an action of type "none". This is not an empty Answer: the tests check for
// that one with EXPECT_FALSE.
const Action kNone = of("none").build();

Action discardOf(std::string_view pai, bool tsumogiri) {
    return of("dahai", 0).pai(Pai(pai)).tsumogiri(tsumogiri).build();
}

// Seat 0 of a dealt table.
struct Sitting {
    explicit Sitting(SeatOptions options = {}) : seat(model, options) {
        play({startGame(), startKyoku({"1m 2m 3m 5m 5m 5mr 7p 8p 9p E E E S"})});
    }

    // Gives back the answer to the last event; those to earlier events are overwritten, so an
    // event whose answer matters must come last.
    OwnSeat::Answer play(const std::vector<Action>& events) {
        OwnSeat::Answer answer;
        for (const Action& event : events) answer = seat.onEvent(event);
        return answer;
    }

    // Feeds the seat's own actions back to it, as the table would echo them. Place 13 is the drawn
    // "N", so the thirteen dealt tiles are still in the hand afterwards.
    void declareRiichi() {
        play({tsumo(0, "N", {of("reach", 0).build()})});
        play({*seat.press(Reach)});
        play({*seat.discard(13), reachAccepted(0)});
    }

    // Must stand above seat, which is constructed with it: members are initialised in the order of
    // their declaration.
    TableModel model;
    OwnSeat seat;
};

// Tests refer to these by index: 2 is the pon of two plain fives, 3 the one with the red five.
// Both pons share one button, so the four offers make three buttons and Pass.
const std::vector<Action> kOnFive = {win(0, 3, "5m"), call("daiminkan", 0, 3, "5m", "5m 5m 5mr"),
                                     call("pon", 0, 3, "5m", "5m 5m"),
                                     call("pon", 0, 3, "5m", "5m 5mr")};

TEST(OwnSeat, OnlyTheDrawnTileIsTsumogiri) {
    // The dealt "S" at place 12 and the drawn one at 13 are equal tiles, so the place alone can
    // decide the flag.
    for (const auto& [place, expected] :
         {std::pair(13, discardOf("S", true)), std::pair(12, discardOf("S", false))}) {
        Sitting table;
        EXPECT_FALSE(table.play({tsumo(0, "S")}));
        EXPECT_EQ(table.seat.discard(place), expected);
        EXPECT_FALSE(table.seat.discard(0)) << "the turn is over";
    }
}

TEST(OwnSeat, ButtonsOfTheOwnTurnMustBePassedBeforeADiscard) {
    Sitting table;
    table.play(
        {tsumo(0, "E", {of("reach", 0).build(), of("ryukyoku", 0).build(), ankan(0, "E E E E")})});
    // The offered "ryukyoku" gets no button. Passing below returns no action either, but it opens
    // the way to the discard that was refused before.
    EXPECT_THAT(table.seat.alternatives(), ElementsAre(Reach, OwnKan, Pass));
    EXPECT_FALSE(table.seat.discard(0));
    EXPECT_FALSE(table.seat.press(Ron));
    EXPECT_FALSE(table.seat.press(Pass));
    EXPECT_EQ(table.seat.discard(0), discardOf("1m", false));
}

TEST(OwnSeat, TheSettingsDecideWhatIsOfferedOnADiscard) {
    const std::vector<Action> events = {tsumo(3), dahai(3, "5m", kOnFive)};
    Sitting calling;
    EXPECT_FALSE(calling.play(events));
    EXPECT_THAT(calling.seat.alternatives(), ElementsAre(Ron, Pon, OpenKan, Pass));
    EXPECT_EQ(calling.seat.timeOut({}), kNone);

    // Without calls both Pon and OpenKan go, while the win on the same discard stays.
    Sitting quiet({.naki_ari = false});
    quiet.play(events);
    EXPECT_THAT(quiet.seat.alternatives(), ElementsAre(Ron, Pass));

    Sitting automatic({.auto_hora = true});
    EXPECT_EQ(automatic.play(events), win(0, 3, "5m"));
    EXPECT_TRUE(automatic.seat.alternatives().empty());
}

// The count-down stands under Pass only where a call would take the discard; else under the tile
// that a time-out would discard, which before the first own turn is the last one.
TEST(OwnSeat, TellsWhetherACallIsOffered) {
    const std::vector<std::pair<std::vector<Action>, bool>> cases = {
        {{win(0, 3, "5m")}, false},
        {{win(0, 3, "5m"), call("pon", 0, 3, "5m", "5m 5m")}, true},
        {{call("chi", 0, 3, "5m", "3m 4m")}, true},
        {{call("daiminkan", 0, 3, "5m", "5m 5m 5mr")}, true},
    };
    for (const auto& [offers, calls] : cases) {
        Sitting table;
        table.play({tsumo(3), dahai(3, "5m", offers)});
        EXPECT_EQ(table.seat.offersCall(), calls) << offers.size();
        EXPECT_EQ(table.seat.timeOutPlace({}), 12);
        EXPECT_EQ(table.seat.timeOutPlace(4), 4);
    }
}

TEST(OwnSeat, AChoiceThatAWinOvertakesLeavesNoTrace) {
    Sitting table;
    table.play({tsumo(3), dahai(3, "5m", kOnFive)});
    EXPECT_FALSE(table.seat.press(Pon));
    EXPECT_THAT(table.seat.candidates(), ElementsAre(tiles("5m 5m"), tiles("5m 5mr")));
    // Bit n stands for place n: bits 3, 4 and 5 are "5m 5m 5mr", the tiles that occur in either
    // pon. Choosing candidate 1 leaves bits 3 and 5, the plain and the red five.
    EXPECT_EQ(table.seat.dahaiMask(), HandMask(0b111000));
    EXPECT_EQ(table.seat.choose(1), kOnFive[3]);
    EXPECT_EQ(table.seat.selected(), HandMask(0b101000));
    EXPECT_FALSE(table.seat.choose(0)) << "answered already";
    table.play({hora(1, 3, "5m")});
    EXPECT_TRUE(table.seat.selected().none());
}

TEST(OwnSeat, AfterACallATimeOutTakesTheTouchedTileOnlyIfItIsAllowed) {
    // The pon leaves "1m 2m 3m 5mr 7p 8p 9p E E E S". Place 1 is allowed and gives "2m"; place 3
    // is the forbidden "5mr", so the choice falls back to the last allowed tile, and as "S" is
    // forbidden too, that is "E".
    const Action pon = with(kOnFive[2], [](Action& e) { e.cannot_dahai = tiles("5mr S"); });
    for (const auto& [touched, expected] : {std::pair(1, "2m"), std::pair(3, "E")}) {
        Sitting table;
        table.play({tsumo(3), dahai(3, "5m"), pon});
        EXPECT_FALSE(table.seat.discard(3));
        EXPECT_EQ(table.seat.timeOut(touched), discardOf(expected, false));
    }
}

TEST(OwnSeat, InRiichiTheDrawnTileGoesByItselfAndOnlyAtItsEcho) {
    Sitting table;
    table.declareRiichi();
    const OwnSeat::Answer answer = table.play({tsumo(0, "W")});
    ASSERT_EQ(answer, discardOf("W", true));
    EXPECT_EQ(table.seat.hand().size(), 14u);
    EXPECT_EQ(table.play({*answer}), kNone);
    EXPECT_EQ(table.seat.hand().size(), 13u);
}

TEST(OwnSeat, ATimeOutInRiichiEndsTheTurn) {
    Sitting table;
    table.declareRiichi();
    // The offered kan keeps the drawn tile from going by itself. The time-out then discards that
    // tile, although place 0 was touched.
    EXPECT_FALSE(table.play({tsumo(0, "E", {ankan(0, "E E E E")})}));
    EXPECT_EQ(table.seat.timeOut(0), discardOf("E", true));
    EXPECT_EQ(table.seat.phase(), Phase::Waiting);
    EXPECT_FALSE(table.seat.discard(0));
}

TEST(OwnSeat, RefusesWhatTheUserCouldNotActOn) {
    const auto offering = [](Action offer) { return tsumo(0, "N", {std::move(offer)}); };
    for (const Action& event :
         {tsumo(0, "?"), with(tsumo(0, "N"), [](Action& e) { e.possible_actions.reset(); }),
          offering({}), offering(of("hora", 0).build()), offering(ankan(0, "E")),
          offering(ankan(1, "E E E E"))}) {
        SCOPED_TRACE(event);
        Sitting table;
        EXPECT_THROW(table.play({event}), BadEvent);
        // Still thirteen tiles: the event is refused before the draw reaches the hand.
        EXPECT_EQ(table.seat.hand().size(), 13u);
    }
    // Needs a bare seat, since a Sitting has already taken its start_game and would refuse a
    // second one whatever its argument.
    TableModel model;
    EXPECT_THROW(OwnSeat(model, {}).onEvent(startGame(4)), BadEvent);
}

}  // namespace
}  // namespace table
