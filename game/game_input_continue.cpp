#include "game/game_input_continue.h"

#include <algorithm>

#include "engine/my_input.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {
enum Choice { kYes, kNo };
constexpr int32_t kQuestionX = 64, kCounterX = 256, kCounterY = 8, kChoicesX = 352;
}  // namespace

CGameInputContinue& CGameInputContinue::GetInstance() {
    static CGameInputContinue screen;
    return screen;
}

CGameInputContinue::CGameInputContinue() { Initialize(); }

void CGameInputContinue::Initialize() {
    const int32_t pause = ScreenArt::kPauseSheet.slot;
    SetUpWidget(m_question, kQuestionX, 0, 192, 48, {pause, PauseSheet::kContinueQuestion});
    SetUpWidget(m_counter, kCounterX, kCounterY, 40, 32, {ScreenArt::kOptionSheet.slot, OptionSheet::Glyph(0, false)});
    SetUpWidget(m_choices, kChoicesX, 0, 256, 48, {pause, PauseSheet::kContinueChoices});
    SetUpCursor(m_cursorWidget);
}

void CGameInputContinue::ShowCounter() {
    const int32_t continues = GetGameMain().m_continues;
    if (continues == kUnlimitedContinues) {
        m_counter.SetVisible(false);
        return;
    }
    // One glyph: the count stays within the digits of the strip.
    const int32_t digit = std::clamp(continues, 0, 9);
    SetNormalAnimation(m_counter, {{{ScreenArt::kOptionSheet.slot, OptionSheet::Glyph(digit, false)}, 999}});
    m_counter.SetVisible(true);
}

void CGameInputContinue::Open() {
    m_child = nullptr;
    m_cursor = kYes;
    m_state = ScreenState::Opening;
    for (CWidget* w : {&m_question, &m_counter, &m_choices, &m_cursorWidget}) w->SetVisible(true);
    m_question.MoveTo(kQuestionX, kQuestionX, 0, 0, 0, 0);
    m_counter.MoveTo(kCounterX, kCounterX, kCounterY, kCounterY, 0, 0);
    m_choices.MoveTo(kChoicesX, kChoicesX, 0, 0, 0, 0);
    m_cursorWidget.MoveTo(640, 640, 480, 480, 0, 0);
    ShowCounter();
}

void CGameInputContinue::Close() {
    m_state = ScreenState::Closed;
    for (CWidget* w : {&m_question, &m_counter, &m_choices, &m_cursorWidget}) w->SetVisible(false);
}

void CGameInputContinue::Reopen() {
    m_state = ScreenState::Reopening;
    for (CWidget* w : {&m_question, &m_choices, &m_cursorWidget}) w->SetVisible(true);
    ShowCounter();
}

void CGameInputContinue::UpdateWidgets() {
    m_question.Update();
    m_counter.Update();
    m_choices.Update();
    m_cursorWidget.Update();
}

void CGameInputContinue::PlaceCursor() { m_cursorWidget.MoveTo(128 * m_cursor + 312, 128 * m_cursor + 312, -8, -8, 0, 0); }

void CGameInputContinue::OnActive() {
    const CMyInput& input = GetMyInput();
    CGameMain& game = GetGameMain();
    if (TakeDecide()) {
        // No decide sound: the answer starts play or the title at once.
        if (m_cursor == kNo)
            game.GoToTitle();
        else if (game.m_continues != 0)
            game.RetryStage();
        else
            PlayMenuSound(SoundEffectId::Refuse);
    } else if (input.IsLeftPushed()) {
        PlayMenuSound(SoundEffectId::Cursor);
        m_cursor = m_cursor == kYes ? kNo : kYes;
    } else if (input.IsRightPushed()) {
        PlayMenuSound(SoundEffectId::Cursor);
        m_cursor = m_cursor == kNo ? kYes : kNo;
    }
}

void CGameInputContinue::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    switch (m_state) {
        case ScreenState::Opening:
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) break;
            UpdateWidgets();
            m_state = ScreenState::Active;
            break;
        case ScreenState::Active:
            UpdateWidgets();
            OnActive();
            if (m_state == ScreenState::Active) PlaceCursor();
            break;
        case ScreenState::Reopening:
            if (m_child != nullptr && m_child->GetState() != ScreenState::Finished) break;
            m_child = nullptr;
            UpdateWidgets();
            m_state = ScreenState::Active;
            break;
        default:
            break;
    }
}

void CGameInputContinue::DrawSelf() {
    m_question.Draw();
    m_counter.Draw();
    m_choices.Draw();
    m_cursorWidget.Draw();
}
