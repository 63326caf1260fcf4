/*
 * Steps CWidget frame by frame and compares its fields, or the sprites caught by a DrawLog, with
 * values worked out by hand. Update moves the tweens and image timers on, while Draw picks the
 * record for the current state, writes the global draw state and runs the typewriter, so the order
 * of the two calls decides what is seen. The text tests cover both ways of drawing: through a font
 * record, and from a plain glyph grid when the widget has none.
 */
#include "engine/widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/draw_string.h"
#include "tests/text/draw_log.h"

// A copy would share the parent and font record pointers with its source, so the build stops if
// widgets ever become copyable.
static_assert(!std::is_copy_constructible_v<CWidget>);
static_assert(!std::is_copy_assignable_v<CWidget>);

namespace {

// One animation to check: start sets it going on a new widget, probe packs the watched state into
// one integer, and running must report false after the last listed update. The list may be longer
// than the animation, to show that the end value holds.
struct Tween {
    const char* name;
    std::function<void(CWidget&)> start;
    std::function<int(CWidget&)> probe;
    std::vector<int> afterEachUpdate;
    bool (CWidget::*running)();
};

}  // namespace

TEST(Widget, TweensStepFrameByFrame) {
    // The packed probes read as decimal fields: in the flashes 2192 is colour mode 2 with factor
    // alpha 192, and the closing 255 is mode 0 with full alpha. In the scale case 125250 is 1.25
    // across and 2.50 down. Fades truncate, so a quarter of 255 gives 63, and fading out over two
    // updates passes 128, which is 255 less 127. A move of no frames stays at its start, 7 and 8,
    // packed as 708.
    const Tween tweens[] = {
        {"linear move", [](CWidget& w) { w.MoveTo(0, 100, 0, -100, 4, 0); },
         [](CWidget& w) { return w.m_x; }, {25, 50, 75, 100}, &CWidget::IsMoving},
        {"linear move, y", [](CWidget& w) { w.MoveTo(0, 100, 0, -100, 4, 0); },
         [](CWidget& w) { return w.m_y; }, {-25, -50, -75, -100}, &CWidget::IsMoving},
        // Accelerating: n = s(s-1)/2 of d = 190; no move on the first update.
        {"accelerating move", [](CWidget& w) { w.MoveTo(0, 190, 0, 0, 20, 1); },
         [](CWidget& w) { return w.m_x; },
         {0, 1, 3, 6, 10, 15, 21, 28, 36, 45, 55, 66, 78, 91, 105, 120, 136, 153, 171, 190}, &CWidget::IsMoving},
        // Decelerating: the first update covers 20/210 of the way.
        {"decelerating move", [](CWidget& w) { w.MoveTo(0, 210, 0, 0, 20, 2); },
         [](CWidget& w) { return w.m_x; },
         {20, 39, 57, 74, 90, 105, 119, 132, 144, 155, 165, 174, 182, 189, 195, 200, 204, 207, 209, 210},
         &CWidget::IsMoving},
        // A one-frame accelerating move has a zero divisor: it arrives.
        {"one-frame accelerating move", [](CWidget& w) { w.MoveTo(5, 50, 5, 60, 1, 1); },
         [](CWidget& w) { return w.m_x; }, {50, 50}, &CWidget::IsMoving},
        {"move of no frames", [](CWidget& w) { w.MoveTo(7, 50, 8, 60, 0, 0); },
         [](CWidget& w) { return w.m_x * 100 + w.m_y; }, {708, 708}, &CWidget::IsMoving},
        {"fade in", [](CWidget& w) { w.FadeInOut(4, true); }, [](CWidget& w) { return w.GetAlpha(); },
         {63, 127, 191, 255, 255}, &CWidget::IsFading},
        {"fade out", [](CWidget& w) { w.FadeInOut(2, false); }, [](CWidget& w) { return w.GetAlpha(); },
         {128, 0, 0}, &CWidget::IsFading},
        // Mode 2 blinks every two updates and ends on the image; the ramps
        // truncate toward zero.
        {"blinking flash", [](CWidget& w) { w.StartFlash(9, 2); },
         [](CWidget& w) { return w.m_colorMode * 1000 + w.m_factorAlpha; },
         {2255, 2000, 2000, 2255, 2255, 2000, 2000, 2255, 255}, &CWidget::IsFlashing},
        {"fading flash", [](CWidget& w) { w.StartFlash(4, 0); },
         [](CWidget& w) { return w.m_colorMode * 1000 + w.m_factorAlpha; }, {2192, 2128, 2064, 255},
         &CWidget::IsFlashing},
        {"rising flash", [](CWidget& w) { w.StartFlash(4, 1); },
         [](CWidget& w) { return w.m_colorMode * 1000 + w.m_factorAlpha; }, {2063, 2127, 2191, 255},
         &CWidget::IsFlashing},
        {"scale", [](CWidget& w) { w.ScaleFromToXY(1.0f, 2.0f, 3.0f, 1.0f, 4); },
         [](CWidget& w) { return static_cast<int>(w.m_scaleX * 100) * 1000 + static_cast<int>(w.m_scaleY * 100); },
         {125250, 150200, 175150, 200100}, &CWidget::IsScaling},
    };
    for (const Tween& t : tweens) {
        SCOPED_TRACE(t.name);
        // Each case gets a new widget, so nothing left by one tween can change the next.
        auto w = std::make_unique<CWidget>();
        t.start(*w);
        for (size_t i = 0; i < t.afterEachUpdate.size(); ++i) {
            w->Update();
            EXPECT_EQ(t.probe(*w), t.afterEachUpdate[i]) << "update " << i + 1;
        }
        // The outer parentheses are needed because a call binds tighter than the member pointer
        // operator.
        EXPECT_FALSE((w.get()->*t.running)());
    }
}

