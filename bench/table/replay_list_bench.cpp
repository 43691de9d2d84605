// The list of recorded games with 5,000 logs: opening it, and a frame of fast scrolling. Both
// include rendering at 1280 by 720, and the CPU time is that of all threads.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>

#include "support/recording_menus.h"
#include "support/screen_driver.h"
#include "table/replay/select_replay.h"

namespace {

constexpr int kLogs = 5000;

void writeLogs() {
    std::filesystem::create_directory("local");
    for (int number = 0; number < kLogs; ++number) {
        std::ofstream(fmt::format("local/2024-01-02-{:06}.mjson", number)) << "{}\n";
    }
}

void showList(support::ScreenDriver& screen, TableMenus& menus) {
    screen.show(SelectReplay::createScene(Protocol::UDS, menus));
    benchmark::DoNotOptimize(screen.capture());
}

void ReplayListOpens(benchmark::State& state) {
    writeLogs();
    support::RecordingMenus menus;
    support::ScreenDriver screen;
    showList(screen, menus);  // The renderer's first picture compiles its shaders.
    for (auto _ : state) showList(screen, menus);
}
BENCHMARK(ReplayListOpens)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The worst case: every row in view is new in every frame.
void ReplayListScrolls(benchmark::State& state) {
    writeLogs();
    support::RecordingMenus menus;
    support::ScreenDriver screen;
    showList(screen, menus);
    const auto list = screen.find<engine::ListView>();
    for (auto _ : state) {
        list->scrollTo(std::fmod(list->scroll() + list->size().height, list->maxScroll()));
        screen.step();
        benchmark::DoNotOptimize(screen.capture());
    }
}
BENCHMARK(ReplayListScrolls)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
