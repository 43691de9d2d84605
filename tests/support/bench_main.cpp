// The benchmarks run in a writable folder of their own.
#include <benchmark/benchmark.h>

#include "support/scratch_folder.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const support::ScratchFolder folder;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
