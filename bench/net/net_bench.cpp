// What the sockets add to a game, with the pacing off. These are round trips between threads, so
// the figure is wall time; the CPU column counts all threads.
#include <benchmark/benchmark.h>

#include <array>
#include <future>

#include "game/action_type.h"
#include "game/game.h"
#include "net/computer_client.h"
#include "net/game_server.h"

namespace {

using namespace mahjong;

// A server with four clients that pass on everything. Its game thread runs `at_start` before it
// sends the first event.
class PassiveTable {
public:
    PassiveTable(GameVenue venue, std::function<void(const Game&)> at_start) {
        ServerSettings settings;
        settings.observer = [at_start](const Game& game, const Action& event) {
            if (event.is("start_game")) at_start(game);
        };
        net::Dialer dialer = net::ComputerClient::local_game();
        if (venue == GameVenue::Local) {
            server = UDSActiveGameServer::create(net::kLocalSocketName, settings);
        } else {
            const auto tls_server = TCPActiveGameServer::create(0, settings);
            dialer = net::ComputerClient::hosted_game(tls_server->port());
            server = tls_server;
        }
        server->start();
        for (auto& client : clients_) {
            client = std::make_unique<net::ComputerClient>(dialer, answer);
            client->connect();
        }
    }

    std::shared_ptr<ActiveGameServer> server;

private:
    static Action answer(const Action& message) {
        if (!message.is("hello")) return none_action();
        return {.type = "join", .name = "Bench", .room = net::kDefaultRoom};
    }

    std::array<std::unique_ptr<net::ComputerClient>, SEAT_COUNT> clients_;
};

// From the referee's view of a discard to the parsed answer.
void exchange(benchmark::State& state, GameVenue venue) {
    const Action view = Action::from_json(
        R"({"type":"dahai","actor":2,"pai":"5pr","tsumogiri":false,"possible_actions":[]})");
    std::promise<void> done;
    const PassiveTable table(venue, [&](const Game& game) {
        std::size_t turn = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(game.players[turn++ % SEAT_COUNT]->respond_to_action(view));
        }
        done.set_value();
    });
    done.get_future().wait();
}
BENCHMARK_CAPTURE(exchange, local, GameVenue::Local)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(exchange, tls, GameVenue::Network)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

void stop_a_running_game(benchmark::State& state, GameVenue venue) {
    for (auto _ : state) {
        std::promise<void> started;
        const PassiveTable table(venue, [&](const Game&) { started.set_value(); });
        started.get_future().wait();

        const auto start = std::chrono::steady_clock::now();
        table.server->stop();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
    }
}
BENCHMARK_CAPTURE(stop_a_running_game, tls, GameVenue::Network)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
