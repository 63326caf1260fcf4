// The headless runner: runs the real game, start-up to exit, on the headless
// backend with a virtual clock.
//
// usage: tq2_runner [--ms N] [--folder DIR]
//   --ms N       run N virtual milliseconds, then close the window (default 10000)
//   --folder DIR the folder that stands for the executable's (settings files)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/win_main.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"

int main(int argc, char** argv) {
    uint32_t runMs = 10000;
    std::string folder = "./";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--ms" && i + 1 < argc) runMs = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--folder" && i + 1 < argc) folder = argv[++i];
        else {
            std::fprintf(stderr, "usage: tq2_runner [--ms N] [--folder DIR]\n");
            return 2;
        }
    }
    headless::ResetAll();
    headless::SetFolder(folder);
    headless::ScheduleMessage(runMs, plat::MessageKind::Close);
    int code = WinMain(plat::CurrentInstance(), 0, "", 1);
    std::printf("exit %d frames %u time %u\n", code, GetGameMain().m_frameCount, headless::Now());
    return 0;
}
