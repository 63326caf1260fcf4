// The terrain's sheets: the blocks' cells and slopes of the plain (grass over
// earth) and the forest (moss over rooty earth), the fortress's 32 stone
// tiles, the conveyor belt's eight phases and the 8-px deep-soil fills.
//
// A cell's picture is opaque exactly from its solid shape's top (the game's
// own slope arithmetic, taken at the middle of each pixel column) down to its
// bottom, so an actor stands on the drawn surface. Every texture is a function
// of the place inside the map cell, repeating every 64 px both ways, so cells
// and slopes meet without a seam (a half-lower cell meets its neighbours in
// the noise of the earth, where no seam shows).
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "assets/images/world_paint.h"
#include "character/motion_tables.h"

namespace world {
namespace {

constexpr int kTileSlot = 575;
constexpr int kConveyorSlot = 537;
constexpr int kDeepSoilSlot = 5;
constexpr int kStonySoilSlot = 2;
constexpr int kFirstCellSlot = 566;    // 566-569 the plain's cells and slopes
constexpr int kFirstForestSlot = 571;  // 571-574 the forest's
constexpr int kLastCellSlot = 574;

enum class Ground { Plain, Forest };

// The solid shape's edge at the left end of a pixel column, in pixels below
// the anchor (rounded down), with the game's own slope arithmetic.
int EdgePx(const CCharacterMotion& r, int column, bool top) {
    const int lo = std::min(r.SolidLeft, r.SolidRight), hi = std::max(r.SolidLeft, r.SolidRight);
    const int left = top ? r.SolidTopLeft : r.SolidBottomLeft;
    const int right = top ? r.SolidTopRight : r.SolidBottomRight;
    const int p = column * 10;
    int units;
    if (p < lo) units = left;
    else if (p > hi) units = right;
    else units = left + static_cast<int>(static_cast<int64_t>(right - left) * (p - lo) / (hi - lo));
    return units >= 0 ? units / 10 : -((-units + 9) / 10);
}

// --- the plain: grass over brown earth with pebbles ---

uint32_t Pebble(int u, int v, int seed, uint32_t ground) {
    // One pebble at most in each 16 x 16 square of the 64 x 64 repeat.
    const int i = u / 16, j = v / 16;
    if (Hash(i, j, seed) % 3 != 0) return 0;
    const int cx = i * 16 + 4 + static_cast<int>(Hash(i, j, seed + 1) % 8);
    const int cy = j * 16 + 4 + static_cast<int>(Hash(i, j, seed + 2) % 8);
    const int rx = 3 + static_cast<int>(Hash(i, j, seed + 3) % 2), ry = 2 + static_cast<int>(Hash(i, j, seed + 4) % 2);
    const int dx = u - cx, dy = v - cy;
    if (dx * dx * ry * ry + dy * dy * rx * rx > rx * rx * ry * ry) {
        // The pebble's shadow under it.
        if (dy == ry + 1 && std::abs(dx) < rx) return Shade(ground, 70);
        return 0;
    }
    if (dy < 0 && dx <= 0) return Rgb(0xC2B49C);
    return Rgb(0x9A8C78);
}

uint32_t PlainEarth(int u, int v) {
    const double n = 0.65 * Noise(u, v, 8, 64, 64, 1) + 0.35 * Noise(u, v, 4, 64, 64, 2);
    const uint32_t base = Mix(Rgb(0x6A4426), Rgb(0x93653A), n);
    const uint32_t pebble = Pebble(u, v, 20, base);
    return pebble ? pebble : base;
}

uint32_t PlainGround(int u, int v, int depth) {
    // Each column's grass reaches its own depth, so the lower edge is ragged.
    const int blade = 8 + static_cast<int>(Hash(u, 0, 11) % 6);
    if (depth == 0) return Rgb(0xB4E870);
    if (depth < 3) return Mix(Rgb(0x82C84A), Rgb(0x96D85A), Noise(u, 0, 4, 64, 4, 3));
    if (depth < blade) {
        const bool streak = Hash(u, 1, 12) % 3 == 0;
        const uint32_t g = Mix(Rgb(0x52A036), Rgb(0x62B040), Noise(u, depth, 4, 64, 16, 4));
        return streak || depth == blade - 1 ? Shade(g, 78) : g;
    }
    if (depth < blade + 2) return Rgb(0x4A301E);
    return PlainEarth(u, v);
}

// --- the forest: lumpy moss over dark earth threaded with roots ---

// A short root, dark-edged, in some of the 16 x 16 squares of the repeat;
// it may reach into the squares beside its own.
uint32_t Root(int u, int v, uint32_t ground) {
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            if (Hash(i, j, 40) % 5 > 1) continue;
            const int cx = i * 16 + 8, cy = j * 16 + static_cast<int>(Hash(i, j, 41) % 16);
            const int half = 6 + static_cast<int>(Hash(i, j, 42) % 6);
            const int sag = static_cast<int>(Hash(i, j, 43) % 7) - 3;
            const int dx = Wrap(u - cx + 32, 64) - 32;
            if (dx < -half || dx > half) continue;
            const double t = static_cast<double>(dx) / half;
            const int y = cy + static_cast<int>(std::lround(sag * (1 - t * t))) + dx / 4;
            const int dy = Wrap(v - y + 32, 64) - 32;
            if (dy == 0) return Rgb(0x806040);
            if (dy == 1) return Shade(ground, 60);
        }
    }
    return 0;
}

