#include <gtest/gtest.h>

#include "engine/win_main.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"

TEST(MainLoop, RunsFramesAndEndsOnClose) {
    headless::ResetAll();
    headless::ScheduleMessage(1000, plat::MessageKind::Close);
    int code = WinMain(plat::CurrentInstance(), 0, "", 1);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(headless::WindowExists());
    EXPECT_GT(GetGameMain().m_frameCount, 50u);
}
