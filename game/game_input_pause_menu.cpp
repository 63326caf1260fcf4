#include "game/game_input_pause_menu.h"

#include "engine/my_input.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {

constexpr int32_t kSlideFrames = 20;
constexpr int32_t kEaseOut = 2, kEaseIn = 1;
constexpr int32_t kRestX = 64;
constexpr int32_t kShadeAlpha = 120;

enum Entry { kRetry, kRestart, kTitle, kKeyConfig, kCloseMenu };

// The sliding widgets: their y and the side they come from.
struct SlideLayout {
    int32_t y;
    int32_t outX;  // -576 from the left, 704 from the right
};

}  // namespace

CGameInputPauseMenu& CGameInputPauseMenu::GetInstance() {
    static CGameInputPauseMenu screen;
    return screen;
}

CGameInputPauseMenu::CGameInputPauseMenu() { Initialize(); }

CWidget* CGameInputPauseMenu::Widgets(int32_t i) {
    CWidget* all[] = {&m_shade,  &m_entry0, &m_caption0, &m_entry1,      &m_caption1,
                      &m_entry2, &m_entry3, &m_entry4,   &m_cursorWidget};
    return all[i];
}

void CGameInputPauseMenu::Initialize() {
    const int32_t sheet = ScreenArt::kPauseSheet.slot;
    SetUpWidget(m_shade, 0, 0, 640, 480, {ScreenArt::kShadeSlot, {0, 0, 640, 480}});
    m_shade.SetAlpha(0);
    CWidget* entries[5] = {&m_entry0, &m_entry1, &m_entry2, &m_entry3, &m_entry4};
    for (int k = 0; k < 5; ++k)
        SetUpWidget(*entries[k], kRestX, 128 + 64 * k, 512, 48, {sheet, PauseSheet::MenuEntry(k)});
    SetUpWidget(m_caption0, kRestX, 160, 512, 16, {sheet, PauseSheet::kCaptionRetry});
    SetUpWidget(m_caption1, kRestX, 224, 512, 16, {sheet, PauseSheet::kCaptionRestart});
    SetUpCursor(m_cursorWidget);
}

void CGameInputPauseMenu::SlideEntries(bool in) {
    // Entries 0, 2, 4 and the first caption come from the left, the others
    // from the right.
    struct Item {
        CWidget* widget;
        SlideLayout layout;
    };
    const Item items[] = {
        {&m_entry0, {128, -576}}, {&m_caption0, {160, -576}}, {&m_entry1, {192, 704}}, {&m_caption1, {224, 704}},
        {&m_entry2, {256, -576}}, {&m_entry3, {320, 704}},    {&m_entry4, {384, -576}},
    };
    for (const Item& item : items) {
        if (in)
            item.widget->MoveTo(item.layout.outX, kRestX, item.layout.y, item.layout.y, kSlideFrames, kEaseOut);
        else
            item.widget->MoveTo(kRestX, item.layout.outX, item.layout.y, item.layout.y, kSlideFrames, kEaseIn);
    }
    m_cursorWidget.MoveTo(640, 640, 480, 480, kSlideFrames, in ? kEaseOut : kEaseIn);
}

void CGameInputPauseMenu::Open() {
    m_state = ScreenState::Opening;
    m_child = nullptr;
    m_cursor = kCloseMenu;
    m_shade.FadeAlpha(0, kShadeAlpha, kSlideFrames);
    SlideEntries(true);
    // The captions tell what the first two entries cost; continues are
    // unlimited on easy.
    bool costs = GetGameMain().m_difficulty != 0;
    m_caption0.SetVisible(costs);
    m_caption1.SetVisible(costs);
}

void CGameInputPauseMenu::Finish() {
    m_state = ScreenState::Finishing;
    m_shade.FadeAlpha(kShadeAlpha, 0, kSlideFrames);
    SlideEntries(false);
}

void CGameInputPauseMenu::Close() {
    m_state = ScreenState::Closing;
    SlideEntries(false);
}

void CGameInputPauseMenu::Reopen() {
    m_state = ScreenState::Reopening;
    SlideEntries(true);
}

void CGameInputPauseMenu::UpdateWidgets() {
    for (int i = 0; i < 9; ++i) Widgets(i)->Update();
}

void CGameInputPauseMenu::PlaceCursor() { m_cursorWidget.MoveTo(32, 32, 64 * m_cursor + 120, 64 * m_cursor + 120, 0, 0); }

void CGameInputPauseMenu::OnDecide() {
    switch (m_cursor) {
        case kRetry:
            if (GetGameMain().m_continues != 0) {
                PlayMenuSound(SoundEffectId::Decide);
                Push(ScreenId::ConfirmRetry);
            } else {
                PlayMenuSound(SoundEffectId::Refuse);
            }
            break;
        case kRestart:
            PlayMenuSound(SoundEffectId::Decide);
            Push(ScreenId::ConfirmRestart);
            break;
        case kTitle:
            PlayMenuSound(SoundEffectId::Decide);
            Push(ScreenId::ConfirmTitle);
            break;
        case kKeyConfig:
            PlayMenuSound(SoundEffectId::Decide);
            Push(ScreenId::PauseOption);
            break;
        default:
            PlayMenuSound(SoundEffectId::Decide);
            Finish();
            if (m_parent != nullptr) m_parent->Reopen();
            break;
    }
}

void CGameInputPauseMenu::OnActive() {
    const CMyInput& input = GetMyInput();
    if (TakeDecide()) {
        OnDecide();
    } else if (SawBack()) {
        Finish();
        if (m_parent != nullptr) m_parent->Reopen();
    } else if (input.IsUpPushed()) {
        PlayMenuSound(SoundEffectId::Cursor);
        m_cursor = m_cursor == 0 ? 4 : m_cursor - 1;
    } else if (input.IsDownPushed()) {
        PlayMenuSound(SoundEffectId::Cursor);
        m_cursor = m_cursor == 4 ? 0 : m_cursor + 1;
    }
}

void CGameInputPauseMenu::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    switch (m_state) {
        case ScreenState::Opening:
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) break;
            UpdateWidgets();
            if (!m_entry0.IsMoving()) m_state = ScreenState::Active;
            break;
        case ScreenState::Active:
            UpdateWidgets();
            OnActive();
            // The pointer rests off screen whenever the menu is not active.
            if (m_state == ScreenState::Active) PlaceCursor();
            break;
        case ScreenState::Finishing:
            UpdateWidgets();
            if (!m_entry0.IsMoving()) m_state = ScreenState::Finished;
            break;
        case ScreenState::Closing:
            UpdateWidgets();
            if (!m_entry0.IsMoving()) m_state = ScreenState::Closed;
            break;
        case ScreenState::Reopening:
            if (m_child != nullptr && m_child->GetState() != ScreenState::Finished) break;
            m_child = nullptr;
            UpdateWidgets();
            if (!m_entry0.IsMoving()) m_state = ScreenState::Active;
            break;
        default:
            break;
    }
}

void CGameInputPauseMenu::DrawSelf() {
    for (int i = 0; i < 9; ++i) Widgets(i)->Draw();
}
