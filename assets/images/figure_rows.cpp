// Rows drawn as figures or the heroines' effects (assets/figures/figure_families.h): the painter's
// picture copied into the row's sprite rectangle, straight alpha, the rest of
// the rectangle clear.
#include <algorithm>
#include <cmath>

#include "assets/figures/figure_families.h"
#include "assets/images/images.h"

namespace {

uint32_t Byte(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool PaintFigureRow(Picture& p, const MotionTableSource* table, int row, const CCharacterMotion& r) {
    if (!figure::PaintsRow(table, row)) return false;
    const Canvas c = figure::PaintRowCanvas(table, row, r, 0);
    const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            const int px = x0 + x, py = y0 + y;
            if (px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
            const Rgba& s = c.At(x, y);
            const uint32_t a = Byte(s.a);
            p.At(px, py) = a == 0 ? 0u : (a << 24) | (Byte(s.r) << 16) | (Byte(s.g) << 8) | Byte(s.b);
        }
    }
    return true;
}
