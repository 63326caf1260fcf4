#include <gtest/gtest.h>

#include <map>

#include "tests/game/game_fixture.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "platform/keys.h"

namespace {

// The test screens' lookup: the screen of an id in the test's own table.
CGameInput* Find(const std::map<int32_t, CGameInput*>& screens, int32_t id) {
    auto found = screens.find(id);
    return found == screens.end() ? nullptr : found->second;
}

// A screen that slides for a few frames on every open, finish, close and
// reopen, pushes its successor on a decide and goes back on a back.
class TestScreen : public CGameInput {
public:
    TestScreen(std::map<int32_t, CGameInput*>& screens, int32_t next, int slide)
        : m_screens(screens), m_next(next), m_slide(slide) {}

    CGameInput* GetScreen(int32_t id) override { return Find(m_screens, id); }
    void Open() override {
        m_state = ScreenState::Opening;
        m_child = nullptr;
        m_left = m_slide;
    }
    void Finish() override { Slide(ScreenState::Finishing); }
    void Close() override { Slide(ScreenState::Closing); }
    void Reopen() override { Slide(ScreenState::Reopening); }
    void UpdateWidgets() override {
        ++animated;
        if (m_left > 0) --m_left;
    }

    int animated = 0;
    int decides = 0;

protected:
    bool IsAnimationDone() override { return m_left == 0; }
    void OnActive() override {
        if (TakeDecide()) {
            ++decides;
            if (m_next != 0) Push(m_next);
        } else if (SawBack() && m_parent != nullptr) {
            Finish();
            m_parent->Reopen();
        }
    }

private:
    void Slide(int32_t state) {
        m_state = state;
        m_left = m_slide;
    }

    std::map<int32_t, CGameInput*>& m_screens;
    int32_t m_next;
    int m_slide;
    int m_left = 0;
};

// A screen with the base open and close: active at once, closed at once.
class BaseScreen : public CGameInput {
public:
    explicit BaseScreen(std::map<int32_t, CGameInput*>& screens) : m_screens(screens) {}
    CGameInput* GetScreen(int32_t id) override { return Find(m_screens, id); }

private:
    std::map<int32_t, CGameInput*>& m_screens;
};

// The root with the test screens' lookup.
class TestRoot : public CGameInputController {
public:
    explicit TestRoot(std::map<int32_t, CGameInput*>& screens) : m_screens(screens) {}
    CGameInput* GetScreen(int32_t id) override { return Find(m_screens, id); }

private:
    std::map<int32_t, CGameInput*>& m_screens;
};

class ScreenStackTest : public GameFixture {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            GetMyInput().Update();
            root.DoAction();
        }
    }

    std::map<int32_t, CGameInput*> screens;
    TestScreen menu{screens, 4, 5};
    TestScreen sub{screens, 0, 20};
    BaseScreen plain{screens};
    TestRoot root{screens};

    void SetUp() override {
        GameFixture::SetUp();
        screens = {{2, &menu}, {4, &sub}, {6, &plain}};
    }
};

TEST_F(ScreenStackTest, OpenPushAndTheDecideThatOpenedAScreen) {
    root.Start(2);
    EXPECT_EQ(root.GetChild(), &menu);
    EXPECT_EQ(menu.GetParent(), nullptr);
    EXPECT_EQ(menu.GetState(), ScreenState::Opening);
    Step(5);
    EXPECT_EQ(menu.GetState(), ScreenState::Active);

    // Button1 goes down and stays down through the whole slide of the next
    // screen: the menu decides once, the opened screen never sees it.
    Key(key::Z, true);
    Step();
    EXPECT_EQ(menu.decides, 1);
    EXPECT_EQ(menu.GetChild(), &sub);
    EXPECT_EQ(sub.GetParent(), &menu);
    EXPECT_EQ(menu.GetState(), ScreenState::Closing);
    EXPECT_EQ(sub.GetState(), ScreenState::Opening);
    // The pushed screen waits, without animating, until the menu has closed.
    Step(4);
    EXPECT_EQ(menu.GetState(), ScreenState::Closing);
    EXPECT_EQ(sub.animated, 0);
    Step();
    EXPECT_EQ(menu.GetState(), ScreenState::Closed);
    Step(21);
    EXPECT_EQ(sub.GetState(), ScreenState::Active);
    Step(30);
    EXPECT_EQ(sub.decides, 0);
    Key(key::Z, false);
    Step();
    Key(key::Z, true);
    Step();
    EXPECT_EQ(sub.decides, 1);
}

TEST_F(ScreenStackTest, BackHandsOverOnlyAfterTheChildHasFinished) {
    root.Start(2);
    Step(5);
    root.Push(4);  // on the deepest screen
    Step(5 + 20 + 1);
    ASSERT_EQ(sub.GetState(), ScreenState::Active);
    Key(key::X, true);
    Step();
    Key(key::X, false);
    EXPECT_EQ(sub.GetState(), ScreenState::Finishing);
    EXPECT_EQ(menu.GetState(), ScreenState::Reopening);
    int menuAnimated = menu.animated;
    Step(19);
    EXPECT_EQ(menu.animated, menuAnimated);  // waits for the child
    EXPECT_EQ(menu.GetChild(), &sub);
    // The child finishes; in the same frame the menu drops it and slides in.
    Step();
    EXPECT_EQ(sub.GetState(), ScreenState::Finished);
    EXPECT_EQ(menu.GetChild(), nullptr);
    EXPECT_EQ(menu.animated, menuAnimated + 1);
    Step(3);
    EXPECT_EQ(menu.GetState(), ScreenState::Reopening);
    Step();
    EXPECT_EQ(menu.GetState(), ScreenState::Active);
}

TEST_F(ScreenStackTest, StartDropsTheChainAndBaseScreensSwitchAtOnce) {
    root.Start(2);
    Step(5);
    root.Push(4);
    root.Start(6);
    EXPECT_EQ(root.GetChild(), &plain);
    EXPECT_EQ(plain.GetChild(), nullptr);
    EXPECT_EQ(plain.GetState(), ScreenState::Active);
    EXPECT_EQ(root.GetTopmost(), &plain);
    // A base screen: pushed on it, the screen below closes at once.
    root.Push(4);
    EXPECT_EQ(plain.GetState(), ScreenState::Closed);
    EXPECT_EQ(sub.GetParent(), &plain);
}

TEST_F(ScreenStackTest, AnIdWithoutAScreenIsRefused) {
    root.Start(2);
    Step(5);
    for (int32_t id : {-1, 0, 3, 15, 1000}) {
        root.Start(id);
        root.Push(id);
        EXPECT_EQ(root.GetChild(), &menu) << id;
        EXPECT_EQ(menu.GetChild(), nullptr) << id;
        EXPECT_EQ(menu.GetState(), ScreenState::Active) << id;
    }
    // The game's own lookup refuses ids it has no screen for.
    CGameInputController& game = CGameInputController::GetInstance();
    CGameInput* before = game.GetChild();
    game.Start(99);
    game.Push(-3);
    EXPECT_EQ(game.GetChild(), before);
    game.DoAction();
    game.Draw();
}

}  // namespace
