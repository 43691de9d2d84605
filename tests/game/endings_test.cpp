/*
 * Plays hands on stacked walls and checks how they end: the points that move, who deals next, the
 * counters of each player and the final order. A WallScript gives the dealt hands by seat, then
 * the draws in turn order, then the markers and the last tiles of the wall; the wishes say what
 * each seat does with its offers. ScriptedGame joins the two, and play() has to run before its
 * events and seats are read. Seat 0 deals first, and a seat starts with 25000 unless a test sets
 * its score.
 */
#include <gmock/gmock.h>

#include "hands.h"
#include "support/scripted_seat.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::ElementsAre;

// All four discard a West in the first round, a draw that keeps the dealer. Played first, it gives
// the next hand a honba of 1.
const WallScript FOUR_WINDS{{}, "WWWW"};

// Joins the name and fan of each yaku in the order of the event. Pass a hora event, since yakus
// must be set.
std::string yakus(const Action& hora) {
    std::string text;
    for (const auto& yaku : *hora.yakus) text += (text.empty() ? "" : " ") + yaku[0] + yaku[1];
    return text;
}

TEST(Win, IsScoredFromTheSituationAtTheTable) {
    // Seat 0 comes first in hands, wishes and deltas alike. The deltas include sticks: the double
    // reach wins 12000 and gets its own 1000 back, which makes 13000.
    const struct {
        WallScript wall;
        Wishes wishes;
        const char* yakus;
        std::vector<int> deltas;
    } cases[] = {
        {{{NO_YAKU}, "4s", "E"}, {"hora"}, "tenho40", {48000, -16000, -16000, -16000}},
        {{{"", "", "", NO_YAKU}, "PFC 4s", "E"},
         {"", "", "", "hora"},
         "chiho40",
         {-16000, -8000, -8000, 32000}},
        {{{NO_YAKU}, "EPFC 4s", "E"}, {"hora"}, "menzenchin_tsumoho1", {2100, -700, -700, -700}},
        // Dora and red fives count in the hand, in a call and on the winning tile.
        {{{"", "06m 234678p 3488s E"}, "4m 0s", "7s"},
         {"", "chi E hora"},
         "akadora2 dora2 tanyaochu1",
         {0, 8000, -8000, 0}},
        {{{"", "SS 50m 678p 3488s EW"}, "5m S 2s", "C"},
         {"", "pon E pon W hora"},
         "akadora1 jikaze1",
         {0, 2000, -2000, 0}},
        // A call ends ippatsu; ura count in riichi.
        {{{NO_YAKU, "", "EE C"}, "E 4s", "E 9p"},
         {"reach hora", "", "pon C"},
         "double_reach2 uradora2",
         {13000, 0, 0, -12000}},
        {{{"", NO_YAKU, "", "444s"}, "", "E", "4s"},
         {"", "hora"},
         "haiteiraoyue1 menzenchin_tsumoho1",
         {-1300, 2700, -700, -700}},
        {{{"", "", NO_YAKU, "444s"}, "", "E", "4s"},
         {"", "", "hora"},
         "hoteiraoyui1",
         {0, -1300, 1300, 0}},
        // The replacement tile is the last of the wall, but no haitei.
        {{{NO_YAKU}, "", "E E", "9p 4s"},
         {"ankan hora"},
         "menzenchin_tsumoho1 rinshankaiho1",
         {6000, -2000, -2000, -2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yakus);
        ScriptedGame table({c.wall}, c.wishes);
        table.game->play();
        const std::vector<Action> wins = table.events_of("hora");
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(yakus(wins[0]), c.yakus);
        EXPECT_EQ(wins[0].deltas, c.deltas);
    }
}

TEST(Win, BySelfDrawCollectsHonbaFromEveryone) {
    // The first four draws use up the first turns, so the 4s is no chiho. One honba adds 100 to
    // each payment: 700 + 100 from the dealer and 400 + 100 from each of the others make 1800.
    ScriptedGame table({FOUR_WINDS, {{"", NO_YAKU}, "EPFC S 4s", "E"}}, {"", "hora"});
    table.game->play();
    EXPECT_THAT(*table.events_of("hora").at(0).deltas, ElementsAre(-800, 1800, -500, -500));
    const Action next = table.events_of("start_kyoku").at(2);
    EXPECT_EQ(next.oya, 1);
    EXPECT_EQ(next.honba, 0);
}

TEST(DoubleRon, TheNearerWinnerTakesHonbaAndSticksAndBothGetTheSameUra) {
    // Seats 0 and 3 reach, and both win on the 4s that seat 2 draws and discards. Seat 3 sits next
    // after seat 2, so it is paid first: 12000, 300 for the honba and 2000 for the two sticks make
    // 14300.
    ScriptedGame table({FOUR_WINDS, {{STRAIGHT_M, "", "", STRAIGHT_P}, "EPFC SN 4s", "E 9p"}},
                       {"reach hora", "", "", "reach hora"});
    table.game->play();
    const std::vector<Action> wins = table.events_of("hora");
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(
        wins[0].to_json(),
        R"({"type":"hora","actor":3,"target":2,"pai":"4s","uradora_markers":["9p"],)"
        R"("hora_tehais":["1p","2p","3p","4p","5p","6p","7p","8p","9p","2s","3s","9s","9s"],)"
        R"("fu":30,"fan":7,"hora_points":12000,"deltas":[0,0,-12300,14300],)"
        R"("scores":[24000,25000,12700,38300],"yakus":[["double_reach","2"],["ikkitsukan","2"],)"
        R"(["ippatsu","1"],["pinfu","1"],["uradora","1"]]})");
    EXPECT_EQ(wins[1].uradora_markers, tiles("9p"));
    // The dealer gets 18000 and no extras: 24000 + 18000 = 42000, while seat 2 falls from 12700 to
    // -5300.
    EXPECT_THAT(*wins[1].scores, ElementsAre(42000, 25000, -5300, 38300));

    const Player& winner = *table.seats[3];
    EXPECT_EQ(winner.reach_ron_count, 1);
    EXPECT_EQ(winner.damaten_ron_count, 0);
    // Includes the honba and the sticks, whereas the loser's sum below is 12000 + 18000, without
    // the 300.
    EXPECT_EQ(winner.ron_scores_sum, 14300);
    EXPECT_EQ(winner.agari_pai_counts.at("4s"), 1);
    // This key adds up fan, two from one win; ikkitsukan has its fan in the key and counts the win
    // once.
    EXPECT_EQ(table.seats[0]->yaku_counts.at("uradora"), 2);
    EXPECT_EQ(table.seats[0]->yaku_counts.at("ikkitsukan2"), 1);
    const Player& loser = *table.seats[2];
    EXPECT_EQ(loser.hoju_ritsu_count, 2);
    EXPECT_EQ(loser.hoju_ten_kyoku_sum, 30000);
    EXPECT_EQ(loser.hoju_pai_counts.at("4s"), 2);
    // The four winds draw of the first hand is not counted.
    EXPECT_EQ(loser.ryukyoku_count, 0);
    EXPECT_EQ(loser.final_score, -5300);
}

TEST(DoubleRon, BothWinnersRobTheKan) {
    // Seat 1 calls the first 4s, which seats 2 and 3 cannot win on: they have no yaku until the
    // kan gives them chankan. Letting it go does not leave them furiten, as each has had a turn
    // since.
    ScriptedGame table({{{"", "44s C", NO_YAKU, "22999m 123678p 35s"}, "4s PFW 4s", "E"}},
                       {"", "pon C kakan", "hora", "hora"});
    table.game->play();
    EXPECT_THAT(table.story(), testing::HasSubstr("tsumo1 kakan1 hora2 hora3 end_kyoku"));
    for (const Action& win : table.events_of("hora")) EXPECT_EQ(yakus(win), "chankan1");
    EXPECT_THAT(*table.events.back().scores, ElementsAre(25000, 22400, 26300, 26300));
    EXPECT_EQ(table.seats[2]->damaten_ron_count, 1);
    // The pon and the kan made from it count as one open hand.
    EXPECT_EQ(table.seats[1]->open_hand_count, 1);
}

TEST(Furiten, APassedWinBarsRonUntilTheNextDiscardOrInRiichiForGood) {
    // Gives one digit for each view in which seat 1 is offered a win: the seat that drew or
    // discarded the tile. "22" is two offers from seat 2, with none from seat 3 in between. Only
    // the first offer is looked at, so a win has to be listed first.
    const auto wins_offered = [](const char* wishes, const char* draws) {
        ScriptedGame table({{{"", STRAIGHT_M, "", "11s 44s"}, draws}}, {"", wishes});
        table.game->play();
        std::string offered;
        for (const Action& view : table.seats[1]->views) {
            const auto offers = view.possible_actions.value_or(std::vector<Action>{});
            if (!offers.empty() && offers[0].is("hora")) offered += std::to_string(*view.actor);
        }
        return offered;
    };
    // Seat 2 discards a winning tile, seat 3 another, and after seat 1's turn they do so again.
    EXPECT_EQ(wins_offered("", "E P 1s 4s  S F 1s 4s"), "22");
    EXPECT_EQ(wins_offered("reach", "E P 1s 4s  S F 1s 4s"), "2");
    // A furiten hand still wins on its own draw.
    EXPECT_EQ(wins_offered("", "E 1s 1s 4s  S 4s"), "11");
}

TEST(Draw, ShowsTheRightHandsAndMovesTheDeal) {
    const char* const fourth = "567m 34577p 67s CCC";
    // At a fanpai draw the ready seats share 3000 paid by the others; with none or four ready
    // nothing moves. The deal passes only at such a draw, when the dealer is not ready. A reach
    // stick is left out of the deltas and shows up in sticks.
    const struct {
        WallScript wall;
        Wishes wishes;
        const char* reason;
        const char* seats;  // T ready and shown, s shown, - hidden
        std::vector<int> deltas;
        int next_oya;
        int sticks;
    } cases[] = {
        {{}, {}, "fanpai", "----", {0, 0, 0, 0}, 1, 0},
        {{{STRAIGHT_M}, "E"}, {"reach"}, "fanpai", "T---", {3000, -1000, -1000, -1000}, 0, 1},
        {{{"", STRAIGHT_M, SIMPLES}}, {}, "fanpai", "-TT-", {-1500, 1500, 1500, -1500}, 1, 0},
        {{{"", STRAIGHT_M, SIMPLES, STRAIGHT_P}},
         {},
         "fanpai",
         "-TTT",
         {-3000, 1000, 1000, 1000},
         1,
         0},
        {{{fourth, STRAIGHT_M, SIMPLES, STRAIGHT_P}}, {}, "fanpai", "TTTT", {0, 0, 0, 0}, 0, 0},
        {{{"", "19m 19p 19s ESW"}}, {"", "ryukyoku"}, "kyushukyuhai", "-s--", {0, 0, 0, 0}, 0, 0},
        {FOUR_WINDS, {}, "sufonrenta", "----", {0, 0, 0, 0}, 0, 0},
        {{{fourth, STRAIGHT_M, SIMPLES, STRAIGHT_P}, "ESWN"},
         {"reach", "reach", "reach", "reach"},
         "suchareach",
         "TTTT",
         {0, 0, 0, 0},
         0,
         4},
        {{{"", STRAIGHT_M, SIMPLES, STRAIGHT_P}, "4s"},
         {"", "hora", "hora", "hora"},
         "sanchaho",
         "-TTT",
         {0, 0, 0, 0},
         0,
         0},
        // The pon that is asked for on the last discard is dropped.
        {{{"111122223333m", "1111p", "CC"}, "ESWN P C"},
         {"ankan ankan ankan", "ankan", "pon"},
         "sukaikan",
         "----",
         {0, 0, 0, 0},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + " " + c.seats);
        ScriptedGame table({c.wall, {}}, c.wishes);
        table.game->play();
        const auto draw = std::ranges::find(table.events, "ryukyoku", &Action::type);
        ASSERT_NE(draw, table.events.end());
        EXPECT_EQ(draw->reason, c.reason);
        EXPECT_EQ(draw->actor, draw->reason == "kyushukyuhai" ? std::optional(1) : std::nullopt);
        EXPECT_EQ(draw->deltas, c.deltas);
        // Events around the draw are read by offset: the one before it here, and below the next
        // start_kyoku, two after it.
        EXPECT_FALSE(draw[-1].is("pon"));
        std::string seats;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const bool hidden = draw->tehais->at(seat).at(0).is_hidden();
            // '!' is in none of the expected texts, so a ready seat whose hand stays hidden fails.
            seats += draw->tenpais->at(seat) ? (hidden ? '!' : 'T') : (hidden ? '-' : 's');
        }
        EXPECT_EQ(seats, c.seats);
        const Action& next = draw[2];
        EXPECT_EQ(next.oya, c.next_oya);
        EXPECT_EQ(next.honba, 1);
        EXPECT_EQ(next.kyotaku, c.sticks);
    }
}

