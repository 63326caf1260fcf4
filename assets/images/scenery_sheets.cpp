// The scenery's sheets: every piece an opaque rectangle in its family's
// colour, darker the further back its draw layer lies, with an outline and
// its state number; the water slot a seamless wave.
#include <algorithm>
#include <vector>

#include "assets/images/images.h"
#include "character/character_background_looks.h"
#include "character/motion_table.h"

namespace {

constexpr int kWaterSlot = 561;
constexpr int kSunSlot = 553;
constexpr uint32_t kSunColour = 0xFFF0D060u;
constexpr int kWavePeriod = 32;  // px along x: the strips' rows step 4 px, eight rows a period

uint32_t Shade(uint32_t c, int percent) {
    auto ch = [&](int shift) { return (((c >> shift) & 0xFF) * static_cast<uint32_t>(percent) / 100) << shift; };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// The rank of a draw layer among the scenery's layers, 0 the furthest.
int LayerRank(int32_t layer, int* last) {
    std::vector<int32_t> layers = {120};
    for (int i = 0; i < kBackgroundLookCount; ++i) layers.push_back(kBackgroundLooks[i].drawLayer);
    std::sort(layers.begin(), layers.end());
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
    *last = static_cast<int>(layers.size()) - 1;
    return static_cast<int>(std::lower_bound(layers.begin(), layers.end(), layer) - layers.begin());
}

// Neighbouring layers take turns of three tints (the family's colour, a
// green and a sand) and grow brighter from 30 % at the furthest layer to
// 100 % at the nearest, so that layers drawn over each other read apart.
uint32_t LayerShade(uint32_t colour, int32_t layer) {
    int last = 0;
    const int rank = LayerRank(layer, &last);
    const uint32_t tints[] = {colour, 0xFF60C090u, 0xFFC0A070u};
    return Shade(tints[rank % 3], last > 0 ? 30 + 70 * rank / last : 100);
}

// The wave at a texel: each 64-px strip is water under a crest line that
// rises and falls 4 px over a period, with a second fainter line below it.
uint32_t WaveAt(int x, int y, uint32_t base) {
    const int phase = x % kWavePeriod;
    const int lift = std::abs(phase - kWavePeriod / 2) / 4;  // 0..4
    const int inStrip = y % 64;
    const int crest = 10 + lift;
    if (inStrip < crest - 2) return Shade(base, 85);
    if (inStrip < crest) return 0xFFE8F4FFu;
    if (inStrip >= crest + 20 && inStrip < crest + 22) return Shade(base, 75);
    return base;
}

}  // namespace

void PaintSceneryRow(Picture& p, int slot, int state, const CCharacterMotion& r, uint32_t colour) {
    const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
    const int w = r.SpriteRight - r.SpriteLeft + 1, h = r.SpriteBottom - r.SpriteTop + 1;
    const uint32_t fill = LayerShade(colour, BackgroundDrawLayerOf(state));
    if (slot == kWaterSlot) {
        // Water stays water-coloured: the front strip lighter than the back.
        const uint32_t water = Shade(colour, y0 < 64 ? 95 : 70);
        for (int y = std::max(y0, 0); y < std::min(y0 + h, p.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, p.width); ++x) p.At(x, y) = WaveAt(x, y, water);
        return;
    }
    // The sun is drawn added to what lies behind it: it stays bright.
    FillRect(p, x0, y0, w, h, slot == kSunSlot ? kSunColour : fill);
    FillRect(p, x0, y0, w, 1, Shade(colour, 100));
    FillRect(p, x0, y0 + h - 1, w, 1, Shade(colour, 20));
    FillRect(p, x0, y0, 1, h, Shade(colour, 100));
    FillRect(p, x0 + w - 1, y0, 1, h, Shade(colour, 20));
    const int scale = w >= 256 ? 3 : 1;
    FillRect(p, x0 + 2, y0 + 2, 4 * 3 * scale + 3, 5 * scale + 2, 0xFF202020u);
    DrawNumber(p, x0 + 3, y0 + 3, scale, static_cast<unsigned>(state), 0xFFFFFFFFu);
}
