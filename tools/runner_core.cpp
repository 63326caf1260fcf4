/*
 * Turns the command line into a RunnerOptions and then plays the game once under it. RunHeadless
 * resets the backend, queues the script, installs OnTick as the tick hook and calls WinMain, which
 * returns when the game exits. While the game runs, OnTick notices each new value of the game's
 * frame counter, writes the outputs asked for that frame and queues the input that the next frame
 * will see. The hook and its helpers share g_run, so one run can be in progress at a time.
 * Selections are matched to the rows of FrameOutputs() by index, in parsing as well as in the run.
 */
#include "tools/runner_core.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/win_main.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"
#include "stage/stage_data_control.h"
#include "platform/keys.h"
#include "tools/runner_autopilot.h"
#include "tools/runner_drawlist.h"
#include "tools/runner_state.h"

namespace {

// Nine digits at most keep the value under 10^9, so it fits 32 bits and the conversion cannot
// overflow. Signs, spaces and empty text are refused, and `out` keeps its old value on failure.
bool ParseCount(const std::string& text, uint32_t& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    return true;
}

// "17,34,100-110"
bool ParseFrameList(const std::string& text, FrameSelection& out) {
    std::stringstream items(text);
    std::string item;
    bool any = false;
    // An empty item, as in "1,,2", fails in ParseCount. A trailing comma is accepted, because
    // getline finds no further item after it.
    while (std::getline(items, item, ',')) {
        size_t dash = item.find('-');
        uint32_t first = 0, last = 0;
        // For "100-110" the dash at index 3 splits the item into 100 and 110. The order of the two
        // ends is tested before the subtraction, which is unsigned and would wrap for "110-100".
        if (dash == std::string::npos) {
            if (!ParseCount(item, first)) return false;
            last = first;
        } else if (!ParseCount(item.substr(0, dash), first) || !ParseCount(item.substr(dash + 1), last) ||
                   last < first || last - first > 1000000) {
            return false;
        }
        for (uint32_t f = first; f <= last; ++f) out.frames.insert(f);
        any = true;
    }
    return any;
}

// Empty items are dropped, so a lone "," gives an empty list, which StateLine takes as a request
// for all fields.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

// Callers append file names directly to the result, so it has to end in a slash.
std::string AsFolder(const std::string& folder) {
    if (folder.empty()) return "./";
    return folder.back() == '/' ? folder : folder + "/";
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The most frames a run can ask for: its time limit, 1000 + 40 ms a frame,
// stays within the counts the options take (under 10^9 ms).
constexpr uint32_t kMaxFrames = (999999999u - 1000u) / 40u;

// The run in progress, for the tick hook.
struct Run {
    const RunnerOptions* options = nullptr;
    FILE* out = nullptr;
    std::vector<ScriptEvent> frameEvents;  // by frame, in script order
    size_t nextEvent = 0;
    // Frame counter value handled last. OnTick compares against it to skip passes of the main loop
    // that ran no game frame.
    uint32_t lastFrame = 0;
    bool closeSent = false;
    bool outputsOk = true;
    std::string outputError;  // the first failed output and its reason
    AutopilotKeys autopilotKeys;  // the keys the autopilot holds
};
// Global because the tick hook takes no arguments. RunHeadless resets it at the start of a run,
// and its `options` pointer is borrowed from that call.
Run g_run;

// `at` is in virtual milliseconds for every kind of event. Events given by frame therefore arrive
// here with the current time, not with their own `at`.
void Deliver(const ScriptEvent& e, uint32_t at) {
    switch (e.kind) {
        case ScriptEvent::Kind::Key: headless::ScheduleKey(at, e.keyCode, e.down); break;
        case ScriptEvent::Kind::Close: headless::ScheduleMessage(at, plat::MessageKind::Close); break;
        case ScriptEvent::Kind::FocusLost: headless::ScheduleMessage(at, plat::MessageKind::FocusLost); break;
        case ScriptEvent::Kind::FocusGained: headless::ScheduleMessage(at, plat::MessageKind::FocusGained); break;
    }
}

// Whether an output wants the picture of `frame`.
bool PictureAsked(uint32_t frame) {
    const RunnerOptions& options = *g_run.options;
    auto outputs = FrameOutputs();
    for (size_t i = 0; i < outputs.size() && i < options.selections.size(); ++i) {
        if (outputs[i].needsPicture && options.selections[i].Contains(frame)) return true;
    }
    return false;
}

// Before `frame` runs: its pixels are drawn and its picture kept only when
// asked (every frame starts with a clear of the whole back buffer, so a
// skipped frame leaves nothing behind that the next one shows).
void PrepareFrame(uint32_t frame) {
    // With --raster all, a frame that no output asked for is still drawn but its picture is not
    // kept.
    bool asked = PictureAsked(frame);
    headless::SetPicturesWanted(asked || g_run.options->rasterAll);
    headless::SetKeepFrames(asked);
}

// Relies on frameEvents being sorted by `at`. nextEvent only moves forward, so an event is
// delivered once, and the <= also picks up events whose frame number has already gone by.
void DeliverFrameEvents(uint32_t frame) {
    while (g_run.nextEvent < g_run.frameEvents.size() && g_run.frameEvents[g_run.nextEvent].at <= frame) {
        Deliver(g_run.frameEvents[g_run.nextEvent++], headless::Now());
    }
}

// Between two passes of the main loop: after a pass that ran a game frame,
// that frame's outputs, then the events due at it.
void OnTick() {
    const RunnerOptions& options = *g_run.options;
    uint32_t frame = GetGameMain().m_frameCount;
    if (frame == g_run.lastFrame) return;
    g_run.lastFrame = frame;
    // Done before the early return and before the outputs, since the settings must be in place
    // when the next frame starts drawing.
    PrepareFrame(frame + 1);
    // The last frame itself passes this test: with --frames 50, frame 50 still gets its outputs
    // and then queues the close below, while a frame 51 that runs before the game has shut down
    // gets nothing.
    if (options.runFrames != 0 && frame > options.runFrames) return;  // the run is ending

    auto outputs = FrameOutputs();
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!options.selections[i].Contains(frame)) continue;
        FrameContext context{frame, headless::Now(), g_run.out, options.outDir, options.fields};
        // Cleared so that a failure that sets no system error is reported as "nothing to write"
        // and not with a reason left over from an earlier call.
        errno = 0;
        // The write stands first in the condition, so later outputs are still attempted after a
        // failure. Only the first failure is kept for the result.
        if (!outputs[i].write(context) && g_run.outputsOk) {
            g_run.outputsOk = false;
            g_run.outputError = std::string("the ") + outputs[i].name + " after frame " + std::to_string(frame) +
                                " failed: " + (errno != 0 ? std::strerror(errno) : "nothing to write");
        }
    }
    // Comes after the outputs, so they show the frame as it ran, before this input is queued.
    DeliverFrameEvents(frame);
    if (frame == 1 && options.startStage != 0) {
        CGameMain& game = GetGameMain();
        game.m_heroine = options.heroine;
        // The houses and the special room have no start of their own: they
        // are entered from the stage their scripts run in.
        const bool entered = options.startStage == 22 || options.startStage == 23 || options.startStage == 38;
        // For example, --stage 38 starts stage 37 and --stage 22 starts stage 19, and the block
        // below then moves on to the stage asked for. Other IDs start directly.
        game.m_stageId = entered ? (options.startStage == 38 ? 37 : 19) : options.startStage;
        game.StartStage(game.m_stageId);
        if (entered) {
            // The stage just started has to be left before the ID changes, and the new one is
            // entered only once its ID is set.
            game.m_stageControl.Leave();
            game.m_stageControl.SetStage(options.startStage);
            game.m_stageControl.Enter();
        }
    }
    if (options.autopilot) {
        const AutopilotKeys keys = AutopilotStep();
        // Only changes are queued: a key held over ten frames gives one down event and, later, one
        // up event. The held keys are remembered in g_run for the next comparison.
        if (keys.right != g_run.autopilotKeys.right) headless::ScheduleKey(headless::Now(), key::Right, keys.right);
        if (keys.jump != g_run.autopilotKeys.jump) headless::ScheduleKey(headless::Now(), key::Z, keys.jump);
        g_run.autopilotKeys = keys;
    }
    if (options.runFrames != 0 && frame >= options.runFrames && !g_run.closeSent) {
        headless::ScheduleMessage(headless::Now(), plat::MessageKind::Close);
        g_run.closeSent = true;
    }
}

}  // namespace

