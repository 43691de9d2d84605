// The whole application from the title on, by taps alone: on a sound disk and on a failing one.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "app/vantorel_app.h"
#include "db/sqlite_manager.h"
#include "game/game_log.h"
#include "menus/game_menu_scene.h"
#include "menus/statistics_game_scene.h"
#include "support/tapping_player.h"
#include "table/kyoku_scene.h"
#include "table/model/final_ranking.h"
#include "table/replay/replay_scene.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr int kOneHand = 0;  // a game type that no screen offers
constexpr int kEastRound = 1;
// These are compared as parts of a text, so a box may say more after them.
constexpr char kNothingSaved[] = "Settings and results can't be saved or read:";
constexpr char kResultLost[] = "The result of this game could not be saved:";
constexpr char kLogLost[] = "The log of this game can't be saved:";

// While it lives, no byte can be written to any file.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
    // fail with an error that the application can report. The signal stays ignored afterwards.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Lowers the soft limit alone. The hard one has to stay, or the destructor could not raise
        // the limit again without privileges.
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

class Evening : public testing::Test {
protected:
    // The driver finds buttons by their English labels. The language is chosen at the launch, so
    // setting it here is early enough.
    Evening() { setenv("LC_ALL", "C", true); }

    void launch() {
        app.launch();
        // The title stays for a second; 1.1 goes past it to the mode menu.
        driver.advance(1.1f);
    }

    void chooseQuickGames(int gameType) {
        // Written straight to the database, since kOneHand cannot be picked on a screen.
        database.updateSettingsData({.game_type = gameType, .game_speed = 0});
    }

    void enterName() {
        driver.tap("Start Game");
        driver.type("Aiko");
        driver.tap("OK");
    }

    bool isMessageShowing() { return !driver.stage().overlay().children().empty(); }

    void expectMessage(const std::string& text) {
        // Plays on while waiting, because a box may appear only at the end of a game. A failed
        // ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(player.playUntil([this] { return isMessageShowing(); }));
        EXPECT_THAT(driver.texts(), Contains(HasSubstr(text)));
        driver.tap("OK");
        // Boxes must come one at a time: a test that expects two calls this twice, in their order.
        EXPECT_FALSE(isMessageShowing()) << "a second box after: " << text;
    }

    template <class Scene>
    std::vector<std::string> playToTheRanking() {
        const auto table = driver.running<Scene>();
        EXPECT_TRUE(player.playUntil([&] {
            // A replay is moved on by taps on the table, while a live game is left to the player.
            if (std::is_same_v<Scene, ReplayScene>) driver.tap(engine::Point{300, 900});
            return table->state().stage == table::Stage::GameOver;
        }));
        std::vector<std::string> ranking;
        for (const auto& place : table::finalRanking(table->state())) {
            ranking.push_back(fmt::format("{} {}", place.name, place.end_score));
        }
        return ranking;
    }

    // The last hand's result screen may still be open too.
    void leaveTheRanking() {
        // Stops at a message as well, so that an unexpected box fails at once with its text.
        ASSERT_TRUE(player.playUntil(
            [this] { return isMessageShowing() || driver.running<SinglePlayerGameScene>(); }));
        ASSERT_FALSE(isMessageShowing()) << testing::PrintToString(driver.texts());
    }

    std::vector<int> storedScores() { return database.getScoresData("Aiko", false)["Aiko"].score_; }

    SQLiteManager& database = *SQLiteManager::getInstance();
    support::ScreenDriver driver;
    // Holds a reference to `driver`, which must therefore be declared before it.
    support::TappingPlayer player{driver};
    VantorelApp app;
};

TEST_F(Evening, AWholeGameIsPlayedThenReplayedAndCountedInTheStatistics) {
    launch();
    chooseQuickGames(kEastRound);
    driver.tap("Local Game");
    enterName();
    const std::vector<std::string> ranking = playToTheRanking<KyokuScene>();
    leaveTheRanking();

    driver.tap("Load Log");
    // Takes the first entry of the folder, which relies on this game's log being the only one
    // there.
    const fs::path log = fs::directory_iterator("local")->path();
    driver.tap(log.filename().string());
    EXPECT_EQ(playToTheRanking<ReplayScene>(), ranking);
    leaveTheRanking();

    driver.tap("Statistics");
    EXPECT_THAT(driver.texts(), IsSupersetOf({"SUO1", "SUO2", "SUO3"}));
    driver.tap("Aiko");
    ASSERT_TRUE(driver.running<StatisticsGameScene>());
    // A hand counts once for its end_kyoku line in the log, and the statistics must show the same
    // number.
    const auto hands = std::ranges::count(mahjong::read_game_log(log), R"({"type":"end_kyoku"})");
    EXPECT_GE(hands, 1);
    EXPECT_THAT(driver.texts(), IsSupersetOf({std::string("Hands Played"), std::to_string(hands)}));
    // Still one score: watching the replay has not been counted as a second game.
    EXPECT_THAT(storedScores(), SizeIs(1));
}

TEST_F(Evening, AFullDiskCostsOneGameAndItsLogAndSaysSoEachTime) {
    launch();
    chooseQuickGames(kOneHand);
    driver.tap("Local Game");
    enterName();
    ASSERT_TRUE(player.playGame());
    // A game saved on a sound disk gives the loop something that a failed write could spoil.
    const std::vector<int> earlier = storedScores();
    ASSERT_THAT(earlier, SizeIs(1));

    for (int game = 0; game < 2; ++game) {
        // Made anew for each game, so the disk is sound again in between and the second failure
        // has to be reported like the first. The log is missed when the game starts, the result
        // when it ends.
        const FullDisk full;
        driver.tap("Start Game");
        expectMessage(kLogLost);
        expectMessage(kResultLost);
        leaveTheRanking();
    }
    EXPECT_EQ(storedScores(), earlier);
}

TEST_F(Evening, AFirstStartOnAFullDiskStillLeadsToTheTable) {
    // Must precede launch(), so that the database meets the full disk on its first use.
    const FullDisk full;
    launch();
    expectMessage(kNothingSaved);
    driver.tap("Local Game");
    enterName();
    // This box is left open, and the table has to come up with the player's name all the same.
    EXPECT_THAT(driver.texts(), Contains(HasSubstr(kNothingSaved)));
    const auto table = driver.running<KyokuScene>();
    ASSERT_TRUE(table);
    EXPECT_TRUE(driver.stepUntil([&] { return driver.shows("Aiko"); }));
}

}  // namespace
