#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "engine/my_input.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace {

class MyInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::ResetAll();
        headless::SetNow(1000);
        plat::WindowClass windowClass;
        windowClass.name = "InputTest";
        windowClass.procedure = plat::DefaultProcedure;
        plat::RegisterWindowClass(windowClass);
        input.m_hWnd = plat::CreateMainWindow("InputTest", "InputTest", 645, 505);
        headless::SetForeground(true);
        InitJoystick();  // none attached
    }

    void Key(int code, bool down) { input.m_keyTable[code] = down ? 1 : 0; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) input.Update();
    }
    void Stick(int32_t x, int32_t y, int button = -1) {
        plat::JoystickState state;
        state.x = x;
        state.y = y;
        if (button >= 0) state.buttons[button] = 0x80;
        headless::SetJoystick(true, state);
        InitJoystick();
    }

    CMyInput input;
};

TEST_F(MyInputTest, ConsumedPressStaysEatenWhileHeldAndTriggersAgainAfterRelease) {
    Key(key::Z, true);
    Frames(1);
    EXPECT_TRUE(input.IsButton1Triggered());
    EXPECT_TRUE(input.IsPushed(InputRow::Button1));
    input.Consume(InputRow::Button1);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_FALSE(input.IsButton1Triggered()) << i;
        EXPECT_FALSE(input.IsPushed(InputRow::Button1)) << i;
        EXPECT_TRUE(input.IsButton1Held()) << i;
        EXPECT_EQ(input.GetRow(InputRow::Button1), 1);  // jump always reads exactly 1
    }
    // Other rows stay -1 while held after a consume.
    Key(key::X, true);
    Frames(1);
    input.Consume(InputRow::Button2);
    Frames(1);
    EXPECT_EQ(input.GetRow(InputRow::Button2), -1);
    Key(key::Z, false);
    Frames(1);
    Key(key::Z, true);
    Frames(1);
    EXPECT_TRUE(input.IsButton1Triggered());
}

TEST_F(MyInputTest, TriggerLastsTenFramesOfHolding) {
    Key(key::X, true);
    for (int frame = 1; frame <= 12; ++frame) {
        Frames(1);
        EXPECT_EQ(input.IsButton2Triggered(), frame <= 10) << frame;
    }
}

TEST_F(MyInputTest, DirectionPriority) {
    // Same frame: the second of the pair wins.
    Key(key::Up, true);
    Key(key::Down, true);
    Frames(1);
    EXPECT_TRUE(input.IsDownActive());
    EXPECT_EQ(input.m_upActive, 0);
    // Left held, then Right: Right; Right released: Left again.
    Key(key::Left, true);
    Frames(2);
    EXPECT_TRUE(input.IsLeftActive());
    Key(key::Right, true);
    Frames(1);
    EXPECT_TRUE(input.IsRightActive());
    EXPECT_FALSE(input.IsLeftActive());
    Frames(3);
    EXPECT_TRUE(input.IsRightActive());
    Key(key::Right, false);
    Frames(1);
    EXPECT_TRUE(input.IsLeftActive());
    EXPECT_FALSE(input.IsRightActive());
    // The later press wins the other way round too.
    Key(key::Left, false);
    Key(key::Right, true);
    Frames(2);
    Key(key::Left, true);
    Frames(1);
    EXPECT_TRUE(input.IsLeftActive());
    EXPECT_FALSE(input.IsRightActive());
}

TEST_F(MyInputTest, StickNeedsMoreThanHalfWay) {
    struct Case {
        int32_t x, y;
        InputRow row;
        bool down;
    };
    const Case cases[] = {
        {500, 0, InputRow::Right, false},  {501, 0, InputRow::Right, true}, {-500, 0, InputRow::Left, false},
        {-501, 0, InputRow::Left, true},   {0, 500, InputRow::Down, false}, {0, 501, InputRow::Down, true},
        {0, -500, InputRow::Up, false},    {0, -1000, InputRow::Up, true},
    };
    for (const Case& c : cases) {
        Stick(c.x, c.y);
        Frames(2);
        EXPECT_EQ(input.IsHeld(c.row), c.down) << c.x << "," << c.y;
    }
}

