/*
 * Runs the title menu: four entries that slide in, a pointer beside the chosen one, and the action
 * each entry leads to. Open, Reopen and Close set the state and start a slide; DoAction then
 * advances that state every frame through StepState. Deciding on an entry either pushes another
 * screen or, for Exit, calls Finish. Finish starts a fade instead of a slide, and DoAction watches
 * the shared CEffect object until the fade is complete.
 */
#include "game/game_input_title_top.h"

#include "engine/effect.h"
#include "engine/graphics.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"
#include "platform/window.h"

namespace {

// Each picture of the menu, where it rests and where it slides from.
struct TitleLayout {
    ArtRect image;
    int32_t boxW, boxH;
    SlidePath path;
};

constexpr TitleLayout kLogo{TitleSheet::kLogo, 640, 160, {0, 0, 0, -160}};
// The entries come in alternately from the left (-256, one box width) and the right (640). Their
// resting places are 64 apart from y 192 on, and PlaceCursor repeats these numbers, so change both
// together.
constexpr TitleLayout kEntries[4] = {
    {TitleSheet::kEntries[0], 256, 160, {192, 192, -256, 192}},
    {TitleSheet::kEntries[1], 256, 160, {192, 256, 640, 256}},
    {TitleSheet::kEntries[2], 256, 160, {192, 320, -256, 320}},
    {TitleSheet::kEntries[3], 256, 160, {192, 384, 640, 384}},
};
constexpr TitleLayout kStrip{TitleSheet::kCredits, 640, 160, {0, 448, 0, 480}};
// The pointer stays below the screen until the menu is active.
constexpr SlidePath kCursorPath{480, 480, 640, 640};

constexpr SlideTiming kSlide{20, 2, 1};  // decelerating in, accelerating out
constexpr int32_t kEntryCount = 4;

// The values are those of m_cursor and follow the order of kEntries.
enum Entry { kStart, kStageSelect, kOption, kExit };

// Sets the widget up at its away position, so that the first slide in starts from there.
void SetUp(CWidget& widget, const TitleLayout& layout) {
    SetUpWidget(widget, layout.path.awayX, layout.path.awayY, layout.boxW, layout.boxH,
                {ScreenArt::kTitleSheet.slot, layout.image});
}

}  // namespace

CGameInputTitleTop& CGameInputTitleTop::GetInstance() {
    static CGameInputTitleTop screen;
    return screen;
}

CGameInputTitleTop::CGameInputTitleTop() { Initialize(); }

void CGameInputTitleTop::Initialize() {
    SetUp(m_logo, kLogo);
    for (int k = 0; k < kEntryCount; ++k) SetUp(m_entries[k], kEntries[k]);
    SetUp(m_strip, kStrip);
    SetUpCursor(m_cursorWidget);
    // The assignment replaces the list, so a repeated Initialize adds no widget twice.
    m_widgets = {&m_logo};
    for (CWidget& entry : m_entries) m_widgets.push_back(&entry);
    m_widgets.push_back(&m_strip);
    m_widgets.push_back(&m_cursorWidget);
}

void CGameInputTitleTop::Slide(bool in) {
    SlideWidget(m_logo, kLogo.path, in, kSlide);
    for (int k = 0; k < kEntryCount; ++k) SlideWidget(m_entries[k], kEntries[k].path, in, kSlide);
    SlideWidget(m_strip, kStrip.path, in, kSlide);
    SlideWidget(m_cursorWidget, kCursorPath, in, kSlide);
}

void CGameInputTitleTop::Open() {
    m_state = ScreenState::Opening;
    m_child = nullptr;
    // Only Open goes back to Start; Reopen keeps the entry that was chosen.
    m_cursor = 0;
    Slide(true);
}

void CGameInputTitleTop::Reopen() {
    m_state = ScreenState::Reopening;
    Slide(true);
}

void CGameInputTitleTop::Close() {
    m_state = ScreenState::Closing;
    Slide(false);
}

void CGameInputTitleTop::Finish() {
    m_state = ScreenState::Finishing;
    CEffect& effect = CEffect::GetInstance();
    // From 0 to 255 is exactly 85 steps of 3. Starting at 0 also keeps the level different from
    // the target, the equality DoAction takes as the end of the fade.
    effect.m_fadeLevel = 0;
    effect.m_fadeTarget = 255;
    effect.m_fadeStep = 3;
}

// Choice 2, for example, gives 192 + 128 = 320, the resting y of the third entry.
void CGameInputTitleTop::PlaceCursor() { PlaceWidget(m_cursorWidget, 160, 192 + 64 * m_cursor); }

// The logo can answer for all the widgets because Slide starts them together with the same timing.
bool CGameInputTitleTop::IsAnimationDone() { return !m_logo.IsMoving(); }

void CGameInputTitleTop::OnDecide() {
    CGameMain& game = GetGameMain();
    switch (m_cursor) {
        case kStart:
            PlayMenuSound(SoundEffectId::Decide);
            // The first stage of the first area, as the stage selection numbers it: 16 * 0 + 0 +
            // 1.
            game.m_stageId = 1;
            Push(ScreenId::TitleCharacterSelect);
            break;
        // The stage selection opens with its first cell selected, and that cell is visible only
        // under this same condition.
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

void CGameInputTitleTop::OnActive() {
    if (TakeDecide()) {
        OnDecide();
    } else if (SawBack()) {
        // No back action: only the pointer keeps still this frame.
    } else if (const int32_t step = UpDownStep()) {
        MoveChoice(m_cursor, step, kEntryCount);
    }
}

void CGameInputTitleTop::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    if (m_state != ScreenState::Finishing) {
        StepState();
        return;
    }
    // Exit: no slide; once the screen is black, back to a window and close
    // it, repeated every frame until the main loop has ended.
    const CEffect& effect = CEffect::GetInstance();
    if (effect.m_fadeLevel == effect.m_fadeTarget) {
        if (g_bFullScreen) SetWindowedMode();
        plat::PostClose(g_hWnd);
    }
}
