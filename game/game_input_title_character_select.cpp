/*
 * Lets the player pick one of three heroines and starts the stage with her. Open sets the slide
 * tweens, but they advance only once the screen below is closed; Special8 then covers the slide-in
 * and Active takes input. Decide leads through Closing, where the portrait flashes, and Special7,
 * where the screen fades to black, to the start of the stage. Back leads through Finishing to
 * Finished instead. The figures, plates, portraits and layout table share one index, the cursor,
 * and one heroine at a time is shown as chosen.
 */
#include "game/game_input_title_character_select.h"

#include "engine/effect.h"
#include "engine/sound_manager.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {

constexpr ArtRect kStandingFrame{0, 0, 64, 64};
// The selected and disabled records stand at (0, 320) of a 64-texel texture:
// the wrapping texture address brings them back onto the first frame.
constexpr ArtRect kStandingFrameWrapped{0, 320, 64, 64};

// By heroine: Luka, Ironclaw, Mimi.
struct HeroineLayout {
    // The standing animation alternates between the two texture slots, each shown for standFrames
    // frames.
    int32_t standSlot1, standSlot2, standFrames;
    ArtRect stillImage;
    int32_t figureX;
    int32_t portraitSlot;
};

// Indexed by the cursor, 0 to 2, while the game stores the heroine as 1 to 3.
constexpr HeroineLayout kHeroines[3] = {
    {14, 15, 6, kStandingFrame, 48, ScreenArt::kPortraitLuka.slot},
    {124, 125, 6, kStandingFrameWrapped, 128, ScreenArt::kPortraitIronclaw.slot},
    {226, 227, 12, kStandingFrameWrapped, 208, ScreenArt::kPortraitMimi.slot},
};

constexpr int32_t kFigureY = 384, kFigureEntryX = -256;
constexpr int32_t kPlateX = 256, kPlateY = 64, kPlateEntryX = 640;
// The entry x is for the slide of the whole screen; the take x is the nearer start used when the
// choice changes.
constexpr int32_t kPortraitX = 128, kPortraitY = -32, kPortraitEntryX = 640, kPortraitTakeX = 384;
constexpr int32_t kHeadingEntryY = -64;
constexpr SlideTiming kSlide{20, 2, 2};  // decelerating, every tween of this screen
constexpr int32_t kFlashFrames = 60;
constexpr int32_t kGrey = 128;

}  // namespace

CGameInputTitleCharacterSelect& CGameInputTitleCharacterSelect::GetInstance() {
    static CGameInputTitleCharacterSelect screen;
    return screen;
}

CGameInputTitleCharacterSelect::CGameInputTitleCharacterSelect() { Initialize(); }

void CGameInputTitleCharacterSelect::Initialize() {
    const int32_t sheet = ScreenArt::kTitleSheet.slot;
    SetUpWidget(m_heading, 0, kHeadingEntryY, 640, 64, {sheet, TitleSheet::kHeading});
    for (int k = 0; k < 3; ++k) {
        const HeroineLayout& h = kHeroines[k];
        SetUpWidget(m_figures[k], kFigureEntryX, kFigureY, 64, 64, {h.standSlot1, kStandingFrame},
                    {h.standSlot1, h.stillImage});
        SetNormalAnimation(m_figures[k],
                           {{{h.standSlot1, kStandingFrame}, h.standFrames}, {{h.standSlot2, kStandingFrame}, h.standFrames}});
        SetUpWidget(m_plates[k], kPlateEntryX, kPlateY, 384, 64, {sheet, TitleSheet::kPlates[k]});
        SetUpWidget(m_portraits[k], kPortraitEntryX, kPortraitY, 512, 512, {h.portraitSlot, PortraitArt::kPortrait});
    }
    SetUpWidget(m_cursorIcon, 640, 480, 64, 64, {ScreenArt::kCursor0.slot, CursorArt::kFrame});
}

// Hidden plates and portraits slide as well. They have to be in place already when their heroine
// is taken later, since Take shows the plate without moving it.
void CGameInputTitleCharacterSelect::Slide(bool in) {
    SlideWidget(m_heading, {0, 0, 0, kHeadingEntryY}, in, kSlide);
    for (int k = 0; k < 3; ++k) {
        SlideWidget(m_figures[k], {kHeroines[k].figureX, kFigureY, kFigureEntryX, kFigureY}, in, kSlide);
        SlideWidget(m_plates[k], {kPlateX, kPlateY, kPlateEntryX, kPlateY}, in, kSlide);
        SlideWidget(m_portraits[k], {kPortraitX, kPortraitY, kPortraitEntryX, kPortraitY}, in, kSlide);
    }
}

void CGameInputTitleCharacterSelect::Open() {
    m_child = nullptr;
    m_cursor = 0;
    m_state = ScreenState::Opening;
    Slide(true);
    // Brings all three into a known state, as the last visit may have ended on another heroine.
    // The first one is chosen without the fade of Take, because the slide already brings her in.
    for (int k = 0; k < 3; ++k) {
        bool chosen = k == 0;
        int32_t tint = chosen ? 255 : kGrey;
        m_figures[k].SetEnabled(chosen);
        m_figures[k].SetColor(tint, tint, tint);
        m_plates[k].SetVisible(chosen);
        m_portraits[k].SetVisible(chosen);
    }
}

