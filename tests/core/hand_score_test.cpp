/*
 * Scores written-out hands and compares han, fu and yaku with the expected text. Most tests are
 * tables of cases: win_of turns a hand and its situation into a HandScore, scored runs a copy of
 * it, summary writes the result as one line and expect_scores compares that line. Payments are
 * checked by calling Decision_Score directly, and the last tests cover display names, result codes
 * for bad input and clearing.
 */
#include "core/hand_score.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/sample_hands.h"
#include "core/util.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

// Fills consecutive slots from `first`. Dora and ura indicators share one array and differ by
// where they start; at() throws if the list runs past its end.
void set_indicators(HandScore& win, int first, const std::vector<Pai>& indicators) {
    for (Pai indicator : indicators) win.dora.at(first++) = tile_code(indicator);
}

// A key that is neither an indicator list nor "seat" must name a call, or calls.at throws. The
// call goes into the first row still marked None, so a hand may not name more calls than there are
// rows. One tile describes a call, and for a run it is the lowest: "chi:6s" is 678s.
void apply_setting(HandScore& win, const std::string& key, const std::vector<Pai>& pais) {
    static const std::map<std::string, MeldKind> calls{
        {"pon", MeldKind::Pon},           {"chi", MeldKind::Chi},
        {"ankan", MeldKind::ClosedKan},   {"kan", MeldKind::OpenKan},
        {"kakan", MeldKind::AddedKan},    {"redpon", MeldKind::PonOneRed},
        {"redpon2", MeldKind::PonTwoRed}, {"redchi", MeldKind::ChiRed}};
    if (key == "dora" || key == "ura") {
        set_indicators(win, key == "dora" ? HandScore::FIRST_DORA : HandScore::FIRST_URA, pais);
    } else if (key == "seat") {
        win.jikaze = tile_code(pais.at(0));
    } else {
        *std::ranges::find(win.fuuro, MeldKind::None, &MeldRow::kind) = {calls.at(key),
                                                                         tile_code(pais.at(0))};
    }
}

// The last tile of `hand` wins, by ron, for South in the East round, with red fives in play.
// `situation` changes that with words like "tsumo", "chi:1m" or "dora:3pE".
HandScore win_of(std::string_view hand, std::string_view situation = "") {
    // Each word maps to the member it sets. A misspelt word makes at() throw, so it can't pass
    // unnoticed as a plain hand.
    static const std::map<std::string, bool HandScore::*> flags{
        {"tsumo", &HandScore::tsumo},         {"tenho", &HandScore::tenho},
        {"chiho", &HandScore::chiho},         {"reach", &HandScore::reach},
        {"double", &HandScore::double_reach}, {"ippatsu", &HandScore::ippatsu},
        {"chankan", &HandScore::chankan},     {"rinshan", &HandScore::rinshan},
        {"last", &HandScore::haitei}};
    HandScore win;
    win.rule[Rule::RedFives] = true;
    win.bakaze = code::EAST;
    win.jikaze = code::SOUTH;
    for (Pai pai : support::tiles(hand)) {
        // The winning tile is counted in the hand as well. Each tile overwrites agari_hai, which
        // therefore ends on the last one written; moving a tile to the end of the text changes the
        // wait and with it the fu.
        ++win.tehai[count_code(pai)];
        win.agari_hai = tile_code(pai);
    }
    for (const std::string& word : Util::split(situation, ' ')) {
        // A word without a colon is a flag, one with a colon is a key and its tiles.
        const std::vector<std::string> parts = Util::split(word, ':');
        if (parts.size() == 1) {
            win.*flags.at(word) = true;
        } else {
            apply_setting(win, parts[0], support::tiles(parts[1]));
        }
    }
    return win;
}

// Takes its argument by value, so the caller keeps a hand that has not been run and can use it
// again.
HandScore scored(HandScore win) {
    win.Run();
    return win;
}

