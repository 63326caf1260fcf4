#pragma once
// What the headless runner writes at asked frames.
//
// A state line is "state" followed by name=value fields, in the order of the
// field table in runner_state.cpp. A later part of the game adds its field
// with one line there.
//
// Every kind of output (state lines, and whatever else is added the same way)
// is a row of the output table in runner_state.cpp: its name gives the
// runner's options "--NAME FRAME[,FRAME..]" and "--NAME-every N", and its
// writer runs right after each such frame has run.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

struct StateField {
    const char* name;
    std::string (*value)();
};

// Every field, in line order.
std::span<const StateField> StateFields();
// A state line of the named fields (all of them when `names` is empty);
// false and no line when a name is unknown.
bool StateLine(const std::vector<std::string>& names, std::string& line);

// Where an output's writer is called.
struct FrameContext {
    uint32_t frame;              // m_frameCount, the frame that has just run
    uint32_t timeMs;             // the virtual time of that frame
    FILE* out;                   // the runner's standard output
    const std::string& outDir;   // --out: the folder for files written, ends in '/'
    const std::vector<std::string>& fields;  // --fields: the state fields asked (empty: all)
};

struct FrameOutput {
    const char* name;
    const char* help;
    bool needsPicture;  // keeps the presented picture (headless::SetKeepFrames)
    // False when the output failed; the runner then ends with an error.
    bool (*write)(const FrameContext& context);
};

std::span<const FrameOutput> FrameOutputs();
