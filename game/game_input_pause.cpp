/*
 * Shows the pause banner and waits for one of two inputs. Nothing slides here, so opening ends by
 * going straight to Active and closing goes straight to Closed. From Active, decide pushes the
 * pause menu on top, and the pause key leaves the screen and switches the game state back to play.
 */
#include "game/game_input_pause.h"

#include "engine/my_input.h"
#include "game/game_state_controller.h"
#include "game/screen_widgets.h"

namespace {
constexpr int32_t kPlayState = 6;
}

CGameInputPause& CGameInputPause::GetInstance() {
    static CGameInputPause screen;
    return screen;
}

CGameInputPause::CGameInputPause() { Initialize(); }

void CGameInputPause::Initialize() {
    const int32_t sheet = ScreenArt::kPauseSheet.slot;
    SetUpWidget(m_banner, 64, 0, 512, 48, {sheet, PauseSheet::kPause});
    SetUpWidget(m_prompt, 64, 48, 512, 16, {sheet, PauseSheet::kPrompt});
    // 60 frames shown, 30 frames of nothing.
    SetNormalAnimation(m_prompt, {{{sheet, PauseSheet::kPrompt}, 60}, {{ScreenArt::kBlankSlot, {0, 0, 0, 0}}, 30}});
    m_widgets = {&m_banner, &m_prompt};
}

void CGameInputPause::Open() {
    m_state = ScreenState::Opening;
    m_child = nullptr;
    m_prompt.SetVisible(true);
}

// Only the prompt is hidden; the banner stays visible under the screen pushed on top.
void CGameInputPause::Close() {
    m_state = ScreenState::Closed;
    m_prompt.SetVisible(false);
}

void CGameInputPause::OnOpened() {
    // Every screen it is pushed on closes at once: no slide either way.
    if (m_state == ScreenState::Reopening) m_prompt.SetVisible(true);
    m_state = ScreenState::Active;
}

void CGameInputPause::OnActive() {
    // Decide is tested first, so it wins when both inputs arrive in the same frame.
    if (TakeDecide()) {
        PlayMenuSound(SoundEffectId::Decide);
        Push(ScreenId::PauseMenu);
    } else if (GetMyInput().IsPushed(InputRow::Pause)) {
        // Back to play, without a sound.
        Leave();
        CGameStateController::GetInstance().ChangeState(kPlayState);
    }
}
