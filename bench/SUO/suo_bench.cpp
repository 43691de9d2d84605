// The neural player's costs, with the package's models.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "SUO/sgame.h"
#include "arena/arena.h"

namespace mahjong {
namespace {

using Views = std::vector<Action>;

// What one seat was told in each of some games.
const std::vector<Views>& recorded_games() {
    // Played on the first call only, so a benchmark that runs later finds the same games ready.
    // `recorded` has its 20 entries before any game starts and never grows, so the references that
    // the callbacks keep to them stay valid while the games run.
    static const std::vector<Views> games = [] {
        std::vector<Views> recorded(20);
        arena::Options options;
        options.seats = {"suo", "suo", "siskin", "siskin"};
        options.games = static_cast<int>(recorded.size());
        options.prepare = [&](ActiveGame& game, int index) {
            game.on_action = [&game, &views = recorded[index]](const Action& event) {
                views.push_back(game.action_in_view(event, 0, true));
            };
        };
        arena::run(options);
        return recorded;
    }();
    return games;
}

// Counts the CPU time of the calling thread alone: waiting, and work handed to other threads, do
// not show. 2 s and 500,000 ns give 2000.5 ms.
double thread_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Passes each question to the shared networks and counts it, which lets decision() tell the
// messages that needed inference.
class CountingNetworks : public Networks {
public:
    int questions = 0;

    std::vector<float> ask(const Question& question) override {
        ++questions;
        return models_.ask(question);
    }

private:
    Networks& models_ = shared_networks();
};

// Answers with as many zeros as the network has outputs, so the game runs on without a model.
class PassingNetworks : public Networks {
    std::vector<float> ask(const Question& question) override {
        return std::vector<float>(traits(question.network).outputs);
    }
};

// From message to answer, for the messages that need a network. The advisor's must fit in a frame.
void decision(benchmark::State& state) {
    const std::vector<Views>& games = recorded_games();
    CountingNetworks networks;
    std::vector<double> times;
    for (auto _ : state) {
        for (const Views& views : games) {
            SGame game("SUO1", "default", networks);
            for (const Action& view : views) {
                // Reset for each message, so that the test below speaks of this message alone.
                networks.questions = 0;
                const double start = thread_milliseconds();
                game.onAction(view);
                if (networks.questions > 0) times.push_back(thread_milliseconds() - start);
            }
        }
    }
    std::ranges::sort(times);
    state.counters["decisions"] = static_cast<double>(times.size());
    // With 200 sorted times this reads index 100, and the next line index 198. There must be at
    // least one decision, or there is no element to read.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(decision)->Unit(benchmark::kMillisecond);

// The mirror, its planes and its legal answers without any inference; an item is a message.
void follow_a_game(benchmark::State& state) {
    const Views& views = recorded_games().front();
    PassingNetworks networks;
    for (auto _ : state) {
        SGame game("SUO1", "default", networks);
        for (const Action& view : views) benchmark::DoNotOptimize(game.onAction(view));
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(views));
}
BENCHMARK(follow_a_game)->Unit(benchmark::kMillisecond);

void input_vector(benchmark::State& state) {
    const Planes planes;
    for (auto _ : state) benchmark::DoNotOptimize(planes.plains2flat());
}
BENCHMARK(input_vector);

// Once in the life of the process, as the first game starts.
void load_models(benchmark::State& state) {
    // A model set is built and destroyed in each iteration, so the time covers both.
    for (auto _ : state) const ModelSet models;
}
BENCHMARK(load_models)->Unit(benchmark::kMillisecond);

void inference(benchmark::State& state) {
    const NNType type = ALL_NN_TYPES.at(state.range(0));
    state.SetLabel(std::string(traits(type).name));
    ModelSet models;
    const InputVector input{};
    for (auto _ : state) benchmark::DoNotOptimize(models.run(type, input));
}
// DenseRange includes its upper end, so the last index is the size less one.
BENCHMARK(inference)->DenseRange(0, ALL_NN_TYPES.size() - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mahjong
