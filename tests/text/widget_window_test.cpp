/*
 * Checks the box of a widget window in two ways: how its half extents move from a start size to an
 * end size, and how one image is cut into nine sprites for that box. The first test opens a window
 * with StartOpen and steps it with Update, one call per frame. The second sets a fixed size, calls
 * Draw and compares the sprites that DrawLog recorded.
 */
#include "engine/widget_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/text/draw_log.h"

// Sizes go in whole and come out halved: 0 to 320 in 4 frames with easing 2 moves the half width
// by 160 / 4 = 40 per update. Easing 1 spends the first 2 frames on the width and the last 2 on
// the height.
TEST(WidgetWindow, SizeTweensByEasing) {
    struct Case {
        const char* name;
        int32_t w0, w1, h0, h1, frames, easing;
        std::vector<std::pair<int32_t, int32_t>> halfExtents;  // (left, top) after each update
    } cases[] = {
        {"together", 0, 320, 0, 64, 4, 2, {{40, 8}, {80, 16}, {120, 24}, {160, 32}}},
        {"width first", 0, 100, 0, 40, 4, 1, {{25, 0}, {50, 0}, {50, 10}, {50, 20}}},
        {"height first", 0, 100, 0, 40, 4, 0, {{0, 10}, {0, 20}, {25, 20}, {50, 20}}},
        {"closing", 320, 0, 64, 0, 2, 2, {{80, 16}, {0, 0}}},
        // One frame: easings 0 and 1 would divide by F/2 = 0; they arrive.
        {"width first in one frame", 0, 100, 0, 40, 1, 1, {{50, 20}}},
        {"height first in one frame", 0, 100, 0, 40, 1, 0, {{50, 20}}},
        {"another easing", 10, 100, 10, 40, 3, 7, {{5, 5}, {5, 5}, {50, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWidgetWindow w;
        w.StartOpen(c.w0, c.w1, c.h0, c.h1, c.frames, c.easing);
        EXPECT_EQ(w.m_halfExtents.left, c.w0 / 2);
        EXPECT_EQ(w.m_halfExtents.bottom, c.h0 / 2);
        // The listed updates are the whole animation, so IsAnimating must hold before the last one
        // and drop right after it.
        for (size_t i = 0; i < c.halfExtents.size(); ++i) {
            EXPECT_TRUE(w.IsAnimating());
            w.Update();
            EXPECT_EQ(w.m_halfExtents.left, c.halfExtents[i].first) << "update " << i + 1;
            EXPECT_EQ(w.m_halfExtents.right, c.halfExtents[i].first) << "update " << i + 1;
            EXPECT_EQ(w.m_halfExtents.top, c.halfExtents[i].second) << "update " << i + 1;
        }
        EXPECT_FALSE(w.IsAnimating());
    }
}

TEST(WidgetWindow, DrawsNineParts) {
    CWidgetWindow w;
    w.SetImages(nullptr, 100, 50, 0, 0, {7, 0, 0, 64, 48}, {8, 0, 0, 1, 1}, {9, 0, 0, 1, 1}, 2.0f);
    w.SetPivot(20, 10);
    w.SetBorderSize(3, 4);
    DrawLog log;
    w.Draw();
    EXPECT_EQ(log.size(), 0u);  // no extent yet

    // With the position 100, 50 and the pivot 20, 10 the box runs from x 100 + 20 - 16 = 104 to
    // 100 + 20 + 17 = 137.
    w.SetSize(16, 17, 5, 6);
    w.SetSelected(true);  // the frame always comes from the normal list
    w.Draw();
    ASSERT_EQ(log.size(), 9u);
    // Inner box 104..137 x 55..66; the border 3 x 4 texels at scale 2;
    // 33 and 11 pixels are 17 and 6 texels, rounded up.
    const int32_t l = 104, t = 55, r = 137, b = 66, ol = 98, ot = 47;
    const SpritePart parts[] = {
        {l, t, 3, 4, 17, 6}, {ol, t, 0, 4, 3, 6},  {l, ot, 3, 0, 17, 4},  {l, b, 3, 44, 17, 4},  {r, t, 61, 4, 3, 6},
        {ol, ot, 0, 0, 3, 4}, {r, ot, 61, 0, 3, 4}, {ol, b, 0, 44, 3, 4}, {r, b, 61, 44, 3, 4},
    };
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].slot, 7);
        ExpectPart(log[i], parts[i]);
        EXPECT_EQ(log[i].state.pivotX, 0.0f);
        EXPECT_EQ(log[i].state.scaleY, 2.0f);
    }
}
