// Two copies of the real program meet through real mDNS daemons and play by mouse and keyboard.
// What their windows should show is drawn here by a twin, which also tells where to click.
//
// The suite plays one hand against the weak computer players. A soak plays a whole game against
// them, and another against the strong ones.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/files.h"
#include "menus/choose_type_game_scene.h"
#include "menus/game_menu_scene.h"
#include "menus/game_role_scene.h"
#include "menus/join_to_game_layer.h"
#include "menus/menu_fixture.h"
#include "menus/server_settings_layer.h"
#include "support/device.h"
#include "support/environment.h"
#include "support/two_hosts.h"
#include "table/model/layout.h"
#include "table/model/slider_steps.h"

namespace {

using engine::kVisibleSize;
using support::await;
using support::Device;
using support::occurrences;

constexpr int kOneHand = 0;  // a game type that no screen offers
constexpr int kEastRound = 1;

bool showsRedText(const Device& device) {
    return std::ranges::count(device.screen().pixels, engine::kRed) > 10;
}

// Plays without looking at the tiles: it discards from the right, and otherwise presses what
// buttons there may be.
class MousePlayer {
public:
    explicit MousePlayer(const Device& device) : device_(device) {}

    void act() {
        const std::string traces = device_.traces();
        const bool onTurn =
            occurrences(traces, "\nschedule ") > occurrences(traces, "\nunschedule ");
        const bool stalled = std::exchange(tracesSeen_, traces.size()) == traces.size();
        attempts_ = stalled ? attempts_ + 1 : 0;
        if (onTurn) {
            discard();
        } else if (attempts_ > kPatience) {
            pressOk();
        }
    }

private:
    static constexpr int kPatience = 10;

    void discard() const {
        const auto places = layout_.hand(table::Tiles(14), table::Side::Bottom, true, true);
        if (attempts_ % 4 == 3) device_.click(table::callButton(0));
        device_.click(places[places.size() - 1 - attempts_ / 4 % places.size()].position, 2);
    }

    // The button of a result screen stands near the right edge, at a height that varies.
    void pressOk() const { device_.click(kVisibleSize.at(0.875f, 0.1f + 0.1f * (attempts_ % 6))); }

    const Device& device_;
    const table::TableLayout layout_{true};
    std::size_t tracesSeen_ = 0;
    int attempts_ = 0;
};

class Meeting {
public:
    Meeting() { database_.setUp(); }

    // From the title screen to the network game menu.
    void start(Device& device) {
        device.startProgram();
        twin_.show(ChooseTypeGameScene::createScene(true, false));
        tap(device, "Network Game");
    }

    // Fast, with 30 seconds for a turn, no calls, and the given computer players.
    void chooseSettings(const Device& device, bool strong) {
        database_.updateRSettingsData({});
        for (const auto* text : {"Settings", "Naki Ari"}) tap(device, text);
        if (&device == &host) {
            for (const auto* text : {"Red Fives", "Game Speed", "Fast", "OK"}) tap(device, text);
            scrollDown(device);
            tap(device, "Time-out");
            tapAt(device, kVisibleSize.at(0.53f, 0.5f));
            tap(device, "OK");
            if (!strong) {
                for (const auto* text : {"AI", "Weak AI:", "OK"}) tap(device, text);
            }
        }
        tap(device, "OK");
    }

    void enterName(const Device& device, const std::string& name) {
        tap(device, "Start Game");
        expectTwinsPicture(device);
        device.type(name);
        twin_.type(name);
        tap(device, "OK");
        database_.deletePlayersData(name, true);
    }

    // Once the device's name dialog has led on, and so has stored the name.
    void awaitRoleMenu(const Device& device) {
        twin_.show(GameRoleScene::createScene());
        expectTwinsPicture(device);
    }

    // For a device that has its name.
    void openRoleMenu(const Device& device) {
        twin_.show(NetworkGameScene::createScene());
        click(device, "Start Game");
    }

    // From both role menus: the host opens its server, and the guest picks it from the list.
    void joinTheHost(const std::string& hostName = "Akira") {
        twin_.show(GameRoleScene::createScene());
        click(host, "Start Server");
        host.awaitTrace("Waiting for 3 more players");
        ASSERT_NO_FATAL_FAILURE(pickTheHost(hostName));
    }

    // From the guest's role menu, while the host waits for players.
    void pickTheHost(const std::string& hostName) {
        twin_.show(GameRoleScene::createScene());
        click(guest, "Join to Game");
        twin_.show(support::sceneWith(std::make_shared<JoinToGameLayer>(lobby_, 0)));
        const std::string announced = hostName + "._vantorel._tcp.";
        ASSERT_TRUE(twin_.stepUntil([&] { return twin_.shows(announced); }));
        click(guest, announced);
    }