uint32_t ForestEarth(int u, int v) {
    const double n = 0.6 * Noise(u, v, 8, 64, 64, 31) + 0.4 * Noise(u, v, 4, 64, 64, 32);
    const uint32_t base = Mix(Rgb(0x3A2A1E), Rgb(0x523C2C), n);
    if (const uint32_t root = Root(u, v, base)) return root;
    if (const uint32_t stone = Pebble(u, v, 50, base)) return Shade(stone, 62);
    return base;
}

uint32_t ForestGround(int u, int v, int depth) {
    const int moss = 6 + static_cast<int>(6 * Noise(u, 0, 16, 64, 16, 34)) + (Hash(u, 0, 35) % 9 == 0 ? 5 : 0);
    if (depth == 0) return Rgb(0x9CCC5A);
    if (depth < 2) return Rgb(0x78AE44);
    if (depth < moss) {
        const uint32_t m = Mix(Rgb(0x3E722E), Rgb(0x56903A), Noise(u, depth, 4, 64, 16, 36));
        return Hash(u, depth, 37) % 11 == 0 ? Rgb(0x8CC050) : m;
    }
    if (depth < moss + 2) return Rgb(0x22180F);
    return ForestEarth(u, v);
}

// A cell or slope of the plain or the forest, painted under its solid top.
void PaintGroundRow(Picture& p, const CCharacterMotion& r, Ground ground) {
    for (int column = r.SpriteLeft; column <= r.SpriteRight; ++column) {
        const int top = std::max(EdgePx(r, column, true), r.SpriteTop);
        const int bottom = std::min(EdgePx(r, column, false), r.SpriteBottom);
        const int u = Wrap(column + 32, 64);  // the anchor is the cell's middle
        // A cell whose top is the sprite's own top is the earth under the
        // surface: no grass or moss of its own.
        const bool earthOnly = top == r.SpriteTop;
        for (int y = top; y <= bottom; ++y) {
            const int v = Wrap(y + 32, 64);
            const int depth = earthOnly ? 1000 : y - top;
            const uint32_t c = ground == Ground::Plain ? PlainGround(u, v, depth) : ForestGround(u, v, depth);
            Put(p, r.SheetX + column, r.SheetY + y, c);
        }
    }
}

// --- the 8-px fills: deep soil, and deep soil with stones ---

Picture PaintFill(const LoaderTextureEntry& e) {
    // Drawn wrapped eight times over a cell: kept close to flat, so the
    // 8-px repeat does not read as a grid.
    Picture p(e.size, e.size, kTransparent);
    for (int y = 0; y < e.size; ++y)
        for (int x = 0; x < e.size; ++x)
            p.At(x, y) = Mix(Rgb(0x5A3C24), Rgb(0x62422A), Noise(x, y, 4, e.size, e.size, e.slot));
    if (e.size >= 8) {
        if (e.slot == kStonySoilSlot) {
            p.At(2, 3) = Rgb(0x7A6A5A);
            p.At(3, 3) = Rgb(0x6E5E4E);
            p.At(2, 4) = Rgb(0x4A3220);
        } else {
            p.At(5, 5) = Rgb(0x4E3420);
        }
    }
    return p;
}

