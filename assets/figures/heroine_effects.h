#pragma once
// The heroines' attack-effect pictures (slashes, the punch's swing, the
// shot special's arcs and streak, Mimi's thrown blade and her burst), one
// line a row of the attack-effect table, painted with the figure painter's
// shading (heroine_effects.cpp).
#include "assets/screens/canvas.h"
#include "character/motion_table.h"

namespace figure {

// Paints the row's picture with its anchor at (ax, ay); false when the row
// has no such picture.
bool PaintHeroineEffect(Canvas& c, int row, float ax, float ay);
bool HasHeroineEffect(int row);

}  // namespace figure
