/*
 * Draws a number from 0 to 999 as one to three glyphs, left-aligned at the cell and without
 * leading zeros. The widget's current list picks both the picture record and the layout, so a
 * disabled cell shows three dashes whatever its number is.
 */
#include "game/widget_key_config.h"

#include "engine/graphics.h"
#include "game/glyph_cell.h"
#include "game/screen_art.h"

namespace {
constexpr int32_t kDigitPitch = 30;  // the 40 px glyphs stand 30 px apart
}

void CWidgetKeyConfig::Draw() {
    if (!m_visible) return;
    SetDrawState(0.0f, 0.0f);
    const int list = CurrentList();
    const WidgetImageFrame* record = CurrentRecord(list);
    if (record == nullptr) return;
    if (list == kWidgetDisabled) {
        DrawGlyphs(*this, *record,
                   {{0, OptionSheet::kDash}, {kDigitPitch, OptionSheet::kDash}, {2 * kDigitPitch, OptionSheet::kDash}});
    } else if (m_code < 0 || m_code > 999) {
        // A number the strip cannot show (only from an edited settings file).
        DrawGlyphs(*this, *record, {{0, OptionSheet::kDash}});
    } else if (m_code >= 100) {
        // For 274 the digits are 274 / 100 = 2, 27 % 10 = 7 and 274 % 10 = 4, at 0, 30 and 60.
        DrawGlyphs(*this, *record, {{0, m_code / 100}, {kDigitPitch, m_code / 10 % 10}, {2 * kDigitPitch, m_code % 10}});
    } else if (m_code >= 10) {
        DrawGlyphs(*this, *record, {{0, m_code / 10}, {kDigitPitch, m_code % 10}});
    } else {
        DrawGlyphs(*this, *record, {{0, m_code}});
    }
    g_drawState.colorMode = 0;
    g_drawState.textureFactor = 0xFFFFFFFFu;
}
