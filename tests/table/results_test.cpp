// The end-of-hand screen and the end-of-game panel, opened by the table.
#include <gmock/gmock.h>

#include "support/scripted_ads.h"
#include "table/kit/ad_request.h"
#include "table/kit/table_sprites.h"
#include "table/results/end_kyouku_scene.h"
#include "table/scripted_table.h"
#include "table/table_text.h"

namespace {

using namespace events;
using support::ScriptedAds;
using support::ScriptedTable;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr Settings kInterstitials{.auto_hora = 0, .admob_type = 0};

// The tiles of each row on the screen, in the order in which the rows were laid out.
std::vector<table::Tiles> rowsOn(const support::ScreenDriver& screen) {
    std::vector<table::Tiles> rows;
    for (const auto& row : screen.findAll<TileRow>()) rows.push_back(support::tilesOf(*row));
    return rows;
}

// The texts come in the order of findAll, which the callers' ElementsAre relies on.
std::vector<std::string> redTexts(const support::ScreenDriver& screen) {
    std::vector<std::string> texts;
    for (const auto& label : screen.findAll<engine::Label>()) {
        if (label->color() == engine::kRed) texts.push_back(label->text());
    }
    return texts;
}

// The user sits in seat 2, and seat 3 deals.
void dealToSeat2(ScriptedTable& table) {
    const Action deal = with(startKyoku({}), [](Action& event) {
        // With seat 3 as East, seat 0 is South, seat 1 West and the user's seat 2 North. The tests
        // below expect winds in that sense.
        event.oya = 3;
        event.honba = 2;
        event.kyotaku = 7;
        event.tehais->at(2) = tiles(ScriptedTable::kHand);
    });
    table.play({table.hello(), startGame(2), deal});
}

void playToFinalRanking(ScriptedTable& table) {
    table.deal();
    table.play({ryukyoku()});
    // The draw's own screen is closed before the events that end the game are played.
    table.screen.tap("OK");
    table.play(
        {of("end_kyoku").build(), of("end_game").scores({15000, 45000, 10000, 30000}).build()});
}

TEST(HandResult, ASelfDrawnWinShowsItsTilesItsWorthAndEverySeatsChange) {
    ScriptedTable table;
    dealToSeat2(table);
    // Winner and target are the same seat, which makes the win self-drawn.
    table.play({with(hora(1, 1, "5pr"), [](Action& win) {
        win.hora_tehais = tiles("7p 5pr 5p 5p 6p");
        win.uradora_markers = tiles("N 1m");
    })});
    // The hand is sorted, but the winning red five is taken out and put last. The second row has
    // ten places: five for dora markers, then five for uradora markers, with unfilled ones face
    // down.
    EXPECT_THAT(rowsOn(table.screen),
                ElementsAre(tiles("5p 5p 6p 7p 5pr"), tiles("3s ? ? ? ? N 1m ? ? ?")));
    // The "7" and "2" are the kyotaku and honba set by dealToSeat2().
    EXPECT_THAT(table.screen.texts(),
                IsSupersetOf({"tanyaochu", "1", "Han", "7", "2", "30 Fu", "1 Han", "1000 Points"}));
    std::vector<std::string> panel;
    for (const auto& child : table.screen.find<ScoresSprite>()->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) panel.push_back(label->text());
    }
    // Four groups of four: winds, names, scores and changes, each beginning with the user's seat 2
    // and going on to seats 3, 0 and 1. The scores already include the change: seat 0 had 25000,
    // lost 1000 and shows 24000. A seat without a change has an empty text.
    EXPECT_THAT(panel, ElementsAre("N", "E", "S", "W", "SUO2", "SUO3", "Aiko", "SUO1", "25000",
                                   "25000", "24000", "26000", "", "", "(-1000)", "(+1000)"));
    // Red marks the winner's wind: seat 1 is West.
    EXPECT_THAT(redTexts(table.screen), ElementsAre("W"));
}

TEST(HandResult, AYakumanHasNeitherFuNorHanAndALongListScrollsToItsEnd) {
    ScriptedTable table;
    table.deal();
    table.play({with(hora(1, 0, "5s"), [](Action& win) {
        win.fu = -1;
        // resize() keeps the yaku already there and fills up to seven with copies. The last is
        // then given a name of its own, so that its coming into sight can be told from the rest.
        win.yakus->resize(7, {"tsuiso", "40"});
        win.yakus->back() = {"daisangen", "40"};
    })});
    EXPECT_THAT(table.screen.texts(), Not(Contains(testing::ContainsRegex("Fu|Han|^40$"))));
    EXPECT_THAT(table.screen.texts(), IsSupersetOf({"tanyaochu", "1000 Points"}));
    EXPECT_FALSE(table.screen.shows("daisangen"));
    table.screen.advance(2.1f);
    EXPECT_TRUE(table.screen.shows("daisangen"));
}

