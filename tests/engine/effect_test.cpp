/*
 * Drives CEffect one Update at a time and checks the shake, fade, wipe and flash frame by frame.
 * Shakes are started by calls, the others by writing the effect's fields, and progress is read
 * back from those fields. A shake also writes the global screen offsets, which effects share, so a
 * test with two effects stops updating the first before it runs the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/effect.h"
#include "engine/graphics.h"

namespace {

// A fresh effect with every field 0, as the game builds it.
struct EffectTest : ::testing::Test {
    CEffect effect;

    // Reads after each update, so entry i holds the value after i + 1 updates.
    std::vector<int32_t> Run(int frames, const std::function<int32_t()>& read) {
        std::vector<int32_t> values;
        for (int i = 0; i < frames; ++i) {
            effect.Update();
            values.push_back(read());
        }
        return values;
    }
};

TEST_F(EffectTest, ShakeSequences) {
    // The offset climbs by the speed 2 to the bound 4, turns there, and is 0 from the fourth frame
    // on.
    effect.StartShake(-4, 4, 0, 0, 2, 0, 4);
    EXPECT_EQ(Run(6, [] { return g_screenOffsetX; }), (std::vector<int32_t>{2, 4, 2, 0, 0, 0}));
    EXPECT_EQ(g_screenOffsetY, 0);

    CEffect decaying;
    decaying.StartDecayingShake(60, 100, -20, 20);
    std::vector<int32_t> expected;
    for (int frame = 1; frame <= 40; ++frame) {
        // The sign flips every frame and the size drops by 1 every second one: 20, -20, 19, -19,
        // down to 1, -1 on frames 39 and 40.
        int32_t size = 20 - (frame - 1) / 2;
        expected.push_back(frame % 2 == 1 ? size : -size);
    }
    for (int frame = 41; frame <= 70; ++frame) expected.push_back(0);
    std::vector<int32_t> got;
    for (int frame = 1; frame <= 70; ++frame) {
        decaying.Update();
        got.push_back(g_screenOffsetY);
        if (frame == 60) {
            EXPECT_EQ(decaying.m_shakeSpeedY, 0);
        }
    }
    EXPECT_EQ(got, expected);
}

TEST_F(EffectTest, ShakeIsReplacedOnlyByOneAsLong) {
    effect.StartShake(-4, 4, 0, 0, 2, 0, 20);
    Run(5, [] { return 0; });
    effect.StartShake(-8, 8, 0, 0, 8, 0, 4);  // refused: 15 frames left
    EXPECT_EQ(effect.m_shakeFrames, 15);
    EXPECT_EQ(effect.m_shakeMaxX, 4);
    // A shake exactly as long as what is left is accepted: 15 against 15.
    effect.StartShake(8, -8, 0, 0, 8, 0, 15);  // bounds in either order
    EXPECT_EQ(effect.m_shakeMinX, -8);
    EXPECT_EQ(effect.m_shakeMaxX, 8);
    EXPECT_EQ(effect.m_shakeFrames, 15);
}

TEST_F(EffectTest, PositiveBoundsSwingThroughZero) {
    // 3 + 3 would pass the upper bound and stops at 5; 5 - 3 = 2 meets the lower bound and turns.
    // The next time down, 2 - 3 would be -1 and stops at the new bound 0.
    effect.StartShake(5, 2, 0, 0, 3, 0, 30);
    // The first bounce on the lower side moves that bound to 0.
    EXPECT_EQ(Run(7, [] { return g_screenOffsetX; }), (std::vector<int32_t>{3, 5, 2, 5, 2, 0, 3}));
    EXPECT_EQ(effect.m_shakeMinX, 0);
}

TEST_F(EffectTest, FadeWipeAndFlashTimings) {
    struct Case {
        const char* name;
        std::function<void(CEffect&)> start;
        std::function<bool(const CEffect&)> done;
        int frames;  // updates until done
    };
    // The counts are distance over step, rounded up: 255 by 10 takes 26, the last step cut short
    // at the target. A flash adds up rise, hold, fall and gap, so ten with neither hold nor gap
    // take 10 * (1 + 1) = 20.
    const Case cases[] = {
        {"fade to black step 3", [](CEffect& e) { e.m_fadeLevel = 0; e.m_fadeTarget = 255; e.m_fadeStep = 3; },
         [](const CEffect& e) { return e.m_fadeLevel == 255; }, 85},
        {"fade in step -10", [](CEffect& e) { e.m_fadeLevel = 255; e.m_fadeTarget = 0; e.m_fadeStep = -10; },
         [](const CEffect& e) { return e.m_fadeLevel == 0; }, 26},
        {"stage start fade step -5", [](CEffect& e) { e.m_fadeLevel = 255; e.m_fadeTarget = 0; e.m_fadeStep = -5; },
         [](const CEffect& e) { return e.m_fadeLevel == 0; }, 51},
        {"stage start wipe", [](CEffect& e) { e.m_wipeType = 1; e.m_wipeLevel = 255; e.m_wipeTarget = 0; e.m_wipeStep = -10; },
         [](const CEffect& e) { return e.m_wipeType == 0; }, 26},
        {"one white burst",
         [](CEffect& e) {
             e.m_flashRed = e.m_flashGreen = e.m_flashBlue = 255;
             e.m_flashPeak = 255; e.m_flashRise = 255; e.m_flashHold = 30; e.m_flashFall = 5; e.m_flashGap = 60;
             e.m_flashCount = 1; e.m_flashState = 1;
         },
         [](const CEffect& e) { return e.m_flashState == 0; }, 1 + 30 + 51 + 60},
        {"ten flashes without gaps",
         [](CEffect& e) {
             e.m_flashPeak = 255; e.m_flashRise = 255; e.m_flashHold = 0; e.m_flashFall = 255; e.m_flashGap = 0;
             e.m_flashCount = 10; e.m_flashState = 1;
         },
         [](const CEffect& e) { return e.m_flashState == 0; }, 20},
    };
    for (const Case& c : cases) {
        CEffect e;
        c.start(e);
        int frames = 0;
        // The limit turns an effect that never finishes into a wrong count of 1000 instead of an
        // endless loop.
        while (!c.done(e) && frames < 1000) {
            e.Update();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.name;
    }
}

TEST_F(EffectTest, WipeBarsCloseAndAClosedWipeStays) {
    effect.m_wipeType = 1;
    effect.m_wipeLevel = 255;
    effect.m_wipeTarget = 0;
    effect.m_wipeStep = -10;
    // 25 steps leave 5; the 26th stops at 0 rather than -5, and the type clears with it.
    for (int k = 1; k <= 25; ++k) {
        effect.Update();
        EXPECT_EQ(effect.m_wipeLevel, 255 - 10 * k);
        EXPECT_EQ(effect.m_wipeType, 1);
    }
    effect.Update();
    EXPECT_EQ(effect.m_wipeLevel, 0);
    EXPECT_EQ(effect.m_wipeType, 0);

    CEffect closed;
    closed.m_wipeType = 2;
    closed.m_wipeLevel = 0;
    closed.m_wipeTarget = 255;
    closed.m_wipeStep = 15;
    // 255 is reached after 17 updates, and the rest show that a wipe ending there keeps its type.
    // Opening it again with a single step of -255 ends at 0, which clears the type.
    for (int i = 0; i < 100; ++i) closed.Update();
    EXPECT_EQ(closed.m_wipeLevel, 255);
    EXPECT_EQ(closed.m_wipeType, 2);
    closed.m_wipeTarget = 0;
    closed.m_wipeStep = -255;
    closed.Update();
    EXPECT_EQ(closed.m_wipeType, 0);
}

TEST_F(EffectTest, FlashWithCountThreeShowsThreeBursts) {
    effect.m_flashPeak = 200;
    effect.m_flashRise = 50;
    effect.m_flashHold = 3;
    effect.m_flashFall = 50;
    effect.m_flashGap = 10;
    effect.m_flashCount = 3;
    effect.m_flashState = 1;
    int bursts = 0;
    int darkRun = 0;
    bool lit = false;
    std::vector<int> gaps;
    // One burst takes 4 frames up, 3 held, 4 down and 10 of pause, 21 in all, so 200 updates leave
    // room for an unwanted fourth to show.
    for (int i = 0; i < 200; ++i) {
        effect.Update();
        bool now = effect.m_flashLevel != 0;
        if (now && !lit) {
            ++bursts;
            if (bursts > 1) gaps.push_back(darkRun);
        }
        darkRun = now ? 0 : darkRun + 1;
        lit = now;
    }
    EXPECT_EQ(bursts, 3);
    // The frame the veil reaches 0, then the 10 frames of the pause.
    EXPECT_EQ(gaps, (std::vector<int>{11, 11}));
    EXPECT_EQ(effect.m_flashState, 0);
    EXPECT_EQ(effect.m_flashDone, 0);
}

TEST_F(EffectTest, ResetEndsEverythingAndTakesTheOffsetOff) {
    effect.StartShake(-4, 4, -4, 4, 2, 2, 20);
    effect.Update();
    // Without an offset here the zeros after Reset would prove nothing.
    ASSERT_NE(g_screenOffsetX, 0);
    effect.m_fadeLevel = 100;
    effect.m_fadeTarget = 255;
    effect.m_fadeStep = 5;
    effect.m_flashState = 2;
    effect.m_wipeType = 3;
    effect.m_wipeLevel = 100;
    effect.Reset();
    EXPECT_EQ(g_screenOffsetX, 0);
    EXPECT_EQ(g_screenOffsetY, 0);
    EXPECT_EQ(effect.m_shakeFrames, 0);
    EXPECT_EQ(effect.m_fadeLevel, 0);
    EXPECT_EQ(effect.m_wipeType, 0);
    EXPECT_EQ(effect.m_flashState, 0);
    EXPECT_EQ(effect.m_shakeMaxX, 4);  // the bounds stay
}

}  // namespace