// --- the fortress tiles ---

// The sides of a tile that face air, and what it carries.
enum Edge : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
enum class Mark { None, Slit, SlitEnd, Beam, BeamEnd, Moulding, Pillar, PillarFoot, Grating, Plaque, Banner };

struct TileLook {
    unsigned edges;
    Mark mark;
    unsigned capEnds = 0;  // a floor's cap stone that ends here (the masonry under it goes on)
};

// Tile n (the kind's low byte read as two decimal digits: 0x4112 is tile 12).
// Several tiles serve two roles in the maps; the look follows the role where
// the tile meets air, and the spare tiles 16, 21 and 25 carry the slit's end,
// the grating and the plaque. The floor's ends mark where a cap stone ends:
// the maps also put them side by side in an unbroken floor.
constexpr TileLook kTileLooks[32] = {
    {kLeft | kTop | kRight | kBottom, Mark::None},  // 0 lone block
    {kLeft | kTop | kBottom, Mark::None},           // 1 ledge, left end
    {kTop | kBottom, Mark::None},                   // 2 ledge
    {kTop | kRight | kBottom, Mark::None},          // 3 ledge, right end
    {0, Mark::None},                                // 4
    {kTop, Mark::None, kLeft},                      // 5 floor top, left end
    {kTop, Mark::None},                             // 6 floor top
    {kTop, Mark::None, kRight},                     // 7 floor top, right end
    {kBottom, Mark::Moulding},                      // 8 wall end, below
    {kLeft, Mark::None},                            // 9 wall face, left
    {0, Mark::None},                                // 10 masonry
    {kRight, Mark::None},                           // 11 wall face, right
    {0, Mark::Slit},                                // 12 arrow slit
    {kLeft | kBottom, Mark::None},                  // 13 ceiling edge, left end
    {kBottom, Mark::Beam},                          // 14 beam under the ceiling
    {kBottom, Mark::BeamEnd},                       // 15 beam end, ceiling edge's right end
    {0, Mark::SlitEnd},                             // 16 arrow slit, lower end
    {kLeft | kRight, Mark::Pillar},                 // 17 pillar shaft
    {kLeft | kRight, Mark::PillarFoot},             // 18 pillar foot
    {0, Mark::None},                                // 19
    {kRight, Mark::None},                           // 20 ceiling corner, right
    {0, Mark::Grating},                             // 21 grating
    {0, Mark::None},                                // 22
    {0, Mark::None},                                // 23
    {kLeft, Mark::None},                            // 24 ceiling corner, left
    {0, Mark::Plaque},                              // 25 plaque
    {0, Mark::None},                                // 26
    {0, Mark::None},                                // 27
    {0, Mark::Banner},                              // 28 banner
    {0, Mark::None},                                // 29
    {0, Mark::None},                                // 30
    {0, Mark::None},                                // 31
};

constexpr uint32_t kMortar = Rgb(0x34323F);
constexpr uint32_t kOutline = Rgb(0x1C1A24);

// Staggered stone courses 8 texels high, blocks 16 wide.
uint32_t Brick(int x, int y) {
    const int course = y / 8, iy = y % 8;
    const int shifted = Wrap(x + (course % 2) * 8, 32);
    const int ix = shifted % 16, block = shifted / 16;
    if (ix == 0 || iy == 0) return kMortar;
    uint32_t c = Mix(Rgb(0x66687A), Rgb(0x80829A), Rand(block, course, 7));
    c = Mix(c, Rgb(0x5A5C6C), 0.35 * Noise(x, y, 4, 32, 32, 8));
    if (iy == 1 || ix == 1) c = Shade(c, 118);
    if (iy == 7 || ix == 15) c = Shade(c, 78);
    return c;
}

uint32_t Timber(int x, int y) {
    const double grain = Noise(x * 0.25, y, 4, 8, 32, 9);
    uint32_t c = Mix(Rgb(0x5A3C24), Rgb(0x7A5434), grain);
    if (y % 6 == 0) c = Shade(c, 80);
    return c;
}

uint32_t Flutes(int x) {
    // Light from the left: each 8-texel flute bright on its left side.
    const int f = x % 8;
    const int shade[8] = {70, 120, 112, 104, 96, 88, 80, 64};
    return Shade(Rgb(0x8C8EA2), shade[f]);
}

