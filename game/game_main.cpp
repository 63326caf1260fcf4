#include "game/game_main.h"

#include "platform/clock.h"

CGameMain& GetGameMain() {
    static CGameMain game;
    return game;
}

// STAND-IN: counts frames at least 17 ms apart.
void CGameMain::Frame() {
    uint32_t now = plat::TimeMs();
    if (now - m_lastFrameTime < 17) return;
    m_lastFrameTime = now;
    ++m_frameCount;
}

// STAND-IN: the sound manager's effects come with the game main object.
void PlaySoundEffect(int32_t) {}
