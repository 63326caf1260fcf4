#include "game/game_input_pause_menu_confirm.h"

#include "engine/my_input.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {
constexpr int32_t kFadeFrames = 20;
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
}

void CGameInputPauseMenuConfirm::Open() {
    m_state = ScreenState::Opening;
    m_cursor = kNo;
    m_child = nullptr;
    m_question.FadeInOut(kFadeFrames, true);
    m_cursorWidget.MoveTo(640, 640, 480, 480, kFadeFrames, 2);
}

void CGameInputPauseMenuConfirm::Finish() {
    m_state = ScreenState::Finishing;
    m_question.FadeInOut(kFadeFrames, false);
    m_cursorWidget.MoveTo(640, 640, 480, 480, kFadeFrames, 1);
}

void CGameInputPauseMenuConfirm::UpdateWidgets() {
    m_question.Update();
    m_cursorWidget.Update();
}

void CGameInputPauseMenuConfirm::PlaceCursor() {
    m_cursorWidget.MoveTo(128 * m_cursor + 280, 128 * m_cursor + 280, 216, 216, 0, 0);
}

void CGameInputPauseMenuConfirm::Back() {
    Finish();
    if (m_parent != nullptr) m_parent->Reopen();
}

void CGameInputPauseMenuConfirm::OnActive() {
    const CMyInput& input = GetMyInput();
    if (TakeDecide()) {
        PlayMenuSound(SoundEffectId::Decide);
        if (m_cursor != kYes) {
            Back();
            return;
        }
        // These replace the chain: this screen is dropped as it stands.
        CGameMain& game = GetGameMain();
        if (m_kind == 0)
            game.RetryStage();
        else if (m_kind == 1)
            game.RestartArea();
        else
            game.GoToTitle();
    } else if (SawBack()) {
        Back();
    } else if (input.IsLeftPushed()) {
        PlayMenuSound(SoundEffectId::Cursor);
        m_cursor = m_cursor == kYes ? kNo : kYes;
    } else if (input.IsRightPushed()) {
        PlayMenuSound(SoundEffectId::Cursor);
        m_cursor = m_cursor == kNo ? kYes : kNo;
    }
}

void CGameInputPauseMenuConfirm::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    switch (m_state) {
        case ScreenState::Opening:
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) break;
            UpdateWidgets();
            if (!m_question.IsFading()) m_state = ScreenState::Active;
            break;
        case ScreenState::Active:
            UpdateWidgets();
            OnActive();
            // The pointer rests off screen whenever the screen is not active.
            if (m_state == ScreenState::Active) PlaceCursor();
            break;
        case ScreenState::Finishing:
            UpdateWidgets();
            if (!m_question.IsFading()) m_state = ScreenState::Finished;
            break;
        default:
            break;
    }
}

void CGameInputPauseMenuConfirm::DrawSelf() {
    m_question.Draw();
    m_cursorWidget.Draw();
}