TEST(Widget, StartsEveryFieldAndStartValue) {
    auto w = std::make_unique<CWidget>();
    EXPECT_EQ(w->m_parent, nullptr);
    EXPECT_EQ(w->m_x, 0);
    EXPECT_EQ(w->m_h, 0);
    EXPECT_EQ(w->m_textBox.align, 0);
    EXPECT_EQ(w->m_flash.mode, 0);
    EXPECT_STREQ(w->GetText(), "");
    EXPECT_FALSE(w->IsTypewriterActive());
    EXPECT_EQ(w->m_fontSpec.srcY, 20);
    EXPECT_EQ(w->m_fontSpecDisabled.advance, 7);
    EXPECT_EQ(w->GetAlpha(), 255);
    EXPECT_FALSE(w->IsMoving() || w->IsFading() || w->IsFlashing() || w->IsScaling());

    // Starting an animation sets its start value at once.
    w->MoveTo(30, 0, 40, 0, 10, 0);
    // The start position shows before any Update has run, so a widget drawn in the same frame is
    // already in place.
    EXPECT_EQ(w->GetX(), 30);
    EXPECT_EQ(w->GetY(), 40);
    w->FadeInOut(20, true);
    EXPECT_EQ(w->GetAlpha(), 0);
    w->ScaleFromTo(0.5f, 1.0f, 10);
    EXPECT_EQ(w->m_scaleY, 0.5f);

    CWidget parent;
    parent.m_x = 100;
    parent.m_y = 50;
    w->m_parent = &parent;
    // Positions read through the getters add the parent's: 100 + 30 and 50 + 40. The widget's own
    // m_x and m_y stay relative.
    EXPECT_EQ(w->GetX(), 130);
    EXPECT_EQ(w->GetY(), 90);
}