std::string RunnerUsage() {
    std::string usage =
        "usage: tq2_runner [options]\n"
        "  --ms N            end after N virtual milliseconds (default 10000; with --frames: a limit)\n"
        "  --frames N        end after game frame N\n"
        "  --folder DIR      the folder standing for the executable's (settings files); must exist\n"
        "  --script FILE     timed input, see the README (\"-\": standard input)\n"
        "  --out DIR         folder for the files outputs write (default .)\n"
        "  --stage ID        start stage ID right after frame 1 (as the heroine selection does)\n"
        "  --heroine 1|2|3   the heroine of --stage (default 1)\n"
        "  --autopilot       the heroine walks right and jumps the gaps, spikes and steps ahead of her\n"
        "  --raster asked|all  draw the pixels of the frames whose picture an output needs (default),\n"
        "                    or of every frame; every frame runs its whole drawing pass either way\n"
        "  --fields A,B      the state fields to print (default all:";
    // Fields and outputs are listed from their tables, so a new row there shows up in the help
    // without a change here.
    for (const StateField& f : StateFields()) {
        usage += ' ';
        usage += f.name;
    }
    usage += ")\n";
    for (const FrameOutput& o : FrameOutputs()) {
        usage.append("  --").append(o.name).append(" F[,F|A-B..]  ").append(o.help).append(" after each listed frame\n");
        usage.append("  --").append(o.name).append("-every N   ").append(o.help).append(" after every N-th frame\n");
    }
    return usage;
}

