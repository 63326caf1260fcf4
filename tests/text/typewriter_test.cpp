// The typewriter of a widget: one frame of it runs in each draw.
#include <gtest/gtest.h>

#include <string>

#include "engine/draw_string.h"
#include "engine/my_input.h"
#include "engine/sound_manager.h"
#include "engine/widget.h"
#include "tests/text/draw_log.h"

namespace {

// Hiragana a, i, u, e and the page mark.
#define KA "\x82\xa0"
#define KI "\x82\xa2"
#define KU "\x82\xa4"
#define KE "\x82\xa6"

void SetDecide(int8_t now, int8_t before) {
    CMyInput& input = GetMyInput();
    input.m_valid = 1;
    for (int8_t& value : input.m_rows[static_cast<int>(InputRow::Button1)]) value = before;
    input.m_rows[static_cast<int>(InputRow::Button1)][0] = now;
}
void Release() { SetDecide(0, 0); }
void Press() { SetDecide(1, 0); }                   // a fresh press: triggered
void KeepConsumed() { SetDecide(-1, -1); }          // held, already acted on
int8_t DecideRow() { return GetMyInput().m_rows[static_cast<int>(InputRow::Button1)][0]; }

class Typewriter : public ::testing::Test {
protected:
    void SetUp() override {
        font_.m_charWidth = 7;
        font_.m_wideCharWidth = 14;
        font_.m_charHeight = 14;
        font_.m_charSheet = 589;
        font_.m_wideCharSheet = 590;
        font_.m_charAdvance = 6;
        font_.m_wideCharAdvance = 13;
        font_.m_lineHeight = 13;
        record_ = {&font_, 1.0, 1};
        widget_.m_fonts.frames[kWidgetNormal] = &record_;
        widget_.m_fonts.count[kWidgetNormal] = 1;
        widget_.SetTextBox(0, 0, 300, 100, 5);
        Release();
    }
    void TearDown() override { Release(); }

    struct Shown {
        int glyphs = 0;  // glyphs of the text
        bool mark = false;
    };
    // One drawn frame.
    Shown Frame() {
        log_.clear();
        widget_.Draw();
        Shown shown;
        for (size_t i = 0; i < log_.size(); ++i) {
            if (log_[i].slot == 590 && log_[i].srcX == 70 && log_[i].srcY == 252) {
                shown.mark = true;
            } else {
                ++shown.glyphs;
            }
        }
        return shown;
    }

    CDrawString font_;
    WidgetFontFrame record_{};
    CWidget widget_;
    DrawLog log_;
};

}  // namespace

TEST_F(Typewriter, RevealsOneCharacterAFrameAndPagesOnDecide) {
    widget_.StartTypewriter(KA KI KU "\f" KE, 1, 120, false);
    EXPECT_EQ(Frame().glyphs, 1);
    EXPECT_EQ(Frame().glyphs, 2);

    // A decide mid-page shows the rest of the page at once and is eaten;
    // the same press does not turn the page.
    Press();
    Shown s = Frame();
    EXPECT_EQ(s.glyphs, 3);
    EXPECT_TRUE(s.mark);
    EXPECT_EQ(DecideRow(), -1);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Frame().glyphs, 3);

    // A second press turns it: nothing of the next page shows that frame.
    Press();
    s = Frame();
    EXPECT_EQ(s.glyphs, 0);
    EXPECT_FALSE(s.mark);
    EXPECT_EQ(DecideRow(), -1);
    Release();
    s = Frame();
    EXPECT_EQ(s.glyphs, 1);
    EXPECT_TRUE(s.mark);

    // The decide on the last page ends the typewriter and draws nothing.
    Press();
    s = Frame();
    EXPECT_EQ(s.glyphs, 0);
    EXPECT_FALSE(s.mark);
    EXPECT_FALSE(widget_.IsTypewriterActive());
    Release();
    EXPECT_EQ(Frame().glyphs, 0);
}

TEST_F(Typewriter, HoldingDecideRevealsButNeverTurns) {
    widget_.StartTypewriter(KA KI KU "\f" KE, 5, 120, false);
    KeepConsumed();
    EXPECT_EQ(Frame().glyphs, 1);
    EXPECT_EQ(Frame().glyphs, 2);
    EXPECT_EQ(Frame().glyphs, 3);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Frame().glyphs, 3);
    EXPECT_TRUE(widget_.IsTypewriterActive());

    // Without the button the characters come every 5 frames.
    widget_.StartTypewriter(KA KI, 5, 120, false);
    Release();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Frame().glyphs, 0);
    EXPECT_EQ(Frame().glyphs, 1);
}

