// The table scene against a scripted host.
#include <gmock/gmock.h>

#include "support/scripted_ads.h"
#include "support/trace_capture.h"
#include "table/naki_modal_layer.h"
#include "table/prob_layer.h"
#include "table/scripted_table.h"

namespace {

using namespace events;
using engine::Tint;
using support::PlayedSound;
using support::ScriptedTable;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the table scene as a player would, with a script in place of the host. A test feeds in
// events with `play` or `receive`, moves time on with `advance`, taps what is drawn, and then
// looks at the answers, tints, sounds and panels that result. `answers` gives what was sent since
// it was last asked, so each check covers one stretch of play and the order of the checks matters.
const Action kNone = of("none").build();
const Action kPlainPon = call("pon", 0, 3, "5m", "5m 5m");
const Action kRedPon = call("pon", 0, 3, "5m", "5m 5mr");

// `tsumogiri` is part of the comparison, so a test must say whether the drawn tile itself went
// (true) or one from the hand (false).
Action discardOf(std::string_view pai, bool tsumogiri) {
    return of("dahai", 0).pai(Pai(pai)).tsumogiri(tsumogiri).build();
}

TEST(KyokuScene, JoinsUnderAnyNameAndTakesItsPanelsInTurn) {
    // The name holds a quote, a backslash and a character outside ASCII. The first two must arrive
    // escaped in the JSON and the third unchanged, which the exact text below checks.
    ScriptedTable table({}, R"(A"\ 竜)");
    EXPECT_EQ(table.menus.panel(), "join");
    table.play({ScriptedTable::hello()});
    EXPECT_THAT(table.client().sent,
                ElementsAre(R"({"type":"join","name":"A\"\\ 竜","room":"default"})"));
    EXPECT_EQ(table.menus.panel(), "settings");
    // The replacement comes before the names do, so the scene has to remember seat 2 until it can
    // draw that label in red.
    table.play({of("replacement", 2).build(), startGame()});
    EXPECT_EQ(table.menus.panel(), "");
    EXPECT_EQ(table.screen.findLabel("SUO2")->color(), engine::kRed);
}

TEST(KyokuScene, ARefusedJoinLeavesTheTableByThePanel) {
    ScriptedTable table;
    // An error right after hello is a refusal and is shown in the panel. The same event before
    // hello, or once the game has started, ends the connection instead, as the next test shows.
    table.play({ScriptedTable::hello(), of("error").message("The room is busy.").build()});
    EXPECT_TRUE(table.screen.shows("The room is busy."));
    EXPECT_THAT(table.menus.opened, ElementsAre("panel's way out"));
}

TEST(KyokuScene, AHostThatMakesNoSenseIsLeft) {
    const Action hello = ScriptedTable::hello();
    const Action error = of("error").message("late").build();
    // In each script the last event is the one that makes no sense, and those before it are
    // accepted. That is why the trace prints only the last.
    const std::vector<std::vector<Action>> scripts = {
        {Action()},
        {of("hello").settings({1, 1}).build()},
        {hello, hello},
        {startGame()},
        {error},
        {hello, startGame(), error},
        {hello, startGame(7)},
        {hello, startGame(), tsumo(0, "1m")},
        {hello, startGame(), startKyoku({})},
        {hello, startGame(), of("end_game").build()},
    };
    for (const std::vector<Action>& script : scripts) {
        SCOPED_TRACE(script.back());
        ScriptedTable table;
        table.play(script);
        EXPECT_TRUE(table.screen.shows("Parse error"));
        EXPECT_THAT(table.menus.opened, ElementsAre("network"));
        EXPECT_TRUE(table.isGone());
    }
}

TEST(KyokuScene, ALostConnectionLeavesNothingUnderTheMenu) {
    ScriptedTable table;
    table.deal();
    // The hand has ended by the time the connection drops, so the way out must also clear whatever
    // the result put on the stage, down to a single scene.
    table.play({ryukyoku()});
    table.client().lost({"the game has been aborted on TCPClient", "End of file"});
    table.screen.step();
    EXPECT_TRUE(table.screen.shows("End of file"));
    EXPECT_TRUE(table.isGone());
    EXPECT_EQ(table.screen.stage().sceneCount(), 1u);
}

TEST(KyokuScene, AnotherSeatsCallIsAnsweredWhenItsBannerHasGone) {
    ScriptedTable table;
    table.deal();
    table.play({tsumo(1), dahai(1, "C")});
    // Forgets the sounds of the draw and the discard, so that the list below holds those of the
    // call alone.
    table.screen.sounds().clear();
    table.receive(call("pon", 3, 1, "C", "C C"));
    EXPECT_LT(table.screen.findLabel("Pon")->screenBox().center().x, 400);
    // The banner is still up after 0.8 s and gone after 1.0 s. The answer has to wait for it, so
    // it is looked for on both sides of that moment.
    table.screen.advance(0.8f);
    EXPECT_THAT(table.screen.sounds(),
                ElementsAre(PlayedSound{"naki_click.wav", 1}, PlayedSound{"pon_m.wav", 1}));
    EXPECT_THAT(table.answers(), IsEmpty());
    table.screen.advance(0.2f);
    EXPECT_THAT(table.answers(), ElementsAre(kNone));
    EXPECT_FALSE(table.screen.shows("Pon"));
}

TEST(KyokuScene, AWinIsAnnouncedBeforeItsScoresAndItsResultShow) {
    ScriptedTable table;
    table.deal();
    table.play({tsumo(2), dahai(2, "5s")});
    table.receive(hora(1, 2, "5s"));
    table.screen.advance(0.8f);
    EXPECT_TRUE(table.screen.shows("Ron"));
    // 26000 is seat 1's new score in the sample win, 25000 + 1000. Seeing it during the banner
    // would give the result away early.
    EXPECT_FALSE(table.screen.shows("26000"));
    table.screen.advance(0.2f);
    EXPECT_THAT(table.answers(), ElementsAre(kNone));
    table.screen.tap("OK");
    table.play({of("end_kyoku").build()});
    EXPECT_TRUE(table.screen.shows("26000"));
    EXPECT_FALSE(table.screen.find<Pai2D>());
}

TEST(KyokuScene, ADoubleTapDiscardsAtOnceAndClicksOnce) {
    ScriptedTable table;
    table.deal();
    table.play({tsumo(0, "N")});
    table.screen.tap(table.tile(2));
    EXPECT_EQ(table.tile(2).tint(), Tint::Green);
    // A second's pause keeps the single tap from counting as the first half of the double tap.
    table.screen.advance(1);
    table.screen.doubleTap(table.tile(2));
    EXPECT_THAT(table.answers(), ElementsAre(discardOf("3m", false)));
    // The tile already lies in the river although the host hasn't confirmed the discard. Playing
    // the host's event next must not add a second click.
    EXPECT_EQ(table.scene().view().kawa(0).sprites().size(), 1u);
    EXPECT_EQ(table.tile(2).tint(), Tint::None) << "the tile that moved up is not the touched one";
    table.play({discardOf("3m", false)});
    EXPECT_THAT(table.screen.sounds(), ElementsAre(PlayedSound{"pai_click.wav", 1}));
    // Long enough for a count-down that was left running to expire and send another discard. The
    // one kNone is the answer to the host's echo.
    table.screen.advance(2 * ScriptedTable::kTurnSeconds);
    EXPECT_THAT(table.answers(), ElementsAre(kNone)) << "the count-down has stopped";
}

TEST(KyokuScene, TheTurnTimeRunsOnThroughAPassAndDiscardsTheTouchedTile) {
    ScriptedTable table;
    table.deal();
    table.play({tsumo(0, "N", {of("reach", 0).build()})});
    // These 2.5 s pass before the tap on Pass. If passing started the count again, it would show
    // more than 3 below.
    table.screen.advance(2.5f);
    table.screen.tap("Pass");
    table.screen.tap(table.tile(6));
    const auto countDown = table.screen.find<CountDown>();
    EXPECT_EQ(countDown->text(), "3");
    EXPECT_EQ(countDown->position().x, table.tile(6).screenBox().left());
    table.screen.advance(2);
    EXPECT_THAT(table.answers(), IsEmpty());
    table.screen.advance(20);
    // Tile 6 is the 7p that was touched. Without a touch the time-out would take the last tile,
    // here the drawn N.
    EXPECT_THAT(table.answers(), ElementsAre(discardOf("7p", false)));
    EXPECT_FALSE(countDown->isVisible());
}

TEST(KyokuScene, ACallThatRunsOutIsPassedAndItsDiscardStopsBlinking) {
    ScriptedTable table;
    table.deal();
    table.play({tsumo(3), dahai(3, "5m", {win(0, 3, "5m"), kPlainPon})});
    const auto discard = table.scene().view().kawa(3).sprites().back();
    // Waits for a moment when the blinking discard is hidden, which proves that it blinks at all.
    // Stopping must then leave it visible, not frozen in its hidden phase.
    ASSERT_TRUE(table.screen.stepUntil([&] { return !discard->isVisible(); }));
    table.screen.advance(20);
    EXPECT_THAT(table.answers(), ElementsAre(kNone));
    EXPECT_TRUE(discard->isVisible() && !discard->isAnimating());
    EXPECT_FALSE(table.screen.shows("Ron"));
}

// Under Pass when a call would take the discard, else under the tile that a time-out would discard.
TEST(KyokuScene, TheCountDownStandsUnderWhatItWillChoose) {
    for (const bool pon : {false, true}) {
        ScriptedTable table;
        table.deal();
        // With only a win on offer the mark belongs under tile 12, the last of the thirteen.
        // Adding the pon moves it under the Pass button.
        std::vector<Action> offers = {win(0, 3, "5m")};
        if (pon) offers.push_back(kPlainPon);
        table.play({tsumo(3), dahai(3, "5m", offers)});
        const auto countDown = table.screen.find<CountDown>();
        ASSERT_TRUE(countDown->isVisible());
        const auto pass = table.screen.findLast<NakiSprite>(
            [](const NakiSprite& button) { return button.getNakiType() == Alternatives::Pass; });
        const engine::Rect under = pon ? pass->face().screenBox() : table.tile(12).screenBox();
        EXPECT_FLOAT_EQ(countDown->position().x, under.left()) << pon;
        EXPECT_LT(countDown->position().y, under.bottom()) << pon;
    }
}

TEST(KyokuScene, TheChooserTakesTheRowDoubleTappedOrInTheEndTheSelectedOne) {
    for (const bool runOut : {false, true}) {
        ScriptedTable table;
        table.deal();
        table.play({tsumo(3), dahai(3, "5m", {kPlainPon, kRedPon})});
        table.screen.tap("Pon");
        const auto rows = table.screen.find<NakiModalLayer>()->rows();
        EXPECT_EQ(table.tile(0).tint(), Tint::Grey);
        // Selects the second row, the pon with the red five, without confirming it. The run-out
        // must then take this row, while a double tap on the first row must win over the
        // selection.
        table.screen.tap(*rows[1]->sprites()[0]);
        EXPECT_EQ(rows[1]->sprites()[1]->tint(), Tint::Yellow);
        table.screen.advance(1);
        if (!runOut) table.screen.doubleTap(*rows[0]->sprites()[1]);
        table.screen.advance(20);
        const Action chosen = runOut ? kRedPon : kPlainPon;
        EXPECT_THAT(table.answers(), ElementsAre(chosen));

        // The host confirms the pon, after which the user owes a discard. Double-tapping the 1m
        // shows that the closed chooser no longer holds back input.
        table.play({chosen});
        table.screen.doubleTap(table.tile(0));
        EXPECT_THAT(table.answers(), ElementsAre(discardOf("1m", false))) << "input is back";
    }
}

TEST(KyokuScene, TheOwnHandIsTintedByWhatItsTilesMayDo) {
    ScriptedTable table;
    // Writes one letter for each tile of the own hand, in order. A tint missing from the map makes
    // `at` throw, so an unexpected colour can't pass unnoticed.
    const auto tints = [&] {
        std::string letters;
        for (const auto& sprite : table.scene().view().tehai(0).sprites()) {
            const std::map<Tint, char> letterOf = {
                {Tint::None, '.'}, {Tint::Red, 'r'}, {Tint::Grey, '#'}, {Tint::Yellow, 'y'}};
            letters += letterOf.at(sprite->tint());
        }
        return letters;
    };
    table.deal();
    table.screen.tap(table.tile(1));
    EXPECT_EQ(tints(), ".r...........") << "touched out of turn";

    table.play({tsumo(3), dahai(3, "5m", {kPlainPon, kRedPon})});
    table.screen.tap("Pon");
    table.screen.doubleTap(*table.screen.find<NakiModalLayer>()->rows()[1]->sprites()[0]);
    table.screen.advance(1);
    // Tiles 3 to 5 are the fives. The chosen 5m and 5mr are yellow, the spare 5m keeps its colour,
    // and the tiles that can't join the pon are grey.
    EXPECT_EQ(tints(), "###y.y#######") << "chosen, and not confirmed yet";

    table.play({call("pon", 1, 3, "5m", "5m 5m")});
    EXPECT_EQ(tints(), ".............") << "the call was overtaken";

    table.play({dahai(1, "C"), tsumo(0, "N", {of("reach", 0).build()})});
    table.screen.tap("Reach");
    // The 1m, both plain fives and the three E turn grey. Tile 5, the red five, stays free because
    // the host listed only the plain one.
    table.play({of("reach", 0).cannot_dahai(tiles("1m 5m E")).build()});
    EXPECT_EQ(tints(), "#..##....###..") << "a red five is another tile";

    table.screen.doubleTap(table.tile(13));
    table.play({discardOf("N", true), reachAccepted(0)});
    EXPECT_EQ(tints(), "#############");
}

TEST(KyokuScene, TheLogSaysWhereEachCountDownStartsAndStops) {
    ScriptedTable table;
    table.deal();
    // Made after the deal, so that the text holds only what is logged from the offer on.
    const support::TraceCapture trace;
    table.play({tsumo(3), dahai(3, "5m", {kPlainPon})});
    table.screen.tap("Pon");
    table.play({kPlainPon});
    // Lets the discard count-down that follows the pon run out. Its handler then stops its own
    // timer, which is the fourth line.
    table.screen.advance(ScriptedTable::kTurnSeconds);
    // The loop variable has to be a std::string: adding '\n' to a char pointer would move the
    // pointer instead of joining text. The line breaks on both sides make sure that a whole line
    // matches.
    for (const std::string line :
         {"schedule KyokuScene::timerPass into dahai tree",
          "unschedule KyokuScene::timerPass into KyokuScene::onSingleTap",
          "schedule KyokuScene::timerDahai into KyokuScene::onNaki",
          "unschedule KyokuScene::timerDahai into KyokuScene::timerDahai"}) {
        EXPECT_THAT(trace.text(), testing::HasSubstr('\n' + line + '\n'));
    }
}

TEST(KyokuScene, TheBannerAdShowsDuringHandsAndGoesWithTheTable) {
    support::ScriptedAds ads;
    {
        // The inner scope destroys the table while the ads object lives on, so the last check sees
        // what the table's end did to the banner.
        ScriptedTable table;
        table.scene().firebaseAdMobInit();
        ASSERT_TRUE(table.screen.stepUntil([&] { return ads.bannerShowing; }));
        table.deal();
        table.play({ryukyoku()});
        EXPECT_FALSE(ads.bannerShowing);
        table.screen.tap("OK");
        table.play({of("end_kyoku").build(), startKyoku({ScriptedTable::kHand})});
        EXPECT_TRUE(ads.bannerShowing);
    }
    EXPECT_FALSE(ads.bannerShowing);
}

TEST(BannerAd, ItsHeightFollowsTheScreen) {
    // The last four cases share one density and stand in pairs around a bound: 800 pixels give 64
    // and 801 give 100, while 1440 give 100 and 1441 give 360.
    const std::vector<std::tuple<int, float, int>> cases = {
        {159, 720, 0}, {320, 800, 64}, {320, 801, 100}, {320, 1440, 100}, {320, 1441, 360}};
    for (const auto& [dpi, pixels, height] : cases) {
        EXPECT_EQ(BannerAd::CalculateBannerHeight({{1280, pixels}, dpi}), height);
    }
}

TEST(Training, HintsShowAboveTheHandUntilTheyAreHidden) {
    ScriptedTable table({.training_mode = 1});
    table.deal({"1m 4m 7m 2p 5p 8p 3s 6s 9s E S W N", "1m 1m 1m 2m 2m 2m 3m 3m 3m 4m 4m 4m 5m"});
    table.play({tsumo(0, "C")});
    // Counts afresh at each call, so the same lambda serves before and after hiding.
    const auto blueTiles = [&] {
        const auto tiles = table.screen.findAll<Pai2D>();
        return std::ranges::count(tiles, Tint::Blue, &Pai2D::tint);
    };
    // Two shapes for each of the fourteen tiles, thirteen dealt and one drawn.
    EXPECT_EQ(table.screen.find<engine::Canvas>()->shapes().size(), 2 * 14u);
    EXPECT_EQ(blueTiles(), 1);
    EXPECT_TRUE(table.screen.findSprite("k1_2m.png"));

    table.screen.tap("HIDE");
    EXPECT_TRUE(table.screen.shows("SHOW"));
    EXPECT_THAT(table.screen.find<engine::Canvas>()->shapes(), IsEmpty());
    EXPECT_EQ(blueTiles(), 0);
    EXPECT_FALSE(table.screen.findSprite("k1_2m.png"));
}

TEST(Training, TheAdvisorsPanelOpensEvenWhenTheAdviceIsAWin) {
    ScriptedTable table({.auto_hora = 0, .training_mode = 1});
    table.deal();
    table.play({tsumo(0, "S", {win(0, 0, "S")})});
    EXPECT_EQ(table.screen.findAll<NakiSprite>().front()->tint(), Tint::Blue);
    table.screen.tap(*table.screen.find<engine::Button>());
    ASSERT_TRUE(table.screen.find<ProbLayer>());
    EXPECT_TRUE(table.screen.shows("-"));

    // The first tap on the win must do nothing while the panel is open. The same tap after closing
    // it sends the answer, so the button itself is known to work.
    table.screen.tap("Tsumo");
    table.screen.advance(1);
    EXPECT_THAT(table.answers(), IsEmpty()) << "the table waits under the panel";
    table.screen.doubleTap(engine::kVisibleSize.center());
    table.screen.advance(1);
    EXPECT_FALSE(table.screen.find<ProbLayer>());
    table.screen.tap("Tsumo");
    EXPECT_THAT(table.answers(), ElementsAre(win(0, 0, "S")));
}

TEST(ProbLayer, ShowsEachTileWithTheScoreOfItsKind) {
    support::ScreenDriver screen;
    // One score for each kind, zero unless set. The red five has no entry of its own set here and
    // must show the score of 5m, while 1m shows plain 0.
    std::vector<float> scores(mahjong::NUM_KINDS);
    scores[Pai("5m").id] = 0.123456789f;
    scores[Pai("C").id] = 0.0000123f;
    screen.show(std::make_shared<engine::Scene>())->add<ProbLayer>(tiles("1m 5mr C"), scores, [] {
    });
    // Scores are written with six significant digits at most: 0.123456789 becomes 0.123457, and
    // very small ones switch to an exponent.
    EXPECT_THAT(screen.texts(),
                ElementsAre("0", "0.123457", "1.23e-05", "The advisor's discard scores",
                            "Double-click here to close"));
}

}  // namespace
