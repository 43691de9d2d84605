// The cost of a frame on a crowded table, and the memory over ten games.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "engine/painter.h"
#include "support/tapping_player.h"
#include "table/hosted_game.h"
#include "table/late_hand.h"
#include "table/scripted_table.h"

namespace {

void playToLateHand(support::ScriptedTable& table) {
    table.play({support::ScriptedTable::hello(), events::startGame()});
    table.playDiscardingDraws(events::lateHand());
}

// All that we do in a frame: the scene's update, and turning the scene into a list of quads.
void LateHandFrame(benchmark::State& state) {
    support::ScriptedTable table;
    playToLateHand(table);
    for (auto _ : state) {
        table.screen.step(0);
        engine::Painter painter(1280 / engine::kVisibleSize.width);
        table.screen.stage().paint(painter);
        benchmark::DoNotOptimize(std::move(painter).list());
    }
}
BENCHMARK(LateHandFrame)->Unit(benchmark::kMillisecond);

// The same frame rasterised at 1280 by 720 and read back, which a window would not have to do. The
// CPU time is that of all threads, the software renderer's included.
void LateHandRendered(benchmark::State& state) {
    support::ScriptedTable table;
    playToLateHand(table);
    table.screen.capture();
    for (auto _ : state) {
        table.screen.step(0);
        benchmark::DoNotOptimize(table.screen.capture());
    }
    state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(LateHandRendered)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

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
