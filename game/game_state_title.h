#pragma once
// The title states: the title menu over a scrolling background.
#include <cstdint>

#include "game/game_state.h"

class CGameStateTitle : public CGameState {};

class CGameStateTitleMain : public CGameStateTitle {
public:
    void DoAction() override;
    void Draw() override;
    void Enter() override;

    int32_t m_scrollX = 0;
    int32_t m_scrollY = 0;  // always 0
};

// Present under its id; nothing requests it.
class CGameStateTitleLogo : public CGameState {};

CGameStateTitleMain& GetGameStateTitleMain();
CGameStateTitleLogo& GetGameStateTitleLogo();
