// The memory over ten games. A program of its own, so that no other benchmark's leavings count.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "support/tapping_player.h"
#include "table/hosted_game.h"
#include "table/scripted_table.h"

namespace {

double residentMegabytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

// Every 200th frame is rasterised, so that the renderer and its textures count.
void MemoryOverTenGames(benchmark::State& state) {
    support::setUpDatabase({.game_speed = 0});
    support::ScreenDriver screen;
    for (auto _ : state) {
        for (int number = 1; number <= 10; ++number) {
            const support::HostedGame game(screen, Protocol::UDS, number);
            int frames = 0;
            const bool over = support::TappingPlayer(screen).playUntil([&] {
                if (++frames % 200 == 0) screen.capture();
                return !game.table();
            });
            if (!over || !game.finished()) return state.SkipWithError("a game did not finish");
            state.counters[fmt::format("MB_{:02}", number)] = residentMegabytes();
        }
    }
}
BENCHMARK(MemoryOverTenGames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