// "han/fu name:han ...", or "none".
std::string summary(const HandScore& unscored) {
    const HandScore win = scored(unscored);
    // valid() must hold for a scored hand and for no other result, a hand without yaku included.
    EXPECT_EQ(win.valid(), win.result == ScoreResult::Scored);
    if (win.result == ScoreResult::NoYaku) return "none";
    // Fu reads -1 where none is counted, as for yakuman. The expected texts list the names in
    // alphabetical order.
    std::string text = fmt::format("{}/{}", win.han, win.fu);
    for (const auto& pair : win.Get_Yakus()) text += " " + pair.at(0) + ":" + pair.at(1);
    return text;
}

struct Case {
    const char *hand, *situation, *expected;
};

void expect_scores(std::initializer_list<Case> cases) {
    for (const auto& [hand, situation, expected] : cases) {
        // EXPECT lets the remaining rows run after a failure. The hand and situation are added
        // because each failure is reported from this same line.
        EXPECT_EQ(summary(win_of(hand, situation)), expected) << hand << " " << situation;
    }
}

TEST(HandScore, YakuOfTheSituation) {
    // A closed hand with no yaku of its own: the wait on 3s between 2s and 4s rules out pinfu, and
    // its terminals rule out tanyao. By ron it has 20 fu, 10 for a closed ron and 2 for the wait,
    // so 32, rounded up to 40. The first rows show that dora and ippatsu alone do not make a hand
    // worth points, and that double reach replaces reach.
    const char* plain = "123m 567p 789s 99m 24s 3s";
    expect_scores({
        {plain, "dora:1m", "none"},
        {plain, "ippatsu", "none"},
        {plain, "reach ippatsu", "2/40 ippatsu:1 reach:1"},
        {plain, "reach double", "2/40 double_reach:2"},
        {plain, "tsumo last", "2/30 haiteiraoyue:1 menzenchin_tsumoho:1"},
        {plain, "last", "1/40 hoteiraoyui:1"},
        {plain, "chankan", "1/40 chankan:1"},
        {"567p 789s 99m 24s 3s", "kan:1m tsumo rinshan", "1/40 rinshankaiho:1"},
        {"567p 789s 99m 24s 3s", "chi:1m tsumo", "none"},
    });
}

// The default winds are East for the round and South for the seat, so a pon of West earns nothing,
// while one of East counts twice once the seat is East too. Calling a set takes one han off the
// flushes: chiniso falls from 6 to 5 and honiso from 3 to 2.
TEST(HandScore, YakuOfTheTiles) {
    expect_scores({
        {"234m 555p 88s 46s 5s", "chi:6s", "1/30 tanyaochu:1"},
        {"234m 555p 88s 46s 5s", "chi:7s", "none"},
        {"234m 567p 88s 46s 5s", "pon:E seat:E", "2/30 bakaze:1 jikaze:1"},
        {"234m 567p 88s 46s 5s", "pon:W", "none"},
        {"234m CC 46s 5s", "kakan:P pon:F", "4/50 haku:1 hatsu:1 shosangen:2"},
        {"123m 567m NN 88m 8m", "pon:C", "3/30 chun:1 honiso:2"},
        {"234p 345p 666p 88p 57p 6p", "", "7/40 chiniso:6 tanyaochu:1"},
        {"345p 666p 99p 57p 6p", "chi:1p", "5/30 chiniso:5"},
        {"999m WWW NNN PP 11m 1m", "", "9/60 honiso:3 honroto:2 sananko:2 toitoiho:2"},
        {"99s 23p 4p", "ankan:2m kan:3s kakan:7p", "2/60 sankantsu:2"},
    });
}

