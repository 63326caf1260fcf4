#pragma once
// The headless runner: the real game, start-up to exit, on the headless
// backend with its virtual clock, fed by a script and writing outputs at
// asked frames. tools/runner.cpp is its command line; tests and benchmarks
// call it directly.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tools/runner_script.h"

struct FrameSelection {
    std::set<uint32_t> frames;
    uint32_t every = 0;  // every N-th frame (N, 2N, ...); 0: none
    bool Contains(uint32_t frame) const { return frames.count(frame) != 0 || (every != 0 && frame % every == 0); }
    bool Empty() const { return frames.empty() && every == 0; }
};

struct RunnerOptions {
    uint32_t runMs = 10000;  // --ms: end after this many virtual ms
    bool runMsGiven = false;
    uint32_t runFrames = 0;  // --frames: end after this frame (0: by time only)
    std::string folder = "./";
    std::string outDir = "./";
    std::vector<std::string> fields;
    std::vector<ScriptEvent> script;
    std::vector<FrameSelection> selections;  // one for each row of FrameOutputs()
    // --raster all: every frame's pixels are drawn. By default (asked) only
    // the frames an output needs the picture of are rasterised; the others
    // still run their whole drawing pass.
    bool rasterAll = false;
    // --stage ID [--heroine H]: right after frame 1 the stage starts with the
    // heroine, as the heroine selection starts it (a test's way into stages
    // the menus do not offer). 0: the game goes its own way.
    int32_t startStage = 0;
    int32_t heroine = 1;
    // --autopilot: the heroine walks right and jumps what her map shows ahead.
    bool autopilot = false;
};

// Reads the command line (without the program name); false with a message
// on anything it cannot read.
bool ParseRunnerArgs(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);
std::string RunnerUsage();

struct RunResult {
    int exitCode = 0;   // what the game's entry returned
    uint32_t frames = 0;
    uint32_t timeMs = 0;
    bool outputsOk = true;
    std::string outputError;  // when an output failed: which, at what frame, why
};

// Runs the game once. Its long-lived objects are built on first use and live
// until the process ends, so frame numbers start at 1 only in the first run
// of a process; tests that look at frames run once per process.
RunResult RunHeadless(const RunnerOptions& options, FILE* out);
