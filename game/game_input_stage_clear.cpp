/*
 * Moves the Clear banner in, holds it until decide, then slides it out during a fade to black and
 * asks the stage control for the next step. Each change of phase writes m_state and m_resumeState
 * together, so that Reopen can return to the phase that was interrupted. The banner advances only
 * in the three phases handled by DoAction, and so stands still in other states.
 */
#include "game/game_input_stage_clear.h"

#include "engine/effect.h"
#include "engine/my_input.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {
constexpr int32_t kBannerY = 64, kInX = 704, kRestX = 64, kOutX = -576;
constexpr int32_t kSlideFrames = 30;
}  // namespace

CGameInputStageClear& CGameInputStageClear::GetInstance() {
    static CGameInputStageClear screen;
    return screen;
}

CGameInputStageClear::CGameInputStageClear() { Initialize(); }

void CGameInputStageClear::Initialize() {
    const ScreenImage banner{ScreenArt::kClearBanner.slot, ClearSheet::kBanner};
    SetUpWidget(m_banner, kInX, kBannerY, 512, 128, banner);
    // 40 frames shown, 20 frames of nothing.
    SetNormalAnimation(m_banner, {{banner, 40}, {{banner.slot, {0, 0, 0, 0}}, 20}});
}

void CGameInputStageClear::Open() {
    m_state = m_resumeState = ScreenState::Opening;
    m_child = nullptr;
    m_banner.MoveTo(kInX, kRestX, kBannerY, kBannerY, kSlideFrames, 2);
}

void CGameInputStageClear::Finish() {
    m_state = m_resumeState = ScreenState::Finishing;
    m_banner.MoveTo(kRestX, kOutX, kBannerY, kBannerY, kSlideFrames, 1);
    // Darkens from where the fade stands (0 in play) in steps of 5.
    CEffect& effect = CEffect::GetInstance();
    // From level 0 this takes 255 / 5 = 51 steps, more than the 30 frames of the slide.
    effect.m_fadeTarget = 255;
    effect.m_fadeStep = 5;
}

// The tween is not restarted: a banner stopped halfway goes on from where it stood.
void CGameInputStageClear::Reopen() {
    m_state = m_resumeState;
    m_child = nullptr;
}

void CGameInputStageClear::UpdateWidgets() { m_banner.Update(); }

void CGameInputStageClear::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    switch (m_state) {
        case ScreenState::Opening:
            // With a parent present, the banner does not start to move until that screen is
            // closed.
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) break;
            UpdateWidgets();
            if (!m_banner.IsMoving()) m_state = m_resumeState = ScreenState::Active;
            break;
        case ScreenState::Active:
            UpdateWidgets();
            if (TakeDecide()) Finish();
            break;
        // The end of the fade, not of the slide, decides when the stage goes on.
        case ScreenState::Finishing: {
            UpdateWidgets();
            const CEffect& effect = CEffect::GetInstance();
            // The next area or the title replaces the chain.
            if (effect.m_fadeLevel == effect.m_fadeTarget) GetGameMain().m_stageControl.Next();
            break;
        }
        default:
            break;
    }
}

void CGameInputStageClear::DrawSelf() { m_banner.Draw(); }
