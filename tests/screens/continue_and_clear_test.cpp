// The continue and stage-clear screens, opened directly on a started stage.
#include <gtest/gtest.h>

#include "engine/effect.h"
#include "game/game_input_continue.h"
#include "game/game_input_controller.h"
#include "game/game_input_stage_clear.h"
#include "game/game_main.h"
#include "game/game_state_controller.h"
#include "game/screen_widgets.h"
#include "platform/keys.h"
#include "tests/screens/screen_harness.h"

namespace {

// Plays scripted frames on a started stage and checks what the continue and stage-clear screens
// did in them. StartedRun makes the script and points g_watch at the test's Watch; At and Press
// then add actions to it, and RunWithActions plays it. Record and RecordSound fill the Watch by
// frame number through g_watch, and the expectations read it once the run is over. StartedRun
// therefore comes first, and the Watch must live until the run ends.
constexpr uint32_t kStart = 30;  // a stage starts after this frame

// Records what the tests look at, frame by frame.
struct Watch {
    // Looking up a frame that was not recorded gives 0 or false and no error, so an expectation
    // must name a frame within its run.
    std::map<uint32_t, int32_t> state, gameState, continues, fade, bannerX, bannerImage, counterX;
    std::map<uint32_t, bool> counterVisible;
    std::vector<std::pair<uint32_t, SoundEffectId>> sounds;
};
Watch* g_watch = nullptr;

void Record(uint32_t frame) {
    CGameInput* root = CGameInputController::GetInstance().GetChild();
    CGameInputContinue& cont = CGameInputContinue::GetInstance();
    CGameInputStageClear& clear = CGameInputStageClear::GetInstance();
    // The continue screen is opened as the controller's own child. With anything else there, the
    // value is the stage-clear screen's state, even if that screen is not open.
    g_watch->state[frame] = root == &cont ? cont.GetState() : clear.GetState();
    g_watch->gameState[frame] = CGameStateController::GetInstance().GetCurrentId();
    g_watch->continues[frame] = GetGameMain().m_continues;
    g_watch->fade[frame] = CEffect::GetInstance().m_fadeLevel;
    g_watch->bannerX[frame] = clear.GetBanner().GetX();
    g_watch->bannerImage[frame] = clear.GetBanner().m_imageIndex;
    // The digits lie 40 apart in the picture, so the source x tells the digit shown: 80 is a 2.
    g_watch->counterX[frame] = cont.GetCounter().m_images.frames[kWidgetNormal][0].srcX;
    g_watch->counterVisible[frame] = cont.GetCounter().IsVisible();
}

void RecordSound(SoundEffectId id) { g_watch->sounds.emplace_back(GetGameMain().m_frameCount, id); }

std::vector<uint32_t> Frames(const Watch& w, SoundEffectId id) {
    std::vector<uint32_t> out;
    for (auto& [f, s] : w.sounds)
        if (s == id) out.push_back(f);
    return out;
}

// Presses a key after frame f (seen by f + 1) and lets it go two frames later.
void Press(FrameActions& run, uint32_t f, int key) {
    // Actions already set for the frame are kept and run first; a plain assignment would drop
    // them. An unused frame gives an empty function, which must not be called.
    auto before = run.actions[f];
    run.actions[f] = [before, key] {
        if (before) before();
        KeyDown(key);
    };
    auto beforeUp = run.actions[f + 2];
    run.actions[f + 2] = [beforeUp, key] {
        if (beforeUp) beforeUp();
        KeyUp(key);
    };
}

void At(FrameActions& run, uint32_t f, std::function<void()> action) {
    auto before = run.actions[f];
    run.actions[f] = [before, action] {
        if (before) before();
        action();
    };
}

FrameActions StartedRun(Watch& watch, int32_t difficulty, int32_t stage = 1) {
    g_watch = &watch;
    g_menuSoundObserver = RecordSound;
    FrameActions run;
    run.after = Record;
    At(run, kStart, [difficulty, stage] {
        GetGameMain().m_difficulty = difficulty;
        GetGameMain().StartStage(stage);
        // The stage fades and wipes in; these tests watch only the screens'
        // own effects, from a clear picture.
        CEffect::GetInstance().Reset();
    });
    return run;
}

void OpenContinue() { CGameInputController::GetInstance().Start(ScreenId::Continue); }
void OpenClear() { CGameInputController::GetInstance().Push(ScreenId::StageClear); }

TEST(ContinueScreen, YesRetriesWithOneContinueFewerAndNoReturnsToTheTitle) {
    Watch w;
    FrameActions run = StartedRun(w, 1);
    At(run, 40, OpenContinue);
    Press(run, 45, key::Z);  // yes
    At(run, 60, OpenContinue);
    Press(run, 65, key::Right);
    Press(run, 70, key::Z);  // no
    RunWithActions(run, 80);
    // Left set, the observer would go on writing through g_watch after w is gone.
    g_menuSoundObserver = nullptr;

    EXPECT_EQ(w.state[41], ScreenState::Active);
    EXPECT_EQ(w.counterX[41], 40 * 3);  // the digit 3
    EXPECT_TRUE(w.counterVisible[41]);
    EXPECT_EQ(w.continues[45], 3);
    EXPECT_EQ(w.continues[46], 2);
    EXPECT_EQ(w.gameState[46], 6);
    EXPECT_EQ(w.counterX[61], 40 * 2);
    EXPECT_EQ(w.gameState[70], 6);
    EXPECT_EQ(w.gameState[71], 2);  // the title
    // Left/right sound; the answers play no decide sound.
    EXPECT_EQ(Frames(w, SoundEffectId::Cursor), (std::vector<uint32_t>{66}));
    EXPECT_TRUE(Frames(w, SoundEffectId::Decide).empty());
}

TEST(ContinueScreen, YesWithNoContinueLeftIsRefused) {
    Watch w;
    FrameActions run = StartedRun(w, 2);
    At(run, 40, [] {
        GetGameMain().m_continues = 0;
        OpenContinue();
    });
    Press(run, 45, key::Z);
    RunWithActions(run, 60);
    g_menuSoundObserver = nullptr;
    EXPECT_EQ(w.counterX[41], 0);
    EXPECT_EQ(Frames(w, SoundEffectId::Refuse), (std::vector<uint32_t>{46}));
    // A refusal leaves the screen open for another answer, and the count stays at 0 instead of
    // going to -1.
    EXPECT_EQ(w.state[60], ScreenState::Active);
    EXPECT_EQ(w.continues[60], 0);
}

TEST(ContinueScreen, OnEasyTheCounterStaysHiddenAlsoAfterAPause) {
    Watch w;
    FrameActions run = StartedRun(w, 0);
    At(run, 40, OpenContinue);
    Press(run, 45, key::P);  // pause over the continue screen
    Press(run, 55, key::P);  // and back
    Press(run, 65, key::Z);  // yes, never refused on easy
    RunWithActions(run, 70);
    g_menuSoundObserver = nullptr;
    EXPECT_FALSE(w.counterVisible[41]);
    // The pause closes the screen beneath it, and the return opens it again; the counter is
    // checked once more because that second opening must not show it.
    EXPECT_EQ(w.state[46], ScreenState::Closed);
    // Active again in the frame the banner leaves.
    EXPECT_EQ(w.state[56], ScreenState::Active);
    EXPECT_FALSE(w.counterVisible[56]);
    EXPECT_EQ(w.continues[66], kUnlimitedContinues);
    EXPECT_EQ(w.gameState[66], 6);
}

TEST(StageClearScreen, SlidesInBlinksAndFadesOutToTheNextArea) {
    Watch w;
    FrameActions run = StartedRun(w, 1, 5);
    At(run, 40, OpenClear);
    Press(run, 50, key::Z);  // while sliding in: ignored
    Press(run, 80, key::Z);
    RunWithActions(run, 140);
    g_menuSoundObserver = nullptr;

    EXPECT_EQ(w.bannerX[40], 704);
    // The first step is 41, about twice the even share of 640 / 30 = 21: the banner starts fast
    // and slows down.
    EXPECT_EQ(w.bannerX[41], 663);
    EXPECT_EQ(w.state[69], ScreenState::Opening);
    EXPECT_EQ(w.bannerX[70], 64);
    EXPECT_EQ(w.state[70], ScreenState::Active);
    // 40 frames shown, 20 not.
    EXPECT_EQ(w.bannerImage[79], 0);
    // The change falls 40 frames after the opening at 40, so the blink is counted from there and
    // not from the end of the slide at 70.
    EXPECT_EQ(w.bannerImage[80], 1);
    EXPECT_EQ(w.bannerImage[99], 1);
    EXPECT_EQ(w.bannerImage[100], 0);
    // The jump: the banner leaves in 30 frames, the fade is black in 51.
    EXPECT_EQ(w.state[81], ScreenState::Finishing);
    EXPECT_EQ(w.bannerX[111], -576);
    EXPECT_EQ(w.fade[81], 5);
    // The fade gains 5 a frame from 81 on: 50 frames make 250, and the 51st makes 255.
    EXPECT_EQ(w.fade[130], 250);
    EXPECT_EQ(w.fade[131], 255);
    EXPECT_EQ(w.state[131], ScreenState::Finishing);
    // Then the next area: the forest.
    EXPECT_EQ(w.gameState[132], 6);
    EXPECT_EQ(GetGameMain().m_stageId, 17);
    EXPECT_TRUE(w.sounds.empty());
}

TEST(StageClearScreen, APauseDuringTheFadeFreezesIt) {
    Watch w;
    FrameActions run = StartedRun(w, 1, 5);
    At(run, 40, OpenClear);
    Press(run, 80, key::Z);
    Press(run, 90, key::P);
    Press(run, 110, key::P);
    RunWithActions(run, 160);
    g_menuSoundObserver = nullptr;
    EXPECT_EQ(w.state[91], ScreenState::Closed);
    // Frozen at 50, the fade takes its next step at 111 and needs 40 more frames to 255, which
    // gives 151 instead of 131.
    EXPECT_EQ(w.fade[91], w.fade[110]);
    EXPECT_EQ(w.state[111], ScreenState::Finishing);
    EXPECT_GT(w.fade[112], w.fade[111]);
    // The fade, 20 frames late, completes and the next area starts.
    EXPECT_EQ(w.fade[151], 255);
    EXPECT_EQ(w.gameState[152], 6);
    EXPECT_EQ(GetGameMain().m_stageId, 17);
}

TEST(StageClearScreen, AfterTheFortressTheTitleReturns) {
    Watch w;
    FrameActions run = StartedRun(w, 1, 37);
    At(run, 40, OpenClear);
    Press(run, 80, key::Z);
    RunWithActions(run, 140);
    g_menuSoundObserver = nullptr;
    // Stage 37 has no area after it, but the fade still runs its full length before the title
    // comes at 132.
    EXPECT_EQ(w.gameState[131], 6);
    EXPECT_EQ(w.gameState[132], 2);
}

}  // namespace
