// A server can be stopped at any moment. The waits here are endless or minutes long, so a stop
// that does not release one of them hangs its test.
#include <random>
#include <thread>

#include "base/engine_thread.h"
#include "net/served_game.h"
#include "support/environment.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::IsEmpty;

std::ptrdiff_t count_entries(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

class Stopping : public OverEachTransport {
protected:
    void SetUp() override {
        // The peers' shared context and a sanitizer's own thread come with the first game.
        ServedGame(GetParam()).seat_host("First");
        threads_ = count_entries("/proc/self/task");
        descriptors_ = count_entries("/proc/self/fd");
    }

    // The server itself is still there: a stopped one holds nothing.
    void expect_nothing_left(ServedGame& game) {
        game.clients.clear();
        EXPECT_EQ(count_entries("/proc/self/fd"), descriptors_);
        // A thread stays listed for a moment after it has been joined.
        run_until([&] { return count_entries("/proc/self/task") <= threads_; });
        if (game.network) TCPActiveGameServer::create(game.port, {});
    }

    // The peer hears of the stop, and no game is stored.
    void stop_with(ServedGame& game, Peer& peer) {
        game.server->on_game_over([](bool) { ADD_FAILURE() << "told of a game that it stopped"; });
        testing::internal::CaptureStderr();
        game.server->stop();
        game.server->stop();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::Not(testing::HasSubstr("ended early")));
        while (!peer.read().empty()) continue;
        peer.close();
        expect_nothing_left(game);
        EXPECT_THAT(game.stored("Me").score_, IsEmpty());
    }

private:
    std::ptrdiff_t threads_ = 0;
    std::ptrdiff_t descriptors_ = 0;
};

INSTANTIATE_TEST_SUITE_P(, Stopping, kTransports, transport_name);

TEST_P(Stopping, BeforeTheFourthJoin) {
    ServedGame game(GetParam());
    game.seat_discarders({"Me", "SUO1"});
    Peer unseated = game.connect_peer();
    unseated.read();
    stop_with(game, unseated);
}

TEST_P(Stopping, WhileASeatThinks) {
    ServedGame game(GetParam());
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    Peer player = game.seat_peer("Me");
    play_until(player, of_type("dahai"));
    stop_with(game, player);
    EXPECT_EQ(game.log().back().type, "tsumo");
}

TEST_P(Stopping, DuringAPause) {
    ServerSettings settings = quick_game();
    settings.game_speed = 100'000;
    ServedGame game(GetParam(), settings);
    Peer player = game.seat_host("Me");
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    player.read();
    stop_with(game, player);
}

TEST_P(Stopping, AtRandomMoments) {
    std::mt19937 random(support::seed());
    for (int round = support::rounds(10); round > 0; --round) {
        ServedGame game(GetParam());
        game.seat_discarders({"Me", "SUO1", "SUO2", "SUO3"});
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
        if (random() % 2) base::runPostedFunctions();
        if (random() % 2) game.clients.clear();
        game.server->stop();
        expect_nothing_left(game);
    }
}

using StoppingOverTls = Stopping;
INSTANTIATE_TEST_SUITE_P(, StoppingOverTls, testing::Values(GameVenue::Network), transport_name);

TEST_P(StoppingOverTls, DuringAReplacement) {
    ServedGame game(GetParam());
    Peer player = game.seat_host("Me");
    game.seat_peer("Gone").reset();
    game.seat_discarders({"SUO1", "SUO2"});
    EXPECT_EQ(play_until(player, of_type("replacement")).actor, 1);
    stop_with(game, player);
}

}  // namespace
