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