// The same tiles can often be read in several ways and the best reading must win. 223344m 667788p
// 99s is also seven pairs for 2 han, but gives 3 as ryanpeko. 111222333m gives 2 han as triplets;
// beside 789p and 99s, its three runs give 4.
TEST(HandScore, YakuOfTheReading) {
    expect_scores({
        {"123m 567p 789s 99m 23s 4s", "", "1/30 pinfu:1"},
        {"123m 567p 789s 99m 23s 4s", "tsumo", "2/20 menzenchin_tsumoho:1 pinfu:1"},
        {"123m 567p 789s 99m 12s 3s", "", "none"},
        {"123m 567p 789s SS 23s 4s", "", "none"},
        {"112233m 567p 99m 24s 3s", "", "1/40 ipeko:1"},
        {"112233m 99m 24s 3s", "chi:5p", "none"},
        {"223344m 667788p 9s 9s", "", "3/40 ryanpeko:3"},
        {"222233334444m 9s 9s", "", "3/40 ryanpeko:3"},
        {"123456789m 567p N N", "", "2/40 ikkitsukan:2"},
        {"123789m 567p N N", "chi:4m", "1/30 ikkitsukan:1"},
        {"345m 345p 345s 789s N N", "", "2/40 sanshokudojun:2"},
        {"222m 789s N N", "pon:2p kan:2s", "2/40 sanshokudoko:2"},
        {"123m 789p 111s 789s N N", "", "2/40 honchantaiyao:2"},
        {"123m 789p 111s 9m 9m", "chi:7s", "2/30 junchantaiyao:2"},
        // Three triplets or three runs: more han wins, whichever that is.
        {"111222333m 567p 9s 9s", "", "2/50 sananko:2"},
        {"111222333m 789p 9s 9s", "", "4/40 ipeko:1 junchantaiyao:3"},
    });
}

// Winning by ron on 1m with 1111m 23m, the tile can go to 123m, which leaves 111m closed and keeps
// three closed triplets. With 234m in place of 23m it must finish the triplet, and two closed ones
// are left. A called 123m cannot take the tile, and by tsumo the question does not arise.
TEST(HandScore, RonOpensATripletOnlyWhenNoSequenceCanTakeTheTile) {
    expect_scores({
        {"111m 23m 555p 777s 99s 1m", "", "2/50 sananko:2"},
        {"11m 234m 555p 777s 99s 1m", "", "none"},
        {"11m 555p 777s 99s 1m", "chi:1m", "none"},
        {"11m 234m 555p 777s 99s 1m", "tsumo", "3/40 menzenchin_tsumoho:1 sananko:2"},
    });
}

// Traced in fu: a closed PPP gives 8 and the called 777p gives 2, so an open hand reaches 20 + 10
// = 30, and a wait on one side or in the middle makes it 32, rounded to 40. An open hand with
// nothing to add still counts 30. A closed kan of 1m adds 32 to the 30 of a closed ron, hence 70.
// A pair of East is worth 2 as round wind and 4 when it is the seat wind too.
TEST(HandScore, Fu) {
    expect_scores({
        // The called 123m holds the winning tile in its middle, but was not waiting for it.
        {"34m PPP 99s 2m", "chi:1m pon:7p", "1/30 haku:1"},
        {"13m PPP 99s 2m", "chi:2m pon:7p", "1/40 haku:1"},
        {"89s PPP 99m 7s", "chi:2m pon:7p", "1/40 haku:1"},
        {"78s PPP 99m 9s", "chi:2m pon:7p", "1/30 haku:1"},
        {"234m 567p 88s 45s 6s", "chi:2p", "1/30 tanyaochu:1"},
        {"234m 567p 88s 45s 6s", "ankan:1m reach", "1/70 reach:1"},
        {"234m 567p 88s 45s 6s", "ankan:8m reach", "2/50 reach:1 tanyaochu:1"},
        {"111m 567p 234s EE 45s 6s", "reach", "1/40 reach:1"},
        {"111m 567p 234s EE 45s 6s", "reach seat:E", "1/50 reach:1"},
    });
}

// Seven pairs have a fixed 25 fu that is not rounded and gets nothing for tsumo or the wait. The
// indicator 4m makes both 5m dora.
TEST(HandScore, SevenPairs) {
    expect_scores({
        {"1155m 2277p 3399s NN", "reach tsumo dora:4m",
         "6/25 chitoitsu:2 dora:2 menzenchin_tsumoho:1 reach:1"},
        {"2255m 2277p 3388s 66s", "last", "4/25 chitoitsu:2 hoteiraoyui:1 tanyaochu:1"},
        {"1199m EESSWWPPCC", "", "7/25 chitoitsu:2 honiso:3 honroto:2"},
        {"11224455778899p", "", "8/25 chiniso:6 chitoitsu:2"},
    });
}

