// A timed headless run: the real game for 10 000 virtual milliseconds, the
// way the headless runner runs it. Reports real time per run.
#include <benchmark/benchmark.h>

#include "tools/runner_core.h"

static void BM_HeadlessRun10000Ms(benchmark::State& state) {
    RunnerOptions options;
    std::string error;
    ParseRunnerArgs({"--ms", "10000"}, options, error);
    for (auto _ : state) {
        RunResult result = RunHeadless(options, stdout);
        benchmark::DoNotOptimize(result);
    }
    state.counters["virtual_ms_per_real_s"] =
        benchmark::Counter(10000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessRun10000Ms)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
