/*
 * Drives the whole game without a real window and hands the tests what happened, frame by frame. A
 * scripted run goes through the runner, whose text output is captured in memory and split into
 * state lines, while an observer notes menu sounds. A run with actions calls WinMain directly and
 * works from a tick hook that fires the test's callbacks and finally schedules the close. Both
 * share file-level pointers to the run in progress, so runs must follow one another, not overlap.
 * The picture functions save the last frame and compare PNG files with goldens.
 */
#include "tests/screens/screen_harness.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/win_main.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/window.h"
#include "tools/runner_script.h"
#include "tools/runner_state.h"

namespace {

// Points at RunScript's local result only while the runner is executing; sounds arriving while it
// is null are dropped.
GameRun* g_recording = nullptr;

void RecordSound(SoundEffectId id) {
    if (g_recording != nullptr) g_recording->sounds.emplace_back(GetGameMain().m_frameCount, id);
}

// Turns "state frame=31 screens=0:4>5:1" into frame -> "31" and screens -> "0:4>5:1". Values
// cannot contain spaces, words without '=' are skipped, and a repeated name keeps its last value.
std::map<std::string, std::string> ParseStateLine(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream in(line);
    std::string word;
    in >> word;  // "state"
    while (in >> word) {
        size_t eq = word.find('=');
        if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Borrowed from the caller of RunWithActions, which must keep the object alive until the game
// returns.
FrameActions* g_actions = nullptr;
uint32_t g_actionsLastFrame = 0;
uint32_t g_actionsEnd = 0;
bool g_closeSent = false;

void OnActionsTick() {
    uint32_t frame = GetGameMain().m_frameCount;
    // The hook may run several times within one game frame; remembering the last number makes the
    // callbacks run once per frame.
    if (frame == g_actionsLastFrame) return;
    g_actionsLastFrame = frame;
    if (frame > g_actionsEnd) return;
    if (g_actions->after) g_actions->after(frame);
    auto it = g_actions->actions.find(frame);
    if (it != g_actions->actions.end()) it->second();
    // The last frame's own callbacks have run by now, so an action at the end frame still takes
    // place before the close is scheduled.
    if (frame >= g_actionsEnd && !g_closeSent) {
        headless::ScheduleMessage(headless::Now(), plat::MessageKind::Close);
        g_closeSent = true;
    }
}

}  // namespace

std::string TempFolder() {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array.
    char pattern[] = "/tmp/tq2screensXXXXXX";
    const char* made = mkdtemp(pattern);
    return made != nullptr ? std::string(made) + "/" : std::string("/tmp/");
}

std::string GameRun::Field(uint32_t frame, const std::string& name) const {
    auto line = states.find(frame);
    // A missing frame or field gives a readable marker, which shows up in a failed EXPECT_EQ;
    // std::stoi throws on it.
    if (line == states.end()) return "<no line>";
    auto field = line->second.find(name);
    return field == line->second.end() ? "<no field>" : field->second;
}

std::vector<uint32_t> GameRun::SoundFrames(SoundEffectId id) const {
    std::vector<uint32_t> frames;
    for (const auto& [frame, sound] : sounds) {
        if (sound == id) frames.push_back(frame);
    }
    return frames;
}

std::string GameRun::ShotPath(uint32_t frame) const {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06u.png", frame);
    return outDir + name;
}

// Bad arguments or a bad script return before the game starts, with outputsOk false and no state
// lines.
GameRun RunScript(const std::string& script, uint32_t frames, const std::vector<uint32_t>& shots,
                  const std::string& folder) {
    GameRun run;
    run.folder = folder.empty() ? TempFolder() : folder;
    run.outDir = TempFolder();
    std::vector<std::string> args = {"--frames", std::to_string(frames), "--folder", run.folder,
                                     "--out",    run.outDir,             "--state-every", "1"};
    if (!shots.empty()) {
        std::string list;
        for (uint32_t f : shots) {
            if (!list.empty()) list += ',';
            list += std::to_string(f);
        }
        args.push_back("--shot");
        args.push_back(list);
    }
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerArgs(args, options, error)) {
        run.result.outputsOk = false;
        return run;
    }
    std::istringstream in(script);
    if (!ParseScript(in, options.script, error)) {
        run.result.outputsOk = false;
        return run;
    }
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    g_recording = &run;
    g_menuSoundObserver = RecordSound;
    run.result = RunHeadless(options, out);
    g_menuSoundObserver = nullptr;
    g_recording = nullptr;
    // Closing the stream flushes it and makes buffer and size final, so it must come before they
    // are read; the buffer is then ours to free.
    std::fclose(out);
    std::istringstream lines(std::string(buffer, size));
    std::free(buffer);
    std::string line;
    while (std::getline(lines, line)) {
        // Searching backwards from position 0 tests the prefix only; other runner output is passed
        // over.
        if (line.rfind("state ", 0) != 0) continue;
        auto fields = ParseStateLine(line);
        run.states[static_cast<uint32_t>(std::stoul(fields["frame"]))] = fields;
    }
    return run;
}

RunResult RunWithActions(FrameActions& run, uint32_t frames, const std::string& folder) {
    headless::ResetAll();
    headless::SetFolder(folder.empty() ? TempFolder() : folder);
    headless::SetKeepFrames(true);
    if (run.beforeStart) run.beforeStart();
    g_actions = &run;
    // Starting from the current count keeps the hook idle until the game moves on to another
    // frame.
    g_actionsLastFrame = GetGameMain().m_frameCount;
    g_actionsEnd = frames;
    g_closeSent = false;
    // A fallback close in headless time, in case the end frame is not reached: 100 frames give
    // 5000 ms.
    headless::ScheduleMessage(1000 + frames * 40, plat::MessageKind::Close);
    headless::SetTickHook(OnActionsTick);
    RunResult result;
    result.exitCode = WinMain(plat::CurrentInstance(), 0, "", 1);
    // The hook goes first because it uses g_actions without a null check.
    headless::SetTickHook(nullptr);
    g_actions = nullptr;
    result.frames = GetGameMain().m_frameCount;
    result.timeMs = headless::Now();
    return result;
}

void KeyDown(int code) { headless::ScheduleKey(headless::Now(), code, true); }
void KeyUp(int code) { headless::ScheduleKey(headless::Now(), code, false); }

bool SaveLastPicture(const std::string& path) {
    const std::vector<uint32_t>& picture = headless::LastFrame();
    if (picture.empty()) return false;
    return plat::WritePngFile(path, picture.data(), headless::LastFrameWidth(), headless::LastFrameHeight());
}

std::string CompareWithGolden(const std::string& picturePath, const std::string& goldenName) {
    const std::string golden = std::string(TQ2_GOLDEN_DIR) + "/" + goldenName;
    std::vector<uint8_t> shot;
    // Read before the update branch, so a missing picture cannot replace a golden.
    if (!ReadFile(picturePath, shot)) return "no picture " + picturePath;
    const char* regenerate = std::getenv("TQ2_UPDATE_GOLDEN");
    if (regenerate != nullptr && std::strcmp(regenerate, "1") == 0) {
        std::ofstream out(golden, std::ios::binary);
        out.write(reinterpret_cast<const char*>(shot.data()), static_cast<std::streamsize>(shot.size()));
        return out ? "" : "cannot write " + golden;
    }
    std::vector<uint8_t> expected;
    if (!ReadFile(golden, expected)) return "no golden " + golden + " (TQ2_UPDATE_GOLDEN=1 writes it)";
    plat::Image a, b;
    // Pixels are compared rather than file bytes, so a different PNG encoding of the same picture
    // still matches.
    if (!plat::DecodePng(shot.data(), shot.size(), a) || !plat::DecodePng(expected.data(), expected.size(), b))
        return "unreadable PNG";
    // Equal sizes are needed before the loop below, which indexes both pictures by the first one's
    // length.
    if (a.width != b.width || a.height != b.height) return "size differs from " + golden;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ from " + golden + " (picture " + picturePath + ")";
}