uint32_t TileTexel(int n, int x, int y) {
    const TileLook look = kTileLooks[n];
    uint32_t c = Brick(x, y);
    switch (look.mark) {
        case Mark::Slit:
        case Mark::SlitEnd: {
            const int end = look.mark == Mark::SlitEnd ? 22 : 32;
            if (x >= 12 && x <= 19 && y < end) c = (x == 12 || x == 19) ? Rgb(0x9A9CB0) : Rgb(0x0E0E16);
            if (look.mark == Mark::SlitEnd && y >= 22 && y <= 25 && x >= 9 && x <= 22)
                c = y == 22 ? Rgb(0xB4B6C8) : Rgb(0x8A8CA0);
            break;
        }
        case Mark::Beam:
            if (y >= 12) c = y == 12 ? Rgb(0x2A1C12) : Timber(x, y);
            break;
        case Mark::BeamEnd:
            if (y >= 12) {
                c = y == 12 ? Rgb(0x2A1C12) : Timber(x, y);
                const int dx = x - 16, dy = y - 22;
                const int d2 = dx * dx + dy * dy;
                if (d2 < 64) c = (d2 / 12) % 2 ? Rgb(0x8E6A44) : Rgb(0x6E4E30);
            }
            break;
        case Mark::Moulding:
            if (y >= 22 && y <= 26) c = y == 22 ? Rgb(0xB8BACC) : (y == 26 ? Rgb(0x4A4A5A) : Rgb(0x8C8EA2));
            break;
        case Mark::Pillar:
            c = y == 0 ? kMortar : Flutes(x);
            break;
        case Mark::PillarFoot:
            if (y < 18) c = Flutes(x);
            else if (y < 22) c = y == 18 ? Rgb(0xC0C2D2) : Rgb(0x9C9EB2);
            else c = y == 22 ? Rgb(0x4A4A5A) : (y == 23 ? Rgb(0xA8AABE) : Rgb(0x7E8094));
            break;
        case Mark::Grating:
            if (x >= 7 && x <= 24 && y >= 7 && y <= 24) {
                const bool frame = x == 7 || x == 24 || y == 7 || y == 24;
                const bool bar = (x - 7) % 4 == 2;
                c = frame ? Rgb(0x505260) : (bar ? Rgb(0x6A6C78) : Rgb(0x0C0C12));
            }
            break;
        case Mark::Plaque:
            if (x >= 6 && x <= 25 && y >= 9 && y <= 22) {
                const bool rim = x == 6 || x == 25 || y == 9 || y == 22;
                c = rim ? Rgb(0x6A5424) : Rgb(0xB09040);
                if (!rim && y >= 13 && y <= 18 && x >= 10 && x <= 21 && (x % 3 != 0) && y % 2 == 1) c = Rgb(0x5A4418);
            }
            break;
        case Mark::Banner:
            if (x >= 8 && x <= 23) {
                const int hem = 26 - std::abs(x - 15) / 2;  // a pointed lower hem
                if (y <= hem) {
                    c = (x == 8 || x == 23) ? Rgb(0xC8A040) : Rgb(0x8E2428);
                    const int dx = x - 15, dy = y - 13;
                    if (dx * dx + dy * dy <= 12) c = Rgb(0xD8B050);
                    if (y < 2) c = Rgb(0x4A3420);
                }
            }
            break;
        case Mark::None: break;
    }
    // The sides that face air: a dark outline, a light rim inside it, and a
    // lit cap stone on a floor top.
    if (look.edges & kBottom) {
        if (y == 31) c = kOutline;
        else if (y >= 29) c = Shade(c, 62);
    }
    if (look.edges & kLeft) {
        if (x == 0) c = kOutline;
        else if (x == 1) c = Shade(c, 125);
    }
    if (look.edges & kRight) {
        if (x == 31) c = kOutline;
        else if (x == 30) c = Shade(c, 70);
    }
    if (look.edges & kTop) {
        if (y == 0) c = Rgb(0xE4E4EE);
        else if (y < 6) c = Mix(Rgb(0xA4A4BA), Rgb(0xBABACC), Noise(x, y, 4, 32, 8, 10));
        else if (y == 6) c = Rgb(0x2A2834);
        if (y <= 6 && ((look.edges | look.capEnds) & kLeft) && x == 0) c = kOutline;
        if (y <= 6 && ((look.edges | look.capEnds) & kRight) && x == 31) c = kOutline;
        if (y >= 1 && y <= 5 && (look.capEnds & kLeft) && x == 1) c = Shade(c, 125);
        if (y >= 1 && y <= 5 && (look.capEnds & kRight) && x == 30) c = Shade(c, 72);
    }
    return c;
}

