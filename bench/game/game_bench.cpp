// East-and-South games through the referee, on one core.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "arena/arena.h"

namespace {

double heap_bytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

void games(benchmark::State& state, const char* kind) {
    arena::Options options;
    options.seats.fill(kind);
    const arena::SeatKinds kinds = arena::standard_seat_kinds();
    int index = 0;
    // The first game fills the allocator's caches.
    arena::play_game(options, kinds, index++);
    // Read after the warm-up game, so what the first game leaves allocated doesn't count as
    // growth.
    const double heap_before = heap_bytes();
    // The warm-up took index 0, so the timed games run from 1 up and none repeats an index.
    for (auto _ : state) arena::play_game(options, kinds, index++);
    // The growth over the whole loop, not per game: 8 bytes kept by each of 10,000 games would
    // show as 80,000.
    state.counters["heap_growth"] = heap_bytes() - heap_before;
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(games, tsumogiri, "tsumogiri")->Iterations(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(games, random, "random")->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(games, siskin, "siskin")->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
