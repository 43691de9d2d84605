// The cost of a frame on a crowded table.
#include <benchmark/benchmark.h>

#include "engine/painter.h"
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

// The same frame rasterised at 1280 by 720 and read back, which a window would not have to do. Only
// what changes is drawn again: one blinking tile, as in play, or at worst the whole screen. The CPU
// time is that of all threads, the software renderer's included.
void LateHandRendered(benchmark::State& state) {
    support::ScriptedTable table;
    playToLateHand(table);
    const std::shared_ptr<engine::Sprite> changing =
        state.range(0) ? table.screen.findSprite("MahjongTable.png")
                       : table.scene().view().kawa(1).sprites().back();
    table.screen.capture();
    for (auto _ : state) {
        changing->setColor(changing->color() == engine::kWhite ? engine::kRed : engine::kWhite);
        table.screen.step(0);
        benchmark::DoNotOptimize(table.screen.capture());
    }
    state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(LateHandRendered)
    ->ArgName("whole_screen")
    ->DenseRange(0, 1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