bool ParseRunnerArgs(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
    auto outputs = FrameOutputs();
    // One empty selection for each output row, so index k below names the same output in both
    // lists. Selections from an earlier parse are discarded.
    options.selections.assign(outputs.size(), FrameSelection{});
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--autopilot") {  // the one option without a value
            options.autopilot = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + arg;
            return false;
        }
        // The next argument is taken as the value even when it looks like an option: "--ms --out"
        // fails because "--out" is not a number.
        const std::string& value = args[++i];
        bool ok = true;
        if (arg == "--ms") {
            ok = ParseCount(value, options.runMs);
            options.runMsGiven = true;
        } else if (arg == "--frames") {
            ok = ParseCount(value, options.runFrames) && options.runFrames > 0;
            if (ok && options.runFrames > kMaxFrames) {
                error = "--frames " + value + " is more than a run can have (at most " + std::to_string(kMaxFrames) +
                        ": its time limit of 1000 + 40 ms a frame stays under 10^9 ms)";
                return false;
            }
        } else if (arg == "--folder") {
            options.folder = AsFolder(value);
            if (!IsFolder(options.folder)) {
                error = "no folder " + value;
                return false;
            }
        } else if (arg == "--out") {
            options.outDir = AsFolder(value);
            if (!IsFolder(options.outDir)) {
                error = "no folder " + value;
                return false;
            }
        } else if (arg == "--stage" || arg == "--heroine") {
            uint32_t id = 0;
            ok = ParseCount(value, id);
            if (arg == "--stage") {
                ok = ok && IsStageId(static_cast<int32_t>(id));
                options.startStage = static_cast<int32_t>(id);
            } else {
                ok = ok && id >= 1 && id <= 3;
                options.heroine = static_cast<int32_t>(id);
            }
        } else if (arg == "--raster") {
            ok = value == "asked" || value == "all";
            options.rasterAll = value == "all";
        } else if (arg == "--fields") {
            options.fields = SplitComma(value);
            std::string probe;
            // StateLine returns false on an unknown name, which makes it the check for the list.
            // The text it builds in `probe` is thrown away.
            ok = StateLine(options.fields, probe);
        } else if (arg == "--script") {
            // Declared outside the branch because `in` may point to it until the script has been
            // parsed.
            std::ifstream file;
            std::istream* in = &std::cin;
            if (value != "-") {
                // On POSIX systems a folder can be opened for reading and fail only at the first
                // read, so it is caught here with a clearer message.
                if (IsFolder(value)) {
                    error = "the script " + value + " is a folder";
                    return false;
                }
                file.open(value);
                if (!file) {
                    error = "cannot read " + value + ": " + std::strerror(errno);
                    return false;
                }
                in = &file;
            }
            // Events are appended, so several --script options add up to one script.
            if (!ParseScript(*in, options.script, error)) return false;
            // The line loop in ParseScript ends the same way at the end of the input and on a read
            // error; bad() tells the two apart.
            if (in->bad()) {
                error = "cannot read the script " + value;
                return false;
            }
        } else {
            ok = false;
            for (size_t k = 0; k < outputs.size(); ++k) {
                std::string name = "--";
                name.append(outputs[k].name);
                std::string every = name;
                every.append("-every");
                // Frames are added to the set, and the two forms combine: "--state 5 --state-every
                // 10" selects frames 5, 10, 20 and so on.
                if (arg == name) ok = ParseFrameList(value, options.selections[k]);
                if (arg == every) ok = ParseCount(value, options.selections[k].every) && options.selections[k].every > 0;
                if (arg == name || arg == every) break;
                if (k + 1 == outputs.size()) {
                    error = "unknown option " + arg;
                    return false;
                }
            }
        }
        if (!ok) {
            error = "cannot read " + arg + " " + value;
            return false;
        }
    }
    // An explicit --ms wins, whatever the order of the options. Otherwise --frames 100 gives 1000
    // + 100 * 40 = 5000 ms, and kMaxFrames keeps this sum from overflowing.
    if (options.runFrames != 0 && !options.runMsGiven) options.runMs = 1000 + options.runFrames * 40;
    return true;
}