    // From both role menus to the deal.
    void seatAll(int gameType) {
        withDatabaseOf(host, [gameType](SQLiteManager& database) {
            Settings settings = database.settings(true);
            settings.game_type = gameType;
            return database.updateRSettingsData(settings);
        });
        host.forgetTraces();
        guest.forgetTraces();
        ASSERT_NO_FATAL_FAILURE(joinTheHost());
        twin_.show(support::sceneWith(
            std::make_shared<ServerSettingsLayer>(std::vector{gameType, 0, 30})));
        expectTwinsPicture(guest);

        host.awaitTrace("Waiting for 2 more players");
        keep(host);
        host.click(look::kPanelButtonPosition);
        host.awaitTrace("start_kyoku");
    }

    // The guest joins under a name that passes for the host's, is told so over the network game
    // menu, and is then asked for another name, under which it is seated.
    void joinUnderTheHostsNameAndThenAnother(const std::string& hostName,
                                             const std::string& another) {
        ASSERT_NO_FATAL_FAILURE(joinTheHost(hostName));
        const std::string taken = "This name is taken at this table.";
        guest.awaitTrace("message box: " + taken);
        const auto box = twin_.stage().showMessageBox("error", taken);
        twin_.show(NetworkGameScene::createScene(net::NameRefusal::Taken, box));
        expectTwinsPicture(guest);
        tap(guest, "OK");
        twin_.step();
        expectTwinsPicture(guest);

        guest.type(another);
        twin_.type(another);
        click(guest, "OK");
        ASSERT_NO_FATAL_FAILURE(pickTheHost(hostName));
        host.awaitTrace("Waiting for 2 more players");
        const Settings rules;
        twin_.show(support::sceneWith(std::make_shared<ServerSettingsLayer>(
            std::vector{rules.game_type, rules.aka_ari, table::getTimeout(rules.time_percent)})));
        expectTwinsPicture(guest);

        // And leaves by the back button, for the role menu.
        guest.click(twin_.findSprite("back_button0.png")->screenBox().center());
        twin_.show(GameRoleScene::createScene());
        expectTwinsPicture(guest);
    }

    // Plays until the host has traced the text that many more times.
    void playUntil(const std::string& text, int times, std::vector<MousePlayer> players) {
        const int wanted = occurrences(host.traces(), text) + times;
        await(text, [&] {
            for (MousePlayer& player : players) player.act();
            return occurrences(host.traces(), text) >= wanted;
        });
    }

    void leaveTheTable(const Device& device) {
        twin_.show(NetworkGameScene::createScene());
        MousePlayer player(device);
        const engine::Bitmap menu = twin_.capture();
        await("the menu after the game", [&] {
            player.act();
            return device.shows(menu);
        });
    }

    void expectMessageOverMenu(const Device& device, const std::string& text) {
        device.awaitTrace(text);
        // The title is the system's name for the way in which the connection ended.
        const std::string traces = device.traces(), opening = "message box: ";
        const auto title = traces.rfind(opening) + opening.size();
        twin_.show(NetworkGameScene::createScene());
        twin_.stage().showMessageBox(text, traces.substr(title, traces.rfind(": " + text) - title));
        tap(device, "OK");
        expectTwinsPicture(device);
    }

    // Calls `use` with the device's database in the place of the twin's.
    template <class Use>
    std::invoke_result_t<Use, SQLiteManager&> withDatabaseOf(const Device& device, Use use) {
        base::setWritableFolder(device.writableFolder());
        const auto result = use(database_);
        base::setWritableFolder(twinFolder_);
        return result;
    }

    void keep(const Device& device) {
        const auto folder = support::screenshotFolder();
        if (!folder) return;
        engine::savePng(device.screen(),
                        *folder / fmt::format("{:02}-{}.png", ++pictures_, device.name()));
    }

    Device host{"host"};
    Device guest{"guest"};

private:
    void expectTwinsPicture(const Device& device) {
        device.awaitPictureOf(twin_);
        keep(device);
    }

    // A click is for the device alone; a tap takes the twin along.
    void click(const Device& device, std::string_view text) {
        expectTwinsPicture(device);
        device.click(twin_.placeOf(text));
    }

    void tap(const Device& device, std::string_view text) { tapAt(device, twin_.placeOf(text)); }

    void tapAt(const Device& device, engine::Point point) {
        expectTwinsPicture(device);
        const float pixel = kVisibleSize.width / Device::kScreen.width;
        point = {std::round(point.x / pixel) * pixel, std::round(point.y / pixel) * pixel};
        device.click(point);
        twin_.tap(point);
    }

    void scrollDown(const Device& device) {
        expectTwinsPicture(device);
        device.turnWheelDown(kVisibleSize.center(), 10);
        twin_.turnWheel(kVisibleSize.center(), -10);
        twin_.advance(1);
    }

