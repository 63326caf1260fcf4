#pragma once
// The root of the screen stack: its child is the root screen. The game
// states call it once per frame for the action and once for the drawing.
#include "game/game_input.h"

class CGameInputController : public CGameInput {
public:
    static CGameInputController& GetInstance();

    // Forward to the root screen; nothing when there is none.
    void Draw() override;
    void DoAction() override;
};