TEST(GameEnd, ComesWhenTheRulesSay) {
    const WallScript last_dealer_ready{{"", "", "", STRAIGHT_M}};
    const WallScript first_ready{{STRAIGHT_M}};
    // The scores let a single payment decide. In sudden death seat 0 alone is ready in S2, and
    // 27000 + 3000 = 30000 ends the game. At exactly zero, 1000 - 1000 = 0 plays on. A last dealer
    // who ties with seat 0 at 30000 is not on top, so E4 is played again.
    const struct {
        const char* name;
        GameType type;
        std::vector<int> scores;
        std::size_t special_hand;  // all others are draws with nobody ready
        WallScript special;
        const char* hands;
    } cases[] = {
        {"one hand", ONE_HAND, {25000, 25000, 25000, 25000}, 0, first_ready, "E1"},
        {"East with a winner", EAST_ROUND, {30000, 20000, 25000, 25000}, 0, {}, "E1E2E3E4"},
        {"East without", EAST_ROUND, {29900, 20100, 25000, 25000}, 0, {}, "E1E2E3E4S1S2S3S4"},
        {"South with a winner",
         EAST_AND_SOUTH_ROUNDS,
         {30000, 20000, 25000, 25000},
         0,
         {},
         "E1E2E3E4S1S2S3S4"},
        {"South without",
         EAST_AND_SOUTH_ROUNDS,
         {25000, 25000, 25000, 25000},
         0,
         {},
         "E1E2E3E4S1S2S3S4W1W2W3W4"},
        {"sudden death", EAST_ROUND, {27000, 23000, 25000, 25000}, 5, first_ready, "E1E2E3E4S1S2"},
        {"below zero", EAST_ROUND, {49100, 900, 25000, 25000}, 0, first_ready, "E1"},
        {"exactly zero", EAST_ROUND, {49000, 1000, 25000, 25000}, 0, first_ready, "E1E1E2E3E4"},
        {"last dealer on top",
         EAST_ROUND,
         {25000, 25000, 23000, 27000},
         3,
         last_dealer_ready,
         "E1E2E3E4"},
        {"last dealer tied",
         EAST_ROUND,
         {31000, 21000, 21000, 27000},
         3,
         last_dealer_ready,
         "E1E2E3E4E4"},
        {"last dealer short",
         EAST_ROUND,
         {25000, 25000, 23100, 26900},
         3,
         last_dealer_ready,
         "E1E2E3E4E4S1S2S3S4"},
        {"last dealer on top in East",
         EAST_AND_SOUTH_ROUNDS,
         {25000, 25000, 23000, 27000},
         3,
         last_dealer_ready,
         "E1E2E3E4E4S1S2S3S4"},
    };
    for (const auto& c : cases) {
        // Empty scripts come before the special one, so special_hand is the number of hands played
        // ahead of it.
        std::vector<WallScript> walls(c.special_hand);
        walls.push_back(c.special);
        ScriptedGame table(walls, {});
        table.game->game_type = c.type;
        table.game->on_actionf([&](const Action& event) {
            // Without this test the scores would be put back at every event.
            if (!event.is("start_game")) return;
            for (const auto& seat : table.seats) seat->score = c.scores[seat->id];
        });
        table.game->play();
        std::string hands;
        for (const Action& deal : table.events_of("start_kyoku"))
            hands += deal.bakaze->toString() + std::to_string(*deal.kyoku);
        EXPECT_EQ(hands, c.hands) << c.name;
    }
}

TEST(GameEnd, LeftOverSticksGoToTheTopAndTiesToTheEarlierSeat) {
    // Seats 1 and 3 each pay 1000 to reach and gain 1500 at the draw: 25500. Seat 1, the earlier
    // of the two, takes the 2000 left on the table and has 27500. Seats 0 and 2 tie at 23500, and
    // seat 0 ranks higher.
    ScriptedGame table({{{"", STRAIGHT_M, "", STRAIGHT_P}, "ESWN"}}, {"", "reach", "", "reach"});
    table.game->play();
    EXPECT_THAT(*table.events.back().scores, ElementsAre(23500, 27500, 23500, 25500));
    EXPECT_THAT(table.game->ranking(), ElementsAre(1, 3, 0, 2));
    EXPECT_EQ(table.game->ranked_players().front()->name, "B");
    // rank() counts from 1, while ranking() lists seats, which count from 0.
    EXPECT_EQ(table.game->rank("C"), 4);
    EXPECT_EQ(table.seats[1]->tenpai_count, 1);
    EXPECT_EQ(table.seats[2]->tenpai_count, 0);
    EXPECT_EQ(table.seats[2]->ryukyoku_count, 1);
}

}  // namespace
