// Timed headless runs, the way the headless runner runs the game: start-up
// alone (1 virtual millisecond of loop), and start-up plus 10 000 virtual
// milliseconds, drawing only asked pictures (none) and drawing every frame.
// The difference is the cost of the loop and its frames.
//
// Each run is a fresh process (forked), as a run of the runner is: the
// game's long-lived objects live until the process ends, so a second run in
// the same process would not start the way the runner does.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/runner_core.h"

static void RunFor(benchmark::State& state, std::vector<std::string> args) {
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerArgs(args, options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    uint32_t frames = 0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            FILE* sink = std::fopen("/dev/null", "w");
            RunResult result = RunHeadless(options, sink != nullptr ? sink : stdout);
            bool written = write(pipeEnds[1], &result.frames, sizeof result.frames) == sizeof result.frames;
            _exit(result.exitCode == 1 && result.outputsOk && written ? 0 : 3);
        }
        close(pipeEnds[1]);
        int status = 0;
        bool read = child > 0 && ::read(pipeEnds[0], &frames, sizeof frames) == sizeof frames;
        close(pipeEnds[0]);
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read) {
            state.SkipWithError("the run failed");
            return;
        }
    }
    state.counters["game_frames"] = frames;
}

static void BM_HeadlessStartUp(benchmark::State& state) { RunFor(state, {"--ms", "1"}); }
static void BM_HeadlessRun10000Ms(benchmark::State& state) { RunFor(state, {"--ms", "10000"}); }
static void BM_HeadlessRun10000MsEveryFrameDrawn(benchmark::State& state) {
    RunFor(state, {"--ms", "10000", "--raster", "all"});
}
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessRun10000Ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessRun10000MsEveryFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