TEST(HandResult, BothScreensOfADoubleRonHaveTheirMeldsAndTheDora) {
    ScriptedTable table;
    table.deal();
    // Seat 1 has a closed kan, whose new dora is C, and seat 2 calls pon on seat 1's W. Seat 3's
    // 5s then serves both wins, so each screen must show its own winner's meld.
    table.play({tsumo(1), ankan(1, "9m 9m 9m 9m"), dora("C"), tsumo(1), dahai(1, "W"),
                call("pon", 2, 1, "W", "W W"), dahai(2, "1s"), tsumo(3), dahai(3, "5s")});
    for (const auto& [winner, meld] : {std::pair{1, "9m 9m 9m 9m"}, {2, "W W W"}}) {
        // The wins are played one by one, with the first screen closed before the second win
        // arrives.
        table.play({hora(winner, 3, "5s")});
        EXPECT_THAT(rowsOn(table.screen),
                    ElementsAre(tiles(std::string("2m 3m 4m 6p 7p 8p 4s 4s 6s 7s 5s ") + meld),
                                tiles("3s C ? ? ? ? ? ? ? ?")));
        table.screen.tap("OK");
    }
    EXPECT_TRUE(table.screen.running<KyokuScene>());
}

TEST(HandResult, ADrawShowsOnlyTheReadyHandsEachOnItsSide) {
    ScriptedTable table;
    dealToSeat2(table);
    table.play({with(ryukyoku(), [](Action& draw) {
        draw.tehais = {tiles("E"), tiles("S"), tiles("5mr 1p 5m 5m"), tiles("N")};
        draw.tenpais = {false, true, true, false};
    })});
    std::vector<std::string> pictures;
    for (const auto& row : table.screen.findAll<TileRow>()) {
        pictures.emplace_back(row->sprites().front()->frameName());
    }
    // The expected names come from a real sprite set to the same place, so the test does not spell
    // out picture names itself.
    const auto pictureOf = [](const char* pai, const char* place) {
        const auto sprite = Pai2D::create(pai);
        sprite->setRepresent(place);
        return std::string(sprite->frameName());
    };
    // Rows come in seat order, and the place is counted from the user: (seat + 2) % 4 gives 2, 3,
    // 0 and 1. Seats 0 and 3 are not ready, so their places end in "_?", the hidden side.
    EXPECT_THAT(pictures, ElementsAre(pictureOf("E", "kawa2_?"), pictureOf("S", "kawa3"),
                                      pictureOf("5m", "kawa0"), pictureOf("N", "kawa1_?")));
    // Sorting puts the red five behind the plain ones, which is why the row's first picture above
    // is a plain 5m.
    EXPECT_EQ(rowsOn(table.screen).at(2), tiles("5m 5m 5mr 1p"));
    // The ready seats 2 and 1 are North and West, listed from the user's seat on.
    EXPECT_THAT(redTexts(table.screen), ElementsAre("N", "W"));
}

TEST(HandResult, OnlyANetworkGameAtTheTableCountsDown) {
    ScriptedTable table;
    table.deal();
    // Made from the table as it stands before the draw is played, and shown again in both contexts
    // below.
    const table::HandResult result(table.scene().state(), ryukyoku(), 0);
    table.play({ryukyoku()});
    // The count starts at 5: it reads 4 after one second, and after four more the table is back
    // without a tap.
    table.screen.advance(1);
    EXPECT_TRUE(table.screen.shows("4"));
    table.screen.advance(4);
    EXPECT_TRUE(table.screen.running<KyokuScene>());

    // The first context differs from a network game at the table in its protocol, the second in
    // where it was opened from.
    for (const ResultContext context :
         {ResultContext{Protocol::UDS, From::Table, 1}, {Protocol::TCP, From::Replay, 1}}) {
        table.screen.stage().pushScene(EndKyoukuScene::createScene(result, context));
        table.screen.advance(3);
        ASSERT_TRUE(table.screen.running<EndKyoukuScene>());
        table.screen.tap("OK");
    }
}

TEST(HandResult, OkAndTheCountDownInOneFramePopOneScene) {
    for (const Settings& settings : {Settings{}, kInterstitials}) {
        ScriptedTable table(settings);
        table.deal();
        // A spare scene between the table and the result. One pop leaves two scenes, while a
        // second pop would take the spare one and leave one.
        table.screen.stage().pushScene(std::make_shared<engine::Scene>());
        table.screen.stage().pushScene(EndKyoukuScene::createScene(
            {table.scene().state(), ryukyoku(), 0}, {Protocol::TCP, From::Table, 1}));
        table.screen.advance(0.1f);
        const engine::Point ok = table.screen.findLabel("OK")->screenBox().center();
        table.screen.press(ok);
        table.screen.release(ok);
        // One frame of five seconds handles the released button and also runs out the count-down.
        table.screen.step(5);
        EXPECT_EQ(table.screen.stage().sceneCount(), 2u);
    }
}

