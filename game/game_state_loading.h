#pragma once
// The loading object: loads every texture of the loader list at start-up on
// the main thread and draws black frames while it does.
#include <cstdint>

#include "game/game_state.h"

class CGameStateLoading : public CGameState {
public:
    // Loads the textures its own drawing would use (the threaded path's
    // percentage sheets and the small font).
    CGameStateLoading();

    // One black frame.
    void Draw() override;
    // The settings files, the 593 textures in slot order with a black frame
    // at each new whole percent, then the MIDI music.
    virtual void LoadAll();

    int32_t m_loaded = 0;
    int32_t m_total = 0;
    int32_t m_phase = 0;
};

CGameStateLoading& GetGameStateLoading();