// The first yakuman counts 40 han and each further one adds 1, so the last hand, with four, has
// 43. Reach, dora and ordinary yaku are dropped. Nine gates needs its tiles in the closed hand:
// with 1m in a kan, the hand is left with chiniso.
TEST(HandScore, YakumanLeaveOutEverythingElse) {
    expect_scores({
        {"19m 19p 19s EESWNPF C", "reach dora:N", "40/-1 kokushimuso:40"},
        {"19m 19p 19s ESWNPFC C", "tsumo tenho", "41/-1 kokushimuso13:40 tenho:40"},
        {"EESSWWNNPPFFCC", "tsumo chiho", "41/-1 chiho:40 tsuiso:40"},
        {"123m 567p 789s 99m 24s 3s", "tsumo chiho", "40/-1 chiho:40"},
        {"1112345678999m 0m", "", "40/-1 churenpoton9:40"},
        {"1112245678999s 3s", "", "40/-1 churenpoton:40"},
        {"23456788999m", "ankan:1m", "6/70 chiniso:6"},
        {"111m 555p 777s 99s 22m 2m", "tsumo", "40/-1 suanko:40"},
        {"555p 777s 222m 9s 9s", "ankan:1m", "40/-1 suankotanki:40"},
        {"555p 777s 222m 9s 9s", "pon:1m", "4/40 sananko:2 toitoiho:2"},
        {"223344s 888s FF", "pon:6s", "40/-1 ryuiso:40"},
        {"111m 999p 111s 99s", "pon:9m", "40/-1 chinroto:40"},
        {"EEE SSS 123m NN", "pon:W", "40/-1 shosushi:40"},
        {"PPP FFF 123m NN", "kan:C", "40/-1 daisangen:40"},
        {"CC", "ankan:E ankan:S ankan:W ankan:N",
         "43/-1 daisushi:40 suankotanki:40 sukantsu:40 tsuiso:40"},
    });
}

// Indicators point to the next tile and wrap round: 9m gives 1m, N gives E and C gives P. The
// first row thus has 1 + 3 + 3 + 2 = 9 dora. Tiles in a kan count, and ura need reach. A kan of
// fives counts one red five and redpon2 two, while a plain pon counts none.
TEST(HandScore, Dora) {
    expect_scores({
        {"123m EEE PPP 567s 99p", "dora:9mNC8p", "11/50 bakaze:1 dora:9 haku:1"},
        {"234m 567p 88s 45s 6s", "ankan:1m reach dora:9m ura:ESWN9m",
         "9/70 dora:4 reach:1 uradora:4"},
        {"123m 567p 789s 99m 23s 4s", "ura:1m", "1/30 pinfu:1"},
        {"340m 88s 23s 4s", "redpon:5p redchi:4s", "4/30 akadora:3 tanyaochu:1"},
        {"88s 23s 4s", "kan:5m redpon2:5p pon:5s", "6/40 akadora:3 sanshokudoko:2 tanyaochu:1"},
        {"123m 567p 789s 99m", "kan:P", "1/40 haku:1"},
    });
}

TEST(HandScore, RuleSwitches) {
    const std::pair<Rule::Switch, Case> cases[] = {
        {Rule::OpenTanyao, {"234m 555p 88s 46s 5s", "chi:6s", "none"}},
        {Rule::RedFives, {"234m 234p 88s 67s 8s", "kan:5m", "1/30 tanyaochu:1"}},
        {Rule::DoubleKokushi13, {"19m 19p 19s ESWNPFC C", "", "41/-1 kokushimuso13:41"}},
        {Rule::DoubleChuren9, {"1112345678999m 1m", "", "41/-1 churenpoton9:41"}},
        {Rule::DoubleDaisushi, {"EEE SSS NNN 11m", "pon:W", "41/-1 daisushi:41"}},
        {Rule::DoubleSuankoTanki, {"111m 555p 777s 222m 99s", "", "41/-1 suankotanki:41"}},
    };
    for (const auto& [rule, c] : cases) {
        HandScore win = win_of(c.hand, c.situation);
        // Each row flips one switch from the state win_of leaves. The first two turn a rule off
        // that is on there; the doubles turn one on, which shows as 41 han instead of 40.
        win.rule[rule] = !win.rule[rule];
        EXPECT_EQ(summary(win), c.expected);
    }
}

