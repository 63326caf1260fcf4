/*
 * Links the screens into a chain and steps each one through its states. Start puts a single screen
 * above the root, Push adds one on top of the deepest, and Leave finishes a screen and wakes the
 * one below. DoAction runs from the deepest screen back to the root, while Draw runs from the root
 * up, so upper screens paint over lower ones. Neighbours coordinate only by reading each other's
 * state, which is how one slide waits for another.
 */
#include "game/game_input.h"

#include "engine/my_input.h"
#include "engine/widget.h"
#include "game/game_input_continue.h"
#include "game/game_input_main.h"
#include "game/game_input_pause.h"
#include "game/game_input_pause_menu.h"
#include "game/game_input_pause_menu_confirm.h"
#include "game/game_input_stage_clear.h"
#include "game/game_input_title_character_select.h"
#include "game/game_input_title_option.h"
#include "game/game_input_title_stage_select.h"
#include "game/game_input_title_top.h"
#include "game/screen_widgets.h"

// The screen object of each id. The lookup grows as the screens are built; an
// id without a screen gives none, and Start and Push then change nothing.
CGameInput* CGameInput::ScreenObject(int32_t id) {
    switch (id) {
        case 0:
        case 1:
        case ScreenId::TitleTop:
            return &CGameInputTitleTop::GetInstance();
        case ScreenId::TitleOption:
        case ScreenId::PauseOption:
            return &CGameInputTitleOption::GetInstance();
        case ScreenId::TitleStageSelect:
            return &CGameInputTitleStageSelect::GetInstance();
        case ScreenId::TitleCharacterSelect:
            return &CGameInputTitleCharacterSelect::GetInstance();
        case ScreenId::Main:
            return &CGameInputMain::GetInstance();
        case ScreenId::Pause:
            return &CGameInputPause::GetInstance();
        case ScreenId::PauseMenu:
            return &CGameInputPauseMenu::GetInstance();
        case ScreenId::ConfirmRetry:
        case ScreenId::ConfirmRestart:
        case ScreenId::ConfirmTitle:
            return &CGameInputPauseMenuConfirm::GetInstance();
        case ScreenId::Continue:
            return &CGameInputContinue::GetInstance();
        case ScreenId::StageClear:
            return &CGameInputStageClear::GetInstance();
        default:
            return nullptr;
    }
}

// The screen of an id, with what the id says about its mode.
CGameInput* CGameInput::GetScreen(int32_t id) {
    CGameInput* screen = ScreenObject(id);
    // Both option ids give the same object, so the mode is set on every lookup; otherwise the one
    // from the last opening would stay.
    if (id == ScreenId::TitleOption) CGameInputTitleOption::GetInstance().SetMode(CGameInputTitleOption::kTitleMode);
    if (id == ScreenId::PauseOption) CGameInputTitleOption::GetInstance().SetMode(CGameInputTitleOption::kPauseMode);
    if (id >= ScreenId::ConfirmRetry && id <= ScreenId::ConfirmTitle) {
        // Relies on the three ids being consecutive: 10, 11 and 12 become kinds 0, 1 and 2.
        CGameInputPauseMenuConfirm::GetInstance().SetKind(id - ScreenId::ConfirmRetry);
    }
    return screen;
}

void CGameInput::Start(int32_t id) {
    CGameInput* screen = GetScreen(id);
    if (screen == nullptr) return;
    m_child = screen;
    // With no parent, the Opening state has nothing to wait for and Leave has nothing to reopen.
    screen->SetParent(nullptr);
    screen->m_child = nullptr;
    screen->Open();
}

// The id's object must not already be in the chain: it has one parent and one child pointer, and a
// screen linked above itself would make GetTopmost loop forever.
void CGameInput::Push(int32_t id) {
    CGameInput* screen = GetScreen(id);
    if (screen == nullptr) return;
    CGameInput* deepest = GetTopmost();
    deepest->m_child = screen;
    // The parent is set before Open so that the new screen can wait on it. A screen that starts in
    // Opening then holds still until the one below, told to close last, reports Closed.
    screen->SetParent(deepest);
    screen->Open();
    deepest->Close();
}

