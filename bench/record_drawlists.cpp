// Records the draw lists the graphics benchmark replays (bench/data/*.drawlist):
// the real game run headless to a chosen frame, that frame's sprite draws
// written as the runner's --drawlist output writes them.
//
//   build/bench/record_drawlists bench/data
//
// Each recording runs in a fresh process (the game's long-lived objects live
// until the process ends). Keys go in as the runner's scripts send them.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/win_main.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/resources.h"
#include "tools/runner_core.h"
#include "tools/runner_drawlist.h"

namespace {

struct Recording {
    const char* name;
    uint32_t frame;  // the frame recorded
    // Actions right after a frame has run (keys pressed there reach the next).
    std::map<uint32_t, std::function<void()>> actions;
};

void Press(std::map<uint32_t, std::function<void()>>& actions, uint32_t frame, int key) {
    actions[frame] = [key] { headless::ScheduleKey(headless::Now(), key, true); };
    actions[frame + 2] = [key] { headless::ScheduleKey(headless::Now(), key, false); };
}

std::vector<Recording> Recordings() {
    std::vector<Recording> list;
    Recording title{"title", 30, {}};
    list.push_back(title);

    Recording selection{"heroine_selection", 75, {}};
    Press(selection.actions, 30, 'Z');
    list.push_back(selection);

    // Luka chosen: the selection fades out under a full-screen veil.
    Recording fading{"heroine_selection_fading", 200, {}};
    Press(fading.actions, 30, 'Z');
    Press(fading.actions, 95, 'Z');
    list.push_back(fading);

    // Luka standing in the plain's first part: its ground, scenery and
    // backgrounds under the in-game screen.
    Recording play{"in_game", 300, {}};
    Press(play.actions, 30, 'Z');
    Press(play.actions, 95, 'Z');
    list.push_back(play);

    // The plain's boss room cleared as its boss's defeat clears it: the
    // banner over the room.
    Recording clear{"stage_clear", 75, {}};
    clear.actions[30] = [] { GetGameMain().StartStage(5); };
    clear.actions[40] = [] { GetGameMain().m_stageControl.Clear(); };
    list.push_back(clear);
    return list;
}

const Recording* g_current = nullptr;
uint32_t g_lastFrame = 0;
bool g_closeSent = false;

void OnTick() {
    uint32_t frame = GetGameMain().m_frameCount;
    if (frame == g_lastFrame) return;
    g_lastFrame = frame;
    auto it = g_current->actions.find(frame);
    if (it != g_current->actions.end()) it->second();
    if (frame >= g_current->frame && !g_closeSent) {
        headless::ScheduleMessage(headless::Now(), plat::MessageKind::Close);
        g_closeSent = true;
    }
}

// Runs the game to the recording's frame and writes DIR/NAME.drawlist.
bool Record(const Recording& recording, const std::string& dir) {
    headless::ResetAll();
    char folder[] = "/tmp/tq2-record-XXXXXX";  // no settings files: the defaults
    if (mkdtemp(folder) == nullptr) return false;
    headless::SetFolder(std::string(folder) + "/");
    g_current = &recording;
    g_lastFrame = GetGameMain().m_frameCount;
    FrameSelection frames;
    frames.frames.insert(recording.frame);
    StartDrawListRecording(frames);
    headless::ScheduleMessage(1000 + recording.frame * 40, plat::MessageKind::Close);
    headless::SetTickHook(OnTick);
    WinMain(plat::CurrentInstance(), 0, "", 1);
    headless::SetTickHook(nullptr);
    StopDrawListRecording();
    std::vector<DrawListItem> items = RecordedDrawList(recording.frame);
    std::ofstream out(dir + "/" + recording.name + ".drawlist");
    out << FormatDrawList(recording.frame, items);
    std::printf("%s: frame %u, %zu sprites\n", recording.name, recording.frame, items.size());
    return static_cast<bool>(out) && !items.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: record_drawlists DIR\n");
        return 2;
    }
    int failures = 0;
    for (const Recording& recording : Recordings()) {
        std::fflush(stdout);
        pid_t child = fork();
        if (child == 0) {
            bool ok = Record(recording, argv[1]);
            std::fflush(stdout);
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "record_drawlists: %s failed\n", recording.name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