// One han with 30 fu has 240 base points: a non-dealer's ron takes four times that, 960, paid as
// 1000, and a dealer's six times, 1440, paid as 1500. Three han with 70 fu would come to 2240 and
// is held at the mangan's 2000. Fu also tells counted yakuman from real ones: 60 han with 30 fu
// pay as one, 41 han with NO_FU as two.
TEST(HandScore, Payments) {
    const struct {
        int han, fu, ko_ron, oya_ron, ko_tsumo_ko, ko_tsumo_oya;
    } cases[] = {
        {1, 30, 1000, 1500, 300, 500},           {1, 40, 1300, 2000, 400, 700},
        {2, 25, 1600, 2400, 400, 800},           {4, 30, 7700, 11600, 2000, 3900},
        {3, 70, 8000, 12000, 2000, 4000},        {5, 20, 8000, 12000, 2000, 4000},
        {6, 30, 12000, 18000, 3000, 6000},       {7, 30, 12000, 18000, 3000, 6000},
        {8, 30, 16000, 24000, 4000, 8000},       {10, 30, 16000, 24000, 4000, 8000},
        {11, 30, 24000, 36000, 6000, 12000},     {12, 30, 24000, 36000, 6000, 12000},
        {13, 30, 32000, 48000, 8000, 16000},     {39, 30, 32000, 48000, 8000, 16000},
        {60, 30, 32000, 48000, 8000, 16000},     {40, NO_FU, 32000, 48000, 8000, 16000},
        {41, NO_FU, 64000, 96000, 16000, 32000},
    };
    for (const auto& c : cases) {
        HandScore s;
        s.Decision_Score(c.han, c.fu);
        EXPECT_EQ(std::tuple(s.ko_ron, s.oya_ron, s.ko_tsumo_ko, s.ko_tsumo_oya, s.oya_tsumo),
                  std::tuple(c.ko_ron, c.oya_ron, c.ko_tsumo_ko, c.ko_tsumo_oya, c.ko_tsumo_oya))
            << c.han << " han " << c.fu << " fu";
        // The flag stands for exactly this level, so it must be off for the higher ones.
        EXPECT_EQ(s.mangan, c.ko_ron == 8000);
    }
}

// Two counters add 600 to a ron and 200 to each payment of a tsumo, and the deposit adds 1000 to
// the totals alone. A non-dealer's tsumo thus collects 500 + 500 + 700 + 1000 = 2700.
TEST(HandScore, RepeatCountersDepositsAndRoundUp) {
    HandScore s;
    s.honba = 2;
    s.kyotaku = 1;
    s.Decision_Score(1, 30);
    EXPECT_EQ(std::tuple(s.ko_ron, s.ko_tsumo_ko), std::tuple(1600, 500));
    EXPECT_EQ(std::tuple(s.ko_ron_total, s.oya_ron_total, s.ko_tsumo_total, s.oya_tsumo_total),
              std::tuple(2600, 3100, 2700, 3100));

    // With Honba1500 two counters add 3000 to a ron and 1000 to each tsumo payment. Four han with
    // 30 fu are raised to a mangan, so the ron is 8000 + 3000.
    s.rule[Rule::Honba1500] = s.rule[Rule::RoundUpMangan] = true;
    s.Decision_Score(4, 30);
    EXPECT_EQ(std::tuple(s.ko_ron, s.ko_tsumo_ko, s.mangan), std::tuple(11000, 3000, true));
}

// The dora give 16 for 2m and 4 for 3s, the ura 12 for 3s and 8 for 7p, which makes 40. Reach,
// three closed triplets and three kans add 5. The total is past 41, yet it is paid as a single
// yakuman.
TEST(HandScore, FortyHanOfDoraAreOneCountedYakuman) {
    const HandScore win =
        scored(win_of("99s 23p 4p", "ankan:2m ankan:3s ankan:7p reach dora:1111m2s ura:222s66p"));
    EXPECT_EQ(win.han, 45);
    EXPECT_EQ(win.ko_ron, 32000);
}

