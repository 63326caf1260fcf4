#pragma once
// The play states: play runs the whole per-frame order of the game; pause
// runs only the screens and the function keys, so everything else stands.
#include "game/game_state.h"

class CGameStateMain : public CGameState {};

class CGameStateMainNormal : public CGameStateMain {
public:
    void DoAction() override;
    void Draw() override;
};

class CGameStateMainPause : public CGameStateMain {
public:
    void DoAction() override;
    void Draw() override;
    void Enter() override;
};

CGameStateMain& GetGameStateMain();
CGameStateMainNormal& GetGameStateMainNormal();
CGameStateMainPause& GetGameStateMainPause();

// The play field: the actors by draw layer, then the screen effects.
void DrawGameScene();
