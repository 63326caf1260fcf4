#include "engine/widget_balloon.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/my_input.h"
#include "game/game_main.h"
#include "tests/text/draw_log.h"

namespace {

void SetDecide(int8_t now) {
    CMyInput& input = GetMyInput();
    input.m_valid = 1;
    for (int8_t& value : input.m_rows[static_cast<int>(InputRow::Button1)]) value = 0;
    input.m_rows[static_cast<int>(InputRow::Button1)][0] = now;
}

class Balloon : public ::testing::Test {
protected:
    void SetUp() override {
        GetGameMain().InitDrawStrings();
        SetDecide(0);
    }
    void TearDown() override { SetDecide(0); }

    // One game frame: the in-game screen's update (unless paused), then its
    // drawing; returns the draws of the frame.
    size_t Frame(bool update = true) {
        if (update) balloon_.Update();
        log_.clear();
        balloon_.Draw();
        return log_.size();
    }
    size_t TailDraws() const {
        size_t n = 0;
        for (size_t i = 0; i < log_.size(); ++i) n += log_[i].slot == 587;
        return n;
    }
    size_t GlyphDraws() const {
        size_t n = 0;
        for (size_t i = 0; i < log_.size(); ++i) n += log_[i].slot == 589 || log_[i].slot == 590;
        return n;
    }

    CWidgetBalloon balloon_;
    DrawLog log_;
};

}  // namespace

TEST_F(Balloon, PlacesItselfAboveTheSpeaker) {
    struct Case {
        int32_t x, y;
        int32_t left, top, tailX;
    } cases[] = {
        {100, 2400, 20, 48, 54},
        {6300, 2400, 300, 48, 586},
        {3200, 2400, 160, 48, 320},
        {3209, 1000, 160, -92, 320},  // no vertical clamp
        {1900, 3000, 30, 108, 190},
        {3200 + 1500, 2400, 300, 48, 470},
    };
    for (const Case& c : cases) {
        balloon_.PlaceAt(c.x, c.y);
        EXPECT_EQ(balloon_.m_x, c.left) << c.x;
        EXPECT_EQ(balloon_.m_y, c.top) << c.x;
        EXPECT_EQ(balloon_.m_tailX, c.tailX) << c.x;
        EXPECT_EQ(balloon_.m_tailY, c.y / 10);
    }
}

TEST_F(Balloon, DrawsTheOpenFrameAndTail) {
    balloon_.Say(3200, 2400, 153);
    for (int i = 0; i < 9; ++i) Frame();
    ASSERT_EQ(Frame(), 10u);  // open: the frame's nine parts and the tail
    const int32_t x = balloon_.m_x, y = balloon_.m_y;
    const SpritePart parts[] = {
        {x, y, 5, 5, 160, 32},              // centre
        {x - 10, y, 0, 5, 5, 32},           // left
        {x, y - 10, 5, 0, 160, 5},          // top
        {x, y + 64, 5, 507, 160, 5},        // bottom
        {x + 320, y, 507, 5, 5, 32},        // right
        {x - 10, y - 10, 0, 0, 5, 5},       // corners
        {x + 320, y - 10, 507, 0, 5, 5},
        {x - 10, y + 64, 0, 507, 5, 5},
        {x + 320, y + 64, 507, 507, 5, 5},
        {320 - 32, y + 72, 0, 79, 32, 32},  // tail
    };
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log_[i].slot, i < 9 ? 588 : 587);
        ExpectPart(log_[i], parts[i]);
        EXPECT_EQ(log_[i].state.scaleX, 2.0f);
        EXPECT_EQ(log_[i].state.pivotX, 0.0f);
    }
}

TEST_F(Balloon, OpensTalksAndCloses) {
    // Frame N: the update, then the scene's Say, then the drawing.
    balloon_.Update();
    balloon_.Say(3200, 2400, 153);
    log_.clear();
    balloon_.Draw();
    EXPECT_EQ(log_.size(), 0u);
    EXPECT_EQ(balloon_.GetState(), 1);

    // N+1 to N+9: the frame grows, without a tail.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(Frame(), 9u) << n;
        EXPECT_EQ(balloon_.GetState(), 1);
    }
    // N+10: open, with its tail; N+11: talking, the first character.
    Frame();
    EXPECT_EQ(TailDraws(), 1u);
    EXPECT_EQ(GlyphDraws(), 0u);
    EXPECT_EQ(balloon_.GetState(), 1);
    Frame();
    EXPECT_EQ(balloon_.GetState(), 2);
    EXPECT_EQ(GlyphDraws(), 1u);

    // Text 153 is 16 two-byte characters: complete after 16 draws, the
    // page mark with the last of them.
    for (int n = 2; n <= 15; ++n) {
        Frame();
        EXPECT_EQ(GlyphDraws(), static_cast<size_t>(n));
    }
    Frame();
    EXPECT_EQ(GlyphDraws(), 17u);
    EXPECT_EQ(balloon_.m_typewriter.position, static_cast<int32_t>(std::strlen(GetText(153))));
    EXPECT_EQ(balloon_.GetState(), 2);

    // The decide at the last page: closing for 10 updates, then idle.
    SetDecide(1);
    Frame();
    EXPECT_FALSE(balloon_.IsTypewriterActive());
    EXPECT_EQ(balloon_.GetState(), 2);
    SetDecide(0);
    for (int n = 1; n <= 10; ++n) {
        Frame();
        EXPECT_EQ(balloon_.GetState(), 3) << n;
        EXPECT_EQ(GlyphDraws(), 0u);
        EXPECT_EQ(TailDraws(), 0u);
    }
    Frame();
    EXPECT_EQ(balloon_.GetState(), 0);
    EXPECT_EQ(Frame(), 0u);
}

TEST_F(Balloon, TypesOnDuringAPause) {
    balloon_.Say(3200, 2400, 153);
    for (int n = 0; n < 11; ++n) Frame();
    ASSERT_EQ(balloon_.GetState(), 2);
    ASSERT_EQ(GlyphDraws(), 1u);
    // Paused: no updates, but the drawing goes on and so does the text.
    const WidgetExtents extents = balloon_.m_halfExtents;
    for (int n = 2; n <= 5; ++n) {
        Frame(false);
        EXPECT_EQ(GlyphDraws(), static_cast<size_t>(n));
    }
    EXPECT_EQ(balloon_.GetState(), 2);
    EXPECT_EQ(balloon_.m_halfExtents.left, extents.left);

    // Hidden, it neither draws nor types, and keeps talking.
    balloon_.SetVisible(false);
    const int32_t position = balloon_.m_typewriter.position;
    for (int n = 0; n < 20; ++n) EXPECT_EQ(Frame(), 0u);
    EXPECT_EQ(balloon_.m_typewriter.position, position);
    EXPECT_EQ(balloon_.GetState(), 2);

    // Its opening still runs in its updates while hidden.
    balloon_.Say(3200, 2400, 154);
    for (int n = 0; n < 11; ++n) Frame();
    EXPECT_EQ(balloon_.GetState(), 2);
    EXPECT_FALSE(balloon_.IsAnimating());
}
