/*
 * Replays recorded hands in a Viewer and checks the table, the sounds, the advertisements and the
 * menu reached at the end. doubleRon plays a scripted game and returns its events as lines,
 * writeLog makes a file of them, and taps, play or the AUTO button then read it step by step. The
 * numbers of steps in the tests depend on the order of the lines in that hand. The last tests open
 * the list of logs, which comes from the folder "network" for TCP and "local" for UDS.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "game/hands.h"
#include "support/scripted_ads.h"
#include "support/scripted_seat.h"
#include "table/kit/ad_request.h"
#include "table/replay/select_replay.h"
#include "table/replay/viewer.h"
#include "table/table_text.h"

namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// One hand: "A" declares riichi, and "D" and "A" win on the discard of "C".
Lines doubleRon() {
    ScriptedGame game({{{STRAIGHT_M, "", "", STRAIGHT_P}, "EP 4s", "E 9p"}},
                      {"reach hora", "", "", "hora"});
    game.game->play();
    return linesOf(game.events);
}
// Start and deal, then draw, riichi, discard and its acceptance for "A", then draw and discard for
// "B" and for "C": 2 + 4 + 2 + 2.
constexpr int kLinesBeforeTheWins = 10;

// The names on the plates, from the bottom round to the left.
std::string seating(const Viewer& viewer) {
    std::string names;
    for (int side = 0; side < table::kSeats; ++side) {
        const auto& plate = viewer.scene().view().plate(static_cast<table::Side>(side));
        // The name is the second child of a plate. The cast to a reference throws if another node
        // stands there, so a changed plate fails the test.
        names += dynamic_cast<engine::Label&>(*plate.children().at(1)).text();
    }
    return names;
}

TEST(Replay, StartsFromTheLastSeatAndViewGoesRoundExceptDuringABanner) {
    Viewer viewer;
    viewer.open(writeLog(doubleRon()));
    EXPECT_THAT(viewer.screen.findAll<Pai2D>(), IsEmpty());
    const std::string hint = "Click the table for each step, or press AUTO";
    EXPECT_TRUE(viewer.screen.shows(hint));
    viewer.tap(3);
    EXPECT_FALSE(viewer.screen.shows(hint));
    // Each press turns the table by one seat, and after the fourth it is back at "DABC".
    for (const char* names : {"DABC", "ABCD", "BCDA", "CDAB"}) {
        EXPECT_EQ(seating(viewer), names);
        viewer.screen.tap("VIEW");
    }
    viewer.tap();
    EXPECT_TRUE(viewer.screen.shows("Reach"));
    // Both the press and the tap fall into the banner and must be lost, not kept for later: a
    // second on, the seats are as before and the riichi tile is still undiscarded. Only the next
    // tap discards it.
    viewer.screen.tap("VIEW");
    viewer.tap();
    viewer.screen.advance(1);
    EXPECT_EQ(seating(viewer), "DABC");
    EXPECT_THAT(viewer.state().seats[0].kawa, IsEmpty());
    viewer.tap();
    EXPECT_THAT(viewer.screen.sounds(),
                ElementsAre(PlayedSound{"riichi_m.wav", 1}, PlayedSound{"pai_click.wav", 1}));
}

TEST(Replay, AutoReadsALineASecondAndTapsReadNoneMeanwhile) {
    Viewer viewer;
    viewer.open(writeLog(doubleRon()));
    viewer.screen.tap("AUTO");
    EXPECT_EQ(viewer.screen.findLabel("AUTO")->color(), engine::kBlack);
    // Five taps would otherwise have read half of the hand. After one second only the start has
    // been read, and after two the deal.
    viewer.tap(5);
    viewer.screen.advance(1);
    EXPECT_EQ(viewer.state().stage, table::Stage::BetweenHands);
    viewer.screen.advance(1);
    EXPECT_EQ(viewer.state().stage, table::Stage::Playing);
    viewer.screen.tap("AUTO");
    viewer.screen.advance(3);
    // The wall is still full, so no draw was read in the three seconds after AUTO was switched
    // off.
    EXPECT_EQ(viewer.state().pais_num, table::kLiveWallTiles);

    viewer.screen.tap("AUTO");
    viewer.screen.advance(kLinesBeforeTheWins + 2);
    EXPECT_EQ(viewer.settle(), 2);
    viewer.screen.advance(5);
    viewer.screen.tap("OK");
    EXPECT_THAT(viewer.menus.opened, ElementsAre("local"));
}

TEST(Replay, ShowsTheWinnersOfADoubleRonInOrderEvenIfOneFrameEndsBothBanners) {
    Viewer viewer;
    viewer.open(writeLog(doubleRon()));
    viewer.play(kLinesBeforeTheWins);
    viewer.tap(4);
    EXPECT_THAT(viewer.screen.findAll<Pai2D>(), IsEmpty()) << "the hand ends by itself";
    for (const char* points : {"3900 Points", "24000 Points"}) {
        // A single frame of one second is long enough for both banners, yet the results must open
        // one after the other, the second when the first is closed.
        viewer.screen.step(1);
        EXPECT_THAT(viewer.screen.texts(), IsSupersetOf({points}));
        EXPECT_EQ(tilesOf(*viewer.screen.find<TileRow>()).at(0), mahjong::Pai("E"));
        viewer.closeResult();
    }
    EXPECT_EQ(viewer.state().stage, table::Stage::BetweenHands);
}

TEST(Replay, ForgetsTheDrawnTileOfASelfDrawnWinAtTheNextDeal) {
    ScriptedGame game({{{NO_YAKU}, "4s", "E"}}, {"hora"});
    game.game->play();
    // Puts a copy of the first deal in place of the last event, so that another hand follows the
    // self-drawn win.
    game.events.back() = game.events[1];
    Viewer viewer;
    viewer.open(writeLog(linesOf(game.events)));
    viewer.play(5);
    ASSERT_EQ(viewer.state().kyoku_number, 2);
    EXPECT_FALSE(viewer.state().tsumo_actor);
}

TEST(Replay, TheBannerAdShowsDuringHandsAndIsGoneOnEveryWayOut) {
    ScriptedAds ads;
    Viewer viewer;
    Lines lines = doubleRon();
    // A second deal replaces the last line and a discard without its fields follows, so the banner
    // is seen going at the result, coming back with the deal and going again at the parse error.
    lines.back() = lines[1];
    lines.push_back(R"({"type":"dahai"})");
    viewer.open(writeLog(lines));
    viewer.play(kLinesBeforeTheWins);
    EXPECT_TRUE(ads.bannerShowing);
    viewer.play(1);
    EXPECT_FALSE(ads.bannerShowing);
    viewer.play(1);
    EXPECT_TRUE(ads.bannerShowing);
    viewer.play(1);
    EXPECT_TRUE(viewer.tookParseErrorExit());
    EXPECT_FALSE(ads.bannerShowing);

    // Now the log stops before the wins, so the way out is the OK of the notice, with the banner
    // still up until then.
    lines.resize(kLinesBeforeTheWins);
    viewer.open(writeLog(lines));
    viewer.play(kLinesBeforeTheWins + 1);
    EXPECT_TRUE(ads.bannerShowing);
    viewer.screen.tap("OK");
    EXPECT_THAT(viewer.menus.opened, ElementsAre("local"));
    EXPECT_FALSE(ads.bannerShowing);

    viewer.open(writeLog(doubleRon()), Protocol::TCP);
    viewer.play(kLinesBeforeTheWins + 3);
    viewer.screen.tap("OK");
    EXPECT_THAT(ads.fullScreenUnitsShown, ElementsAre(ad_units::kGameEnd));
    // The menu opens only after the full-screen advertisement is dismissed and one more frame has
    // run.
    ads.dismiss();
    viewer.screen.step();
    EXPECT_THAT(viewer.menus.opened, ElementsAre("network"));
    EXPECT_FALSE(ads.bannerShowing);
}

TEST(Replay, WithInterstitialsHasNoBannerAndNoAdvertisementAfterTheFirstHand) {
    ScriptedAds ads;
    Viewer viewer({.admob_type = 0});
    viewer.open(writeLog(doubleRon()));
    viewer.play(kLinesBeforeTheWins + 1);
    EXPECT_THAT(ads.bannersPrepared, IsEmpty());
    // Loading and showing are checked apart: advertisements for the end of a hand are fetched, but
    // none may appear.
    EXPECT_THAT(ads.unitsLoaded, ElementsAre(ad_units::kHandEnd, ad_units::kHandEnd));
    EXPECT_THAT(ads.fullScreenUnitsShown, IsEmpty());
}

TEST(ReplayList, ListsTheLogsOldestFirstAndDeletesOnlyEmptyOnes) {
    Viewer viewer;
    fs::create_directories("local/folder.mjson");
    // The newer log is written first, so the order of the list cannot come from the order of
    // writing. The names begin with the date, which makes their alphabetical order that of time.
    writeLog(doubleRon(), "local/2024-01-02-090000.mjson");
    writeLog({"{}"}, "local/2023-12-31-235959_training.mjson");
    for (const char* empty : {"local/empty.mjson", "local/notes.txt", "local/a.mjson.bak"}) {
        writeBytes("", empty);
    }
    viewer.screen.show(SelectReplay::createScene(Protocol::UDS, viewer.menus));
    EXPECT_THAT(viewer.screen.texts(),
                ElementsAre("Load Log", "Choose a game to replay",
                            "2023-12-31-235959_training.mjson", "2024-01-02-090000.mjson", "OK"));
    EXPECT_FALSE(fs::exists("local/empty.mjson"));
    // Six entries were made and only the empty log is gone; the folder and the empty files with
    // other endings stay, though they are not listed.
    EXPECT_EQ(std::distance(fs::directory_iterator("local"), {}), 5);

    viewer.screen.tap("2024-01-02-090000.mjson");
    viewer.screen.step();
    viewer.tap();
    EXPECT_EQ(viewer.screen.running<ReplayScene>()->state().seats[0].name, "A");
}

TEST(ReplayList, IsEmptyWithoutAFolderAndOkLeadsBack) {
    Viewer viewer;
    // A plain file has the name of the folder for UDS, so that folder can be neither read nor
    // created, and the list must still come up empty. For TCP nothing is in the way, and the
    // folder is there afterwards.
    writeBytes("in the way", "local");
    for (const Protocol protocol : {Protocol::TCP, Protocol::UDS}) {
        viewer.screen.show(SelectReplay::createScene(protocol, viewer.menus));
        EXPECT_THAT(viewer.screen.texts(),
                    ElementsAre("Load Log", "No game has been recorded yet", "OK"));
        viewer.screen.tap("OK");
    }
    EXPECT_THAT(viewer.menus.opened, ElementsAre("network", "local"));
    EXPECT_TRUE(fs::is_directory("network"));
}

}  // namespace
