// The options screen's captures with a controller attached.
#include <gtest/gtest.h>

#include "engine/my_input.h"
#include "game/game_input_controller.h"
#include "game/game_input_title_option.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "tests/screens/screen_harness.h"

namespace {

// Walks from the title to the options screen with timed taps, then has a cell capture a key or a
// controller button and checks the bindings, the cells and the screen's state. The script is laid
// out before RunWithActions plays it; the after hook samples values that later frames could
// change, and the rest is read from the game's single instances when the run is over.
// ToJumpController prepares the way for the two controller tests.
constexpr int kQ = 81;

plat::JoystickState Buttons(std::initializer_list<int> down) {
    plat::JoystickState state;
    for (int b : down) state.buttons[b] = 0x80;
    return state;
}

// Setting an action replaces the one already on that frame, so taps must not share their frames f
// and f + 2.
void Tap(FrameActions& run, uint32_t frame, int key) {
    run.actions[frame] = [key] { KeyDown(key); };
    run.actions[frame + 2] = [key] { KeyUp(key); };
}

// Options from the title, the cursor on Jump's controller cell by frame 130.
FrameActions ToJumpController() {
    FrameActions run;
    run.beforeStart = [] { headless::SetJoystick(true, {}); };
    Tap(run, 24, key::Down);
    Tap(run, 30, key::Down);
    Tap(run, 40, key::Z);  // the options open at 41, active at 81
    // Five Downs lead from row 0 to row 5, Jump; Right then moves to column 1, the controller cell
    // that KeyCell(5, 1) names.
    for (uint32_t f : {90u, 96u, 102u, 108u, 114u}) Tap(run, f, key::Down);
    Tap(run, 120, key::Right);
    return run;
}

TEST(KeyCapture, AControllerButtonJoinsTheActionAndTheCellShowsItsHighest) {
    FrameActions run = ToJumpController();
    int32_t stateAfterDecide = -1;
    Tap(run, 130, key::Z);
    run.actions[135] = [&] {
        stateAfterDecide = CGameInputTitleOption::GetInstance().GetState();
        headless::SetJoystick(true, Buttons({12}));  // beyond the matrix: not taken
    };
    run.actions[140] = [] { headless::SetJoystick(true, Buttons({})); };
    run.actions[145] = [] { headless::SetJoystick(true, Buttons({0})); };
    run.actions[150] = [] { headless::SetJoystick(true, Buttons({})); };
    int32_t stateBeforeButton0 = -1;
    run.after = [&](uint32_t f) {
        // The button set at 145 is seen in the next frame, so this still samples the wait that
        // button 12 did not end.
        if (f == 145) stateBeforeButton0 = CGameInputTitleOption::GetInstance().GetState();
    };
    RunWithActions(run, 160);
    CGameInputTitleOption& options = CGameInputTitleOption::GetInstance();
    EXPECT_EQ(stateAfterDecide, ScreenState::Special8);
    EXPECT_EQ(stateBeforeButton0, ScreenState::Special8);
    EXPECT_EQ(options.GetState(), ScreenState::Active);
    const CMyInput& input = GetMyInput();
    EXPECT_EQ(input.m_joyButtonMap[0][0], 1);  // Jump got button 0 ...
    EXPECT_EQ(input.m_joyButtonMap[0][1], 1);  // ... and keeps button 1
    EXPECT_EQ(input.m_joyButtonMap[1][0], 0);  // Attack1 lost it
    EXPECT_EQ(options.KeyCell(5, 1).m_code, 1);
    EXPECT_EQ(options.KeyCell(6, 1).m_code, 0);
    EXPECT_FALSE(options.KeyCell(5, 1).IsSelected());
    EXPECT_TRUE(options.GetCursorWidget().IsVisible());
}

TEST(KeyCapture, TheBackKeyEndsAControllerCaptureWithoutAChange) {
    FrameActions run = ToJumpController();
    Tap(run, 130, key::Z);
    Tap(run, 140, key::X);
    int32_t stateAfterX = -1, stateLater = -1;
    run.after = [&](uint32_t f) {
        if (f == 141) stateAfterX = CGameInputTitleOption::GetInstance().GetState();
        if (f == 150) stateLater = CGameInputTitleOption::GetInstance().GetState();
    };
    RunWithActions(run, 150);
    CGameInputTitleOption& options = CGameInputTitleOption::GetInstance();
    EXPECT_EQ(stateAfterX, ScreenState::Active);
    // The press that ended the capture does not also leave the screen.
    EXPECT_EQ(stateLater, ScreenState::Active);
    // Nothing was taken: Jump keeps button 1, and the cell shows it without the selection mark of
    // the capture.
    EXPECT_EQ(GetMyInput().m_joyButtonMap[0][1], 1);
    EXPECT_EQ(options.KeyCell(5, 1).m_code, 1);
    EXPECT_FALSE(options.KeyCell(5, 1).IsSelected());
}

TEST(KeyCapture, AKeyboardCaptureTakesTheLowestHeldKeyAndShowsThreeDigits) {
    FrameActions run;
    Tap(run, 24, key::Down);
    Tap(run, 30, key::Down);
    Tap(run, 40, key::Z);
    Tap(run, 90, key::Down);  // Up's keyboard cell
    Tap(run, 100, key::Z);
    // F1 (112) and Q (81) held together: Q, the lower code, is taken.
    run.actions[110] = [] {
        KeyDown(key::F1);
        KeyDown(kQ);
    };
    // Both keys are let go well before the second capture, so that F1 alone is down in it.
    run.actions[113] = [] {
        KeyUp(key::F1);
        KeyUp(kQ);
    };
    Tap(run, 120, key::Z);  // and again, now F1 alone
    run.actions[130] = [] { KeyDown(key::F1); };
    run.actions[133] = [] { KeyUp(key::F1); };
    int32_t first = 0;
    run.after = [&](uint32_t f) {
        // Sampled between the two captures, because the second one overwrites the same binding.
        if (f == 115) first = GetMyInput().m_keyBindings[0];
    };
    RunWithActions(run, 140);
    CGameInputTitleOption& options = CGameInputTitleOption::GetInstance();
    EXPECT_EQ(first, kQ);
    // The second capture replaces Q with F1; a keyboard binding holds one key, unlike a controller
    // action, which can gather several buttons.
    EXPECT_EQ(GetMyInput().m_keyBindings[0], 112);
    EXPECT_EQ(options.KeyCell(1, 0).m_code, 112);
}

}  // namespace
