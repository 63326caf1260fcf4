#include "engine/draw_string.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/draw_log.h"

namespace {

// The two drawers the game sets up.
CDrawString SmallDrawer() {
    CDrawString d;
    d.m_charWidth = 7;
    d.m_wideCharWidth = 14;
    d.m_charHeight = 14;
    d.m_charSheet = 589;
    d.m_wideCharSheet = 590;
    d.m_charAdvance = 6;
    d.m_wideCharAdvance = 13;
    d.m_lineHeight = 13;
    return d;
}

CDrawString LargeDrawer() {
    CDrawString d;
    d.m_charWidth = 10;
    d.m_wideCharWidth = 20;
    d.m_charHeight = 20;
    d.m_charSheet = 591;
    d.m_wideCharSheet = 592;
    d.m_charAdvance = 9;
    d.m_wideCharAdvance = 18;
    d.m_lineHeight = 18;
    return d;
}

const char kTwoKana[] = "\x82\xa0\x82\xa2";  // two hiragana

int32_t Measure(const CDrawString& d, const std::string& line) {
    return d.MeasureLine(reinterpret_cast<const uint8_t*>(line.data()), static_cast<int>(line.size()));
}

}  // namespace

TEST(DrawString, MeasuresLinesAndBlocks) {
    CDrawString d = SmallDrawer();
    EXPECT_EQ(Measure(d, "abc"), 19);
    EXPECT_EQ(Measure(d, kTwoKana), 27);
    EXPECT_EQ(Measure(d, ""), 1);
    // Any non-ASCII byte with a follower counts as a two-byte character,
    // a trailing one as nothing.
    EXPECT_EQ(Measure(d, "\xb1" "a"), 14);
    EXPECT_EQ(Measure(d, "a\x82"), 7);

    // A two-line block is 27 pixels high: bottom alignment starts it 27 up.
    DrawLog log;
    d.Draw("a\nb", 0, 0, 100, 100, 3 | 4);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].y, 73);
    EXPECT_EQ(log[1].y, 86);
}

TEST(DrawString, AlignsInTheBox) {
    CDrawString d = SmallDrawer();
    struct Case {
        const char* text;
        int align;
        int firstX, firstY;
    } cases[] = {
        {"abc", 5, 10, 20},             // top left: the first glyph at (x, y)
        {"abc", 0, 10 + 41, 20 + 43},   // centred: x + 50 - 19/2, y + 50 - 15/2
        {"abc\nabc", 0, 10 + 41, 20 + 36},  // a 27-pixel block: y + 50 - 14
        {"abc", 15, 10 + 100 - 19, 20 + 100 - 14},
        {"abc\nabc", 15, 10 + 100 - 19, 20 + 100 - 27},
        {"abc", 2 | 8, 10 + 41, 20 + 43},  // 2 and 8 centre as well
    };
    for (const Case& c : cases) {
        DrawLog log;
        d.Draw(c.text, 10, 20, 100, 100, c.align);
        ASSERT_FALSE(log.size() == 0) << c.text;
        EXPECT_EQ(log[0].x, c.firstX) << c.text << " align " << c.align;
        EXPECT_EQ(log[0].y, c.firstY) << c.text << " align " << c.align;
    }

    // Bottom right: the last line's bottom at y + h, its right end at x + w.
    DrawLog log;
    d.Draw("ab\n" "\x82\xa0", 10, 20, 100, 100, 15);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].y + 14, 120);
    EXPECT_EQ(log[2].x + Measure(d, "\x82\xa0"), 110);
    EXPECT_EQ(log[0].x, 110 - 13);
}

