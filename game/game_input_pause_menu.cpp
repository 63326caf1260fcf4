/*
 * Drives the five-entry pause menu through its slides and choices. Open and Finish fade the shade
 * together with the entries, while Close and Reopen move the entries alone, so the playfield stays
 * dark under a confirmation or the key configuration. Once active, a decide press is dispatched on
 * the cursor row, which either pushes another screen, refuses, or leaves the menu.
 */
#include "game/game_input_pause_menu.h"

#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {

constexpr SlideTiming kSlide{20, 2, 1};  // decelerating in, accelerating out
constexpr int32_t kRestX = 64;
constexpr int32_t kShadeAlpha = 120;
constexpr int32_t kEntries = 5;

// The values are the cursor rows and follow the order of the entries on screen, so the two must
// change together.
enum Entry { kRetry, kRestart, kTitle, kKeyConfig, kCloseMenu };

}  // namespace

CGameInputPauseMenu& CGameInputPauseMenu::GetInstance() {
    static CGameInputPauseMenu screen;
    return screen;
}

CGameInputPauseMenu::CGameInputPauseMenu() { Initialize(); }

void CGameInputPauseMenu::Initialize() {
    const int32_t sheet = ScreenArt::kPauseSheet.slot;
    SetUpWidget(m_shade, 0, 0, 640, 480, {ScreenArt::kShadeSlot, {0, 0, 640, 480}});
    m_shade.SetAlpha(0);
    CWidget* entries[kEntries] = {&m_entry0, &m_entry1, &m_entry2, &m_entry3, &m_entry4};
    // Entries stand 64 apart: k = 3 gives y 320. SlideEntries repeats these heights in its table,
    // so both places have to agree.
    for (int k = 0; k < kEntries; ++k)
        SetUpWidget(*entries[k], kRestX, 128 + 64 * k, 512, 48, {sheet, PauseSheet::MenuEntry(k)});
    SetUpWidget(m_caption0, kRestX, 160, 512, 16, {sheet, PauseSheet::kCaptionRetry});
    SetUpWidget(m_caption1, kRestX, 224, 512, 16, {sheet, PauseSheet::kCaptionRestart});
    SetUpCursor(m_cursorWidget);
    m_widgets = {&m_shade,  &m_entry0, &m_caption0, &m_entry1,      &m_caption1,
                 &m_entry2, &m_entry3, &m_entry4,   &m_cursorWidget};
}

void CGameInputPauseMenu::SlideEntries(bool in) {
    // Entries 0, 2, 4 and the first caption come from the left (-576), the
    // others from the right (704).
    struct Item {
        // One sliding widget, its resting height and the x it waits at off screen. Each is 512
        // wide, so at -576 it ends at x -64, and 704 lies beyond the right edge at 640.
        CWidget* widget;
        int32_t y, awayX;
    };
    const Item items[] = {
        {&m_entry0, 128, -576}, {&m_caption0, 160, -576}, {&m_entry1, 192, 704}, {&m_caption1, 224, 704},
        {&m_entry2, 256, -576}, {&m_entry3, 320, 704},    {&m_entry4, 384, -576},
    };
    for (const Item& item : items) SlideWidget(*item.widget, {kRestX, item.y, item.awayX, item.y}, in, kSlide);
    SlideWidget(m_cursorWidget, kParkedCursor, in, kSlide);
}

void CGameInputPauseMenu::Open() {
    m_state = ScreenState::Opening;
    m_child = nullptr;
    m_cursor = kCloseMenu;
    m_shade.FadeAlpha(0, kShadeAlpha, kSlide.frames);
    SlideEntries(true);
    // The captions tell what the first two entries cost; continues are
    // unlimited on easy.
    bool costs = GetGameMain().m_difficulty != 0;
    // Set on each opening, since the difficulty may differ from the last time the menu was shown.
    m_caption0.SetVisible(costs);
    m_caption1.SetVisible(costs);
}

void CGameInputPauseMenu::Finish() {
    m_state = ScreenState::Finishing;
    m_shade.FadeAlpha(kShadeAlpha, 0, kSlide.frames);
    SlideEntries(false);
}

// The shade keeps its alpha of 120 here; Finish fades down from that value.
void CGameInputPauseMenu::Close() {
    m_state = ScreenState::Closing;
    SlideEntries(false);
}

void CGameInputPauseMenu::Reopen() {
    m_state = ScreenState::Reopening;
    SlideEntries(true);
}

// The pointer sits 8 above its entry: row 4 gives y 376, with the entry at 384.
void CGameInputPauseMenu::PlaceCursor() { PlaceWidget(m_cursorWidget, 32, 64 * m_cursor + 120); }

// One entry can speak for all, because all the slides share the timing of kSlide.
bool CGameInputPauseMenu::IsAnimationDone() { return !m_entry0.IsMoving(); }

void CGameInputPauseMenu::OnDecide() {
    switch (m_cursor) {
        case kRetry:
            // With no continue left the retry is refused and the menu stays as it is.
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
            Leave();
            break;
    }
}

void CGameInputPauseMenu::OnActive() {
    // At most one input is handled per frame, with decide before back and back before a cursor
    // step.
    if (TakeDecide()) {
        OnDecide();
    } else if (SawBack()) {
        Leave();
    } else if (const int32_t step = UpDownStep()) {
        MoveChoice(m_cursor, step, kEntries);
    }
}