TEST_F(MyInputTest, ControllerFillsOnlyRowsTheKeyboardLeftUp) {
    // Button 1 feeds Button1 by default. The keyboard's press is kept and its
    // consumed state is not undone by the controller.
    Key(key::X, true);
    Frames(1);
    input.Consume(InputRow::Button2);
    Stick(0, 0, 0);  // button 0 feeds Button2 and Button8
    Frames(1);
    EXPECT_EQ(input.GetRow(InputRow::Button2), -1);
    EXPECT_EQ(input.GetRow(InputRow::Button8), 1);
    // Alone the controller presses the row.
    Key(key::X, false);
    Stick(0, 0);
    Frames(1);
    Stick(0, 0, 0);
    Frames(1);
    EXPECT_TRUE(input.IsPushed(InputRow::Button2));
    // A keyboard row already down stays a single press.
    Key(key::Z, true);
    Frames(1);
    Stick(0, 0, 1);
    Frames(1);
    EXPECT_FALSE(input.IsPushed(InputRow::Button1));
    EXPECT_TRUE(input.IsButton1Held());
    // A controller that cannot be read reads released.
    Key(key::Z, false);
    headless::SetJoystick(false);
    Frames(1);
    EXPECT_FALSE(input.IsButton1Held());
}

TEST_F(MyInputTest, BackgroundReadsEverythingUpAndAHeldKeyPushesAgainOnReturn) {
    Key(key::Right, true);
    Frames(3);
    EXPECT_TRUE(input.IsHeld(InputRow::Right));
    headless::SetForeground(false);
    Frames(1);
    EXPECT_FALSE(input.IsHeld(InputRow::Right));
    EXPECT_FALSE(input.IsRightActive());
    headless::SetForeground(true);
    Frames(1);
    EXPECT_TRUE(input.IsRightPushed());
}

TEST_F(MyInputTest, FunctionKeysArePolled) {
    headless::ScheduleKey(headless::Now(), key::F4, true);
    Frames(1);
    EXPECT_TRUE(input.IsPushed(InputRow::F4));
    Frames(1);
    EXPECT_FALSE(input.IsPushed(InputRow::F4));
    EXPECT_TRUE(input.IsHeld(InputRow::F4));
}

TEST_F(MyInputTest, QueriesFailWhileInvalid) {
    Key(key::Z, true);
    Frames(1);
    input.m_valid = 0;
    EXPECT_FALSE(input.IsButton1Held());
    EXPECT_FALSE(input.IsButton1Triggered());
    EXPECT_FALSE(input.IsPushed(InputRow::Button1));
}

TEST_F(MyInputTest, KeyBindingSwap) {
    input.SetKeyBinding(0, key::Z);  // Up takes Z from Button1, which gets the Up arrow
    EXPECT_EQ(input.m_keyBindings[0], key::Z);
    EXPECT_EQ(input.m_keyBindings[4], key::Up);
    EXPECT_EQ(input.m_keyBindings[12], key::Z);  // the fixed slots never change
    input.SetKeyBinding(0, key::Z);  // the key it already holds: nothing changes
    EXPECT_EQ(input.m_keyBindings[0], key::Z);
    EXPECT_EQ(input.m_keyBindings[4], key::Up);
    input.SetKeyBinding(12, key::P);  // not rebindable
    EXPECT_EQ(input.m_keyBindings[12], key::Z);
    EXPECT_EQ(input.m_keyBindings[11], key::P);
}

TEST_F(MyInputTest, SetJoystickButton) {
    EXPECT_FALSE(input.SetJoystickButton(0, 1));  // already has it
    EXPECT_TRUE(input.SetJoystickButton(0, 0));   // takes button 0 from Button2
    EXPECT_EQ(input.m_joyButtonMap[0][0], 1);
    EXPECT_EQ(input.m_joyButtonMap[0][1], 1);  // its other button stays
    EXPECT_EQ(input.m_joyButtonMap[1][0], 0);
    EXPECT_EQ(input.m_joyButtonMap[8][0], 1);  // Button8 keeps button 0
    // Refused, nothing changes: buttons past the map, actions out of range.
    uint8_t before[10][10];
    std::memcpy(before, input.m_joyButtonMap, sizeof before);
    for (auto [action, button] : {std::pair{7, 10}, {0, 31}, {0, -1}, {8, 3}, {-1, 3}}) {
        EXPECT_FALSE(input.SetJoystickButton(action, button)) << action << "," << button;
    }
    EXPECT_EQ(std::memcmp(before, input.m_joyButtonMap, sizeof before), 0);
}

}  // namespace
