// Every screen of the menus, in both languages and with the longest of names: each text is
// translated, lies within its row, button or screen, and is clear of the others.
#include <fmt/core.h>

#include <cstdlib>

#include "base/catalogue.h"
#include "base/files.h"
#include "menus/choose_type_game_scene.h"
#include "menus/create_game_layer.h"
#include "menus/error_modal_layer.h"
#include "menus/game_menu_scene.h"
#include "menus/join_to_game_layer.h"
#include "menus/line_chart.h"
#include "menus/menu_fixture.h"
#include "menus/real_games.h"
#include "menus/server_settings_layer.h"
#include "menus/start_game_scene.h"
#include "menus/statistic_scene.h"
#include "support/environment.h"
#include "support/text_layout.h"
#include "support/two_hosts.h"

namespace {

using base::tr;
using engine::Label;
using engine::Rect;
using support::overlap;

// Nine wide characters, as many as the name dialog takes.
const std::string kName = "長曾我部元親之助様";

// The parameter is the language; the Japanese catalogue is loaded before any screen is built.
class Screens : public support::MenuTest, public testing::WithParamInterface<std::string> {
protected:
    Screens() {
        if (GetParam() == "ja") base::Catalogue::getInstance().parse(base::readFile("ja.mo"));
    }

    // A list is looked at page by page.
    void look(const std::string& name) {
        const auto shown = driver.find<engine::ListView>();
        // A list that belongs to a screen further down is not paged, and the top screen is then
        // looked at once.
        if (!shown || !shown->isWithin(topScreen())) return lookAtPage(name);
        // The end is tested after a page has been looked at, so a list that does not scroll still
        // gets one look. A list 400 high that scrolls as far as 900 is sent to 0, 400, 800 and
        // 1200, and the last of these ends the loop.
        for (int page = 0;; ++page) {
            shown->scrollTo(page * shown->size().height);
            lookAtPage(fmt::format("{}-{}", name, page));
            if (shown->scroll() >= shown->maxScroll()) break;
        }
    }

    void openAndLook(const std::string& key) {
        tapRow(tr(key));
        look(key);
    }

private:
    // The screen is the node that holds the table's background sprite, so whatever is looked at
    // needs that sprite.
    engine::Node& topScreen() const { return *driver.findSprite("MahjongTable.png")->parent(); }

    void lookAtPage(const std::string& name) {
        SCOPED_TRACE(name);
        std::vector<std::shared_ptr<Label>> seen;
        for (const auto& label : driver.findAll<Label>()) {
            if (label->text().empty() || !label->isWithin(topScreen())) continue;
            // Each label is checked against those put into `seen` before it, so a pair of texts is
            // compared once, when its second label comes.
            support::expectReadable(*label, roomOf(*label), seen, GetParam() == "ja");
            // The rows of a list that is clipped may lie anywhere.
            if (!label->parent()->parent() || !label->parent()->parent()->clipsChildren() ||
                overlap(label->screenBox(), label->parent()->parent()->screenBox())) {
                // From a label, the parent is its row and the next parent the list. A label that
                // is scrolled out of a clipping list is not remembered: its box could lie over a
                // title or button although nothing of it is drawn.
                seen.push_back(label);
            }
        }
        if (const auto folder = support::screenshotFolder()) {
            driver.screenshot(*folder / fmt::format("{}-{}.png", GetParam(), name));
        }
    }

