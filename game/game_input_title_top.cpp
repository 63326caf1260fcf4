#include "game/game_input_title_top.h"

#include "engine/effect.h"
#include "engine/graphics.h"
#include "engine/my_input.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"
#include "platform/window.h"

namespace {

// Where each picture of the menu rests and where it slides from.
struct TitleLayout {
    ArtRect image;
    int32_t boxW, boxH;
    int32_t activeX, activeY;
    int32_t slideX, slideY;
};

constexpr TitleLayout kLogo{TitleSheet::kLogo, 640, 160, 0, 0, 0, -160};
constexpr TitleLayout kEntries[4] = {
    {TitleSheet::kEntries[0], 256, 160, 192, 192, -256, 192},
    {TitleSheet::kEntries[1], 256, 160, 192, 256, 640, 256},
    {TitleSheet::kEntries[2], 256, 160, 192, 320, -256, 320},
    {TitleSheet::kEntries[3], 256, 160, 192, 384, 640, 384},
};
constexpr TitleLayout kStrip{TitleSheet::kCredits, 640, 160, 0, 448, 0, 480};

constexpr int32_t kSlideFrames = 20;
constexpr int32_t kEaseOut = 2;  // decelerating
constexpr int32_t kEaseIn = 1;   // accelerating

enum Entry { kStart, kStageSelect, kOption, kExit };

void SetUp(CWidget& widget, const TitleLayout& layout) {
    SetUpWidget(widget, layout.slideX, layout.slideY, layout.boxW, layout.boxH,
                {ScreenArt::kTitleSheet.slot, layout.image});
}

void Slide(CWidget& widget, const TitleLayout& layout, bool in) {
    if (in)
        widget.MoveTo(layout.slideX, layout.activeX, layout.slideY, layout.activeY, kSlideFrames, kEaseOut);
    else
        widget.MoveTo(layout.activeX, layout.slideX, layout.activeY, layout.slideY, kSlideFrames, kEaseIn);
}

}  // namespace

CGameInputTitleTop& CGameInputTitleTop::GetInstance() {
    static CGameInputTitleTop screen;
    return screen;
}

CGameInputTitleTop::CGameInputTitleTop() { Initialize(); }

void CGameInputTitleTop::Initialize() {
    SetUp(m_logo, kLogo);
    for (int k = 0; k < 4; ++k) SetUp(m_entries[k], kEntries[k]);
    SetUp(m_strip, kStrip);
    SetUpCursor(m_cursorWidget);
}

void CGameInputTitleTop::SlideIn() {
    Slide(m_logo, kLogo, true);
    for (int k = 0; k < 4; ++k) Slide(m_entries[k], kEntries[k], true);
    Slide(m_strip, kStrip, true);
    // The pointer stays below the screen until the menu is active.
    m_cursorWidget.MoveTo(640, 480, 640, 480, kSlideFrames, kEaseOut);
}

void CGameInputTitleTop::SlideOut() {
    Slide(m_logo, kLogo, false);
    for (int k = 0; k < 4; ++k) Slide(m_entries[k], kEntries[k], false);
    Slide(m_strip, kStrip, false);
    m_cursorWidget.MoveTo(480, 640, 480, 640, kSlideFrames, kEaseIn);
}

void CGameInputTitleTop::Open() {
    m_state = ScreenState::Opening;
    m_child = nullptr;
    m_cursor = 0;
    SlideIn();
}

void CGameInputTitleTop::Reopen() {
    m_state = ScreenState::Reopening;
    SlideIn();
}

void CGameInputTitleTop::Close() {
    m_state = ScreenState::Closing;
    SlideOut();
}

void CGameInputTitleTop::Finish() {
    m_state = ScreenState::Finishing;
    CEffect& effect = CEffect::GetInstance();
    effect.m_fadeLevel = 0;
    effect.m_fadeTarget = 255;
    effect.m_fadeStep = 3;
}

void CGameInputTitleTop::UpdateWidgets() {
    m_logo.Update();
    for (CWidget& entry : m_entries) entry.Update();
    m_strip.Update();
    m_cursorWidget.Update();
}

void CGameInputTitleTop::PlaceCursor() { m_cursorWidget.MoveTo(160, 160, 192 + 64 * m_cursor, 192 + 64 * m_cursor, 0, 0); }

void CGameInputTitleTop::OnDecide() {
    CGameMain& game = GetGameMain();
    switch (m_cursor) {
        case kStart:
            PlayMenuSound(SoundEffectId::Decide);
            game.m_stageId = 1;
            Push(ScreenId::TitleCharacterSelect);
            break;
        case kStageSelect:
            // Only once the plain has been cleared on some difficulty.
            if (game.m_clearFlags[0] < 1) {
                PlayMenuSound(SoundEffectId::Refuse);
            } else {
                PlayMenuSound(SoundEffectId::Decide);
                Push(ScreenId::TitleStageSelect);
            }
            break;
        case kOption:
            PlayMenuSound(SoundEffectId::Decide);
            Push(ScreenId::TitleOption);
            break;
        default:
            PlayMenuSound(SoundEffectId::Decide);
            Finish();
            break;
    }
}

void CGameInputTitleTop::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    const CMyInput& input = GetMyInput();
    switch (m_state) {
        case ScreenState::Opening:
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) break;
            UpdateWidgets();
            if (!m_logo.IsMoving()) m_state = ScreenState::Active;
            break;
        case ScreenState::Active:
            UpdateWidgets();
            if (TakeDecide()) {
                OnDecide();
            } else if (SawBack()) {
                // No back action: only the pointer keeps still this frame.
            } else if (input.IsUpPushed()) {
                PlayMenuSound(SoundEffectId::Cursor);
                m_cursor = m_cursor == 0 ? 3 : m_cursor - 1;
            } else if (input.IsDownPushed()) {
                PlayMenuSound(SoundEffectId::Cursor);
                m_cursor = m_cursor == 3 ? 0 : m_cursor + 1;
            }
            // The pointer rests off screen whenever the menu is not active.
            if (m_state == ScreenState::Active) PlaceCursor();
            break;
        case ScreenState::Finishing: {
            // Exit: once the screen is black, back to a window and close it;
            // repeated every frame until the main loop has ended.
            const CEffect& effect = CEffect::GetInstance();
            if (effect.m_fadeLevel == effect.m_fadeTarget) {
                if (g_bFullScreen) SetWindowedMode();
                plat::PostClose(g_hWnd);
            }
            break;
        }
        case ScreenState::Closing:
            UpdateWidgets();
            if (!m_logo.IsMoving()) m_state = ScreenState::Closed;
            break;
        case ScreenState::Reopening:
            if (m_child != nullptr && m_child->GetState() != ScreenState::Finished) break;
            m_child = nullptr;
            UpdateWidgets();
            if (!m_logo.IsMoving()) m_state = ScreenState::Active;
            break;
        default:
            break;
    }
}

void CGameInputTitleTop::DrawSelf() {
    m_logo.Draw();
    for (CWidget& entry : m_entries) entry.Draw();
    m_strip.Draw();
    m_cursorWidget.Draw();
}