// The hand is left empty on purpose: the flag alone gives 5 han without fu, and the payment is a
// mangan by tsumo, 2000 + 2000 + 4000.
TEST(HandScore, NagashiManganNeedsNoTiles) {
    HandScore win;
    win.nagashi = true;
    EXPECT_EQ(summary(win), "5/-1");
    EXPECT_EQ(scored(win).ko_tsumo_total, 8000);
}

TEST(HandScore, DisplayNamesCarryTheirHan) {
    const auto names = [](const char* hand, const char* situation) {
        return scored(win_of(hand, situation)).Get_Yakuname();
    };
    // Four equal indicators count each 8m four times, so three of them make 12. When the count is
    // zero the dora name can appear without a number, and a yakuman has none either.
    EXPECT_THAT(names("123m 067m NN 88m 8m", "pon:C dora:7777m"),
                ElementsAre("中 1", "混一色 2", "ドラ 12", "赤ドラ 1"));
    EXPECT_THAT(names("123m 567p 789s 99m 24s 3s", "reach ura:1m"),
                ElementsAre("リーチ 1", "ドラ", "裏ドラ 1"));
    EXPECT_THAT(names("19m 19p 19s ESWNPFC C", ""), ElementsAre("国士無双１３面待"));
}

TEST(HandScore, BadInputEndsInAResultCode) {
    using enum ScoreResult;
    // A lambda without captures converts to a plain function pointer, which lets the table hold
    // the changes. Some alter one field, others replace the whole hand.
    const std::pair<void (*)(HandScore&), ScoreResult> cases[] = {
        {[](HandScore& s) { ++s.tehai[code::RED]; }, BadTileCount},
        {[](HandScore& s) { s = win_of("11111m 23m 567p 789s 9s"); }, BadTileCount},
        {[](HandScore& s) { s.fuuro[0].tile = 99; }, BadTileCount},
        {[](HandScore& s) {
             s.fuuro[0] = {MeldKind::Chi, 8};
         },
         BadTileCount},
        {[](HandScore& s) { s.agari_hai = 0; }, BadWinningTile},
        {[](HandScore& s) { s.agari_hai = code::WHITE; }, BadWinningTile},
        {[](HandScore& s) { s.agari_hai = 99; }, BadWinningTile},
        {[](HandScore& s) { s = win_of("123m 567p 789s 99m 24s 5s"); }, NotComplete},
        {[](HandScore& s) { s = win_of("123m 567p 789s ??? 99m"); }, NotComplete},
        {[](HandScore& s) { s.bakaze = 0; }, NoWind},
        {[](HandScore& s) { s.jikaze = 99; }, NoWind},
        {[](HandScore& s) { s.reach = true; }, OpenReach},
    };
    for (const auto& [spoil, expected] : cases) {
        // Each row starts from a fresh, complete hand with a called set, so one change cannot hide
        // behind another. The call is also what makes reach an error in the last row.
        HandScore win = win_of("123m 567p 789s 99m", "pon:P");
        spoil(win);
        win.Run();
        EXPECT_EQ(win.result, expected);
        EXPECT_FALSE(win.valid());
    }
}

TEST(HandScore, ClearingForgetsTheHandAndPerhapsTheRules) {
    HandScore win = scored(win_of("123m 567p 789s 99m", "pon:P"));
    // The partial clearing has to keep the red fives that win_of turned on. Clear then brings back
    // the default rules, in which the second switch alone is on.
    win.Clear_WithoutRule();
    EXPECT_EQ(win.result, ScoreResult::NotRun);
    EXPECT_TRUE(win.yakus.empty());
    EXPECT_TRUE(win.rule[Rule::RedFives]);
    win.Clear();
    EXPECT_THAT(win.rule, ElementsAre(false, true, false, false, false, false, false, false));
}

}  // namespace
}  // namespace mahjong
