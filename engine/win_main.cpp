#include "engine/win_main.h"

#include <cstring>

#include "engine/graphics.h"
#include "engine/my_input.h"
#include "engine/sound_manager.h"
#include "game/game_main.h"
#include "game/game_state_loading.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"

plat::InstanceHandle g_hInstance = 0;
plat::WindowHandle g_hWnd = 0;

namespace {

// Outer size of the window at creation; the graphics start-up then gives it
// a client area of exactly 640 by 480.
constexpr int kCreateWidth = 645;
constexpr int kCreateHeight = 505;

// Each time read sits in its own one-millisecond timer period.
uint32_t ReadTime() {
    plat::BeginTimerPeriod(1);
    uint32_t now = plat::TimeMs();
    plat::EndTimerPeriod(1);
    return now;
}

void SetKey(int32_t code, uint8_t value) {
    if (code >= 0 && code < 256) GetMyInput().m_keyTable[code] = value;
}

// On return to the front: keys pressed while another window had the focus,
// and still held, go into the table, so they read as new presses. Keys held
// with Alt are system keys, which the table never has.
void ReadHeldKeys() {
    if (plat::IsKeyDownNow(key::Alt)) return;
    uint8_t* table = GetMyInput().m_keyTable;
    for (int code = 0; code < 256; ++code) {
        if (key::IsKeyTableCode(code)) table[code] = plat::IsKeyDownNow(code) ? 1 : 0;
    }
}

void OfferFrame() {
    GetGameMain().Frame();
    GetSoundManager().Update();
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
    // The loop's wait ends on input or after 1 ms by itself; it needs no event
    // to wait on.
    plat::SeedRandom(ReadTime());
    plat::BeginTimerPeriod(1);  // held until WinMain ends
    if (!InitGraphics()) {
        plat::ShowMessageBox(g_hWnd, "初期化に失敗しました", "");
        return;
    }
    GetGameStateLoading().Draw();
    GetSoundManager().Init();
    CreateTextFont(9);
    GetMyInput().m_hWnd = g_hWnd;
    GetMouseInput().Init();
    InitJoystick();
    GetGameMain().Init();

    uint32_t lastOffer = 0;
    while (RunLoopPass(lastOffer, OfferFrame) != LoopPass::Quit) {
    }
    ReleaseGraphics();
}

LoopPass RunLoopPass(uint32_t& lastOffer, void (*offer)()) {
    uint32_t now = ReadTime();
    if (now == lastOffer) {
        plat::WaitForInput(1);
        return LoopPass::Idle;
    }
    plat::Message message;
    if (plat::TakeMessage(message)) {
        switch (message.kind) {
            case plat::MessageKind::Quit:
                return LoopPass::Quit;
            case plat::MessageKind::SystemKeyDown:
                return LoopPass::SystemKey;
            case plat::MessageKind::SystemKeyUp:
                // Dropped like every system key, but a key released while Alt
                // is held must not stay down in the table.
                SetKey(message.param, 0);
                return LoopPass::SystemKey;
            case plat::MessageKind::KeyDown:
                SetKey(message.param, 1);
                break;
            case plat::MessageKind::KeyUp:
                SetKey(message.param, 0);
                break;
            case plat::MessageKind::FocusLost:
                // Keys released while another window has the focus never
                // reach us: forget every held key so none sticks.
                std::memset(GetMyInput().m_keyTable, 0, sizeof GetMyInput().m_keyTable);
                plat::DeliverMessage(message);
                break;
            case plat::MessageKind::FocusGained:
                ReadHeldKeys();
                plat::DeliverMessage(message);
                break;
            default:
                plat::DeliverMessage(message);
                break;
        }
    }
    offer();
    lastOffer = now;
    plat::WaitForInput(1);
    return LoopPass::Offered;
}

intptr_t WindowProc(plat::WindowHandle window, plat::MessageKind kind, int32_t param) {
    switch (kind) {
        case plat::MessageKind::Destroy:
            plat::PostQuit(0);
            return plat::DefaultProcedure(window, kind, param);
        case plat::MessageKind::Close:
            plat::DestroyMainWindow(window);
            return 0;
        default:
            return plat::DefaultProcedure(window, kind, param);
    }
}