TEST(Widget, ShowsTheRecordOfItsState) {
    CWidget w;
    w.SetImages(nullptr, 10, 20, 64, 32, {1, 0, 0, 8, 8}, {2, 0, 0, 8, 8}, {3, 0, 0, 8, 8}, 1.0f);
    // The last number is how many updates a record lasts; at 1 each, every Update moves to the
    // next record.
    const WidgetImageFrame selected[] = {{20, 0, 0, 8, 8, 1}, {21, 0, 0, 8, 8, 1}, {22, 0, 0, 8, 8, 1}};
    w.SetImageList(kWidgetSelected, selected, 3);
    w.SetSelected(true);
    DrawLog log;
    for (int i = 0; i < 3; ++i) {
        w.Draw();
        w.Update();
    }
    // The third update wrapped the index from 2 to 0, so this draw shows slot 20 again. The
    // updates after it take the index to 1 and then 2.
    w.Draw();
    w.Update();
    w.Draw();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].slot, 20);
    EXPECT_EQ(log[1].slot, 21);
    EXPECT_EQ(log[2].slot, 22);
    EXPECT_EQ(log[3].slot, 20);
    w.Update();
    log.clear();
    // Index 2 lies beyond the single normal record, which is the point of the next step:
    // deselecting must not carry the old index into the shorter list. The draw follows without an
    // Update, so the change cannot wait for one.
    ASSERT_EQ(w.m_imageIndex, 2);
    // Deselected on the third selected record: the normal record at once.
    w.SetSelected(false);
    w.Draw();
    w.SetEnabled(false);
    w.Draw();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].slot, 1);
    EXPECT_EQ(log[1].slot, 3);
    EXPECT_EQ(log[0].x, 10);
    EXPECT_EQ(log[0].y, 20);

    // A one-record list restarts its timer every 60 updates.
    CWidget once;
    once.SetImages(nullptr, 0, 0, 0, 0, {1, 0, 0, 8, 8}, {1, 0, 0, 8, 8}, {1, 0, 0, 8, 8}, 1.0f);
    for (int i = 0; i < 59; ++i) once.Update();
    EXPECT_EQ(once.m_imageTimer, 59);
    once.Update();
    EXPECT_EQ(once.m_imageTimer, 0);
    EXPECT_EQ(once.m_imageIndex, 0);
}

TEST(Widget, EmptyListsAndHiddenWidgetsDrawNothing) {
    DrawLog log;
    CWidget empty;
    empty.SetSelected(true);
    // Update and Draw must both cope with a state that has no records at all.
    empty.Update();
    empty.SetEnabled(false);
    empty.Draw();
    EXPECT_EQ(log.size(), 0u);

    CWidget hidden;
    hidden.SetImages(nullptr, 0, 0, 0, 0, {1, 0, 0, 8, 8}, {1, 0, 0, 8, 8}, {1, 0, 0, 8, 8}, 1.0f);
    hidden.StartTypewriter("abc", 1, 0, false);
    hidden.SetVisible(false);
    // The typewriter advances in Draw, at one character a frame here, so a single visible draw
    // would have moved the position off 0.
    hidden.Draw();
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(hidden.m_typewriter.position, 0);
}

TEST(Widget, DrawWritesItsStateAndResetsTheMixing) {
    CWidget w;
    w.SetImages(nullptr, 5, 6, 0, 0, {7, 1, 2, 3, 4}, {7, 1, 2, 3, 4}, {7, 1, 2, 3, 4}, 2.0f);
    w.SetPivot(3, 4);
    w.SetColor(0x11, 0x22, 0x33);
    w.SetAlpha(0x80);
    w.StartFlash(9, 2);
    w.Update();
    // The blinking flash has factor alpha 255 after its first update and 0 after its second, hence
    // the expected texture factor 0x00FFFFFF: no alpha over full white.
    w.Update();  // factor 0 on the second flash update
    DrawLog log;
    w.Draw();
    ASSERT_EQ(log.size(), 1u);
    const SpriteDrawState& s = log[0].state;
    EXPECT_EQ(s.pivotX, 3.0f);
    EXPECT_EQ(s.pivotY, 4.0f);
    EXPECT_EQ(s.scaleX, 2.0f);
    // Alpha goes in the top byte, followed by red, green and blue.
    EXPECT_EQ(s.color, 0x80112233u);
    EXPECT_EQ(s.colorMode, 2);
    EXPECT_EQ(s.textureFactor, 0x00FFFFFFu);
    EXPECT_EQ(log[0].srcX, 1);
    EXPECT_EQ(log[0].h, 4);
    // The log holds the state as it was during the draw; the global one must be back to plain
    // mixing afterwards, or the next sprite would be drawn with this widget's flash.
    EXPECT_EQ(g_drawState.colorMode, 0);
    EXPECT_EQ(g_drawState.textureFactor, 0xFFFFFFFFu);
}

