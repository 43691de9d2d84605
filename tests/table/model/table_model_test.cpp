/*
 * Applies events straight to a TableModel and compares the state that results. The helper after
 * starts a game, deals seat 0 a fixed hand and plays a list of events, and the tests go on from
 * there. An event that cannot follow has to throw BadEvent and leave the state as it was, while
 * apply returns false for one that it passes over. The later tests follow tiles through calls,
 * wins, the next deal and a discard that is shown before its event arrives.
 */
#include "table/model/table_model.h"

#include <gmock/gmock.h>

#include "table/events.h"
#include "table/model/hand_result.h"

namespace table {
namespace {

using namespace events;

constexpr const char* kHand = "1m 2m 3m 5m 5m 5mr 7p 8p 9p E E S S";

// Catches nothing, so an event refused during the preparation fails the test that asked for it.
TableModel after(const std::vector<Action>& played) {
    TableModel model;
    model.apply(startGame());
    model.apply(startKyoku({kHand}));
    for (const Action& event : played) model.apply(event);
    return model;
}

TEST(TableModel, ARefusedEventChangesNothing) {
    const std::vector<Action> drawn = {tsumo(0, "N")};
    const std::vector<Action> discarded = {tsumo(1), dahai(1, "5m")};
    // The hand has its result and its end, so a new deal is due and only the field altered in it
    // can be the reason for a refusal.
    const std::vector<Action> cleared = {ryukyoku(), of("end_kyoku").build()};
    const Action deal = startKyoku({kHand});
    // The events played first bring the table to a point where the last one fails for the reason
    // named. The chi, for instance, needs "3m 4m" and the hand has only the "3m"; the kan names
    // three plain fives beside the red one and the hand has two.
    const std::vector<std::tuple<const char*, std::vector<Action>, Action>> cases = {
        {"no actor", {}, of("tsumo").pai(Pai("1m")).build()},
        {"seat 4", {}, tsumo(4)},
        {"seat -1", {}, of("replacement", -1).build()},
        {"a second start", {}, startGame()},
        {"a second deal", {}, deal},
        {"a fifteenth tile", drawn, tsumo(0, "N")},
        {"a discard before the draw", {}, dahai(0, "1m")},
        {"a tile that is not there", drawn, dahai(0, "9s")},
        {"a hidden discard", {tsumo(1)}, dahai(1, "?")},
        {"a red honour", {}, with(tsumo(0), [](Action& e) { e.pai = Pai(Pai::HONOR, 4, true); })},
        {"a call on an empty row", {}, call("pon", 0, 1, "5m", "5m 5m")},
        {"a call on the own discard", discarded, call("pon", 1, 1, "5m", "5m 5m")},
        {"half of the tiles", discarded, call("chi", 0, 1, "5m", "3m 4m")},
        {"a pon of one tile", discarded, call("pon", 0, 1, "5m", "5m")},
        {"a pon of another kind", discarded, call("pon", 0, 1, "5m", "E E")},
        {"a kan of three", drawn, ankan(0, "5m 5m 5mr 5m")},
        {"an added kan without a pon", drawn, kakan(0, "N", "N N N")},
        {"riichi without a discard", {}, reachAccepted(0)},
        {"three scores", discarded,
         with(reachAccepted(1), [](Action& e) { e.scores->pop_back(); })},
        {"a win without scores", discarded,
         with(hora(2, 1, "5m"), [](Action& e) { e.scores = {}; })},
        {"a self-draw of another tile", drawn, hora(0, 0, "N")},
        {"a draw of three hands", {}, with(ryukyoku(), [](Action& e) { e.tehais->pop_back(); })},
        {"an end without a result", {}, of("end_kyoku").build()},
        {"play after the result", {ryukyoku()}, tsumo(0, "N")},
        {"a long hand", cleared, with(deal, [](Action& e) { e.tehais->back().emplace_back(); })},
        {"a dragon round", cleared, with(deal, [](Action& e) { e.bakaze = Pai("C"); })},
    };
    for (const auto& [name, played, event] : cases) {
        SCOPED_TRACE(name);
        TableModel model = after(played);
        // A copy of the whole state, so that a change made before the throw shows up whichever
        // field it touched.
        const TableState before = model.state();
        EXPECT_THROW(model.apply(event), BadEvent);
        EXPECT_TRUE(model.state() == before);
    }
}

TEST(TableModel, PassesOverWhatIsNoGameEvent) {
    TableModel model;
    // An event without a type and one of type "none" are passed over even before start_game,
    // without an exception.
    EXPECT_FALSE(model.apply({}));
    EXPECT_FALSE(model.apply(of("none").build()));
    EXPECT_TRUE(model.state() == TableState());
}

TEST(TableModel, APonTakesTheVeryTilesNamedAndAKanTheirKind) {
    // The pon names two plain fives, so the red one has to stay in the hand, and the discard
    // leaves seat 1's row.
    TableModel model = after({tsumo(1), dahai(1, "5m"), call("pon", 0, 1, "5m", "5m 5m")});
    EXPECT_EQ(model.state().seats[0].tehai, tiles("1m 2m 3m 5mr 7p 8p 9p E E S S"));
    EXPECT_TRUE(model.state().seats[1].kawa.empty());

    // The added kan names a plain "5m", but the red one is all that is left: it is taken because
    // the kind matches, and the meld then shows it as red.
    for (const Action& event : {dahai(0, "E"), tsumo(0, "1p"), kakan(0, "5m", "5m 5m 5m")}) {
        model.apply(event);
    }
    EXPECT_EQ(model.state().seats[0].furos.at(0).createFuroAction(),
              with(call("pon", 0, 1, "5m", "5m 5m 5mr"), [](Action& e) { e.actor.reset(); }));
    EXPECT_EQ(model.state().seats[0].tehai, tiles("1m 2m 3m 1p 7p 8p 9p E S S"));
}

TEST(TableModel, BothWinnersOfADoubleRonFindTheTableAsItWas) {
    // Seats 1 and 2 both win on seat 0's "5s". The result of the second win is built after both
    // were applied, so the first must not have cleared seat 2's meld or the dora row.
    TableModel model = after({tsumo(1), dahai(1, "C"), call("pon", 2, 1, "C", "C C"),
                              dahai(2, "1s"), tsumo(0, "5s"), dahai(0, "5s"), hora(1, 0, "5s")});
    model.apply(hora(2, 0, "5s"));
    const HandResult second(model.state(), hora(2, 0, "5s"), 0);
    EXPECT_EQ(second.melds[2].size(), 1u);
    EXPECT_EQ(second.doras, tiles("3s ? ? ? ?"));
}

TEST(TableModel, NothingOfAHandSurvivesIntoTheNext) {
    // Leaves something behind for each check below: seat 2's draw for tsumo_actor, seat 1's
    // accepted riichi for the sticks and its discard for the row.
    TableModel model = after({tsumo(1), of("reach", 1).build(), dahai(1, "C"), reachAccepted(1),
                              tsumo(2), hora(2, 2, "4s"), of("end_kyoku").build()});
    model.apply(startKyoku({kHand}));
    EXPECT_FALSE(model.state().tsumo_actor);
    EXPECT_EQ(model.state().riichiSticks(), 0);
    EXPECT_TRUE(model.state().seats[1].kawa.empty());
}

TEST(TableModel, TheDoraRowHoldsFive) {
    // The deal has already put "3s" in the row, so four of the five new tiles fit. The fifth is
    // dropped without an exception.
    const TableModel model = after({dora("1m"), dora("2m"), dora("3m"), dora("4m"), dora("5m")});
    EXPECT_EQ(model.state().doras, tiles("3s 1m 2m 3m 4m"));
}

TEST(TableModel, ADiscardShownAheadIsNotMadeAgainByItsEcho) {
    TableModel model = after({tsumo(0, "N")});
    model.discardAhead(dahai(0, "E"));
    // Between the early discard and its echo other events may still come in. A different discard
    // is refused and leaves the wait for the echo intact; the matching one returns false, because
    // the tile has already moved.
    EXPECT_TRUE(model.apply(dora("1m")));
    EXPECT_THROW(model.apply(dahai(0, "S")), BadEvent);
    EXPECT_FALSE(model.apply(dahai(0, "E")));
    EXPECT_EQ(model.state().seats[0].kawa.size(), 1u);
    EXPECT_EQ(model.state().seats[0].tehai, tiles("1m 2m 3m 5m 5m 5mr 7p 8p 9p E S S N"));
}

}  // namespace
}  // namespace table
