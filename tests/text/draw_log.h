/*
 * Captures sprite draws through the global observer for as long as a DrawLog exists, so a test can
 * check where each glyph went. The calls sit in one static list that the constructor empties, so
 * use one log at a time: a second would wipe the first one's calls, and its end would stop the
 * recording.
 */
#pragma once
// Records every DrawSprite call of a test together with the draw state.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics.h"

struct DrawCall {
    int32_t x, y;
    TextureSlotId slot;
    int32_t srcX, srcY, w, h;
    SpriteDrawState state;
};

class DrawLog {
public:
    DrawLog() {
        Calls().clear();
        g_drawSpriteObserver = &Record;
    }
    ~DrawLog() { g_drawSpriteObserver = nullptr; }
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    static std::vector<DrawCall>& Calls() {
        static std::vector<DrawCall> calls;
        return calls;
    }
    const DrawCall& operator[](size_t i) const { return Calls().at(i); }
    size_t size() const { return Calls().size(); }
    void clear() { Calls().clear(); }

private:
    static void Record(int32_t x, int32_t y, TextureSlotId slot, int32_t srcX, int32_t srcY, int32_t w, int32_t h) {
        // The draw state is copied with each call, so later changes to it do not alter what was
        // logged.
        Calls().push_back({x, y, slot, srcX, srcY, w, h, g_drawState});
    }
};

// Where a drawn part should land and what it should show.
struct SpritePart {
    int32_t x, y, srcX, srcY, w, h;
};

inline void ExpectPart(const DrawCall& call, const SpritePart& part) {
    EXPECT_EQ(call.x, part.x);
    EXPECT_EQ(call.y, part.y);
    EXPECT_EQ(call.srcX, part.srcX);
    EXPECT_EQ(call.srcY, part.srcY);
    EXPECT_EQ(call.w, part.w);
    EXPECT_EQ(call.h, part.h);
}
