/*
 * Checks which action the player chooses when its networks say exactly what a case dictates. A
 * ScriptedTable deals the hand, the case fixes network outputs or preferred discards, and the
 * events then fed in through play() or turn_of() return the answer to compare. Outputs must be set
 * before the event that calls for the decision.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SUO/scripted_table.h"

namespace mahjong::test {
namespace {

const std::vector<float> YES{0.1F, 0.9F};

// Waits on 1s and 4s with pinfu.
const std::string READY = "1m 2m 3m 5m 6m 7m 2p 3p 4p 9p 9p 2s 3s";

TEST(Decision, DiscardsTheBestTileThatItHolds) {
    // With all scores equal, or none a number, the first tile of the hand goes, 2m. A score covers
    // a kind together with its red five: for 5m with 5mr just drawn the plain tile goes, for 5p
    // with only 5pr in hand the red one.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::string drawn, preferred;
        float rest;
        Action answer;
    } cases[] = {
        {"C", "9s C 1m", 0, dahai(0, "C", true)},
        {"C", "9s E C", -5, dahai(0, "E")},
        {"C", "", 0, dahai(0, "2m")},
        {"C", "", nan, dahai(0, "2m")},
        {"5mr", "5m", 0, dahai(0, "5m")},
        {"C", "5p", 0, dahai(0, "5pr")},
        {"5p", "5p", 0, dahai(0, "5p", true)},
    };
    for (const auto& c : cases) {
        ScriptedTable table({.hand = "2m 5m 8m 1p 5pr 8p 2s 5s 8s E S W P"});
        table.networks.prefer(c.preferred, c.rest);
        EXPECT_EQ(table.play({tsumo(0, c.drawn)}), c.answer) << c.preferred;
    }
}

TEST(Decision, NeverDiscardsWhatItsCallForbidsButShowsTheRawScores) {
    ScriptedTable table({.hand = "3m 4m 5m 6m 1p 4p 8p 2s 5s 8s E S W", .me = 1});
    // Chi of 3m with 4m 5m bars 3m and also 6m, the other end of the run. S is left, while the
    // scores on show stay unfiltered.
    table.networks.prefer("3m 6m S");
    table.turn_of(0, "3m");
    EXPECT_EQ(table.play({call("chi", 1, 0, "3m", "4m 5m")}), dahai(1, "S"));
    EXPECT_EQ(table.game.dahai_scores, table.networks.outputs[NNType::Dahai]);
}

TEST(Decision, DeclaresRiichiOnlyIfItsFavouriteDiscardKeepsTheHandReady) {
    // The last case judges riichi by C, the top score though not in the hand. So none is declared,
    // although W, the tile that does go, would keep the wait.
    const struct {
        bool wants_riichi;
        std::string preferred;
        Action answer;
    } cases[] = {
        {true, "W", reach(0)},
        {false, "W", dahai(0, "W", true)},
        {true, "9p W", dahai(0, "9p")},
        {true, "C W", dahai(0, "W", true)},
    };
    for (const auto& c : cases) {
        ScriptedTable table({.hand = READY});
        if (c.wants_riichi) table.networks.outputs[NNType::Reach] = YES;
        table.networks.prefer(c.preferred);
        EXPECT_EQ(table.play({tsumo(0, "W")}), c.answer) << c.preferred;
        EXPECT_EQ(table.game.dahai_scores.empty(), c.answer == reach(0));
    }
}

TEST(Decision, KeepsItsHandReadyFromTheRiichiOn) {
    ScriptedTable table({.hand = READY});
    table.networks.prefer("9p");
    EXPECT_EQ(table.play({tsumo(0, "W"), reach(0)}), dahai(0, "W"));
    table.play({dahai(0, "W")});
    table.accept_reach(0);

    // Wiped so that any scores found below could only come from the 8s. The network still favours
    // 9p, which would break the wait.
    table.game.dahai_scores.clear();
    EXPECT_EQ(table.play({tsumo(0, "8s")}), dahai(0, "8s", true));
    EXPECT_TRUE(table.game.dahai_scores.empty());
}

TEST(Decision, MakesAKanBeforeItThinksOfRiichi) {
    // Both moves are open: four 1m make the kan, while discarding the drawn 1m would leave the
    // hand ready for riichi.
    ScriptedTable table({.hand = "1m 1m 1m 5m 6m 7m 2p 3p 4p 9p 9p 2s 3s"});
    table.networks.outputs[NNType::Kan] = table.networks.outputs[NNType::Reach] = YES;
    table.networks.prefer("1m");
    EXPECT_EQ(
        table.play({tsumo(0, "1m")}),
        Action::client_from_json(R"({"type":"ankan","actor":0,"consumed":["1m","1m","1m","1m"]})"));
}

TEST(Decision, TakesTheCallThatItsNetworkIsSurestOf) {
    const Action low_chi = call("chi", 1, 0, "3m", "4m 5mr");
    const Action middle_chi = call("chi", 1, 0, "3m", "2m 4m");
    const Action pon = call("pon", 1, 0, "3m", "3m 3m");
    const Action kan = call("daiminkan", 1, 0, "3m", "3m 3m 3m");
    // Chi's outputs are pass, then the called tile as lowest, middle and highest of the run. A
    // call must beat its own pass, so pon at 0.5 fails; the highest score then wins. If the
    // favourite discard would be barred after that call, the answer is a pass and no second call
    // is tried: chi at 0.9 falls over 6m, and pon at 0.6 is left alone.
    const struct {
        std::string why;
        std::vector<float> chi;
        float pon, kan;
        std::string preferred;
        Action answer;
    } cases[] = {
        {"all pass", {0.4F, 0.3F, 0.3F, 0}, 0.5F, 0.1F, "E", none_action()},
        {"the chi with the red five", {0, 0.7F, 0.3F, 0}, 0.6F, 0.6F, "E", low_chi},
        {"chi wins a tie", {0, 0.3F, 0.7F, 0}, 0.7F, 0.7F, "E", middle_chi},
        {"pon wins a tie with kan", {0.4F, 0.6F, 0, 0}, 0.7F, 0.7F, "E", pon},
        {"a sure pass is no vote", {1, 0, 0, 0}, 0.6F, 0, "E", pon},
        {"a shape not on offer", {0, 0.1F, 0, 0.9F}, 0, 0, "E", none_action()},
        {"...leaves room for pon", {0, 0.1F, 0, 0.9F}, 0.6F, 0, "E", pon},
        {"chi would swap", {0, 0.9F, 0, 0}, 0.6F, 0, "6m E", none_action()},
        {"pon would swap", {1, 0, 0, 0}, 0.6F, 0, "3m E", none_action()},
        {"a kan can't swap", {1, 0, 0, 0}, 0.6F, 0.7F, "3m E", kan},
    };
    for (const auto& c : cases) {
        ScriptedTable table({.hand = "2m 3m 3m 3m 4m 5m 5mr 6m 1p 8p 2s E S", .me = 1});
        table.networks.outputs[NNType::Chi] = c.chi;
        table.networks.outputs[NNType::Pon] = {1 - c.pon, c.pon};
        table.networks.outputs[NNType::Kan] = {1 - c.kan, c.kan};
        table.networks.prefer(c.preferred);
        EXPECT_EQ(table.turn_of(0, "3m"), c.answer) << c.why;
        EXPECT_TRUE(table.game.dahai_scores.empty()) << c.why;
        // The discard was weighed on the input as it would stand after the call, before making it.
        if (c.answer.is("chi") || c.answer.is("pon")) {
            EXPECT_EQ(table.networks.last_input,
                      table.game.planes().update_temp_plains(c.answer, 1));
        }
    }
}

TEST(Decision, NeitherRobsAKanNorDeclaresNineTerminals) {
    ScriptedTable robber({.hand = READY, .me = 3});
    robber.turn_of(0, "4s");
    robber.play({call("pon", 1, 0, "4s", "4s 4s"), dahai(1, "E"), tsumo(3, "W"), dahai(3, "W")});
    EXPECT_EQ(robber.play({tsumo(1), kakan(1, "4s", "4s 4s 4s")}), none_action());
    EXPECT_TRUE(robber.game.own_seat().can_hora(robber.game));

    ScriptedTable orphans({.hand = "1m 9m 1p 9p 1s 9s E S W 2m 3m 4p 5s"});
    EXPECT_EQ(orphans.play({tsumo(0, "7s")}).type, "dahai");
    EXPECT_TRUE(orphans.game.own_seat().can_ryukyoku(orphans.game));
}

// Seat 2 wins 1000 points from seat 1, or 400 from each and 700 from the dealer, seat 0.
TEST(Decision, DeclinesOnlyAWinThatEndsTheGameWithItselfLast) {
    // In "overtime ends" seat 0 holds 30000 and seat 2 would reach just 13000, last. In "overtime
    // goes on" seat 1 pays down to 29000, so nobody has 30000 and play continues. A counter adds
    // 300: 19300 against 19000. By a draw 18000 becomes 19500 while seat 3 drops to 19300, and a
    // leader on 30500 pays 700 and falls to 29800.
    const struct {
        std::string why, bakaze;
        int honba;
        bool by_draw;
        std::vector<int> scores;
        bool wins;
    } cases[] = {
        {"the game goes on", "S", 0, false, {50000, 30000, 1000, 19000}, true},
        {"overtime ends", "W", 0, false, {30000, 29000, 12000, 29000}, false},
        {"overtime goes on", "W", 0, false, {29000, 30000, 12000, 29000}, true},
        {"the North round", "N", 0, false, {29000, 29000, 13000, 29000}, false},
        {"it climbs to third", "W", 0, false, {40000, 21000, 19100, 19900}, true},
        {"level, and the later seat", "W", 0, false, {40000, 20000, 18000, 22000}, true},
        {"level, and the earlier seat", "W", 0, false, {40000, 23000, 18000, 19000}, false},
        {"the counters lift it", "W", 1, false, {40000, 23000, 18000, 19000}, true},
        {"the payer falls below it", "W", 0, true, {40000, 22300, 18000, 19700}, true},
        {"the leader falls short", "W", 0, true, {30500, 29000, 11500, 29000}, true},
        {"still last by a draw", "W", 0, true, {40000, 25000, 10000, 25000}, false},
    };
    for (const auto& c : cases) {
        ScriptedTable table(
            {.hand = READY, .me = 2, .bakaze = c.bakaze, .honba = c.honba, .scores = c.scores});
        for (const int seat : {0, 1, 3, 0}) table.turn_of(seat, "C");
        const Action answer = c.by_draw ? table.play({tsumo(2, "4s")}) : table.turn_of(1, "4s");
        EXPECT_EQ(answer.is("hora"), c.wins) << c.why;
    }
}

// Rinshan and the red dragons at 40 fu pay 2700, not enough; with chankan they would pay 5200.
TEST(Decision, DoesNotTakeTheDrawAfterItsAddedKanForARobbedOne) {
    ScriptedTable table({.hand = "1m 2m 3m 5m 6m 7m 9p 9p 2s 3s C C E",
                         .me = 2,
                         .bakaze = "W",
                         .scores = {40000, 22000, 16500, 21500}});
    table.turn_of(0, "C");
    table.play({call("pon", 2, 0, "C", "C C"), dahai(2, "E"), tsumo(2, "C")});
    // 16500 and 2700 make 19200, still below seat 3's 20800 after it pays 700. With 5200 the total
    // would be 21700 against 20200, and seat 2 would be third.
    EXPECT_EQ(table.play({kakan(2, "C", "C C C"), tsumo(2, "4s")}).type, "dahai");
    EXPECT_TRUE(table.game.own_seat().can_hora(table.game));
}

// Riichi and pinfu with the stick bring 3000, which is not enough; any ura dora is.
TEST(Decision, GuessesTheUraDoraOfARiichiWin) {
    // The riichi stick leaves 16500, and 3000 make 19500 against seat 3's 20500. One ura dora
    // raises the hand to 3900, so 21400 is enough. The seeds must give both outcomes, or the guess
    // would not vary.
    int wins = 0;
    constexpr int guesses = 40;
    for (int seed = 0; seed < guesses; ++seed) {
        ScriptedTable table(
            {.hand = READY, .me = 2, .bakaze = "W", .scores = {36000, 26000, 17500, 20500}});
        table.game.ura_seed = seed;
        for (const int seat : {0, 1, 3, 0}) table.turn_of(seat, "C");
        table.play({tsumo(2, "E"), reach(2), dahai(2, "E")});
        table.accept_reach(2);
        // This turn lets ippatsu lapse; its extra han alone would already lift seat 2 past seat 3.
        table.play({tsumo(2, "E"), dahai(2, "E")});
        wins += table.turn_of(1, "4s").is("hora");
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, guesses);
}

}  // namespace
}  // namespace mahjong::test
