/*
 * Drives the game's main object on a simulated clock and keyboard, and checks its frame pacing,
 * continues, title entry, pause, function keys and recovery from a lost graphics device. The
 * fixture's Frame moves the clock on by 17 ms, the smallest gap that lets the game run a frame, so
 * one call is one game frame. Letter keys go straight into the input's key table, while function
 * keys are scheduled on the headless backend; both stay down until released. The game, its state
 * controller and the effects are shared objects, so tests enter a stage or the title before they
 * rely on their state.
 */
#include <gtest/gtest.h>

#include "engine/effect.h"
#include "engine/graphics.h"
#include "engine/win_main.h"
#include "tests/game/game_fixture.h"
#include "game/game_state.h"
#include "game/game_state_controller.h"
#include "game/game_state_title.h"
#include "platform/keys.h"
#include "stage/event.h"

namespace {

using GameMainTest = GameFixture;

int32_t StateId() { return CGameStateController::GetInstance().GetCurrentId(); }

// The gap is measured from the last frame that ran, not from a fixed beat. After the 40 ms stall
// the wait begins anew, so 16 ms is too little and 1 ms more makes 17.
TEST_F(GameMainTest, FramesAreAtLeast17MsApartWithoutCatchingUp) {
    CGameMain& game = GetGameMain();
    uint32_t start = game.m_frameCount;
    auto offer = [&](uint32_t ms) {
        headless::Advance(ms);
        game.Frame();
        return game.m_frameCount - start;
    };
    EXPECT_EQ(offer(0), 1u);   // the first offer runs a frame at once
    EXPECT_EQ(offer(16), 1u);  // 16 ms later: none
    EXPECT_EQ(offer(1), 2u);   // 17 ms: one
    EXPECT_EQ(offer(40), 3u);  // a 40 ms stall: one frame, not two
    EXPECT_EQ(offer(16), 3u);  // and the next needs 17 ms again
    EXPECT_EQ(offer(1), 4u);

    // Across the wrap of the millisecond counter, 1 ms offers: every 17 ms.
    headless::SetNow(0xFFFFFFF0u);
    // This frame makes 0xFFFFFFF0 the base for the offers below. The counter wraps 16 ms later, so
    // the next frame is due at 0xFFFFFFF0 + 17, which is 1 in 32 bits. Within the 60 ms, frames
    // fall at 17, 34 and 51.
    game.Frame();
    uint32_t before = game.m_frameCount;
    std::vector<uint32_t> frameTimes;
    for (int i = 0; i < 60; ++i) {
        headless::Advance(1);
        uint32_t count = game.m_frameCount;
        game.Frame();
        if (game.m_frameCount != count) frameTimes.push_back(headless::Now());
    }
    ASSERT_EQ(frameTimes.size(), 3u);
    EXPECT_EQ(frameTimes[0], 0xFFFFFFF0u + 17);
    EXPECT_EQ(frameTimes[1] - frameTimes[0], 17u);
    EXPECT_EQ(frameTimes[2] - frameTimes[1], 17u);
    EXPECT_EQ(game.m_frameCount - before, 3u);
}

TEST_F(GameMainTest, Continues) {
    CGameMain& game = GetGameMain();
    struct Case {
        int32_t difficulty, continues;
    };
    for (Case c : {Case{0, 999}, Case{1, 3}, Case{2, 3}}) {
        game.m_difficulty = c.difficulty;
        game.StartStage(18);
        EXPECT_EQ(game.m_continues, c.continues) << c.difficulty;
        EXPECT_EQ(game.m_stageId, 18);
        EXPECT_EQ(game.m_continuePointId, 18);
        EXPECT_EQ(game.m_areaStartId, 17);
        EXPECT_EQ(StateId(), GameStateId::MainNormal);
    }
    game.m_continues = 999;
    // A stock of 999 is not counted down, 3 drops to 2, and with 0 left the retry leaves the count
    // at 0 instead of going negative.
    game.RetryStage();
    EXPECT_EQ(game.m_continues, 999);
    game.m_continues = 3;
    game.RetryStage();
    EXPECT_EQ(game.m_continues, 2);
    game.m_continues = 0;
    game.RetryStage();
    EXPECT_EQ(game.m_continues, 0);
    // Goes back to stage 17, the area start noted for stage 18, and refills the continues. They
    // become 3 because the difficulty is still 2 from the last case.
    game.RestartArea();
    EXPECT_EQ(game.m_continues, 3);
    EXPECT_EQ(game.m_stageId, 17);
}

TEST_F(GameMainTest, TitleEntryClearsEffectsAndFadesInOver26Frames) {
    CGameMain& game = GetGameMain();
    game.StartStage(1);
    CEffect& effect = CEffect::GetInstance();
    // Gives the title entry a running effect to clear; without it the check for 0 shake frames
    // would prove nothing.
    effect.StartShake(-4, 4, 0, 0, 2, 0, 100);
    Frame();
    game.GoToTitle();
    EXPECT_EQ(StateId(), GameStateId::Title);
    EXPECT_EQ(game.m_stageId, 0);
    EXPECT_EQ(game.m_stageControl.GetCurrentStageId(), 0);
    EXPECT_EQ(game.m_player, nullptr);
    EXPECT_EQ(game.m_characters.Count, 0);
    EXPECT_EQ(effect.m_shakeFrames, 0);
    EXPECT_EQ(effect.m_fadeLevel, 255);
    EXPECT_EQ(GetGameStateTitleMain().m_scrollX, 0);
    // The level falls by 10 a frame: 245 after one frame and 5 after 25. The 26th stops at 0
    // instead of reaching -5.
    Frame();
    EXPECT_EQ(effect.m_fadeLevel, 245);
    EXPECT_EQ(GetGameStateTitleMain().m_scrollX, 1);
    Frames(24);
    EXPECT_EQ(effect.m_fadeLevel, 5);
    Frame();
    EXPECT_EQ(effect.m_fadeLevel, 0);
    // The title requested again is not entered again.
    effect.m_fadeLevel = 77;
    // A second entry would set the level back to 255, so an untouched 77 shows that the request
    // did nothing.
    game.GoToTitle();
    EXPECT_EQ(effect.m_fadeLevel, 77);
}

TEST_F(GameMainTest, PauseFreezesEffectsAndTheFunctionKeysStillWork) {
    CGameMain& game = GetGameMain();
    game.StartStage(1);
    CEffect& effect = CEffect::GetInstance();
    effect.m_fadeLevel = 200;
    effect.m_fadeTarget = 0;
    effect.m_fadeStep = -1;
    Frame();
    EXPECT_EQ(effect.m_fadeLevel, 199);
    Key(key::P, true);
    Frame();
    EXPECT_EQ(StateId(), GameStateId::MainPause);
    // Read after the frame that entered the pause, so it does not matter whether that frame still
    // moved the fade.
    int32_t frozen = effect.m_fadeLevel;
    Frames(10);
    EXPECT_EQ(effect.m_fadeLevel, frozen);
    EXPECT_EQ(StateId(), GameStateId::MainPause);
    // F10 in pause retries (continues left) and goes back to play.
    Key(key::P, false);
    FunctionKey(key::F10, true);
    Frame();
    FunctionKey(key::F10, false);
    EXPECT_EQ(StateId(), GameStateId::MainNormal);
    EXPECT_EQ(game.m_continues, 2);
    // The retry cleared the effects; the stage's start fades in from black.
    EXPECT_EQ(effect.m_fadeLevel, 255);
    EXPECT_EQ(effect.m_fadeTarget, 0);
    EXPECT_EQ(effect.m_fadeStep, -5);
}

TEST_F(GameMainTest, RetryAndPauseInOneFrameRetriesWithoutPausing) {
    CGameMain& game = GetGameMain();
    game.StartStage(1);
    Frame();
    Key(key::P, true);
    // Both keys go down before the same frame. The retry wins, play goes on, and one of the three
    // continues is spent.
    FunctionKey(key::F10, true);
    Frame();
    EXPECT_EQ(StateId(), GameStateId::MainNormal);
    EXPECT_EQ(game.m_continues, 2);
    // Still held: neither key is pushed again.
    Frames(3);
    EXPECT_EQ(StateId(), GameStateId::MainNormal);
    EXPECT_EQ(game.m_continues, 2);
}

TEST_F(GameMainTest, FunctionKeysInPlay) {
    CGameMain& game = GetGameMain();
    game.StartStage(19);
    // Emptied by hand, since the stage start has just filled it. F10 then has nothing to spend.
    game.m_continues = 0;
    Frame();
    FunctionKey(key::F10, true);  // no continue left: refused, nothing changes
    Frame();
    FunctionKey(key::F10, false);
    EXPECT_EQ(game.m_continues, 0);
    EXPECT_EQ(StateId(), GameStateId::MainNormal);
    FunctionKey(key::F11, true);  // restart the area: fresh continues
    Frame();
    FunctionKey(key::F11, false);
    EXPECT_EQ(game.m_continues, 3);
    EXPECT_EQ(game.m_stageId, 17);
    FunctionKey(key::F1, true);  // no effect
    Frame();
    FunctionKey(key::F1, false);
    EXPECT_EQ(StateId(), GameStateId::MainNormal);
    FunctionKey(key::F12, true);
    Frame();
    FunctionKey(key::F12, false);
    EXPECT_EQ(StateId(), GameStateId::Title);
}

TEST_F(GameMainTest, F4SwitchesOncePerPressInTitlePlayAndPause) {
    g_hWnd = GetMyInput().m_hWnd;
    ASSERT_TRUE(InitGraphics());
    CGameMain& game = GetGameMain();
    auto pressF4 = [&] {
        FunctionKey(key::F4, true);
        Frames(5);  // held: one switch
        // The release needs a frame of its own, so that the input sees the key up and the next
        // call counts as a new press.
        FunctionKey(key::F4, false);
        Frame();
    };
    game.GoToTitle();
    Frame();
    ASSERT_FALSE(headless::IsFullScreen());
    pressF4();
    EXPECT_TRUE(headless::IsFullScreen());
    game.StartStage(1);
    Frame();
    pressF4();
    EXPECT_FALSE(headless::IsFullScreen());
    Key(key::P, true);
    Frame();
    Key(key::P, false);
    ASSERT_EQ(StateId(), GameStateId::MainPause);
    pressF4();
    EXPECT_TRUE(headless::IsFullScreen());
    EXPECT_EQ(StateId(), GameStateId::MainPause);
    pressF4();
    EXPECT_FALSE(headless::IsFullScreen());
    ReleaseGraphics();
}

TEST_F(GameMainTest, ALostDeviceIsResetInALaterFrameWithoutHanging) {
    g_hWnd = GetMyInput().m_hWnd;
    ASSERT_TRUE(InitGraphics());
    GetGameMain().GoToTitle();
    Frame();
    uint64_t shown = headless::PresentCount();
    uint64_t resets = headless::GraphicsResetsTried();
    // Lost for two queries, then one reset fails before one works.
    headless::LoseGraphicsDevice(2, 1);
    // Two resets are counted, the failed one and the one that works. Six frames leave room for
    // both lost queries, both resets and a new picture.
    Frames(6);
    EXPECT_EQ(headless::GraphicsResetsTried() - resets, 2u);
    EXPECT_GT(headless::PresentCount(), shown);
    uint64_t after = headless::PresentCount();
    Frame();
    EXPECT_EQ(headless::PresentCount(), after + 1);
    ReleaseGraphics();
}

}  // namespace
