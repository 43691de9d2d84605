// A log may hold names with line breaks, controls and invisible characters: the replay still draws
// each on one line, inside its box.
#include <fmt/core.h>

#include "support/environment.h"
#include "table/drawn_names.h"
#include "table/replay/viewer.h"
#include "table/results/end_game_score_layer.h"

namespace {

using namespace support;
using namespace events;

// Plays one log of five lines and collects what is drawn of the names on three screens, in a fixed
// order, so that two runs can be compared index by index.
std::vector<DrawnNames> replayAGame(const std::vector<std::string>& names, const char* shots) {
    Viewer viewer;
    viewer.open(writeLog(
        linesOf({of("start_game").id(0).names(names).build(), startKyoku({ScriptedTable::kHand}),
                 hora(1, 0, "5s"), of("end_kyoku").build(),
                 of("end_game").scores({24000, 26000, 30000, 20000}).build()})));
    std::vector<DrawnNames> screens;
    // Reads the next line, waits for the screen that it leads to and gives it another half second
    // before the names are measured.
    const auto look = [&](const std::function<bool()>& opened, const char* what) {
        viewer.tap();
        EXPECT_TRUE(viewer.screen.stepUntil(opened));
        viewer.screen.advance(0.5f);
        screens.push_back(drawnNames(viewer.screen, names));
        if (const auto folder = screenshotFolder()) {
            viewer.screen.screenshot(*folder / fmt::format("replay-names-{}-{}.png", shots, what));
        }
    };
    viewer.play(1);
    look([&] { return viewer.scene().state().seats[0].tehai.size() > 0; }, "plates");
    look([&] { return viewer.screen.running<EndKyoukuScene>() != nullptr; }, "win");
    viewer.closeResult();
    // Reads end_kyoku, so that the tap inside the next look reads end_game and brings up the
    // ranking.
    viewer.tap();
    look([&] { return viewer.screen.find<EndGameScoreLayer>() != nullptr; }, "ranking");
    return screens;
}

TEST(HostileNamesInALog, StayInsideTheirBoxesOnThePlatesTheWinAndTheRanking) {
    const std::vector<DrawnNames> hostile = replayAGame(kHostileNames, "hostile");
    // The same replay with plain names is the reference: whatever differs outside the boxes of the
    // names was caused by a hostile name reaching beyond its own.
    const std::vector<DrawnNames> plain = replayAGame(plainNames(), "plain");
    ASSERT_EQ(hostile.size(), plain.size());
    for (std::size_t screen = 0; screen < hostile.size(); ++screen) {
        SCOPED_TRACE(screen);
        // Makes sure that the names were found on this screen at all.
        EXPECT_GE(plain[screen].boxes.size(), kHostileNames.size());
        EXPECT_EQ(differencesOutsideNames(hostile[screen], plain[screen]), 0);
    }
}

}  // namespace
