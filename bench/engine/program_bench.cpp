// The real program on the display at hand, or offscreen: its start, and its cost while it waits.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "base/files.h"

namespace {

class Program {
public:
    // The child inherits the environment, so both variables are set before popen(). A video driver
    // chosen by the caller is kept, as `false` forbids overwriting.
    Program() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
        setenv("XDG_DATA_HOME", base::writableFolder().c_str(), true);
        const auto program = base::packageFolder().parent_path() / "vantorel";
        // The shell prints its own process id, and exec then puts the program in its place under
        // the same id, so the first line read is the id to signal and to time.
        output_ =
            popen(fmt::format("echo $$; exec '{}' --verbose 2>&1", program.string()).c_str(), "r");
        id_ = std::stoi(readLine());
    }

    // The signal comes first because pclose() waits for the program to end.
    ~Program() {
        kill(id_, SIGTERM);
        pclose(output_);
    }

    void waitFor(std::string_view trace) {
        while (!readLine().starts_with(trace)) {
        }
    }

    // The clock covers all threads of the other process since its start.
    double cpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &time);
        return time.tv_sec + time.tv_nsec / 1e9;
    }

private:
    std::string readLine() {
        char line[512];
        if (!std::fgets(line, sizeof line, output_)) throw std::runtime_error("the program ended");
        return line;
    }

    std::FILE* output_;
    pid_t id_;
};

void TimeToTitle(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Program program;
        program.waitFor("the first screen is showing");
        // The time ends at the trace, so stopping the program in the destructor is not counted.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["program_cpu_ms"] = program.cpuSeconds() * 1000;
    }
}
BENCHMARK(TimeToTitle)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void IdleOnTheModeMenu(benchmark::State& state) {
    constexpr std::chrono::seconds kWatch{2};
    Program program;
    program.waitFor("Nonpersonilized");
    std::this_thread::sleep_for(kWatch);
    for (auto _ : state) {
        const double before = program.cpuSeconds();
        std::this_thread::sleep_for(kWatch);
        // 0.03 s of CPU time in the 2 s watch give 1.5.
        state.counters["percent_of_a_core"] =
            (program.cpuSeconds() - before) / kWatch.count() * 100;
    }
}
BENCHMARK(IdleOnTheModeMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
