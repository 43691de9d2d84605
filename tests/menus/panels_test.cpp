// The hosting panel, the join panel and the host's settings, over a stand-in for the table.
#include <cstdlib>
#include <thread>

#include "menus/create_game_layer.h"
#include "menus/game_menu_scene.h"
#include "menus/game_role_scene.h"
#include "menus/join_to_game_layer.h"
#include "menus/menu_fixture.h"
#include "menus/server_settings_layer.h"
#include "support/two_hosts.h"

namespace {

using support::Texts;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture keeps the lobby that is given to each panel, so a test can change who is seated
// while the panel is shown, and read afterwards what the panel asked for.
class Panels : public support::MenuTest {
protected:
    template <class Panel, class... Args>
    void show(Args... args) {
        driver.show(support::sceneWith(std::make_shared<Panel>(lobby, args...)));
    }
    [[nodiscard]] bool comesToShow(const std::string& text) {
        return driver.stepUntil([&] { return driver.shows(text); });
    }

    support::RecordingLobby lobby;
};

class PanelsWithoutADaemon : public Panels {
protected:
    // Points D-Bus to a socket that does not exist, so that discovery ends as unavailable whatever
    // runs on the machine. It must be set before a panel starts to search, and it stays set in the
    // process after the test.
    PanelsWithoutADaemon() { setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent", 1); }

    const std::string unavailable = net::describe(net::DiscoveryStatus::Unavailable);
};

// With nobody seated the lobby refuses to fill the seats and records nothing, so the panel must
// stay open. Once somebody sits there, Start asks for computer players of kind 0 and, as the last
// argument is 1, for the banner.
TEST_F(PanelsWithoutADaemon, StartWaitsForTheHostsOwnSeat) {
    show<CreateGameLayer>("Aki", 0, 1);
    ASSERT_TRUE(comesToShow(unavailable));
    driver.tap("Start");
    EXPECT_TRUE(driver.find<CreateGameLayer>());
    EXPECT_THAT(lobby.requests, IsEmpty());

    lobby.seated = {"Aki", "Settings"};
    // The panel needs a frame to take up the new names.
    driver.step();
    EXPECT_THAT(readList(), ElementsAre(Texts{"Aki"}, Texts{"Settings"}));
    driver.tap("Start");
    EXPECT_FALSE(driver.find<CreateGameLayer>());
    EXPECT_THAT(lobby.requests, ElementsAre("fill 0", "banner"));
}

// Only the hosting panel has a server to end: the join panel and the settings leave without a
// request, so the single "stop" comes from the last of the three.
TEST_F(PanelsWithoutADaemon, BackLeavesForTheRoleMenu) {
    show<JoinToGameLayer>(1);
    ASSERT_TRUE(comesToShow(unavailable));
    tapBackButton();
    EXPECT_TRUE(driver.running<GameRoleScene>());

    driver.show(support::sceneWith(std::make_shared<ServerSettingsLayer>(std::vector{1, 1, 15})));
    tapBackButton();
    EXPECT_TRUE(driver.running<GameRoleScene>());

    show<CreateGameLayer>("Aki", 1, 1);
    tapBackButton();
    EXPECT_TRUE(driver.running<GameRoleScene>());
    EXPECT_THAT(lobby.requests, ElementsAre("stop"));
}

// As after a lost connection, where the back button would lead to the role menu.
TEST_F(Panels, AJoinThatTheHostRefusesLeadsToTheNetworkGameMenu) {
    const auto panel = std::make_shared<ServerSettingsLayer>(std::vector{1, 1, 15});
    driver.show(support::sceneWith(panel));
    // Closed by a direct call, not by a tap; the step after it lets the change of scene happen.
    panel->closeScene();
    driver.step();
    EXPECT_TRUE(driver.running<NetworkGameScene>());
}

TEST_F(Panels, TheHostsSettingsAreShownWhateverItSent) {
    // The numbers are shown by their place. A code with no meaning, such as 0 or 2 in the third
    // case, leaves its row empty, a surplus number adds an empty row, and a short list gives only
    // as many rows as it has numbers.
    const struct {
        std::vector<int> sent;
        std::vector<Texts> rows;
        std::string boxes;
    } cases[] = {
        {{2, 1, 30}, {{"Hanchan"}, {"Red Fives"}, {"Time-Out", "30"}}, "xx"},
        {{1, 0, 5}, {{"Tonpussen"}, {"Red Fives"}, {"Time-Out", "5"}}, "x-"},
        {{0, 2, 300, 1}, {{}, {}, {"Time-Out", "300"}, {}}, ""},
        {{2}, {{"Hanchan"}}, "x"},
        {{}, {}, ""},
    };
    for (const auto& [sent, rows, expectedBoxes] : cases) {
        driver.show(support::sceneWith(std::make_shared<ServerSettingsLayer>(sent)));
        EXPECT_EQ(readList(), rows);
        std::string boxes;
        for (const auto& box : driver.findAll<engine::CheckBox>()) {
            driver.tap(*box);
            // The bool picks a character of the literal: '-' for false, 'x' for true. The box is
            // read after a tap, so one that answered to taps would give the opposite character and
            // fail the case.
            boxes += "-x"[box->isChecked()];
        }
        EXPECT_EQ(boxes, expectedBoxes);
    }
}

TEST_F(Panels, AHostThatHasGoneIsReportedAndAnotherCanBeJoined) {
    if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();
    const std::string aki = "Aki._vantorel._tcp.", ben = "Ben._vantorel._tcp.";
    const net::ServiceAnnouncement staying("Ben");
    // Held in an optional so that this announcement can be ended in the middle of the test while
    // Ben's goes on.
    std::optional<net::ServiceAnnouncement> leaving("Aki");
    const net::ServiceBrowser witness;
    show<JoinToGameLayer>(0);
    ASSERT_TRUE(comesToShow(aki) && comesToShow(ben));
    EXPECT_THAT(readList(), ElementsAre(Texts{aki}, Texts{ben}));

    // The panel gets no frame between the host's leaving and the tap.
    while (witness.services().size() != 2) std::this_thread::yield();
    // The witness has seen both services by now, so a count of one afterwards can only mean that
    // the departure has arrived. Without the first wait, the count could be one because the second
    // service was still to come.
    leaving.reset();
    while (witness.services().size() != 1) std::this_thread::yield();
    driver.tap(aki);
    // This tap falls while Aki is still being looked up and must not start a join of its own: the
    // requests are still empty when the error appears.
    driver.tap(ben);
    ASSERT_TRUE(comesToShow("The host could not be found"));
    EXPECT_THAT(lobby.requests, IsEmpty());
    driver.tap("OK");

    ASSERT_TRUE(comesToShow(ben));
    EXPECT_FALSE(driver.shows(aki));
    driver.tap(ben);
    ASSERT_TRUE(driver.stepUntil([&] { return !lobby.requests.empty(); }));
    // The join has been asked for already. The second tap and the time after it must not add
    // another, so exactly one request is expected.
    driver.tap(ben);
    driver.advance(1);
    EXPECT_THAT(lobby.requests, ElementsAre("join 10.77.0.1"));
}

TEST_F(Panels, BackLeavesWhileTheHostIsLookedUp) {
    if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();
    const net::ServiceAnnouncement announced("Ben");
    show<JoinToGameLayer>(0);
    ASSERT_TRUE(comesToShow("Ben._vantorel._tcp."));
    driver.tap("Ben._vantorel._tcp.");
    ASSERT_TRUE(driver.shows("Connecting..."));
    tapBackButton();
    EXPECT_TRUE(driver.running<GameRoleScene>());
    // Gives a late answer of the lookup time to arrive: the panel has been left and may no longer
    // join.
    driver.advance(2);
    EXPECT_THAT(lobby.requests, IsEmpty());
}

// The browser stands for another player's search. The announcement has to appear while the panel
// is open and vanish after Start. The last argument is 0 here, so no banner is requested beside
// "fill 1".
TEST_F(Panels, TheGameIsAnnouncedUntilItStarts) {
    if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();
    const net::ServiceBrowser browser;
    lobby.seated = {"Aki"};
    show<CreateGameLayer>("Aki", 1, 0);
    ASSERT_TRUE(driver.stepUntil([&] { return !browser.services().empty(); }));
    EXPECT_EQ(browser.services().begin()->name, "Aki");

    driver.tap("Start");
    EXPECT_TRUE(driver.stepUntil([&] { return browser.services().empty(); }));
    EXPECT_THAT(lobby.requests, ElementsAre("fill 1"));
}

}  // namespace
