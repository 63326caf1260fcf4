#pragma once
// The number cells of the options and the stage selection draw numbers from
// the digit strips of the options sheet: glyph g of a strip lies 40 px right
// of glyph g - 1, the dash after the ten digits.
#include <cstdint>
#include <initializer_list>

#include "engine/widget.h"

struct GlyphAt {
    int32_t dx;     // from the cell's x
    int32_t glyph;  // 0-9, or OptionSheet::kDash
};

// Draws glyphs of the strip that `record` starts, at the cell's position,
// flat: no mirroring, no rotation, pivot 0, scale 1. The draw state's colour
// and texture factor must be set by the caller.
void DrawGlyphs(CWidget& cell, const WidgetImageFrame& record, std::initializer_list<GlyphAt> glyphs);
