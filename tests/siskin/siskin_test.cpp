/*
 * Plays scripted mahjong messages to the player and to the classes that keep its view of the
 * table, and compares the answer or the state at the end. dealt() puts the start of a game and a
 * deal before a test's own events, which need both to be judged against. last_answer() gives the
 * script to a whole Siskin, while after() gives it to one class alone.
 */
#include "siskin/siskin.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/messages.h"
#include "support/trace_capture.h"

namespace mahjong {
namespace {

using support::messages::dahai;
using support::messages::reach;
using support::messages::tsumo;
using Builder = Action::Builder;
using Script = std::vector<Action>;

// The player sits at seat 1, to the right of the dealer; its wind is South.
constexpr int OWN = 1, LEFT = 0, RIGHT = 2, ACROSS = 3;

// own_score goes to seat 1 whoever declares, so accepted(LEFT, 900) is a way to leave the player
// with 900 points.
Action accepted(int seat, int own_score = 25000) {
    return Builder().type("reach_accepted").actor(seat).scores({0, own_score, 0, 0}).build();
}

Action hora(int target, std::string_view pai) {
    return support::messages::win(OWN, target, pai);
}

// The caller is OWN. The case that needs another seat merges a different actor over the finished
// call.
Action call(const std::string& type, int target, std::string_view pai, std::string_view consumed) {
    return support::messages::call(type, OWN, target, pai, consumed);
}

const Action NONE = Builder().type("none").build();

// The id makes seat 1 the player, and that seat alone is dealt tiles. The other hands are empty.
Script dealt(std::string_view hand, const Script& events) {
    Script script = {Builder().type("start_game").id(OWN).build(),
                     Builder()
                         .type("start_kyoku")
                         .bakaze(Pais::Ton)
                         .kyoku(1)
                         .honba(0)
                         .kyotaku(0)
                         .oya(LEFT)
                         .dora_marker(Pais::Xia)
                         .tehais({{}, Pai::strToPais(hand), {}, {}})
                         .build()};
    script.insert(script.end(), events.begin(), events.end());
    return script;
}

template <typename Leaf>
Leaf after(const Script& script) {
    Leaf leaf;
    for (const Action& message : script) leaf.receive(message);
    return leaf;
}

// Earlier answers are dropped and the script goes on regardless. That is how a case passes up a
// win: the player may have answered hora to 3m, but the next message carries on as if it had not.
Action last_answer(const Script& script) {
    Siskin siskin("SI1", "default");
    Action answer;
    for (const Action& message : script) answer = siskin.respond(message);
    return answer;
}

constexpr auto READY_TANYAO = "2m 3m 4m 4p 5p 6p 2s 2s 6s 7s 8s 4m 5m";    // on 3m and 6m
// The terminals rule out all simples and the gap between 7m and 9m rules out pinfu, so a discarded
// 8m completes the hand without a yaku until riichi supplies one.
constexpr auto READY_NO_YAKU = "1m 2m 3m 4p 5p 6p 9s 9s 1s 2s 3s 7m 9m";   // on 8m
// Two runs lack a tile. 5s completes 6s 7s and, once 9p is gone, leaves only simples. 9m would
// complete 7m 8m but fix a terminal in the called run, so that call is refused.
constexpr auto ONE_FROM_READY = "2m 3m 4m 4p 5p 6p 2s 2s 6s 7s 7m 8m 9p";  // all simples but 9p

TEST(Siskin, Decides) {
    // Many cases come in pairs that differ in one thing. With 1000 points the player declares
    // riichi, with 900 it only discards. A missed 3m bars the win on 6m until the player's own
    // discard, but in riichi it still bars it after that. After RIGHT's riichi the unready hand
    // gives up 5p, which RIGHT has discarded, while the ready one declares riichi itself.
    const struct {
        const char* why;
        const char* hand;
        Script events;
        Action answer;
    } cases[] = {
        {"joins",
         READY_TANYAO,
         {Builder().type("hello").build()},
         Builder().type("join").name("SI1").room("default").build()},
        {"an unknown message", READY_TANYAO, {Builder().type("replacement").build()}, NONE},
        {"tsumo", READY_TANYAO, {tsumo(OWN, "6m")}, hora(OWN, "6m")},
        {"ron", READY_TANYAO, {dahai(ACROSS, "6m")}, hora(ACROSS, "6m")},
        {"a concealed triplet of its wind is a yaku",
         "1m 2m 3m 4p 5p 6p 9s 9s S S S 7m 9m",
         {dahai(ACROSS, "8m")},
         hora(ACROSS, "8m")},
        {"of another wind it is not",
         "1m 2m 3m 4p 5p 6p 9s 9s W W W 7m 9m",
         {dahai(ACROSS, "8m")},
         NONE},
        {"pon of a dragon, in a hand of simples",
         "2m 3m 4m 4p 5p 6p 2s 2s F F 6m 7m 9s",
         {dahai(ACROSS, "F")},
         call("pon", ACROSS, "F", "F F")},
        {"robs no kan",
         READY_TANYAO,
         {call("kakan", ACROSS, "6m", "6m 6m 6m").merge(Builder().actor(ACROSS).build())},
         NONE},
        {"sees no yaku", READY_NO_YAKU, {dahai(ACROSS, "8m")}, NONE},
        {"riichi is a yaku",
         READY_NO_YAKU,
         {tsumo(OWN, "C"), dahai(OWN, "C"), accepted(OWN), dahai(ACROSS, "8m")},
         hora(ACROSS, "8m")},
        {"furiten by an own discard",
         READY_TANYAO,
         {tsumo(OWN, "3m"), dahai(OWN, "3m"), dahai(ACROSS, "6m")},
         NONE},
        {"furiten for the turn", READY_TANYAO, {dahai(RIGHT, "3m"), dahai(ACROSS, "6m")}, NONE},
        {"but not after its own discard",
         READY_TANYAO,
         {dahai(RIGHT, "3m"), dahai(LEFT, "C"), tsumo(OWN, "C"), dahai(OWN, "C"),
          dahai(ACROSS, "6m")},
         hora(ACROSS, "6m")},
        {"in riichi a missed tile lasts",
         READY_TANYAO,
         {accepted(OWN), dahai(RIGHT, "3m"), tsumo(OWN, "C"), dahai(OWN, "C"), dahai(ACROSS, "6m")},
         NONE},
        {"declares riichi", READY_NO_YAKU, {accepted(LEFT, 1000), tsumo(OWN, "C")}, reach(OWN)},
        {"and then discards", READY_NO_YAKU, {tsumo(OWN, "C"), reach(OWN)}, dahai(OWN, "C", true)},
        {"no stake, no riichi",
         READY_NO_YAKU,
         {accepted(LEFT, 900), tsumo(OWN, "C")},
         dahai(OWN, "C", true)},
        {"keeps the red five",
         "2m 3m 4m 4p 5pr 6p 2s 2s 6s 7s 8s 7m 8m",
         {tsumo(OWN, "5p"), reach(OWN)},
         dahai(OWN, "5p", true)},
        {"chi from the left",
         ONE_FROM_READY,
         {dahai(LEFT, "5s")},
         call("chi", LEFT, "5s", "6s 7s")},
        {"from nobody else", ONE_FROM_READY, {dahai(ACROSS, "5s")}, NONE},
        {"no call without a yaku in sight", ONE_FROM_READY, {dahai(LEFT, "9m")}, NONE},
        {"no call against a riichi", ONE_FROM_READY, {reach(RIGHT), dahai(LEFT, "5s")}, NONE},
        {"discards after its call",
         ONE_FROM_READY,
         {dahai(LEFT, "5s"), call("chi", LEFT, "5s", "6s 7s")},
         dahai(OWN, "9p")},
        {"folds with a safe tile",
         ONE_FROM_READY,
         {reach(RIGHT), dahai(RIGHT, "5p"), tsumo(OWN, "1s")},
         dahai(OWN, "5p")},
        {"but not when ready",
         READY_TANYAO,
         {reach(RIGHT), dahai(RIGHT, "5p"), tsumo(OWN, "1s")},
         reach(OWN)},
    };
    // A fresh player is made for each case, so their order doesn't matter.
    for (const auto& [why, hand, events, answer] : cases) {
        EXPECT_EQ(last_answer(dealt(hand, events)), answer) << why;
    }
}

// The start_game here follows a complete one, so the id already known must not stand in for the
// one that is missing.
TEST(Siskin, RefusesAMessageThatLacksAFieldEvenOfAnotherSeat) {
    for (const char* message :
         {R"({"type":"start_game"})", R"({"type":"tsumo","actor":2})", R"({"type":"reach"})",
          R"({"type":"dahai","actor":2})", R"({"type":"dahai","pai":"E"})"}) {
        EXPECT_THROW(last_answer(dealt(READY_TANYAO, {Action::from_json(message)})),
                     std::bad_optional_access)
            << message;
    }
}

// The trace covers two decisions. 8m completes the hand, hence -1, but without a yaku it is no
// win. Then C is drawn and chosen for discard, which leaves the hand ready at shanten 0. The wall
// holds 136 - 14 - 4 * 13 = 70 tiles after a deal, and the one draw makes it 69.
TEST(Siskin, TracesWhatItWeighs) {
    const support::TraceCapture trace;
    last_answer(dealt(READY_NO_YAKU, {dahai(ACROSS, "8m"), tsumo(OWN, "C")}));
    const std::string no_yaku = "yakuari = false\nreach   = false\ntanyao  = false\n";
    EXPECT_EQ(trace.text(), "shanten_added = -1\n" + no_yaku +
                                "can_agari = false\nfuriten = false\ndojun = false\n" + no_yaku +
                                "tehai: = " + READY_NO_YAKU +
                                " C \nselected_pai = C\nshanten = 0\n"
                                "@id = 1\n@furo.empty? = true\n@yama.length = 69\n");
}

// The called tile is 5m. Taken with 3m 4m, it bars the discard of 5m and also of 2m, which would
// have completed the same run, so 6m and E remain. Taken with 4m 6m, it bars only 5m, so 2m, 3m
// and E remain. A pon would need 5mr and is not offered.
TEST(Tehai, OffersNoSwapCallAndNeverSpendsARedFive) {
    const auto tehai = after<Tehai>(dealt("2m 3m 4m 5m 5mr 6m E", {}));
    std::vector<std::string> offers;
    for (const MeldDiscard& offer : tehai.list_naki_dahai(Pai("5m"), true)) {
        offers.push_back(Pai::paisToStr(offer.consumed_discard()));
    }
    EXPECT_THAT(offers, testing::ElementsAre("3m 4m 6m ", "3m 4m E ", "4m 6m 2m ", "4m 6m 3m ",
                                             "4m 6m E "));
}

// Each wait that could take the tile into a run adds 16. For 5p these are 3p 4p, 4p 6p and 6p 7p;
// 5s loses 3s 4s. 2m keeps only 1m 3m, since 3m 4m would also wait on the safe 5m, and 1m has just
// 2m 3m. The rest is 10 with no such tile in view, 6 with one and 3 with two. 5m is 0 because a
// red five passed after the riichi.
TEST(RiskEstimate, CountsTheWaitsThatStayInTheSuit) {
    const auto risk = after<SiskinRiskEstimate>(
        dealt("5p 5p 5s 5s E", {dahai(RIGHT, "2s"), reach(RIGHT), dahai(ACROSS, "5mr")}));
    const std::pair<const char*, int> cases[] = {
        {"5p", 3 + 3 * 16}, {"5s", 3 + 2 * 16},  // 2s is safe, and so is the wait on 2s and 5s
        {"5m", 0},          {"E", 6},            //
        {"1m", 10 + 16},    {"9s", 10 + 16},    {"9m", 10 + 16}, {"2m", 10 + 16},
    };
    for (const auto& [pai, expected] : cases) EXPECT_EQ(risk.estimate(Pai(pai)), expected) << pai;
}

TEST(CFuro, AddsARedFiveToItsPonOfPlainOnes) {
    const auto melds = after<CFuro>(
        dealt("", {call("pon", LEFT, "5p", "5p 5p"), call("kakan", OWN, "5pr", "5p 5p 5p")}));
    ASSERT_EQ(melds.furos.size(), 1U);
    EXPECT_EQ(melds.furos[0].type, "kakan");
    // The added tile joins the two that the pon consumed, so 5pr is kept although the message
    // itself lists three plain fives as consumed.
    EXPECT_EQ(melds.furos[0].consumed, Pai::strToPais("5p 5p 5pr"));
}

// Two hands end, the first with a win off the player and the second with its riichi. The whole
// file is compared, so the second end must replace the first line and not add to it.
TEST(SiskinStats, TheFileHoldsTheLastHand) {
    const Action end = Builder().type("end_kyoku").build();
    const Action deal_in =
        Builder().type("hora").actor(LEFT).target(OWN).hora_points(1000).scores({}).build();
    after<SiskinStats>(dealt("", {deal_in, end, accepted(OWN), end}));
    EXPECT_EQ(base::readFile(base::writableFolder() / "stats.txt"), "true 0 false true\n");
}

}  // namespace
}  // namespace mahjong
