#pragma once
// The yes/no confirmation of the pause menu's retry, restart and return to
// the title. A yes runs the action, which replaces the whole screen chain.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"

class CGameInputPauseMenuConfirm : public CGameInput {
public:
    static CGameInputPauseMenuConfirm& GetInstance();
    CGameInputPauseMenuConfirm();

    void Initialize() override;
    void Open() override;
    void Finish() override;
    void PlaceCursor() override;
    // 0 retry from the continue point, 1 restart the area, other: the title.
    virtual void SetKind(int32_t kind) { m_kind = kind; }

    int32_t GetCursor() const { return m_cursor; }
    int32_t GetKind() const { return m_kind; }

private:
    bool IsAnimationDone() override;
    void OnActive() override;

    CWidget m_question;
    CWidget m_cursorWidget;
    int32_t m_cursor = 1;
    int32_t m_kind = 0;
};
