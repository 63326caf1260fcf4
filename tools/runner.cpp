// The headless runner's command line; see tools/runner_core.h and the README.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/runner_core.h"

// Parses the arguments, does the headless run and turns the outcome into an exit code: 2 for bad
// arguments, 1 when output failed, otherwise 0. The run's own exitCode is only printed in the
// "end" line, never returned.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Scanned before parsing, so help wins even beside arguments that ParseRunnerArgs would
    // reject.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(RunnerUsage().c_str(), stdout);
            return 0;
        }
    }
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerArgs(args, options, error)) {
        std::fprintf(stderr, "tq2_runner: %s\n%s", error.c_str(), RunnerUsage().c_str());
        return 2;
    }
    RunResult result = RunHeadless(options, stdout);
    std::printf("end exit=%d frame=%u time=%u\n", result.exitCode, result.frames, result.timeMs);
    if (!result.outputsOk) {
        std::fprintf(stderr, "tq2_runner: %s\n", result.outputError.c_str());
        return 1;
    }
    // Standard output may be buffered, so a full disk can first show at the flush; ferror also
    // catches an earlier failed write.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "tq2_runner: standard output could not be written\n");
        return 1;
    }
    return 0;
}