TEST(DrawString, PicksGlyphCells) {
    CDrawString d = SmallDrawer();
    DrawLog log;
    d.Draw("A \x81\xa5" "\xe8\x40\xf0\x9f", 0, 0, 640, 480, 5);
    ASSERT_EQ(log.size(), 5u);
    // 'A' = 0x41: column 1, row 2 of the single-byte sheet.
    EXPECT_EQ(log[0].slot, 589);
    EXPECT_EQ(log[0].srcX, 7);
    EXPECT_EQ(log[0].srcY, 28);
    EXPECT_EQ(log[0].w, 7);
    EXPECT_EQ(log[0].h, 14);
    // The space is drawn too; the page mark 0x81A5 is at column 5, row 18.
    EXPECT_EQ(log[1].srcX, 0);
    EXPECT_EQ(log[1].srcY, 0);
    EXPECT_EQ(log[2].slot, 590);
    EXPECT_EQ(log[2].srcX, 70);
    EXPECT_EQ(log[2].srcY, 252);
    EXPECT_EQ(log[2].w, 14);
    EXPECT_EQ(log[2].x, 12);
    // Lead 0xE8 opens block 5 (columns 80-95), 0xF0 block 6 (96-111).
    EXPECT_EQ(log[3].srcX, 80 * 14);
    EXPECT_EQ(log[3].srcY, 0);
    EXPECT_EQ(log[4].srcX, (96 + 0xF) * 14);
    EXPECT_EQ(log[4].srcY, ((0x9F - 0x40) / 16) * 14);
    EXPECT_EQ(log[4].x, 12 + 13 + 13);
}

TEST(DrawString, SkipsBytesWithoutGlyphs) {
    CDrawString d = SmallDrawer();
    DrawLog log;
    // A half-width katakana byte neither draws nor moves the pen, a control
    // byte neither, and a lead byte at the end of a line draws nothing.
    d.Draw("a\xb1\x0d" "b\x82\nc", 0, 0, 0, 0, 5);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].x, 0);
    EXPECT_EQ(log[1].x, 6);
    EXPECT_EQ(log[2].y, 13);

    log.clear();
    d.Draw("", 0, 0, 100, 100, 0);
    EXPECT_EQ(log.size(), 0u);
}

TEST(DrawString, ScalesGlyphsAdvancesAndLines) {
    CDrawString d = SmallDrawer();
    d.SetScale(0.5);
    d.SetColor(10, 20, 30);
    d.SetAlpha(128);
    g_drawState.colorMode = 2;
    g_drawState.textureFactor = 0x11223344u;
    DrawLog log;
    d.Draw("ab\x82\xa0\x82\xa0\nc", 0, 0, 0, 0, 5);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[1].x - log[0].x, 3);
    EXPECT_EQ(log[2].x - log[1].x, 3);
    EXPECT_EQ(log[3].x - log[2].x, 6);
    EXPECT_EQ(log[4].y, 6);
    const SpriteDrawState& s = log[0].state;
    EXPECT_EQ(s.scaleX, 0.5f);
    EXPECT_EQ(s.scaleY, 0.5f);
    EXPECT_EQ(s.color, 0x800A141Eu);
    EXPECT_EQ(s.flip, 1.0f);
    EXPECT_EQ(s.pivotX, 0.0f);
    EXPECT_EQ(s.blendMode, 0);
    // The colour mode and texture factor are the caller's.
    EXPECT_EQ(s.colorMode, 2);
    EXPECT_EQ(s.textureFactor, 0x11223344u);
    g_drawState = SpriteDrawState{};
    EXPECT_EQ(d.GetAlpha(), 128);
}

TEST(DrawString, CutsTextsAtTheBuffer) {
    CDrawString d = SmallDrawer();
    std::string longText(3000, 'x');
    DrawLog log;
    d.Draw(longText.c_str(), 0, 0, 0, 0, 5);
    EXPECT_EQ(log.size(), static_cast<size_t>(CDrawString::kMaxText));
    EXPECT_EQ(CDrawString::kMaxText, 1023);
}

TEST(DrawString, PlacesTheSkipLabel) {
    // The in-game screen's label: large font, box (440, 460) 200 x 100, top right.
    CDrawString d = LargeDrawer();
    DrawLog log;
    d.Draw("Button3 Skip", 440, 460, 200, 100, 13);
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[0].x, 640 - (2 + 9 * 12));
    EXPECT_EQ(log[0].y, 460);
    EXPECT_EQ(log[0].slot, 591);
    EXPECT_EQ(log[0].w, 10);
    EXPECT_EQ(log[0].h, 20);
}
