// One iteration is one hand or one message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "core/action.h"
#include "core/sample_hands.h"
#include "core/shanten.h"
#include "core/shanten_analysis.h"

namespace mahjong {
namespace {

constexpr std::size_t SAMPLE_SIZE = 20'000;

// Drops the tile whose loss leaves the lowest shanten number; among equals min_element takes the
// first. The hand must not be empty, as erase() needs a real element.
void discard_greedily(std::vector<Pai>& hand) {
    const auto shanten_without = [counts = count_kinds(hand)](Pai pai) {
        PaiCounts rest = counts;
        --rest[pai.id];
        return Shanten::Instance().all(rest, 4, Shanten::ALL_FORMS);
    };
    hand.erase(std::ranges::min_element(hand, {}, shanten_without));
}

// The hands of a player who heads straight for a ready hand, before and after each of 17 draws.
const std::vector<std::vector<Pai>>& hands_in_play() {
    // The generator has its default seed, so every run of one build measures the same hands. Each
    // wall adds 34 of them, 17 with 13 tiles and 17 with 14, so the loop ends after 589 walls with
    // 20,026, a little over SAMPLE_SIZE.
    static const auto hands = [] {
        std::vector<std::vector<Pai>> seen;
        PaiCounts full_set;
        full_set.fill(4);
        std::vector<Pai> wall = sample::tiles_of(full_set);
        std::mt19937 random;
        while (seen.size() < SAMPLE_SIZE) {
            std::ranges::shuffle(wall, random);
            std::vector<Pai> hand(wall.begin(), wall.begin() + 13);
            for (Pai drawn : std::span(wall).subspan(13, 17)) {
                seen.push_back(hand);
                hand.push_back(drawn);
                seen.push_back(hand);
                discard_greedily(hand);
            }
        }
        return seen;
    }();
    return hands;
}

// Times `work` on one input per iteration and goes back to the first after the last, so the inputs
// must not be empty. They are made beforehand, outside the timed loop.
template <typename Input, typename Work>
void measure(benchmark::State& state, const std::vector<Input>& inputs, Work work) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(work(inputs[next]));
        if (++next == inputs.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void Scoring(benchmark::State& state) {
    sample::RandomHands hands;
    std::vector<HandScore> wins(SAMPLE_SIZE);
    std::ranges::generate(wins, [&] { return hands.won(); });
    // The win is taken by value, so Run() works on a copy and the stored hand is fresh when the
    // cycle returns to it; the copying is timed too.
    measure(state, wins, [](HandScore win) {
        win.Run();
        return win.han;
    });
}
BENCHMARK(Scoring);

void ShantenAll(benchmark::State& state) {
    std::vector<PaiCounts> hands;
    // The kinds are counted here, before the timing starts; Quick, below, counts them inside the
    // timed work.
    for (const auto& hand : hands_in_play()) hands.push_back(count_kinds(hand));
    measure(state, hands, [](const PaiCounts& counts) {
        return Shanten::Instance().all(counts, 4, Shanten::ALL_FORMS);
    });
}
BENCHMARK(ShantenAll);

// With bound 0 this is the test for readiness, with -1 the test for a win.
void Analysis(benchmark::State& state) {
    measure(state, hands_in_play(), [bound = static_cast<int>(state.range(0))](const auto& hand) {
        return ShantenAnalysis(hand, 0, bound).smallest();
    });
}
BENCHMARK(Analysis)->Arg(0)->Arg(-1);

// The test is a template argument, so one body serves several functions and calls each directly.
template <auto test>
void Quick(benchmark::State& state) {
    measure(state, hands_in_play(), [](const auto& hand) { return test(count_kinds(hand)); });
}
BENCHMARK(Quick<is_ready>);
BENCHMARK(Quick<is_complete>);
BENCHMARK(Quick<waits>);

const std::string DISCARD = R"({"type":"dahai","actor":2,"pai":"5pr","tsumogiri":false})";

void ActionCopy(benchmark::State& state) {
    measure(state, std::vector{Action::from_json(DISCARD)}, [](const Action& a) { return a; });
}
BENCHMARK(ActionCopy);

void ActionWrite(benchmark::State& state) {
    measure(state, std::vector{Action::from_json(DISCARD)}, std::mem_fn(&Action::to_json));
}
BENCHMARK(ActionWrite);

template <Action (*read)(std::string_view)>
void ActionRead(benchmark::State& state) {
    // With a single input, measure() returns to index 0 after each message.
    measure(state, std::vector{DISCARD}, read);
}
BENCHMARK(ActionRead<Action::client_from_json>);
BENCHMARK(ActionRead<Action::from_json>);

}  // namespace
}  // namespace mahjong
