// Timed headless runs, the way the headless runner runs the game: start-up
// alone (1 virtual millisecond of loop), and start-up plus 10 000 virtual
// milliseconds. The difference is the cost of the loop and its frames.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/runner_core.h"

static void RunFor(benchmark::State& state, const char* ms) {
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerArgs({"--ms", ms}, options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    uint32_t frames = 0;
    for (auto _ : state) {
        RunResult result = RunHeadless(options, stdout);
        frames = result.frames;
        benchmark::DoNotOptimize(result);
    }
    state.counters["game_frames"] = frames;
}

static void BM_HeadlessStartUp(benchmark::State& state) { RunFor(state, "1"); }
static void BM_HeadlessRun10000Ms(benchmark::State& state) { RunFor(state, "10000"); }
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessRun10000Ms)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
