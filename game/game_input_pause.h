#pragma once
// The pause banner: the word Pause over the frozen playfield and a blinking
// Push Jump to Menu. Jump opens the pause menu, the pause key returns to play.
#include "engine/widget.h"
#include "game/game_input.h"

class CGameInputPause : public CGameInput {
public:
    static CGameInputPause& GetInstance();
    CGameInputPause();

    void Initialize() override;
    void Open() override;
    void Close() override;

private:
    void OnActive() override;
    void OnOpened() override;

    CWidget m_banner;
    CWidget m_prompt;
};
