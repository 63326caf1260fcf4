// The images whose content the game relies on.
#include <cstdlib>

#include "assets/images/images.h"

namespace {

// Slot 0: wholly the transparent colour.
Picture AllTransparentColour(const LoaderTextureEntry& e) { return Picture(e.size, e.size, kTransparent); }

// Slot 1: wholly transparent, through the image's own alpha.
Picture AllClear(const LoaderTextureEntry& e) { return Picture(e.size, e.size, 0x00000000u); }

// Slot 7: the near-black square stretched over the screen as a shade.
Picture NearBlack(const LoaderTextureEntry& e) {
    Picture p(e.size, e.size, 0xFF080808u);
    p.asBitmap = true;
    return p;
}

// Slot 8: opaque white, for veils and bars.
Picture White(const LoaderTextureEntry& e) {
    Picture p(e.size, e.size, 0xFFFFFFFFu);
    p.asBitmap = true;
    return p;
}

// Slot 13: three bands 10 rows high, red, green and blue, dark at their
// edges and light in the middle and the same all along, so that they repeat
// seamlessly across.
Picture BarBands(const LoaderTextureEntry& e) {
    Picture p(e.size, e.size, kTransparent);
    for (int band = 0; band < 3; ++band) {
        for (int row = 0; row < 10; ++row) {
            int distance = std::abs(2 * row - 9);  // 1 in the middle, 9 at the edges
            uint32_t light = static_cast<uint32_t>(255 - distance * 14);
            uint32_t low = light / 5;
            uint32_t r = band == 0 ? light : low, g = band == 1 ? light : low, b = band == 2 ? light : low;
            uint32_t c = 0xFF000000u | (r << 16) | (g << 8) | b;
            for (int x = 0; x < p.width; ++x) {
                if (band * 10 + row < p.height) p.At(x, band * 10 + row) = c;
            }
        }
    }
    return p;
}

const PainterRow kPainters[] = {
    {131, AllTransparentColour},
    {132, AllClear},
    {138, NearBlack},
    {139, White},
    {144, BarBands},
};

}  // namespace

Painter FindPainter(uint16_t id) {
    for (const PainterRow& row : kPainters) {
        if (row.resourceId == id) return row.paint;
    }
    return nullptr;
}
