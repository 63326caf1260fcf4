#pragma once
// The program's entry, the game window and the main loop.
#include <cstdint>

#include "platform/window.h"

extern plat::InstanceHandle g_hInstance;
extern plat::WindowHandle g_hWnd;

// The class and title of the one game window.
inline constexpr const char* kGameWindowClass = "Tessaquin2";

int WinMain(plat::InstanceHandle instance, plat::InstanceHandle previous, const char* commandLine, int showCommand);
bool CreateGameWindow(plat::InstanceHandle instance, int showCommand);
void RunGame();
intptr_t WindowProc(plat::WindowHandle window, plat::MessageKind kind, int32_t param);

// What one pass of the main loop did.
enum class LoopPass {
    Offered,    // a new millisecond: at most one message, then the frame offer, then the wait
    Idle,       // the same millisecond as the last offer: only the wait
    SystemKey,  // a system-key message was dropped: no offer, no wait
    Quit,       // the quit message: the loop ends
};

// One pass of the main loop. `lastOffer` is the time of the last frame offer
// (0 at start); `offer` is the frame offer itself (RunGame: the game frame and
// the sound refill).
LoopPass RunLoopPass(uint32_t& lastOffer, void (*offer)());