    // A text lies within its row, button or screen; a chart's, within the chart's holder.
    static Rect roomOf(const Label& label) {
        const engine::Node* holder = label.parent();
        if (dynamic_cast<const LineChart*>(holder)) holder = holder->parent();
        return holder->screenBox();
    }
};

// One long walk in which most screens are reached by taps on the one before, so the steps cannot
// be reordered freely. The empty statistics, for instance, must come before a name is stored.
TEST_P(Screens, OfTheMenusAndTheSettings) {
    driver.show(StartGameScene::createScene());
    look("title");
    driver.show(ChooseTypeGameScene::createScene(true, false));
    look("mode menu");

    driver.show(SinglePlayerGameScene::createScene());
    look("local menu");
    driver.tap(tr("Privacy Policy"));
    look("privacy policy");
    driver.tap(tr("Non-personalized ads"));
    driver.tap(tr("Settings"));
    look("local settings");
    tapRow(tr("AI"));
    look("local AI");
    // The first OK closes the chooser and the second the settings, which uncovers the local menu
    // with its Statistics button.
    driver.tap("OK");
    driver.tap("OK");
    driver.tap(tr("Statistics"));
    look("no players");

    driver.show(NetworkGameScene::createScene());
    look("network menu");
    driver.tap(tr("Start Game"));
    look("name wanted");
    // SUO1 is the name of a computer player, so the dialog has to turn it down.
    driver.type("SUO1");
    driver.tap("OK");
    look("name taken");

    // A new scene drops the dialogs that the refused name left open.
    driver.show(NetworkGameScene::createScene());
    driver.tap(tr("Start Game"));
    driver.type(kName);
    look("name typed");
    driver.pressKey(engine::TextEvent::Kind::Return);
    look("name stored");
    driver.tap("OK");
    look("role menu");

    tapBackButton();
    driver.tap(tr("Settings"));
    look("settings");
    // These are the rows of the network game that open a chooser or slider; Time-out is not listed
    // for the local game. The switches open nothing and are left out.
    for (const auto* key : {"Game Type", "Game Speed", "AI", "Ad Type", "Time-out", "Volume"}) {
        openAndLook(key);
        driver.tap("OK");
    }

    driver.show(StatisticScene::createScene(Protocol::TCP));
    look("rating card");
    const auto plain = support::sceneWith(nullptr);
    // A bare scene lacks the table's background, by which the top screen is found.
    look::addBackdrop(*plain);
    plain->add<ErrorModalLayer>(tr("The host could not be found"));
    driver.show(plain);
    look("error box");
}

TEST_P(Screens, OfTheNetworkPanels) {
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    support::RecordingLobby lobby;
    // The second name, of 99 digits, is far longer than the dialog would take and must still stay
    // within its row.
    lobby.seated = {kName, std::string(99, '8')};
    const std::string unavailable = tr(net::describe(net::DiscoveryStatus::Unavailable));
    // The panels are looked at only once discovery has given up, so that the status text is the
    // final one and not that of a search under way.
    const auto settled = [&] { return driver.shows(unavailable); };

    driver.show(support::sceneWith(std::make_shared<CreateGameLayer>(lobby, kName, 1, 1)));
    ASSERT_TRUE(driver.stepUntil(settled));
    look("hosting");
    driver.show(support::sceneWith(std::make_shared<JoinToGameLayer>(lobby, 1)));
    ASSERT_TRUE(driver.stepUntil(settled));
    look("joining");
    driver.show(support::sceneWith(std::make_shared<ServerSettingsLayer>(std::vector{2, 1, 300})));
    look("host's settings");
}

TEST_P(Screens, OfTheGamesFoundOnTheNetwork) {
    // Undoes the setting made for the panels without discovery, which outlives its test when both
    // run in one process. It has to happen before anything searches the network.
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();
    support::RecordingLobby lobby;
    // Lives to the end of the test, so the game stays in the list while it is looked at.
    const net::ServiceAnnouncement announced(kName);
    driver.show(support::sceneWith(std::make_shared<JoinToGameLayer>(lobby, 1)));
    ASSERT_TRUE(driver.stepUntil([&] { return driver.shows(tr("Choose a game to join")); }));
    look("games found");
}

TEST_P(Screens, OfTheStatistics) {
    // Real games give every view figures to show. More are played when screenshots are wanted, as
    // 30 fill the tables and the graph better than 2.
    support::playLocalGames(kName, support::screenshotFolder() ? 30 : 2);
    driver.show(SinglePlayerGameScene::createScene());
    driver.tap(tr("Statistics"));
    look("players");
    tapRow(kName);
    look("statistics");
    for (const auto* key : {"YAKU STAT", "TILES STAT", "RATE GRAPH"}) {
        openAndLook(key);
        tapBackButton();
    }
}

INSTANTIATE_TEST_SUITE_P(In, Screens, testing::Values("en", "ja"),
                         [](const auto& language) { return language.param; });

}  // namespace
