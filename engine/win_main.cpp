#include "engine/win_main.h"

#include <cstring>

#include "engine/graphics.h"
#include "engine/my_input.h"
#include "engine/sound_manager.h"
#include "game/game_main.h"
#include "game/game_state_loading.h"
#include "platform/clock.h"
#include "platform/random.h"

plat::InstanceHandle g_hInstance = 0;
plat::WindowHandle g_hWnd = 0;

namespace {

// Outer size of the window at creation; the graphics start-up then gives it
// a client area of exactly 640 by 480.
constexpr int kCreateWidth = 645;
constexpr int kCreateHeight = 505;

uint32_t ReadTime() {
    plat::BeginTimerPeriod(1);
    uint32_t now = plat::TimeMs();
    plat::EndTimerPeriod(1);
    return now;
}

}  // namespace

int WinMain(plat::InstanceHandle instance, plat::InstanceHandle, const char*, int showCommand) {
    // One instance only. The lock is taken before the window exists, so two
    // starts at once cannot both run.
    if (!plat::AcquireSingleInstance("tessaquin2")) return 0;
    if (!CreateGameWindow(instance, showCommand)) return 0;
    RunGame();
    plat::EndTimerPeriod(1);
    return 1;
}

bool CreateGameWindow(plat::InstanceHandle instance, int showCommand) {
    plat::WindowClass windowClass;
    windowClass.name = kGameWindowClass;
    windowClass.procedure = WindowProc;
    plat::RegisterWindowClass(windowClass);
    plat::WindowHandle window = plat::CreateMainWindow(kGameWindowClass, kGameWindowClass, kCreateWidth, kCreateHeight);
    if (window == 0) return false;
    g_hWnd = window;
    g_hInstance = instance;
    plat::ShowMainWindow(window, showCommand);
    plat::UpdateMainWindow(window);
    return true;
}

void RunGame() {
    plat::SeedRandom(plat::TimeMs());
    plat::BeginTimerPeriod(1);
    if (!InitGraphics()) {
        plat::ShowMessageBox(g_hWnd, "初期化に失敗しました", "");
        return;
    }
    GetGameStateLoading().Draw();
    GetSoundManager().Init();
    CreateTextFont(9);
    CMyInput& input = GetMyInput();
    input.m_hWnd = g_hWnd;
    GetMouseInput().Init();
    InitJoystick();
    GetGameMain().Init();

    uint32_t lastOffer = 0;
    for (;;) {
        uint32_t now = ReadTime();
        if (now != lastOffer) {
            plat::Message message;
            if (plat::TakeMessage(message)) {
                if (message.kind == plat::MessageKind::Quit) break;
                if (message.kind == plat::MessageKind::SystemKeyDown) continue;
                if (message.kind == plat::MessageKind::SystemKeyUp) {
                    // Dropped like every system key, but a key released while
                    // Alt is held must not stay down in the table.
                    if (message.param >= 0 && message.param < 256) input.m_keyTable[message.param] = 0;
                    continue;
                }
                if (message.kind == plat::MessageKind::KeyDown || message.kind == plat::MessageKind::KeyUp) {
                    if (message.param >= 0 && message.param < 256) {
                        input.m_keyTable[message.param] = message.kind == plat::MessageKind::KeyDown ? 1 : 0;
                    }
                } else {
                    plat::DeliverMessage(message);
                }
            }
            GetGameMain().Frame();
            GetSoundManager().Update();
            lastOffer = now;
        }
        plat::WaitForInput(1);
    }
    ReleaseGraphics();
}

intptr_t WindowProc(plat::WindowHandle window, plat::MessageKind kind, int32_t param) {
    switch (kind) {
        case plat::MessageKind::Destroy:
            plat::PostQuit(0);
            return plat::DefaultProcedure(window, kind, param);
        case plat::MessageKind::Close:
            plat::DestroyMainWindow(window);
            return 0;
        case plat::MessageKind::FocusLost:
            // Keys released while another window has the focus never reach
            // us: forget every held key so none sticks.
            std::memset(GetMyInput().m_keyTable, 0, sizeof GetMyInput().m_keyTable);
            return 0;
        default:
            return plat::DefaultProcedure(window, kind, param);
    }
}