RunResult RunHeadless(const RunnerOptions& options, FILE* out) {
    g_run = Run{};
    g_run.options = &options;
    g_run.out = out;
    // In a later run of the same process the counter does not restart at 0. Starting from its
    // current value keeps the first tick from treating an old frame as a new one.
    g_run.lastFrame = GetGameMain().m_frameCount;

    headless::ResetAll();
    headless::SetFolder(options.folder);
    // OnTick prepares only the frame after the one it saw, so the first frame has to be prepared
    // here.
    PrepareFrame(g_run.lastFrame + 1);

    for (const ScriptEvent& e : options.script) {
        if (e.inMs) Deliver(e, e.at);
        else g_run.frameEvents.push_back(e);
    }
    // Stable, so that events of the same frame, such as a key going down and up, stay in script
    // order.
    std::stable_sort(g_run.frameEvents.begin(), g_run.frameEvents.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    DeliverFrameEvents(0);
    // Queued even when --frames is given, so a game whose frame counter stops advancing is still
    // asked to close.
    headless::ScheduleMessage(options.runMs, plat::MessageKind::Close);
    headless::SetTickHook(OnTick);
    // The draw list output records the sprite draws of its frames as they run.
    auto outputs = FrameOutputs();
    for (size_t i = 0; i < outputs.size() && i < options.selections.size(); ++i) {
        // The draw list row is recognised by its write function. Recording has to start before
        // WinMain, because its output can only write draws that were observed while the frame ran.
        if (outputs[i].write == WriteDrawListOutput) StartDrawListRecording(options.selections[i]);
    }

    RunResult result;
    result.exitCode = WinMain(plat::CurrentInstance(), 0, "", 1);
    headless::SetTickHook(nullptr);
    StopDrawListRecording();
    // The counter's value at the end, which includes the frames of earlier runs in the same
    // process.
    result.frames = GetGameMain().m_frameCount;
    result.timeMs = headless::Now();
    result.outputsOk = g_run.outputsOk;
    result.outputError = g_run.outputError;
    return result;
}