void PaintTile(Picture& p, int state, const CCharacterMotion& r) {
    const int row = state - 136;
    const int n = 10 * (row / 16) + row % 16;
    const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
    for (int y = 0; y <= r.SpriteBottom - r.SpriteTop; ++y)
        for (int x = 0; x <= r.SpriteRight - r.SpriteLeft; ++x) Put(p, x0 + x, y0 + y, TileTexel(n, x, y));
}

// --- the conveyor belt: tile k (left end, middle, right end) in phase p ---

uint32_t BeltTexel(int tile, int phase, int x, int y) {
    const int along = x + 32 * tile;  // along the whole three-tile belt
    uint32_t c;
    if (y == 0) c = Rgb(0xC4C8D0);
    else if (y <= 9) {
        // Chevrons pointing the way the belt runs, 16 texels apart, moving 2
        // texels a phase: as fast as the belt carries her.
        const bool tread = Wrap(along - 2 * phase + std::abs(y - 5), 16) < 3;
        c = tread ? Rgb(0xE0B040) : (y == 1 ? Rgb(0x4A4C54) : Rgb(0x2E3036));
    } else if (y == 10) c = Rgb(0x16161C);
    else if (y == 15) c = kOutline;
    else {
        c = y == 11 ? Rgb(0x8A9098) : Rgb(0x646A74);
        if (Wrap(along, 16) >= 7 && Wrap(along, 16) <= 8 && y >= 12 && y <= 13) c = Rgb(0xB0B6BE);
    }
    // Rollers' housings at the belt's ends.
    if ((tile == 0 && x <= 1) || (tile == 2 && x >= 30)) c = y == 0 ? Rgb(0xC4C8D0) : kOutline;
    if ((tile == 0 && x >= 2 && x <= 9) || (tile == 2 && x >= 22 && x <= 29)) {
        const int cx = tile == 0 ? 5 : 26, dx = x - cx, dy = y - 12;
        if (y >= 10 && dx * dx + dy * dy <= 6) c = dx * dx + dy * dy <= 1 ? Rgb(0xD0D4DA) : Rgb(0x40444C);
    }
    return c;
}

void PaintBelt(Picture& p, int state, const CCharacterMotion& r) {
    const int tile = (state - 200) % 16, phase = (state - 200) / 16;
    const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
    for (int y = 0; y <= r.SpriteBottom - r.SpriteTop; ++y)
        for (int x = 0; x <= r.SpriteRight - r.SpriteLeft; ++x)
            Put(p, x0 + x, y0 + y, BeltTexel(tile, phase, x, y));
}

}  // namespace
}  // namespace world

bool PaintsTerrainSheet(const LoaderTextureEntry& entry) {
    using namespace world;
    if (entry.slot == kDeepSoilSlot || entry.slot == kStonySoilSlot) return true;
    if (entry.slot == kConveyorSlot || entry.slot == kTileSlot) return true;
    return entry.slot >= kFirstCellSlot && entry.slot <= kLastCellSlot;
}

Picture PaintTerrainSheet(const LoaderTextureEntry& entry) {
    using namespace world;
    if (entry.size <= 8) return PaintFill(entry);
    Picture p(entry.size, entry.size, kTransparent);
    const MotionTableSource& table = kBlockMotionSource;
    const world::Ground ground = entry.slot < world::kFirstForestSlot ? world::Ground::Plain : world::Ground::Forest;
    for (int i = 0; i < table.count; ++i) {
        const MotionRowSource& src = table.rows[i];
        if (src.words[28] != entry.slot) continue;
        const CCharacterMotion r(src.words);
        if (entry.slot == world::kTileSlot) PaintTile(p, src.row, r);
        else if (entry.slot == world::kConveyorSlot) PaintBelt(p, src.row, r);
        else if (r.HasSolidShape()) PaintGroundRow(p, r, ground);
    }
    return p;
}
