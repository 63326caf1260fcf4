/*
 * Asks whether to continue, shows the continues left as one digit and acts on the answer. Opening
 * puts the widgets in place and reads the count; once the shared state machine makes the screen
 * active, left and right move the choice and a decide retries the stage or goes to the title. The
 * count is read again when the screen reopens.
 */
#include "game/game_input_continue.h"

#include <algorithm>

#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {
// The values matter: the pointer's position is computed from them, and the choice wraps over 0 and
// 1.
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
    // Drawing order: the pointer comes last, over the choices.
    m_widgets = {&m_question, &m_counter, &m_choices, &m_cursorWidget};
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
    // Needed because an unlimited count or Close may have hidden the counter before.
    m_counter.SetVisible(true);
}

void CGameInputContinue::Open() {
    m_child = nullptr;
    m_cursor = kYes;
    m_state = ScreenState::Opening;
    for (CWidget* w : m_widgets) w->SetVisible(true);
    PlaceWidget(m_question, kQuestionX, 0);
    PlaceWidget(m_counter, kCounterX, kCounterY);
    PlaceWidget(m_choices, kChoicesX, 0);
    PlaceWidget(m_cursorWidget, kParkedCursor.restX, kParkedCursor.restY);
    // Must follow the loop that shows every widget, so that an unlimited count can hide the
    // counter again.
    ShowCounter();
}

void CGameInputContinue::Close() {
    m_state = ScreenState::Closed;
    for (CWidget* w : m_widgets) w->SetVisible(false);
}

void CGameInputContinue::Reopen() {
    m_state = ScreenState::Reopening;
    // The counter is left out because ShowCounter decides whether it is seen.
    for (CWidget* w : {&m_question, &m_choices, &m_cursorWidget}) w->SetVisible(true);
    ShowCounter();
}

// Yes puts the pointer at x 312, No at 440.
void CGameInputContinue::PlaceCursor() { PlaceWidget(m_cursorWidget, 128 * m_cursor + 312, -8); }

void CGameInputContinue::OnActive() {
    CGameMain& game = GetGameMain();
    // A decide wins over a direction pushed in the same frame. Yes with a count of 0 only sounds
    // the refusal; the screen stays active, so No can still be chosen.
    if (TakeDecide()) {
        // No decide sound: the answer starts play or the title at once.
        if (m_cursor == kNo)
            game.GoToTitle();
        else if (game.m_continues != 0)
            game.RetryStage();
        else
            PlayMenuSound(SoundEffectId::Refuse);
    } else if (const int32_t step = LeftRightStep()) {
        // With two entries either direction flips the choice.
        MoveChoice(m_cursor, step, 2);
    }
}
