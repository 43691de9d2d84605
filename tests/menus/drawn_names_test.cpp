// Players' names from the network and the database, as the menus draw them. Whatever a name holds,
// it stays on one line inside its own row: each screen is drawn with it and again with a plain
// name of as many letters, and the two pictures may differ only within that row.
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string_view>

#include "menus/create_game_layer.h"
#include "menus/join_to_game_layer.h"
#include "menus/menu_fixture.h"
#include "menus/select_player.h"
#include "menus/statistics_game_scene.h"
#include "support/environment.h"
#include "support/trace_capture.h"
#include "support/two_hosts.h"

namespace {

using support::Texts;
using testing::ElementsAre;

struct Name {
    std::string hostile;
    std::string plain;  // as many characters
};

const Name kNames[] = {
    {"a\nb\nc\nd\ne\nf", "abcdefghijk"},
    {"\x1b[2J\u202eBob\u200d", "abcdefghi"},
    {"Aki\r\n\u2028\u2029\u0085ra", "Akiabcdra"},
};

void PrintTo(const Name& name, std::ostream* out) {
    *out << base::escaped(name.hostile);
}

const engine::Rect kNowhere{{-100, -100}, {}};

class DrawnNames : public support::MenuTest {
protected:
    void screenshot(const std::string& name) {
        if (const auto folder = support::screenshotFolder()) {
            driver.screenshot(*folder / fmt::format("drawn names-{}.png", name));
        }
    }

    // The list's row `index` is all that may differ between the two pictures.
    void expectWithinRow(const engine::Bitmap& hostile, const engine::Bitmap& plain,
                         std::size_t index) {
        EXPECT_EQ(pixelsChangedOutside(hostile, plain, scrollToRow(index).screenBox()), 0u);
    }

    void storeGame(const std::string& name, bool network, int hands = 4) {
        CompletedGame game;
        game.stats[name].rates_ = {1500};
        game.stats[name].kyouku_count_ = {hands};
        ASSERT_TRUE(database.onGameCompleted(game, network));
    }
};

TEST_F(DrawnNames, OfTheGuestsWhoJoinedTheHost) {
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    support::RecordingLobby lobby;
    driver.show(support::sceneWith(std::make_shared<CreateGameLayer>(lobby, "Aki", 1, 1)));
    ASSERT_TRUE(driver.stepUntil(
        [&] { return driver.shows(net::describe(net::DiscoveryStatus::Unavailable)); }));
    for (const auto& [hostile, plain] : kNames) {
        lobby.seated = {"Aki", hostile, "Zed"};
        driver.step();
        const engine::Bitmap drawn = driver.capture();
        screenshot("hosting-" + plain);
        lobby.seated = {"Aki", plain, "Zed"};
        driver.step();
        expectWithinRow(drawn, driver.capture(), 1);
    }
}

class DrawnStoredName : public DrawnNames, public testing::WithParamInterface<Name> {};

// Local games hold the hostile name, network games the plain one.
TEST_P(DrawnStoredName, OfThePlayersWithStoredGames) {
    for (const bool network : {false, true}) {
        storeGame("Aki", network);
        storeGame(network ? GetParam().plain : GetParam().hostile, network);
        storeGame("Zed", network);
    }
    driver.show(SelectPlayer::createScene(Protocol::UDS));
    const engine::Bitmap drawn = driver.capture();
    screenshot("players-" + GetParam().plain);
    driver.show(SelectPlayer::createScene(Protocol::TCP));
    expectWithinRow(drawn, driver.capture(), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, DrawnStoredName, testing::ValuesIn(kNames));

TEST_F(DrawnNames, OfThePlayerWhoseStatisticsAreShown) {
    for (const auto& [hostile, plain] : kNames) {
        driver.show(StatisticsGameScene::createScene(Protocol::UDS, hostile));
        const engine::Bitmap drawn = driver.capture();
        screenshot("statistics-" + plain);
        driver.show(StatisticsGameScene::createScene(Protocol::UDS, plain));
        // The title's line, across the screen.
        engine::Rect line = driver.findLabel(plain)->screenBox();
        line.origin.x = 0;
        line.size.width = engine::kVisibleSize.width;
        EXPECT_EQ(pixelsChangedOutside(drawn, driver.capture(), line), 0u);
    }
}

// Two stored names that draw alike are still two players.
TEST_F(DrawnNames, LeadToTheStoredPlayerOfTheRowTapped) {
    storeGame("a\nb", false, 3);
    storeGame("a\rb", false, 7);
    driver.show(SelectPlayer::createScene(Protocol::UDS));
    EXPECT_THAT(readList(), ElementsAre(Texts{"a\uFFFDb"}, Texts{"a\uFFFDb"}));
    driver.tap(scrollToRow(1));
    EXPECT_TRUE(driver.shows("a\uFFFDb"));
    EXPECT_THAT(readList()[1], ElementsAre("Hands Played", "7"));
}

// Any device on the network may announce a game under any name.
TEST_F(DrawnNames, OfTheGamesOnTheNetworkOrTheyAreNotListed) {
    if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();
    support::RecordingLobby lobby;
    const support::TraceCapture trace;
    const net::ServiceAnnouncement lookalike("Akir\u0430"), plain("Zed");
    driver.show(support::sceneWith(std::make_shared<JoinToGameLayer>(lobby, 0)));
    ASSERT_TRUE(driver.stepUntil([&] { return list().rowCount() == 2; }));
    EXPECT_THAT(readList(),
                ElementsAre(Texts{"Akir\u0430._vantorel._tcp."}, Texts{"Zed._vantorel._tcp."}));
    const engine::Bitmap withoutThem = driver.capture();

    std::vector<std::string> names = {"Aki\u200dra"};
    for (const auto& name : kNames) names.push_back(name.hostile);
    std::vector<std::unique_ptr<net::ServiceAnnouncement>> hostile;
    for (const auto& name : names) {
        hostile.push_back(std::make_unique<net::ServiceAnnouncement>(name));
    }
    const auto heard = [&](const std::string& name) {
        const std::string text = trace.text(), added = "Add", shown = base::escaped(name);
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            const std::string_view line(text.data() + start, end - start);
            if (line.find(added) != line.npos && line.find(shown) != line.npos) return true;
        }
        return false;
    };
    // The panel has had a frame since the browser heard of each.
    ASSERT_TRUE(driver.stepUntil([&] { return std::ranges::all_of(names, heard); }));
    driver.step();
    screenshot("games found");
    EXPECT_EQ(pixelsChangedOutside(driver.capture(), withoutThem, kNowhere), 0u);
    EXPECT_EQ(list().rowCount(), 2u);
}

}  // namespace
