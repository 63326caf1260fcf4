/*
 * Draws a label of two or three numbers joined by dashes, one glyph for each number. The third
 * number picks the layout, and a disabled cell shows three dashes instead.
 */
#include "game/widget_stage_select.h"

#include <algorithm>

#include "engine/graphics.h"
#include "game/glyph_cell.h"
#include "game/screen_art.h"

namespace {
constexpr int32_t kPitch = 20;
// A number has room for one glyph only, so 12 shows as 9 and -1 as 0.
int32_t Digit(int32_t n) { return std::clamp(n, 0, 9); }
}  // namespace

void CWidgetStageSelect::Draw() {
    if (!m_visible) return;
    SetDrawState(0.0f, 0.0f);
    const int list = CurrentList();
    const WidgetImageFrame* record = CurrentRecord(list);
    if (record == nullptr) return;
    constexpr int32_t dash = OptionSheet::kDash;
    if (list == kWidgetDisabled) {
        DrawGlyphs(*this, *record, {{0, dash}, {30, dash}, {60, dash}});
    } else if (m_label[2] <= 0) {
        // Starting at 20 keeps the middle glyph at 40, as in the five-glyph label.
        DrawGlyphs(*this, *record, {{kPitch, Digit(m_label[0])}, {2 * kPitch, dash}, {3 * kPitch, Digit(m_label[1])}});
    } else {
        DrawGlyphs(*this, *record,
                   {{0, Digit(m_label[0])}, {kPitch, dash}, {2 * kPitch, Digit(m_label[1])}, {3 * kPitch, dash},
                    {4 * kPitch, Digit(m_label[2])}});
    }
    g_drawState.colorMode = 0;
    g_drawState.textureFactor = 0xFFFFFFFFu;
}
