/*
 * Runs the game's main loop on the headless platform, where a test sets the clock and schedules
 * keys and window messages ahead. The fixture steps single passes and looks at their result, the
 * count of frame offers and the key table; the last tests call WinMain whole and look at its exit
 * code, message boxes and clock. Time moves on because passes wait, which is how later messages
 * fall due.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/my_input.h"
#include "engine/win_main.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"

namespace {

// Global, since CountOffer is a plain function with no fixture to reach.
int g_offers = 0;
void CountOffer() { ++g_offers; }

constexpr uint32_t kStart = 100;

// A game window on a fresh headless backend, the clock at kStart, the key
// table clear; passes are run one at a time.
class MainLoopPass : public ::testing::Test {
protected:
    void SetUp() override {
        headless::ResetAll();
        ASSERT_TRUE(CreateGameWindow(plat::CurrentInstance(), 1));
        // The input object outlives a test, so a key left down by one would show in the next.
        std::memset(GetMyInput().m_keyTable, 0, sizeof GetMyInput().m_keyTable);
        headless::SetNow(kStart);
        g_offers = 0;
    }

    LoopPass Pass() { return RunLoopPass(lastOffer_, CountOffer); }

    // Runs passes until everything scheduled has been taken.
    void Drain() {
        // Each pass moves the clock by up to 1 ms, so messages a few ms ahead come due. The cap
        // ends the loop even if one is never taken.
        for (int i = 0; i < 100 && headless::PendingMessages() > 0; ++i) Pass();
    }

    uint8_t Key(int code) const { return GetMyInput().m_keyTable[code]; }

    // 0 differs from kStart, so the first pass finds a new millisecond and may offer.
    uint32_t lastOffer_ = 0;
};

TEST_F(MainLoopPass, OffersAFrameAtMostOncePerMillisecond) {
    EXPECT_EQ(Pass(), LoopPass::Offered);
    EXPECT_EQ(headless::Now(), kStart + 1);  // the pass waited 1 ms
    // A wait that ended early on input: the same millisecond again.
    headless::SetNow(kStart);
    EXPECT_EQ(Pass(), LoopPass::Idle);
    EXPECT_EQ(g_offers, 1);
    // The idle pass waited 1 ms as well, which is why this one can offer.
    EXPECT_EQ(Pass(), LoopPass::Offered);  // now kStart + 1
    EXPECT_EQ(g_offers, 2);
}

TEST_F(MainLoopPass, TakesOneMessagePerPass) {
    for (int code : {key::Z, key::X, key::C}) headless::ScheduleKey(kStart, code, true);
    std::vector<std::vector<uint8_t>> seen;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pass(), LoopPass::Offered);
        seen.push_back({Key(key::Z), Key(key::X), Key(key::C)});
    }
    EXPECT_EQ(seen, (std::vector<std::vector<uint8_t>>{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}}));
    EXPECT_EQ(g_offers, 3);  // a frame offer on every new millisecond all the same
}

TEST_F(MainLoopPass, SystemKeyCostsThePassItsFrameAndTheNextPassOffersAtOnce) {
    headless::ScheduleKey(kStart, key::Alt, true);
    EXPECT_EQ(Pass(), LoopPass::SystemKey);
    EXPECT_EQ(g_offers, 0);
    EXPECT_EQ(headless::Now(), kStart);  // no wait either
    // The system key pass did not count as an offer, so the same millisecond is still new.
    EXPECT_EQ(Pass(), LoopPass::Offered);
    EXPECT_EQ(g_offers, 1);
}

struct KeyEvent {
    int code;
    bool down;
};

struct KeyTableCase {
    const char* name;
    std::vector<KeyEvent> events;
    int code;
    uint8_t expected;
};

// googletest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const KeyTableCase& c, std::ostream* os) { *os << c.name; }

class KeyTable : public MainLoopPass, public ::testing::WithParamInterface<KeyTableCase> {};

TEST_P(KeyTable, FollowsKeyMessages) {
    const KeyTableCase& c = GetParam();
    uint32_t at = kStart;
    // One ms apart, which keeps the events in their listed order.
    for (const KeyEvent& e : c.events) headless::ScheduleKey(at++, e.code, e.down);
    Drain();
    EXPECT_EQ(Key(c.code), c.expected);
}

// Alt, F10 and a key pressed while Alt is held come as system keys, whose key-down leaves the
// table alone; a key-up clears the entry in either form. The case names become test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    MainLoop, KeyTable,
    ::testing::Values(
        KeyTableCase{"DownSets", {{key::Z, true}}, key::Z, 1},
        KeyTableCase{"UpClears", {{key::Z, true}, {key::Z, false}}, key::Z, 0},
        KeyTableCase{"RepeatStaysSet", {{key::Z, true}, {key::Z, true}}, key::Z, 1},
        KeyTableCase{"OtherKeysUntouched", {{key::Z, true}, {key::X, true}, {key::X, false}}, key::Z, 1},
        KeyTableCase{"ShiftIsGeneric", {{key::Shift, true}}, key::Shift, 1},
        KeyTableCase{"AltIsDropped", {{key::Alt, true}}, key::Alt, 0},
        KeyTableCase{"F10IsDropped", {{key::F10, true}}, key::F10, 0},
        KeyTableCase{"KeyWhileAltHeldIsDropped", {{key::Alt, true}, {key::X, true}}, key::X, 0},
        // Released while Alt is held: a system key-up, which still clears.
        KeyTableCase{"ReleaseWhileAltHeldClears", {{key::Z, true}, {key::Alt, true}, {key::Z, false}}, key::Z, 0},
        KeyTableCase{"ReleaseAfterAltStaysClear",
                     {{key::Z, true}, {key::Alt, true}, {key::Z, false}, {key::Alt, false}},
                     key::Z,
                     0}),
    [](const ::testing::TestParamInfo<KeyTableCase>& info) { return std::string(info.param.name); });

TEST_F(MainLoopPass, FocusLossClearsHeldKeys) {
    headless::ScheduleKey(kStart, key::Z, true);
    headless::ScheduleKey(kStart, key::Left, true);
    // No key-up is scheduled: losing the focus is what clears both keys.
    headless::ScheduleMessage(kStart + 5, plat::MessageKind::FocusLost);
    Drain();
    EXPECT_EQ(Key(key::Z), 0);
    EXPECT_EQ(Key(key::Left), 0);
    EXPECT_FALSE(plat::IsForeground(g_hWnd));
    EXPECT_TRUE(headless::WindowExists());  // nothing else happened to the window
}

TEST_F(MainLoopPass, KeysStillHeldWhenTheFocusComesBackAreDownAgain) {
    headless::ScheduleKey(kStart, key::Z, true);
    headless::ScheduleKey(kStart, key::Left, true);
    headless::ScheduleMessage(kStart + 5, plat::MessageKind::FocusLost);
    headless::ScheduleKey(kStart + 8, key::Left, false);  // released in the background
    headless::ScheduleMessage(kStart + 10, plat::MessageKind::FocusGained);
    // The return of the focus fills the table from the keys held at that moment: Z was never
    // released, while Left went up in between.
    Drain();
    EXPECT_EQ(Key(key::Z), 1);
    EXPECT_EQ(Key(key::Left), 0);
    EXPECT_TRUE(plat::IsForeground(g_hWnd));
}

// The refill keeps to the rule for messages: with Alt still down Z stays out, unlike the Z held
// alone in the test above.
TEST_F(MainLoopPass, KeysHeldWithAltStayOutOfTheTableWhenTheFocusComesBack) {
    headless::ScheduleKey(kStart, key::Alt, true);
    headless::ScheduleKey(kStart + 1, key::Z, true);
    headless::ScheduleMessage(kStart + 5, plat::MessageKind::FocusLost);
    headless::ScheduleMessage(kStart + 10, plat::MessageKind::FocusGained);
    Drain();
    EXPECT_EQ(Key(key::Z), 0);
    EXPECT_EQ(Key(key::Alt), 0);
}

TEST_F(MainLoopPass, QuitMessageEndsTheLoop) {
    headless::ScheduleMessage(kStart, plat::MessageKind::Quit);
    EXPECT_EQ(Pass(), LoopPass::Quit);
    EXPECT_EQ(g_offers, 0);
}

TEST_F(MainLoopPass, CloseDestroysTheWindowAndTheQuitFollows) {
    headless::ScheduleMessage(kStart, plat::MessageKind::Close);
    EXPECT_EQ(Pass(), LoopPass::Offered);  // the close is dispatched; the frame still runs
    EXPECT_FALSE(headless::WindowExists());
    EXPECT_EQ(Pass(), LoopPass::Quit);
}

TEST(WinMainStart, EndsWithCodeZeroAndNoWindowWhenAnotherInstanceRuns) {
    headless::ResetAll();
    headless::SetOtherInstanceRunning(true);
    EXPECT_EQ(WinMain(plat::CurrentInstance(), 0, "", 1), 0);
    EXPECT_FALSE(headless::WindowExists());
    EXPECT_EQ(headless::Now(), 0u);  // no loop ran
}

// A failed window ends quietly with 0, whereas a graphics failure shows a box and returns 1.
TEST(WinMainStart, EndsWithCodeZeroWithoutAMessageWhenTheWindowFails) {
    headless::ResetAll();
    headless::SetWindowCreationFails(true);
    EXPECT_EQ(WinMain(plat::CurrentInstance(), 0, "", 1), 0);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST(WinMainStart, ShowsTheMessageBoxAndEndsWithCodeOneWhenGraphicsCannotStart) {
    headless::ResetAll();
    headless::SetGraphicsSupport(false, true, true, true);
    // A backstop: should the loop run after all, it ends at 1000 and the clock check fails,
    // instead of the test hanging.
    headless::ScheduleMessage(1000, plat::MessageKind::Close);
    EXPECT_EQ(WinMain(plat::CurrentInstance(), 0, "", 1), 1);
    EXPECT_EQ(headless::MessageBoxes(), std::vector<std::string>{"|初期化に失敗しました"});
    EXPECT_LT(headless::Now(), 1000u);  // the loop never ran
}

TEST(WinMainStart, RunsUntilTheWindowIsClosedAndEndsWithCodeOne) {
    headless::ResetAll();
    headless::ScheduleMessage(1000, plat::MessageKind::Close);
    // An ordinary close returns 1 just as a graphics failure does, so the clock is what shows that
    // the loop ran. The few ms allowed past 1000 cover the close and the quit, which are taken in
    // separate passes.
    EXPECT_EQ(WinMain(plat::CurrentInstance(), 0, "", 1), 1);
    EXPECT_FALSE(headless::WindowExists());
    EXPECT_GE(headless::Now(), 1000u);
    EXPECT_LT(headless::Now(), 1010u);
}

}  // namespace
