#pragma once
// The pause menu: the screen darkens and five entries slide in: restart from
// the continue point, restart from the stage start, return to the title,
// the key configuration and close.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"

class CGameInputPauseMenu : public CGameInput {
public:
    static CGameInputPauseMenu& GetInstance();
    CGameInputPauseMenu();

    void Initialize() override;
    void Open() override;
    void Finish() override;
    void Close() override;
    void Reopen() override;
    void PlaceCursor() override;

    int32_t GetCursor() const { return m_cursor; }

private:
    bool IsAnimationDone() override;
    void OnActive() override;
    void OnDecide();
    void SlideEntries(bool in);

    CWidget m_shade;
    CWidget m_entry0;
    CWidget m_caption0;
    CWidget m_entry1;
    CWidget m_caption1;
    CWidget m_entry2;
    CWidget m_entry3;
    CWidget m_entry4;
    CWidget m_cursorWidget;
    int32_t m_cursor = 4;
};