void CGameInput::UpdateWidgets() {
    for (CWidget* widget : m_widgets) widget->Update();
}

void CGameInput::DrawSelf() {
    for (CWidget* widget : m_widgets) widget->Draw();
}

void CGameInput::Draw() {
    DrawSelf();
    if (m_child != nullptr) m_child->Draw();
}

// The child goes first so that a child which leaves is seen in the same pass: Leave sets this
// screen to Reopening, and StepState acts on that at once. A screen pushed from this screen's own
// step first acts in the next pass.
void CGameInput::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    StepState();
}

void CGameInput::Open() {
    m_state = ScreenState::Active;
    m_child = nullptr;
}

CGameInput* CGameInput::GetTopmost() {
    CGameInput* screen = this;
    while (screen->m_child != nullptr) screen = screen->m_child;
    return screen;
}

void CGameInput::StepState() {
    switch (m_state) {
        case ScreenState::Opening:
            // Slides in only once the screen below has closed.
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) return;
            // Not reached while waiting, so the slide-in loses no frames to the screen below.
            UpdateWidgets();
            if (IsAnimationDone()) OnOpened();
            break;
        case ScreenState::Active:
            UpdateWidgets();
            OnActive();
            // OnActive may have pushed, finished or left, so the state is read again; a screen
            // that is no longer active must not pull its pointer back into view.
            if (m_state == ScreenState::Active) PlaceCursor();
            break;
        case ScreenState::Finishing:
            UpdateWidgets();
            if (IsAnimationDone()) m_state = ScreenState::Finished;
            break;
        case ScreenState::Closing:
            UpdateWidgets();
            if (IsAnimationDone()) m_state = ScreenState::Closed;
            break;
        case ScreenState::Reopening:
            // Slides in again only once the screen above has finished.
            if (m_child != nullptr && m_child->GetState() != ScreenState::Finished) return;
            // Until this point the child stays linked, so its slide-out is still stepped and
            // drawn.
            m_child = nullptr;
            UpdateWidgets();
            if (IsAnimationDone()) OnOpened();
            break;
        case ScreenState::Finished:
        case ScreenState::Closed:
            break;
        default:
            // The widgets are not advanced here; a screen that wants them moving in its own states
            // must call UpdateWidgets from the hook.
            OnOtherState();
            break;
    }
}

bool CGameInput::TakeDecide() {
    CMyInput& input = GetMyInput();
    if (!input.IsButton1Triggered()) return false;
    input.Consume(InputRow::Button1);
    return true;
}

bool CGameInput::SawBack() {
    const CMyInput& input = GetMyInput();
    return input.IsButton2Triggered() || input.IsButton3Triggered();
}

int32_t CGameInput::UpDownStep() {
    const CMyInput& input = GetMyInput();
    if (input.IsUpPushed()) return -1;
    return input.IsDownPushed() ? 1 : 0;
}

int32_t CGameInput::LeftRightStep() {
    const CMyInput& input = GetMyInput();
    if (input.IsLeftPushed()) return -1;
    return input.IsRightPushed() ? 1 : 0;
}

int32_t CGameInput::Wrapped(int32_t choice, int32_t step, int32_t count) {
    // The remainder of a negative number is negative in C++, hence the second round: choice 0,
    // step -1, count 3 gives -1, then 2. The count must not be 0.
    return ((choice + step) % count + count) % count;
}

void CGameInput::MoveChoice(int32_t& choice, int32_t step, int32_t count) {
    PlayMenuSound(SoundEffectId::Cursor);
    choice = Wrapped(choice, step, count);
}

void CGameInput::Leave() {
    // A screen put up by Start has no parent, so leaving it only finishes it.
    Finish();
    if (m_parent != nullptr) m_parent->Reopen();
}
