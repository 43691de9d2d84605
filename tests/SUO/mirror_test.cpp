/*
 * Feeds messages to a player's copy of the game and checks what it takes over, ignores or answers.
 * Most tests go through ScriptedTable and then read the mirrored seats; the last one drives the
 * advisor, which loads models from disk and also keeps the discard scores.
 */
#include <gtest/gtest.h>

#include "SUO/model_writer.h"
#include "SUO/scripted_table.h"
#include "SUO/uds_me_suo.h"
#include "base/files.h"

namespace mahjong::test {
namespace {

const std::string HAND = "2m 5m 8m 1p 5p 5p 2s 5s 8s E S W P";

Action message(std::string_view json) {
    return Action::client_from_json(json);
}

TEST(Mirror, JoinsAndIgnoresWhatItDoesNotKnow) {
    ScriptedNetworks networks;
    SGame game("SUO2", "lobby", networks);
    EXPECT_EQ(game.onAction(message(R"({"type":"hello","name":"server"})")),
              message(R"({"type":"join","name":"SUO2","room":"lobby"})"));
    for (const char* json : {R"({"type":"error"})", R"({"type":"none"})", R"({"actor":1})"}) {
        EXPECT_EQ(game.onAction(message(json)), Action()) << json;
    }
    EXPECT_FALSE(game.previous_action);
    // A type it knows is another matter: there a missing field raises an error.
    EXPECT_THROW(game.onAction(message(R"({"type":"end_kyoku"})")), std::bad_optional_access);
}

TEST(Mirror, TakesFromAMessageJustTheFieldsOfItsType) {
    ScriptedTable table({.hand = HAND, .me = 1});
    EXPECT_THROW(table.play({message(R"({"type":"tsumo","actor":0})")}), std::bad_optional_access);
    // The missing tile is noticed before the draw is counted.
    EXPECT_EQ(table.game.pipai, DRAWS_PER_HAND);

    table.networks.outputs[NNType::Pon] = {0, 1};
    // The pon on offer needs two C, which the hand lacks. Seat 1 passes even with a network all
    // for pon, and the scores sent along change nothing.
    Action discard = dahai(0, "C");
    discard.scores = {99000, 1000, 0, 0};
    discard.possible_actions = {call("pon", 1, 0, "C", "C C")};
    EXPECT_EQ(table.play({tsumo(0), discard}), none_action());
    EXPECT_EQ(table.game.own_seat().score, STARTING_SCORE);
}

// In training mode the server shows every tile, and the computer players get the same messages.
TEST(Mirror, DoesNotLookAtOtherHandsThatItIsShown) {
    ScriptedTable table({.hand = HAND, .me = 1});
    Action deal = start_kyoku({.hand = HAND, .me = 1});
    deal.tehais->at(0) = Pai::strToPais(HAND);
    table.play({deal, tsumo(0, "C")});
    // Thirteen dealt tiles and one drawn, all of them left blank.
    EXPECT_EQ(table.game.seat(0).tehais, std::vector<Pai>(14));
}

TEST(Mirror, SeesACalledTileOnce) {
    ScriptedTable table({.hand = HAND, .me = 1});
    table.turn_of(2, "7p");
    table.play({call("chi", 3, 2, "7p", "8p 9p"), dahai(3, "C")});
    // The 7p was discarded by seat 2 and lies in seat 3's chi, but is listed once.
    EXPECT_EQ(table.game.visiblePais(table.game.own_seat()),
              Pai::strToPais("N " + HAND + " 7p C 8p 9p"));
}

TEST(Mirror, AddsARedFiveToAPonOfPlainOnes) {
    ScriptedTable table({.hand = HAND, .me = 1});
    table.turn_of(0, "5p");
    table.play({call("pon", 1, 0, "5p", "5p 5p"), dahai(1, "E")});
    table.networks.outputs[NNType::Kan] = {0, 1};
    const Action answer = table.play({tsumo(1, "5pr")});
    EXPECT_EQ(answer, kakan(1, "5pr", "5p 5p 5p"));
    table.play({answer});
    // The kan takes the place of the pon rather than adding a set.
    EXPECT_EQ(table.game.own_seat().furos.at(0).type, "kakan");
}

TEST(Advisor, SuggestsAnswersAndKeepsTheScoresUntilTheyAreCleared) {
    write_random_models(base::writableFolder(), 1);
    // The folder with the random models is searched just while the advisor is built; the usual
    // paths are back before it reads an event.
    base::setSearchPaths({base::writableFolder()});
    UDSMeSuo advisor("epsilon", "default");
    base::setSearchPaths(base::defaultSearchPaths());

    for (const Action& action : opening({.hand = HAND})) advisor.readAction(action);
    EXPECT_TRUE(advisor.getDahaiProb().empty());
    EXPECT_EQ(advisor.readAction(tsumo(0, "C")).type, "dahai");
    EXPECT_EQ(advisor.readAction(message(R"({"type":"end_game"})")), Action());
    EXPECT_EQ(advisor.getDahaiProb().size(), NUM_KINDS);
    advisor.clearDahaiProb();
    EXPECT_TRUE(advisor.getDahaiProb().empty());
}

}  // namespace
}  // namespace mahjong::test
