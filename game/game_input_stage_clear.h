#pragma once
// The stage-clear banner: Clear!! slides in and blinks until the jump
// button; then it slides out while the screen fades to black, and the
// stage's next operation starts the next area or returns to the title.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"

class CGameInputStageClear : public CGameInput {
public:
    static CGameInputStageClear& GetInstance();
    CGameInputStageClear();

    void Initialize() override;
    void DoAction() override;
    void Open() override;
    void Finish() override;
    void Reopen() override;
    void UpdateWidgets() override;

    CWidget& GetBanner() { return m_banner; }

protected:
    void DrawSelf() override;

private:
    // The state to go back to when a pause over the banner ends.
    int32_t m_resumeState = ScreenState::Opening;
    CWidget m_banner;
};
