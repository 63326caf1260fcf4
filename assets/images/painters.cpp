// The images whose content the game relies on.
#include <cmath>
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

// The tree's stalk (8251): drawn 448 px tall from a 32-px texture, so the
// bark repeats every 32 rows and the picture tiles down without a seam.
Picture StalkTile(const LoaderTextureEntry& e) {
    Picture p(e.size, e.size, kTransparent);
    for (int y = 0; y < e.size; ++y) {
        for (int x = 8; x < 24; ++x) {
            uint32_t c = 0xFF5A7A30u;
            if (x == 8 || x == 23) c = 0xFF2E4418u;
            else if ((x + y) % 16 < 3) c = 0xFF86A850u;
            else if (y % 8 == 0) c = 0xFF44602Au;
            p.At(x, y) = c;
        }
    }
    return p;
}

// The spark trail's glow (8363): a soft round light over the whole 64 px,
// brightest in the middle and clear at the rim.
Picture SoftGlow(const LoaderTextureEntry& e) {
    Picture p(e.size, e.size, 0x00000000u);
    const double centre = (e.size - 1) / 2.0, radius = e.size / 2.0;
    for (int y = 0; y < e.size; ++y) {
        for (int x = 0; x < e.size; ++x) {
            const double d = std::sqrt((x - centre) * (x - centre) + (y - centre) * (y - centre)) / radius;
            if (d >= 1.0) continue;
            const uint32_t a = static_cast<uint32_t>(255.0 * (1.0 - d) * (1.0 - d));
            p.At(x, y) = (a << 24) | 0x00FFF0C0u;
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
    {8251, StalkTile},
    {8363, SoftGlow},
};

}  // namespace

Painter FindPainter(uint16_t id) {
    for (const PainterRow& row : kPainters) {
        if (row.resourceId == id) return row.paint;
    }
    return nullptr;
}
