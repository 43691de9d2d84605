// The real program in a real window, worked by mouse and keyboard alone. What the window should
// show is drawn here by a twin, which also tells where to click.
#include <gmock/gmock.h>

#include <set>

#include "db/sqlite_manager.h"
#include "game/game_log.h"
#include "menus/choose_type_game_scene.h"
#include "support/device.h"
#include "table/model/layout.h"

namespace {

namespace fs = std::filesystem;
using support::Device;
using support::occurrences;

class RealWindow : public testing::Test {
protected:
    RealWindow() { SQLiteManager::getInstance()->setUp(); }

    void click(std::string_view text) {
        device.awaitPictureOf(twin);
        device.click(twin.placeOf(text));
    }

    void startLocalGame() {
        device.startProgram();
        twin.show(ChooseTypeGameScene::createScene(true, false));
        for (const auto* text : {"Local Game", "Start Game"}) {
            click(text);
            twin.tap(text);
        }
    }

    void enterName(const std::string& name) {
        device.awaitPictureOf(twin);
        device.type(name);
        twin.type(name);
        click("OK");
    }

    // Passes whatever is offered and discards what it draws. The first `tiles` are in the log once
    // one more has gone. A result screen, should the hand end first, has its OK at some height.
    void discard(int tiles) {
        const table::TableLayout layout(true);
        const auto hand = layout.hand(table::Tiles(14), table::Side::Bottom, true, true);
        int attempts = 0;
        support::await("the player's discards", [&] {
            device.click(table::callButton(0));
            device.click(hand.back().position, 2);
            if (isHandOver())
                device.click(engine::kVisibleSize.at(0.875f, 0.1f + 0.1f * (++attempts % 6)));
            return occurrences(device.traces(), "sendResponse\n{\"type\":\"dahai\"") > tiles;
        });
    }

    bool isHandOver() const {
        const std::string traces = device.traces();
        return traces.find(R"("type":"end_kyoku")", traces.rfind("start_kyoku")) != traces.npos;
    }

    std::vector<mahjong::GameLogText> logs() const {
        const std::set<fs::path> files(fs::directory_iterator(device.writableFolder() / "local"),
                                       {});
        std::vector<mahjong::GameLogText> texts;
        for (const fs::path& file : files) texts.push_back(mahjong::read_game_log_text(file));
        return texts;
    }

    Device device{"player"};
    support::ScreenDriver twin{Device::kScreen};
};

TEST_F(RealWindow, APlayerEntersANamePlaysIsKilledPlaysAgainAndQuits) {
    startLocalGame();
    enterName("Akira");
    discard(2);
    device.killProgram();

    startLocalGame();
    discard(1);
    EXPECT_EQ(occurrences(device.traces(), "message box"), 0);
    EXPECT_TRUE(device.quitProgram());

    const auto games = logs();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_FALSE(games[0].complete);
    EXPECT_TRUE(games[1].complete);
    for (const auto& game : games) {
        EXPECT_THAT(game.text, testing::HasSubstr(R"("Akira")"));
        EXPECT_THAT(game.text, testing::HasSubstr(R"("type":"dahai")"));
    }
}

}  // namespace