void CGameInputTitleCharacterSelect::Finish() {
    m_state = ScreenState::Finishing;
    Slide(false);
}

// Used here for the way into the stage: nothing slides out, and DoAction carries on with the flash
// and the fade.
void CGameInputTitleCharacterSelect::Close() {
    m_state = ScreenState::Closing;
    StopMusic();
}

void CGameInputTitleCharacterSelect::UpdateWidgets() {
    m_heading.Update();
    for (CWidget& w : m_figures) w.Update();
    for (CWidget& w : m_plates) w.Update();
    for (CWidget& w : m_portraits) w.Update();
    m_cursorIcon.Update();
}

void CGameInputTitleCharacterSelect::LetGo(int32_t k) {
    m_figures[k].SetEnabled(false);
    m_figures[k].SetColor(kGrey, kGrey, kGrey);
    m_plates[k].SetVisible(false);
    m_portraits[k].SetVisible(false);
}

// Expects LetGo to have been called for the previous heroine, otherwise two plates and two
// portraits would show. The portrait fades in while it moves from x 384 to 128.
void CGameInputTitleCharacterSelect::Take(int32_t k) {
    m_figures[k].SetEnabled(true);
    m_figures[k].SetColor(255, 255, 255);
    m_plates[k].SetVisible(true);
    m_portraits[k].SetVisible(true);
    m_portraits[k].FadeInOut(kSlide.frames, true);
    m_portraits[k].MoveTo(kPortraitTakeX, kPortraitX, kPortraitY, kPortraitY, kSlide.frames, kSlide.easingIn);
}

void CGameInputTitleCharacterSelect::OnActive() {
    if (TakeDecide()) {
        PlayMenuSound(SoundEffectId::Decide);
        GetGameMain().m_heroine = m_cursor + 1;
        // The flash has to be running by the next DoAction, because Closing ends as soon as no
        // portrait flashes.
        m_portraits[m_cursor].StartFlash(kFlashFrames, 1);
        Close();
    } else if (SawBack()) {
        // Finish does not touch the music, so it is stopped here before leaving.
        StopMusic();
        Leave();
    } else if (const int32_t step = LeftRightStep()) {
        PlayMenuSound(SoundEffectId::Cursor);
        LetGo(m_cursor);
        // The result indexes arrays of three, so it must stay within 0 to 2. LetGo needs the old
        // value and Take the new one.
        m_cursor = Wrapped(m_cursor, step, 3);
        Take(m_cursor);
    }
}

void CGameInputTitleCharacterSelect::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    CEffect& effect = CEffect::GetInstance();
    switch (m_state) {
        case ScreenState::Opening:
            // The slide-in and the music start once the screen below is closed.
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) break;
            UpdateWidgets();
            // The state changes right after, so the music is started once and not on every frame
            // of the slide.
            PlayMusic(static_cast<int32_t>(MusicSlot::CharacterSelect));
            m_state = ScreenState::Special8;
            break;
        case ScreenState::Special8:  // sliding in
            UpdateWidgets();
            // The heading stands for every sliding widget, as they all share the 20 frames of
            // kSlide.
            if (!m_heading.IsMoving()) m_state = ScreenState::Active;
            break;
        case ScreenState::Active:
            UpdateWidgets();
            OnActive();
            break;
        case ScreenState::Finishing:
            UpdateWidgets();
            if (!m_heading.IsMoving()) m_state = ScreenState::Finished;
            break;
        case ScreenState::Closing:  // the chosen portrait flashes
            UpdateWidgets();
            // Checking all three avoids having to know which one was chosen.
            if (!m_portraits[0].IsFlashing() && !m_portraits[1].IsFlashing() && !m_portraits[2].IsFlashing()) {
                m_state = ScreenState::Special7;
                // The level and target are set before Special7 looks at them: if they were still
                // equal from an earlier fade, the stage would start at once. From 0 to 255 in
                // steps of 3 takes 85 steps.
                effect.m_fadeLevel = 0;
                effect.m_fadeTarget = 255;
                effect.m_fadeStep = 3;
            }
            break;
        case ScreenState::Special7:  // fading out
            UpdateWidgets();
            if (effect.m_fadeLevel == effect.m_fadeTarget) GetGameMain().StartStage(GetGameMain().m_stageId);
            break;
        default:
            break;
    }
}

void CGameInputTitleCharacterSelect::DrawSelf() {
    m_heading.Draw();
    for (CWidget& w : m_figures) w.Draw();
    // Portraits come after the figures and plates after the portraits, because they overlap: at
    // rest a portrait spans x 128 to 640 and a plate x 256 to 640.
    for (CWidget& w : m_portraits) w.Draw();
    for (CWidget& w : m_plates) w.Draw();
    m_cursorIcon.Draw();
}