TEST_F(Typewriter, BlinksThePageMark) {
    widget_.StartTypewriter(KA, 1, 120, false);
    for (int counter = 0; counter < 100; ++counter) {
        Shown s = Frame();
        EXPECT_EQ(s.glyphs, 1);
        EXPECT_EQ(s.mark, counter % 40 < 20) << "counter " << counter;
    }
    // An empty first page shows only the mark and waits for a decide.
    widget_.StartTypewriter("\f" KA, 1, 120, false);
    for (int i = 0; i < 5; ++i) {
        Shown s = Frame();
        EXPECT_EQ(s.glyphs, 0);
        EXPECT_TRUE(s.mark);
    }
    Press();
    Frame();
    Release();
    EXPECT_EQ(Frame().glyphs, 1);
}

TEST_F(Typewriter, NeverStepsPastTheTerminator) {
    // A lead byte just before the terminator: the position stops on it, and
    // the half character is never shown.
    widget_.StartTypewriter("a\x82", 1, 120, false);
    EXPECT_EQ(Frame().glyphs, 1);
    Shown s = Frame();
    EXPECT_EQ(widget_.m_typewriter.position, 2);
    EXPECT_EQ(s.glyphs, 1);
    EXPECT_TRUE(s.mark);
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(widget_.m_typewriter.position, 2);

    // A two-byte character is revealed whole: the position never rests
    // between its bytes.
    widget_.StartTypewriter("a" KA "b" KI, 1, 120, false);
    const int expected[] = {1, 3, 4, 6, 6};
    for (int position : expected) {
        Frame();
        EXPECT_EQ(widget_.m_typewriter.position, position);
    }

    // Zero frames per character still reveals one a frame.
    widget_.StartTypewriter("abc", 0, 120, false);
    EXPECT_EQ(Frame().glyphs, 1);
    EXPECT_EQ(Frame().glyphs, 2);
}

TEST_F(Typewriter, AutoModeTurnsAfterThePageWait) {
    widget_.StartTypewriter("a\fb", 1, 3, true);
    Press();  // auto mode ignores the decide
    EXPECT_EQ(Frame().glyphs, 1);
    EXPECT_EQ(DecideRow(), 1);
    // At the page end for page wait + 1 frames, without a mark.
    for (int i = 0; i < 3; ++i) {
        Shown s = Frame();
        EXPECT_EQ(s.glyphs, 1);
        EXPECT_FALSE(s.mark);
    }
    EXPECT_EQ(Frame().glyphs, 0);  // turned
    EXPECT_EQ(Frame().glyphs, 1);

    // The empty text with no wait clears the typewriter on its first frame.
    widget_.StartTypewriter("", 0, 0, true);
    EXPECT_TRUE(widget_.IsTypewriterActive());
    EXPECT_EQ(Frame().glyphs, 0);
    EXPECT_FALSE(widget_.IsTypewriterActive());
}

TEST_F(Typewriter, CutsALongPage) {
    const std::string page(1500, 'a');
    widget_.SetTextBox(0, 0, 0, 0, 5);
    widget_.StartTypewriter(page.c_str(), 1, 120, false);
    Press();
    Shown s = Frame();
    EXPECT_EQ(s.glyphs, CWidget::kMaxPageText);
    EXPECT_TRUE(s.mark);
}

TEST_F(Typewriter, TurningThePagePlaysTheCursorSound) {
    CSoundManager& sound = GetSoundManager();
    ASSERT_TRUE(sound.Init());
    if (!sound.LoadSoundEffect(SoundEffectId::Cursor, 17360)) GTEST_SKIP() << "no sound effects embedded";
    const int cursor = static_cast<int>(SoundEffectId::Cursor);
    sound.m_guardCounter[cursor] = 0;

    widget_.StartTypewriter(KA "\f" KI, 1, 120, false);
    Press();
    Frame();  // the rest of the page: no sound
    EXPECT_EQ(sound.m_guardCounter[cursor], 0);
    Press();
    Frame();  // the page turns
    EXPECT_EQ(sound.m_guardCounter[cursor], sound.m_guardLength[cursor]);
    EXPECT_GT(sound.m_guardLength[cursor], 0);
}
