// Whole games through the real scenes, server and opponents, by taps alone.
#include <gmock/gmock.h>

#include <list>
#include <random>

#include "net/game_server.h"
#include "siskin/client/tcp_siskin.h"
#include "support/environment.h"
#include "support/tapping_player.h"
#include "table/hosted_game.h"
#include "table/scripted_table.h"

namespace {

using support::HostedGame;
using support::ScreenDriver;
using support::TappingPlayer;
using testing::ElementsAre;

// The longest turn time: the server's clock is the real one, however slow the machine.
constexpr Settings kQuickGame{.game_speed = 0, .time_percent = 100, .auto_hora = 0};

Settings quickGame(int admobType, int trainingMode) {
    Settings settings = kQuickGame;
    settings.admob_type = admobType;
    settings.training_mode = trainingMode;
    return settings;
}

// Local and network games are counted apart, by the flag that the protocol gives.
size_t storedGames(Protocol protocol) {
    auto stored = SQLiteManager::getInstance()->getScoresData("Aiko", isNetwork(protocol));
    return stored["Aiko"].ranks_.size();
}

// Common to the games played through a HostedGame: the screen agreed with the referee, the game
// came to its end, and the way out opened one menu, not two.
void expectSoundEnd(const HostedGame& game, const ScreenDriver& screen) {
    EXPECT_EQ(game.mismatch(), "");
    EXPECT_TRUE(game.finished());
    EXPECT_EQ(game.menus.opened.size(), 1u);
    EXPECT_THAT(screen.texts(), testing::IsEmpty()) << "no message box";
}

TEST(WholeGame, LocalGamesReachEveryButtonAndEveryKindOfCall) {
    support::setUpDatabase(kQuickGame);
    ScreenDriver screen;
    TappingPlayer player(screen);
    // Events still to be seen. Each game strikes out those it has taken, so the set shrinks from
    // game to game.
    std::set<std::string> missing = {"own reach", "own chi",   "own pon",  "own daiminkan",
                                     "own ankan", "own kakan", "own hora", "ryukyoku"};
    // An open hand can no longer reach, so chi and open kan are accepted only while the run still
    // lacks them. For the other buttons the answer is yes.
    player.wantsCall = [&](Alternatives button) {
        if (button == Alternatives::OpenKan) return missing.contains("own daiminkan");
        return button != Alternatives::Chi || missing.contains("own chi");
    };
    const auto allReached = [&] {
        return missing.empty() && player.pressed.size() == 8 && player.redFivesChosen > 0;
    };
    unsigned games = 0;
    // The counter is also the game's last argument, so each round is given a different number.
    // Forty rounds are the limit; if something is still unseen by then, the check below prints
    // what is missing.
    for (; !allReached() && games < 40 && !HasFailure(); ++games) {
        HostedGame game(screen, Protocol::UDS, games);
        ASSERT_TRUE(player.playGame());
        expectSoundEnd(game, screen);
        for (const std::string& type : game.taken()) missing.erase(type);
    }
    EXPECT_TRUE(allReached()) << testing::PrintToString(missing);
    EXPECT_EQ(storedGames(Protocol::UDS), games);
}

TEST(WholeGame, ATrainingGameShowsEveryHandAndIsNotStored) {
    support::setUpDatabase(quickGame(0, 1));
    ScreenDriver screen;
    HostedGame game(screen, Protocol::UDS, 1);
    ASSERT_TRUE(TappingPlayer(screen).playGame());
    expectSoundEnd(game, screen);
    EXPECT_EQ(storedGames(Protocol::UDS), 0u);
}

TEST(WholeGame, ANetworkGamePlaysItselfToTheEndByTimeOuts) {
    support::setUpDatabase(kQuickGame);
    ScreenDriver screen;
    HostedGame game(screen, Protocol::TCP, 2);
    // Nobody taps here, so the user's turns must run out by themselves. The wait is over when
    // table() gives null.
    ASSERT_TRUE(screen.stepUntil([&] { return !game.table(); }, 100));
    expectSoundEnd(game, screen);
    EXPECT_THAT(game.menus.opened, ElementsAre("network"));
    EXPECT_EQ(storedGames(Protocol::TCP), 1u);
}

TEST(WholeGame, AGuestJoinsAnotherHostAndPlaysByTaps) {
    support::setUpDatabase(kQuickGame);
    support::RecordingMenus menus;
    ScreenDriver screen;
    // Port 0 lets the system choose a free port; host->port() then passes it to the opponents and
    // to the scene.
    const auto host = mahjong::TCPActiveGameServer::create(0, {.game_type = 0, .time_limit = 300});
    host->start();
    // A list never moves its elements, so each client stays at the address it had when it
    // connected.
    std::list<mahjong::TCPSiskin> others;
    // Three of the four seats are filled here, and the guest takes the last.
    for (const char* name : {"SI1", "SI2", "SI3"}) {
        others.emplace_back(name, net::kDefaultRoom, host->port()).connect();
    }
    screen.show(KyokuScene::createScene(Mode::Join, Protocol::TCP, menus, {host->port()}))
        ->joinHost(net::kThisDevice);
    ASSERT_TRUE(TappingPlayer(screen).playGame());
    EXPECT_THAT(screen.texts(), testing::IsEmpty()) << "no message box";
    EXPECT_THAT(menus.opened, ElementsAre("network"));
}

TEST(WholeGame, QuittingUnderTheFinalRankingKeepsTheGame) {
    support::setUpDatabase(kQuickGame);
    ScreenDriver screen;
    {
        // The block destroys the game before the results are counted, so the result must already
        // be stored when the user quits.
        HostedGame game(screen, Protocol::UDS, 3);
        // Stops as soon as the game is finished, with the table still open, where playGame would
        // go on until it is left.
        ASSERT_TRUE(TappingPlayer(screen).playUntil([&] { return game.finished(); }));
        screen.pressBack();
        EXPECT_TRUE(screen.stage().isQuitting());
    }
    EXPECT_EQ(storedGames(Protocol::UDS), 1u);
}

// Anywhere at all, but more often where things can be tapped, so that the game moves on.
void tapAtRandom(ScreenDriver& screen, std::mt19937& random) {
    const auto fraction = [&] { return std::uniform_real_distribution<float>()(random); };
    engine::Point point = engine::kVisibleSize.at(fraction(), fraction());
    // Half of the points keep their x but move to one of three heights. Then one in eight,
    // whichever it was, is replaced by a call button. So 7 in 16 lie anywhere, 7 in 16 at those
    // heights and 2 in 16 on a button.
    if (random() % 2) point.y = std::array{165.f, 441.f, 400.f}[random() % 3];
    if (random() % 8 == 0) point = table::callButton(random() % 3);
    switch (random() % 8) {
        case 0:
            return screen.drag(point, engine::kVisibleSize.at(fraction(), fraction()));
        case 1:
            // The eighth power makes long waits rare: a fraction of 0.5 gives about 1.6, 0.9 about
            // 172, and only values close to 1 come near 400.
            return screen.step(std::pow(fraction(), 8.f) * 400);
        case 2:
            screen.press(point);
            screen.step();
            return screen.release(point);
        case 3:
        case 4:
            return screen.tap(point);
        // Cases 5, 6 and 7 end here, so the double tap, which discards a tile, is the most
        // frequent gesture.
        default:
            screen.step(0.5f);
            return screen.doubleTap(point);
    }
}

TEST(WholeGame, RandomTappingNeverBreaksAGame) {
    const unsigned games = support::rounds(3);
    support::setUpDatabase(kQuickGame);
    ScreenDriver screen;
    for (unsigned seed = 0; seed < games && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // Seeds go round in threes: a plain local game, a training game, a network game. The ad
        // type alternates as well, so six seeds cover all the pairs. With seed 4, for example, the
        // type is 0 and the game is a training one.
        SQLiteManager::getInstance()->updateSettingsData(quickGame(seed % 2, seed % 3 == 1));
        std::mt19937 random(seed);
        HostedGame game(screen, seed % 3 == 2 ? Protocol::TCP : Protocol::UDS, seed);
        // The table is asked for twice, because the tap itself may close it.
        ASSERT_TRUE(screen.stepUntil([&] {
            if (game.table()) tapAtRandom(screen, random);
            return !game.table();
        }));
        expectSoundEnd(game, screen);
    }
}

TEST(TableSetUp, APortThatIsTakenIsReportedAndLeadsBackToTheMenu) {
    support::setUpDatabase({});
    support::RecordingMenus menus;
    ScreenDriver screen;
    // Creating this server is enough to hold its port; it need not be started.
    const auto other = mahjong::TCPActiveGameServer::create(0, {});
    screen.show(KyokuScene::createScene(Mode::Host, Protocol::TCP, menus, {other->port()}));
    EXPECT_THAT(screen.texts(), testing::Contains(testing::HasSubstr("in use")));
    EXPECT_THAT(menus.opened, ElementsAre("network"));
}

}  // namespace
