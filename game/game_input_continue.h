#pragma once
// The continue screen, shown in place of play when the heroine's defeat has
// run its course: Continue? with the continues left, Yes and No.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"

class CGameInputContinue : public CGameInput {
public:
    static CGameInputContinue& GetInstance();
    CGameInputContinue();

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Reopen() override;
    void PlaceCursor() override;

    int32_t GetCursor() const { return m_cursor; }
    CWidget& GetCounter() { return m_counter; }

private:
    void OnActive() override;
    // The counter shows the continues left; hidden when they are unlimited.
    void ShowCounter();

    CWidget m_question;
    CWidget m_counter;
    CWidget m_choices;
    CWidget m_cursorWidget;
    int32_t m_cursor = 0;
};
