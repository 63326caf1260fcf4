#pragma once
// Logical input: keyboard and controller turned into the game's buttons.
#include <cstdint>

#include "platform/window.h"

// STAND-IN: only what the main loop writes; the logical buttons come later.
class CMyInput {
public:
    uint8_t m_keyTable[256] = {};
    plat::WindowHandle m_hWnd = 0;
};

// STAND-IN
class CMouseInput {
public:
    bool Init() { return true; }
};

CMyInput& GetMyInput();
CMouseInput& GetMouseInput();
bool InitJoystick();
