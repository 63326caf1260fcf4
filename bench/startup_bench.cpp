// Start-up to the end of loading: a headless run of the real game that ends
// after its first game frame (window, device, sound, the settings files, the
// 593 textures with their black frames, the MIDI music, the title).
#include <benchmark/benchmark.h>

#include "tools/runner_core.h"

static void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
    RunnerOptions options;
    std::string error;
    ParseRunnerArgs({"--frames", "1"}, options, error);
    for (auto _ : state) {
        RunResult result = RunHeadless(options, stdout);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