    support::RecordingLobby lobby_;
    support::ScreenDriver twin_{Device::kScreen};
    SQLiteManager& database_ = *SQLiteManager::getInstance();
    const std::filesystem::path twinFolder_ = base::writableFolder();
    int pictures_ = 0;
};

void expectRated(Meeting& meeting, const std::string& computer) {
    std::vector<int> places;
    for (const std::string& name :
         {std::string("Akira"), {"Ben"}, computer + "1", computer + "2"}) {
        const Statistics games = meeting.withDatabaseOf(meeting.host, [&](SQLiteManager& database) {
            return database.getScoresData(name, true)[name];
        });
        ASSERT_EQ(games.ranks_.size(), 1u) << name;
        places.push_back(games.ranks_[0]);
        if (name.starts_with(computer)) continue;
        EXPECT_EQ(games.rates_[0] > kInitialRating, games.ranks_[0] <= 2) << name;
        std::cout << name << ": " << games.kyouku_count_[0] << " hands, place " << games.ranks_[0]
                  << ", rating " << games.rates_[0] << "\n";
    }
    EXPECT_THAT(places, testing::UnorderedElementsAre(1, 2, 3, 4));
}

void playAndOutliveEachOther(bool strong) {
    if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();

    Meeting meeting;
    Device &host = meeting.host, &guest = meeting.guest;
    const MousePlayer akira(host), ben(guest);
    for (const auto& [device, name] : {std::pair(&host, "Akira"), std::pair(&guest, "Ben")}) {
        meeting.start(*device);
        meeting.chooseSettings(*device, strong);
        meeting.enterName(*device, name);
    }

    // The host leaves.
    meeting.seatAll(kEastRound);
    EXPECT_TRUE(host.quitProgram());
    meeting.expectMessageOverMenu(guest, "the game has been aborted on TCPClient");

    // Started again it has the same name and settings, and the game is played to its end.
    meeting.start(host);
    meeting.openRoleMenu(host);
    meeting.openRoleMenu(guest);
    meeting.seatAll(support::soaking() ? kEastRound : kOneHand);
    while (occurrences(host.traces(), "end_game") == 0) {
        meeting.playUntil("server -> player 0", 1, {akira, ben});
    }
    meeting.keep(guest);
    meeting.leaveTheTable(host);
    meeting.leaveTheTable(guest);
    EXPECT_EQ(occurrences(host.traces(), "replacement"), 0);
    expectRated(meeting, strong ? "SUO" : "SI");

    // The guest is killed in the middle of a hand.
    meeting.openRoleMenu(host);
    meeting.openRoleMenu(guest);
    meeting.seatAll(kEastRound);
    meeting.playUntil("\nunschedule ", 1, {akira, ben});
    EXPECT_FALSE(showsRedText(host));
    guest.killProgram();
    meeting.playUntil("\nunschedule ", 2, {akira});
    await("the guest's plate to turn red", [&, player = akira]() mutable {
        player.act();
        return showsRedText(host);
    });
    meeting.keep(host);
    EXPECT_TRUE(host.quitProgram());
}

// What the guest stored under its first name goes with it to the second.
TEST(TwoPrograms, AGuestUnderANameThatIsTakenIsToldSoAndJoinsUnderAnother) {
    if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();
    Meeting meeting;
    Device &host = meeting.host, &guest = meeting.guest;
    for (const auto& [device, name] :
         {std::pair(&host, "Hostuser"), std::pair(&guest, "hostuser")}) {
        meeting.start(*device);
        meeting.enterName(*device, name);
        meeting.awaitRoleMenu(*device);
    }
    const auto own = [](SQLiteManager& database) { return database.ownPlayer(true).value(); };
    CompletedGame hosted;
    hosted.date = "2026-12-01 20:00:00";
    hosted.replay_name = "2026-12-01-200000.mjson";
    hosted.stats["hostuser"].rates_ = {1588.5};
    hosted.stats["hostuser"].ranks_ = {1};
    hosted.games_played_by_name["hostuser"] = 4;
    ASSERT_TRUE(meeting.withDatabaseOf(
        guest, [&](SQLiteManager& database) { return database.onGameCompleted(hosted, true); }));
    const PlayerRow before = meeting.withDatabaseOf(guest, own);
    ASSERT_EQ(before.games_played, 4);

    meeting.joinUnderTheHostsNameAndThenAnother("Hostuser", "Guest2");
    EXPECT_EQ(meeting.withDatabaseOf(guest, own),
              (PlayerRow{before.id, "Guest2", PlayerKind::Self, 1588.5, 4}));
    const auto scores = meeting.withDatabaseOf(guest, [](SQLiteManager& database) {
        return database.getScoresData("Guest2", true)["Guest2"].ranks_;
    });
    EXPECT_THAT(scores, testing::ElementsAre(1));
    EXPECT_TRUE(host.quitProgram());
    EXPECT_TRUE(guest.quitProgram());
}

TEST(TwoPrograms, PlayARatedGameAndOutliveEachOther) {
    playAndOutliveEachOther(false);
}

TEST(TwoPrograms, DoSoAgainstTheStrongPlayers) {
    if (!support::soaking()) GTEST_SKIP() << "only in a soak";
    playAndOutliveEachOther(true);
}

}  // namespace
