// The number cells: which glyphs of the digit strips they draw, and where.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics.h"
#include "game/screen_art.h"
#include "game/screen_widgets.h"
#include "game/widget_key_config.h"
#include "game/widget_stage_select.h"

namespace {

// Draws number cells with an observer hooked into the sprite drawing and compares the glyphs they
// ask for. SetUpCell places a cell at x 100 and gives it a normal and a selected picture; DrawnBy
// then collects the glyphs of one Draw in g_glyphs. A digit's source x is 40 times the digit and
// the dash lies at 400; source y is 432 for the normal strip and 464 for the selected one.
struct Glyph {
    int32_t x, srcX, srcY;
    bool operator==(const Glyph&) const = default;
};
std::vector<Glyph> g_glyphs;

void Observe(int32_t x, int32_t, TextureSlotId, int32_t srcX, int32_t srcY, int32_t, int32_t) {
    g_glyphs.push_back({x, srcX, srcY});
}

template <class Cell>
std::vector<Glyph> DrawnBy(Cell& cell) {
    g_glyphs.clear();
    g_drawSpriteObserver = Observe;
    cell.Draw();
    g_drawSpriteObserver = nullptr;
    return g_glyphs;
}

template <class Cell>
void SetUpCell(Cell& cell) {
    SetUpWidget(cell, 100, 50, 40, 32, {ScreenArt::kOptionSheet.slot, OptionSheet::Glyph(0, false)});
    const ArtRect y = OptionSheet::Glyph(0, true);
    const WidgetImageFrame yellow{ScreenArt::kOptionSheet.slot, y.x, y.y, y.w, y.h, 60};
    cell.SetImageList(kWidgetSelected, &yellow, 1);
}

TEST(GlyphCells, AKeyCellDrawsItsNumberThirtyPixelsApart) {
    CWidgetKeyConfig cell;
    SetUpCell(cell);
    struct Case {
        int32_t code;
        std::vector<Glyph> glyphs;
    };
    // The digits start at the cell's left edge with no leading zeros: 38 gives source x 120 and
    // 320 at x 100 and 130.
    const Case cases[] = {
        {112, {{100, 40, 432}, {130, 40, 432}, {160, 80, 432}}},
        {38, {{100, 120, 432}, {130, 320, 432}}},
        {7, {{100, 280, 432}}},
        {0, {{100, 0, 432}}},
        {-5, {{100, 400, 432}}},  // not a key: a dash
    };
    for (const Case& c : cases) {
        cell.m_code = c.code;
        EXPECT_EQ(DrawnBy(cell), c.glyphs) << c.code;
    }
    cell.m_code = 9;
    cell.SetSelected(true);
    EXPECT_EQ(DrawnBy(cell), (std::vector<Glyph>{{100, 360, 464}}));
    cell.SetEnabled(false);
    // Disabled wins over selected: the cell is still selected, yet it draws three dashes from the
    // normal strip and no number.
    EXPECT_EQ(DrawnBy(cell), (std::vector<Glyph>{{100, 400, 432}, {130, 400, 432}, {160, 400, 432}}));
    cell.SetVisible(false);
    EXPECT_TRUE(DrawnBy(cell).empty());
}

TEST(GlyphCells, AStageCellDrawsAreaDashStageTwentyPixelsApart) {
    CWidgetStageSelect cell;
    SetUpCell(cell);
    cell.m_label[0] = 2;
    cell.m_label[1] = 3;
    // The label starts 20 right of the cell's edge at 100.
    EXPECT_EQ(DrawnBy(cell), (std::vector<Glyph>{{120, 80, 432}, {140, 400, 432}, {160, 120, 432}}));
    cell.SetSelected(true);
    EXPECT_EQ(DrawnBy(cell), (std::vector<Glyph>{{120, 80, 464}, {140, 400, 464}, {160, 120, 464}}));
}

}  // namespace