TEST(WidgetText, DrawsThroughItsFontRecord) {
    CDrawString font;
    font.m_charWidth = 7;
    font.m_charHeight = 14;
    font.m_charAdvance = 6;
    font.m_charSheet = 589;
    WidgetFontFrame record = {&font, 1.0, 1};
    CWidget w;
    // The widget keeps the address of the record, and the record that of the font, so both must
    // outlive their use in drawing.
    w.m_fonts.frames[kWidgetNormal] = &record;
    w.m_fonts.count[kWidgetNormal] = 1;
    w.SetScale(2.0f);
    w.m_fontSpec.scale = 0.5;
    w.SetColor(1, 2, 3);
    w.SetAlpha(4);
    w.m_x = 100;
    w.SetTextBox(2, -2, 296, 104, 5);
    w.SetText("ab");
    DrawLog log;
    w.DrawOwnText();
    // A selected widget without selected records draws with the normal list.
    w.SetSelected(true);
    w.DrawOwnText();
    // Two texts of two glyphs. The last two entries come from the selected widget, so a missing
    // fallback would leave only two.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].state.scaleX, 1.0f);
    EXPECT_EQ(log[0].state.color, 0x04010203u);
    // Widget x 100 plus the box offset 2; the second glyph follows one advance of 6 later, at 108.
    EXPECT_EQ(log[0].x, 102);
    EXPECT_EQ(log[0].y, -2);
    EXPECT_EQ(log[1].x, 108);
    EXPECT_EQ(log[3].x, 108);
    // The widget lends its colour and scale to the font only while drawing. The font can serve
    // several widgets through its pointer, so its own values must come back.
    EXPECT_EQ(font.m_scaleX, 1.0);
    EXPECT_EQ(font.GetAlpha(), 255);
    EXPECT_EQ(font.m_blue, 255);

    // The buffer keeps 1023 bytes and the terminator.
    std::string longText(2000, 'x');
    w.SetText(longText.c_str());
    EXPECT_EQ(std::string(w.GetText()).size(), 1023u);
}

TEST(WidgetText, DrawsTheGlyphGridWithoutFontRecords) {
    CWidget w;
    w.SetFontSpec(0, 20, 9, 7, 10, 2);
    w.SetAlpha(0x40);
    DrawLog log;
    w.DrawTextAt(10, 20, 100, 100, 5, "x1\n!");
    // Four bytes but three sprites, since the line end draws nothing.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].slot, 9);
    // The sheet has 16 glyphs to a row and begins at the space, hence the 2 rows taken off. 'x' is
    // 120: column 8 gives 56, and row 7 - 2 = 5 gives 20 + 50 = 70.
    EXPECT_EQ(log[0].srcX, ('x' % 16) * 7);
    EXPECT_EQ(log[0].srcY, 20 + ('x' / 16 - 2) * 10);
    EXPECT_EQ(log[0].w, 7);
    EXPECT_EQ(log[0].h, 10);
    EXPECT_EQ(log[1].x, 10 + 2 * 7);
    EXPECT_EQ(log[2].y, 20 + 2 * 11);
    EXPECT_EQ(log[0].state.scaleX, 2.0f);
    EXPECT_EQ(log[0].state.color, 0x40FFFFFFu);

    // Right alignment measures ((cell - 4) x bytes + 2) x scale; bottom
    // alignment the block of (cell + 1) x lines - 1.
    log.clear();
    w.DrawTextAt(0, 0, 100, 100, 15, "ab");
    ASSERT_EQ(log.size(), 2u);
    // For two bytes the width is (3 x 2 + 2) x 2 = 16, so the text starts at 84. One line is 11 -
    // 1 = 10 high, without the scale, so it starts at 90.
    EXPECT_EQ(log[0].x, 100 - (3 * 2 + 2) * 2);
    EXPECT_EQ(log[0].y, 100 - 10);

    // Texts are cut at 259 bytes.
    log.clear();
    std::string longText(500, 'a');
    // The box has no size, yet the glyphs up to the cut are all drawn: the box places the text and
    // does not clip it.
    w.DrawTextAt(0, 0, 0, 0, 5, longText.c_str());
    EXPECT_EQ(log.size(), 259u);
}