TEST(HandResult, AnAdvertisementFollowsOddHandsAndHoldsTheScreenUntilItIsDismissed) {
    // Declared before the table, so the scripted advertisements are there when it is built and
    // outlive it.
    ScriptedAds ads;
    ScriptedTable table(kInterstitials);
    table.deal();
    table.play({ryukyoku()});
    table.screen.tap("OK");
    // Time alone must not close the result while the advertisement is up.
    table.screen.advance(ScriptedTable::kTurnSeconds + 2);
    EXPECT_THAT(ads.fullScreenUnitsShown, ElementsAre(ad_units::kHandEnd));
    EXPECT_TRUE(table.screen.running<EndKyoukuScene>());
    ads.dismiss();
    table.screen.step();

    // The second hand is an even one: OK leads straight back to the table, and the number of
    // advertisements shown stays at one.
    table.play({of("end_kyoku").build(), startKyoku({ScriptedTable::kHand}), ryukyoku()});
    table.screen.tap("OK");
    table.screen.advance(1.1f);
    EXPECT_TRUE(table.screen.running<KyokuScene>());
    EXPECT_EQ(ads.fullScreenUnitsShown.size(), 1u);
}

TEST(HandResult, AConnectionLostBeneathItLeavesNothingUnderTheMenu) {
    ScriptedAds ads;
    ScriptedTable table(kInterstitials);
    table.deal();
    table.play({ryukyoku()});
    table.screen.tap("OK");
    table.client().lost({"lost", "Error"});
    table.screen.step();
    EXPECT_TRUE(table.isGone());

    // The dismissal comes too late, and must not close what is on show by then.
    table.screen.stage().pushScene(std::make_shared<engine::Scene>());
    // If the late dismissal still popped a scene, the one just pushed would go and the count would
    // be 1 rather than 2.
    ads.dismiss();
    table.screen.advance(0.1f);
    EXPECT_EQ(table.screen.stage().sceneCount(), 2u);
}

TEST(FinalRanking, ListsThePlacesAndLeadsToTheMenuAfterItsAdvertisement) {
    ScriptedAds ads;
    ScriptedTable table;
    playToFinalRanking(table);
    const std::vector<std::string> texts = table.screen.texts();
    // The last ten texts are four pairs of name and result, the button and the count-down. The
    // order follows the scores 45000, 30000, 15000 and 10000, and the results add up to zero: 55 +
    // 10 - 25 - 40.
    EXPECT_THAT(
        std::vector(texts.end() - 10, texts.end()),
        ElementsAre("SUO1", "+55.0", "SUO3", "+10.0", "Aiko", "-25.0", "SUO2", "-40.0", "OK", "5"));
    table.screen.step();
    table.screen.tap("OK");
    table.screen.advance(ScriptedTable::kTurnSeconds + 2);
    // The client is given up as soon as the ranking is left, while the menu waits for the
    // dismissal.
    EXPECT_FALSE(table.scene().getClient());
    EXPECT_THAT(ads.fullScreenUnitsShown, ElementsAre(ad_units::kGameEnd));
    EXPECT_THAT(table.menus.opened, IsEmpty());
    ads.dismiss();
    table.screen.step();
    EXPECT_THAT(table.menus.opened, ElementsAre("network"));
    EXPECT_TRUE(table.isGone());
}

TEST(FinalRanking, IsNoDeadEndWhateverBecomesOfTheAdvertisement) {
    using Outcome = support::AdScript::Outcome;
    // Each case breaks at another point: the start, a load that fails, a load that never answers,
    // and the showing.
    const struct {
        bool starts;
        Outcome loading;
        bool failsToShow;
    } cases[] = {{false, Outcome::Succeeds, false},
                 {true, Outcome::Fails, false},
                 {true, Outcome::NeverAnswers, false},
                 {true, Outcome::Succeeds, true}};
    for (const auto& c : cases) {
        ScriptedAds ads(c.starts);
        ads.loading = c.loading;
        ads.failsToShow = c.failsToShow;
        ScriptedTable table;
        playToFinalRanking(table);
        // Nobody taps OK or dismisses anything here, so the count-down alone has to reach the
        // menu.
        table.screen.advance(ScriptedTable::kTurnSeconds + 2);
        EXPECT_THAT(table.menus.opened, ElementsAre("network"));
        EXPECT_EQ(table.screen.stage().sceneCount(), 1u);
        EXPECT_TRUE(table.isGone());
    }
}

}  // namespace
