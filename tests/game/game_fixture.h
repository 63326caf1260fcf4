#pragma once
// A headless game for the tests: a window that has the focus, the input
// bound to it and a clock far enough from 0 that the first offer runs a frame.
#include <gtest/gtest.h>

#include "engine/my_input.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"
#include "platform/window.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        headless::ResetAll();
        headless::SetNow(100000);
        plat::WindowClass windowClass;
        windowClass.name = "GameTest";
        windowClass.procedure = plat::DefaultProcedure;
        plat::RegisterWindowClass(windowClass);
        GetMyInput() = CMyInput{};
        GetMyInput().m_hWnd = plat::CreateMainWindow("GameTest", "GameTest", 645, 505);
        headless::SetForeground(true);
        CGameMain& game = GetGameMain();
        game.m_lastFrameTime = 0;
        game.m_difficulty = 1;
    }

    // One game frame, 17 ms after the last.
    void Frame() {
        headless::Advance(17);
        GetGameMain().Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A polled function key, down or up from now on.
    void FunctionKey(int code, bool down) { headless::ScheduleKey(headless::Now(), code, down); }
    void Key(int code, bool down) { GetMyInput().m_keyTable[code] = down ? 1 : 0; }
};
