/*
 * Asks yes or no and, on yes, runs the action selected by m_kind. Open resets the cursor and child
 * but not the kind, so SetKind has to be called for the action wanted before a yes can arrive. No
 * and the back buttons take the same way out, through Leave.
 */
#include "game/game_input_pause_menu_confirm.h"

#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {
constexpr SlideTiming kFade{20, 2, 1};  // the question fades, the pointer waits off screen
enum Choice { kYes, kNo };
}  // namespace

CGameInputPauseMenuConfirm& CGameInputPauseMenuConfirm::GetInstance() {
    static CGameInputPauseMenuConfirm screen;
    return screen;
}

CGameInputPauseMenuConfirm::CGameInputPauseMenuConfirm() { Initialize(); }

void CGameInputPauseMenuConfirm::Initialize() {
    SetUpWidget(m_question, 64, 224, 512, 48, {ScreenArt::kPauseSheet.slot, PauseSheet::kConfirm});
    SetUpCursor(m_cursorWidget);
    m_widgets = {&m_question, &m_cursorWidget};
}

void CGameInputPauseMenuConfirm::Open() {
    m_state = ScreenState::Opening;
    // Starting on No means that a second decide press right after opening only leaves.
    m_cursor = kNo;
    m_child = nullptr;
    m_question.FadeInOut(kFade.frames, true);
    SlideWidget(m_cursorWidget, kParkedCursor, true, kFade);
}

void CGameInputPauseMenuConfirm::Finish() {
    m_state = ScreenState::Finishing;
    m_question.FadeInOut(kFade.frames, false);
    SlideWidget(m_cursorWidget, kParkedCursor, false, kFade);
}

// Yes puts the pointer at x 280, No at 128 + 280 = 408.
void CGameInputPauseMenuConfirm::PlaceCursor() { PlaceWidget(m_cursorWidget, 128 * m_cursor + 280, 216); }

// The pointer slides for the same 20 frames as the question fades, so the question alone is
// watched.
bool CGameInputPauseMenuConfirm::IsAnimationDone() { return !m_question.IsFading(); }

void CGameInputPauseMenuConfirm::OnActive() {
    if (TakeDecide()) {
        PlayMenuSound(SoundEffectId::Decide);
        if (m_cursor != kYes) {
            Leave();
            return;
        }
        // These replace the chain: this screen is dropped as it stands.
        CGameMain& game = GetGameMain();
        // Any kind other than 0 and 1 goes to the title.
        if (m_kind == 0)
            game.RetryStage();
        else if (m_kind == 1)
            game.RestartArea();
        else
            game.GoToTitle();
    } else if (SawBack()) {
        Leave();
    } else if (const int32_t step = LeftRightStep()) {
        MoveChoice(m_cursor, step, 2);
    }
}
