#pragma once
// The game main object.
#include <cstdint>

// STAND-IN: the frame counter only; the game itself comes later.
class CGameMain {
public:
    void Init() {}
    void Frame();
    uint32_t m_frameCount = 0;
    uint32_t m_lastFrameTime = 0;
};

CGameMain& GetGameMain();
