/*
 * Draws a row of digit-strip glyphs for a number cell, resetting the shared draw state's geometry
 * first.
 */
#include "game/glyph_cell.h"

#include "engine/graphics.h"
#include "game/screen_art.h"

void DrawGlyphs(CWidget& cell, const WidgetImageFrame& record, std::initializer_list<GlyphAt> glyphs) {
    g_drawState.flip = 1.0f;
    g_drawState.angle = 0.0f;
    g_drawState.pivotX = g_drawState.pivotY = 0.0f;
    g_drawState.scaleX = g_drawState.scaleY = 1.0f;
    // The pitch works out at 40, so glyph 3 is read 120 pixels right of the record's start.
    const int32_t pitch = OptionSheet::Glyph(1, false).x - OptionSheet::Glyph(0, false).x;
    for (const GlyphAt& g : glyphs) {
        DrawSprite(cell.GetX() + g.dx, cell.GetY(), record.slot, record.srcX + pitch * g.glyph, record.srcY, record.w, record.h);
    }
}
