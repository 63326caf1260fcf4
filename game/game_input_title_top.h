#pragma once
// The title menu: Start, Stage Select, Option and Exit over the scrolling
// title background. Its widgets slide in when it opens or reopens and slide
// out when a screen is put on top of it.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"

class CGameInputTitleTop : public CGameInput {
public:
    static CGameInputTitleTop& GetInstance();
    CGameInputTitleTop();

    void Initialize() override;
    void DoAction() override;
    void Open() override;
    void Finish() override;
    void Close() override;
    void Reopen() override;
    void PlaceCursor() override;

    int32_t GetCursor() const { return m_cursor; }

private:
    bool IsAnimationDone() override;
    void OnActive() override;
    void Slide(bool in);
    void OnDecide();

    CWidget m_logo;
    CWidget m_entries[4];
    CWidget m_strip;
    CWidget m_cursorWidget;
    int32_t m_cursor = 0;
};
