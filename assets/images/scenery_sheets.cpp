// The scenery's sheets: skies, clouds, mountains, the forest's layers, trees,
// the sun, water and the fortress's walls, each painted into the rectangle
// its row draws from (character/character_background_motion.cpp).
//
// The pieces sit behind the play and are kept darker and calmer than the
// terrain, so actors stand out. Pieces that the maps repeat along a row
// repeat without a seam: the forest's layers and the fortress's walls repeat
// with the spacing the maps give them (320 and 256 texels), and the
// mountains and clouds end at both sides on their base line or in clear air,
// so overlapping copies join at any spacing.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "assets/images/world_paint.h"
#include "character/motion_tables.h"

namespace world {
namespace {

constexpr int kForestRepeat = 320;  // texels: ten map cells at scale 2
constexpr int kWallRepeat = 256;    // the whole wall sheet: eight cells at scale 2

struct Box {
    int x0, y0, w, h;
};

// An ordered dither of a quarter of a colour step, so long gradients show no
// bands.
double Dither(int x, int y) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kBayer[y & 3][x & 3] / 16.0 - 0.5) / 255.0 * 2.0;
}

// A colour along stops (position 0..1, colour).
struct Stop {
    double at;
    uint32_t colour;
};
uint32_t Gradient(const std::vector<Stop>& stops, double t) {
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at)
            return Mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    }
    return stops.back().colour;
}

// --- skies ---

void Sky(Picture& p, Box b, const std::vector<Stop>& stops) {
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const double t = static_cast<double>(y) / (b.h - 1) + Dither(x, y) * 2;
            Put(p, b.x0 + x, b.y0 + y, Gradient(stops, t));
        }
}

// --- clouds: soft puffs in clear air, none touching the band's ends ---

void Clouds(Picture& p, Box b, int seed, int count, double size) {
    struct Puff {
        double x, y, rx, ry;
    };
    std::vector<Puff> puffs;
    for (int c = 0; c < count; ++c) {
        const double cx = 48 + (b.w - 96) * (c + 0.5) / count + (Rand(c, 0, seed) - 0.5) * 30;
        const double cy = b.h * (0.5 + (Rand(c, 1, seed) - 0.5) * 0.25);
        const double len = size * (18 + 16 * Rand(c, 2, seed));
        for (int k = 0; k < 5; ++k) {
            const double t = k / 4.0 - 0.5;
            const double r = len * (0.42 - 0.28 * std::abs(t)) * (0.8 + 0.4 * Rand(c, k + 3, seed));
            puffs.push_back({cx + t * len * 1.4, cy - r * 0.35, r, r * 0.72});
        }
    }
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            double inside = 0, top = 1;
            for (const Puff& f : puffs) {
                const double dx = (x - f.x) / f.rx, dy = (y - f.y) / f.ry;
                const double d = dx * dx + dy * dy;
                if (d < 1) {
                    inside = std::max(inside, std::min(1.0, (1 - d) * 3));
                    top = std::min(top, (y - (f.y - f.ry)) / (2 * f.ry));
                }
            }
            if (inside <= 0) continue;
            const uint32_t c = Mix(Rgb(0xF2F4F8), Rgb(0xA8B4C8), std::clamp(top, 0.0, 1.0));
            Put(p, b.x0 + x, b.y0 + y, WithAlpha(c, static_cast<int>(255 * inside)));
        }
}

// --- mountains: a ridge that meets its base line at both ends ---

double Ridge(int x, int w, int seed, int peaks, double height, bool rough = true) {
    double h = 0;
    for (int k = 0; k < peaks; ++k) {
        const double at = w * (k + 0.5) / peaks + (Rand(k, 0, seed) - 0.5) * w / peaks * 0.5;
        const double tall = height * (0.55 + 0.45 * Rand(k, 1, seed));
        const double spread = w / peaks * (0.55 + 0.3 * Rand(k, 2, seed));
        const double d = std::abs(x - at) / spread;
        if (d < 1) h = std::max(h, tall * (1 - d) * (1 - 0.25 * d));
    }
    if (rough) h += 3 * Noise(x, 0, 8, 512, 8, seed + 7) - 1.5;
    // Both ends come down to the base line, and nothing dips below it.
    const double edge = std::min(x, w - 1 - x) / 48.0;
    return std::max(0.0, h) * std::clamp(edge, 0.0, 1.0);
}

void Mountains(Picture& p, Box b, bool near) {
    const int base = near ? 10 : 14;  // rows of solid foot along the bottom
    const int seed = near ? 61 : 60;
    const uint32_t body = near ? Rgb(0x34564A) : Rgb(0x4A5878);
    const uint32_t lit = near ? Rgb(0x44685A) : Rgb(0x62729A);
    const uint32_t foot = near ? Rgb(0x2A463C) : Rgb(0x3E4A68);
    for (int x = 0; x < b.w; ++x) {
        const double h = Ridge(x, b.w, seed, near ? 7 : 5, b.h - base - 2);
        const double slope = Ridge(x + 1, b.w, seed, near ? 7 : 5, b.h - base - 2, false) -
                             Ridge(x, b.w, seed, near ? 7 : 5, b.h - base - 2, false);
        const int top = b.h - base - static_cast<int>(std::lround(h));
        for (int y = std::max(0, top); y < b.h; ++y) {
            const double depth = static_cast<double>(y - top) / std::max(1, b.h - top);
            uint32_t c = slope > 0 ? lit : body;
            c = Mix(c, foot, depth * 0.8);
            if (!near && y - top < 6 && h > (b.h - base) * 0.55) c = Mix(Rgb(0xC0C8DA), c, (y - top) / 6.0);
            if (y == top) c = Shade(c, 118);
            c = Mix(c, foot, 0.25 * Noise(x, y, 4, 512, 128, seed + 3));
            Put(p, b.x0 + x, b.y0 + y, c);
        }
    }
}

// --- trees ---

void Blob(Picture& p, double cx, double cy, double r, uint32_t c) {
    for (int y = static_cast<int>(cy - r) - 1; y <= cy + r + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= cx + r + 1; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d <= r) Put(p, x, y, c);
        }
}

// A round-crowned tree: a trunk from the bottom and a crown of leaf clumps,
// lit from the upper left; `sway` leans the crown a texel or two.
void Tree(Picture& p, Box b, int sway) {
    const double cx = b.x0 + b.w / 2.0;
    const int bottom = b.y0 + b.h - 1;
    for (int y = b.y0 + b.h / 2; y <= bottom; ++y) {
        const double widen = y > bottom - 6 ? (y - (bottom - 6)) * 0.8 : 0;
        const double half = 5 + widen;
        for (int x = static_cast<int>(cx - half); x <= cx + half; ++x) {
            const double t = (x - (cx - half)) / (2 * half);
            Put(p, x, y, t < 0.3 ? Rgb(0x5E4834) : (t > 0.75 ? Rgb(0x2E2218) : Rgb(0x46362A)));
        }
    }
    const double top = b.y0 + 4;
    const double crownY = top + b.h * 0.33, crownR = b.w * 0.36;
    for (int k = 0; k < 14; ++k) {
        const double a = k * 2.399;  // golden angle: clumps spread evenly
        const double rr = crownR * std::sqrt((k + 0.5) / 14.0);
        const double x = cx + std::cos(a) * rr * 1.05 + sway * (1 - (std::sin(a) * rr + crownR) / (2 * crownR)) * 2;
        const double y = crownY + std::sin(a) * rr * 0.85;
        const double r = b.w * (0.14 + 0.04 * Rand(k, 0, 71));
        Blob(p, x + 1.5, y + 2, r, Rgb(0x1E3C24));  // shade under each clump
        Blob(p, x, y, r, Rgb(0x2E5A34));
        Blob(p, x - r * 0.3, y - r * 0.3, r * 0.55, Rgb(0x3E7044));
    }
}

void Bush(Picture& p, Box b) {
    for (int k = 0; k < 7; ++k) {
        const double x = b.x0 + 10 + (b.w - 20) * k / 6.0, y = b.y0 + b.h - 14 - 8 * std::sin(k * 0.9 + 0.4);
        const double r = 10 + 4 * Rand(k, 0, 72);
        Blob(p, x + 1, y + 2, r, Rgb(0x1E3C24));
        Blob(p, x, y, r, Rgb(0x2E5A34));
        Blob(p, x - 3, y - 3, r * 0.5, Rgb(0x3E7044));
    }
    FillRect(p, b.x0 + 4, b.y0 + b.h - 6, b.w - 8, 6, Rgb(0x1E3C24));
}

// --- the forest's layers, each repeating every ten cells ---

// Round lumps along a repeating line: lump k of `count` sits at k * period /
// count (jittered), `lift` texels up from the line, radius r0..r1. Returns
// how far (x, y) lies inside the nearest lump (0 outside, 1 at its middle)
// and that lump's light from the upper left.
struct Lumps {
    int count, seed;
    double line, lift, r0, r1;
    double At(int x, int y, double* light) const {
        double best = 0;
        for (int k = 0; k < count; ++k) {
            const double cx = (k + 0.5 + (Rand(k, 0, seed) - 0.5) * 0.6) * kForestRepeat / count;
            const double cy = line - lift * Rand(k, 1, seed);
            const double r = r0 + (r1 - r0) * Rand(k, 2, seed);
            const double dx = Wrap(static_cast<int>(std::lround(x - cx)) + kForestRepeat / 2, kForestRepeat) -
                              kForestRepeat / 2.0;
            const double d = std::hypot(dx, y - cy) / r;
            if (d < 1 && 1 - d > best) {
                best = 1 - d;
                *light = std::clamp(0.5 - (dx + (y - cy)) / (2.2 * r), 0.0, 1.0);
            }
        }
        return best;
    }
};

void FarForest(Picture& p, Box b) {
    // Hazy crowns over thin trunks, fading into the mist at their feet.
    const Lumps crowns{16, 90, b.h * 0.36, 10, 14, 22};
    for (int x = 0; x < b.w; ++x) {
        const int u = Wrap(x, kForestRepeat);
        const int trunk = Wrap(u + 10, 20);
        const bool isTrunk = trunk < 3 + static_cast<int>(Hash(Wrap(u + 10, kForestRepeat) / 20, 0, 92) % 2);
        for (int y = 0; y < b.h; ++y) {
            double light = 0;
            const double in = crowns.At(u, y, &light);
            const bool below = y > crowns.line;
            uint32_t c;
            if (in > 0) c = in < 0.07 ? Rgb(0x24402F) : Mix(Rgb(0x2A4838), Rgb(0x3E604A), light);  // a dark rim
            else if (below && isTrunk) c = trunk == 0 ? Rgb(0x36524A) : Rgb(0x22382E);
            else if (below && y > crowns.line + 6) c = Rgb(0x2A4236);
            else continue;
            c = Mix(c, Rgb(0x6A8A70), std::clamp((y - b.h * 0.55) / (b.h * 0.45), 0.0, 1.0) * 0.55);
            Put(p, b.x0 + x, b.y0 + y, c);
        }
    }
}

void Undergrowth(Picture& p, Box b) {
    // Leafy bushes, darker and nearer than the far forest.
    const Lumps bushes{22, 100, b.h * 0.45, 8, 9, 15};
    for (int x = 0; x < b.w; ++x) {
        const int u = Wrap(x, kForestRepeat);
        for (int y = 0; y < b.h; ++y) {
            double light = 0;
            const double in = bushes.At(u, y, &light);
            if (in <= 0 && y < bushes.line) continue;
            uint32_t c = in > 0 ? Mix(Rgb(0x18301C), Rgb(0x2C5030), light) : Rgb(0x142818);
            if (in > 0 && in < 0.08) c = Shade(c, 80);
            if (Noise(u, y, 4, kForestRepeat, 64, 102) > 0.7) c = Shade(c, 115);
            Put(p, b.x0 + x, b.y0 + y, c);
        }
    }
}

void TreeTops(Picture& p, Box b) {
    // The nearest leaves hang from above, on the trunks' forks.
    const Lumps leaves{14, 110, b.h * 0.35, -6, 12, 20};
    for (int x = 0; x < b.w; ++x) {
        const int u = Wrap(x, kForestRepeat);
        const int trunk = Wrap(u, 80);
        const bool isTrunk = std::abs(trunk - 40) < 5;
        for (int y = 0; y < b.h; ++y) {
            double light = 0;
            const double in = leaves.At(u, y, &light);
            uint32_t c;
            if (in > 0 || y < 6) c = Mix(Rgb(0x142816), Rgb(0x2A5230), in > 0 ? light * 0.8 : 0);
            else if (isTrunk) c = trunk < 38 ? Rgb(0x3A2E22) : Rgb(0x241C14);
            else continue;
            if (in > 0 && in < 0.1) c = Rgb(0x10200F);
            Put(p, b.x0 + x, b.y0 + y, c);
        }
    }
}

// --- the sun, drawn added to the sky: a white core in a clear glow ---

void Sun(Picture& p, Box b) {
    const double cx = b.x0 + b.w / 2.0 - 0.5, cy = b.y0 + b.h / 2.0 - 0.5;
    for (int y = b.y0; y < b.y0 + b.h; ++y)
        for (int x = b.x0; x < b.x0 + b.w; ++x) {
            const double d = std::hypot(x - cx, y - cy) / (b.w / 2.0);
            if (d >= 1) {
                Put(p, x, y, 0x00000000u);
                continue;
            }
            const double core = std::clamp((0.42 - d) / 0.06, 0.0, 1.0);
            const double glow = (1 - d) * (1 - d) * 0.7;
            const int a = static_cast<int>(255 * std::max(core, glow));
            Put(p, x, y, WithAlpha(Mix(Rgb(0xFFD070), Rgb(0xFFFBEA), core), a));
        }
}

// --- water: a crest that rises and falls over 32 texels along x ---

void Water(Picture& p, Box b, bool front) {
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const int phase = Wrap(b.x0 + x, 32);
            const double wave = 2.5 * std::sin(phase * 2 * 3.14159265358979 / 32);
            uint32_t c;
            if (front) {
                const double crest = 8 + wave;
                if (y < crest - 1) c = 0x00000000u;  // the air over the surface
                else if (y < crest + 1) c = Rgb(0xD8ECF4);
                else c = Mix(Rgb(0x4A8CB4), Rgb(0x2A5C88), (y - crest) / (b.h - crest));
                if (y > crest + 6 && Wrap(x * 3 + y * 7, 29) == 0) c = Rgb(0x7CB4D4);
            } else {
                c = Mix(Rgb(0x28507A), Rgb(0x183658), static_cast<double>(y) / b.h);
                const double ripple = 3 * std::sin((phase + y * 0.5) * 2 * 3.14159265358979 / 32);
                if (Wrap(y, 16) == 6 && std::abs(ripple) < 1.2) c = Rgb(0x3C6C96);
            }
            Put(p, b.x0 + x, b.y0 + y, c);
        }
}

// --- stone: a mossy ruin in the forest, the fortress's inner walls ---

uint32_t WallBrick(int x, int y, uint32_t dark, uint32_t light, int seed) {
    const int course = y / 16, iy = y % 16;
    const int shifted = Wrap(x + (course % 2) * 16, kWallRepeat);
    const int ix = shifted % 32;
    if (ix == 0 || iy == 0) return Shade(dark, 70);
    uint32_t c = Mix(dark, light, 0.3 + 0.4 * Rand(shifted / 32, course, seed));
    c = Mix(c, dark, 0.3 * Noise(Wrap(x, kWallRepeat), y, 8, kWallRepeat, 256, seed + 1));
    if (iy == 1) c = Shade(c, 112);
    if (iy == 15) c = Shade(c, 82);
    return c;
}

void Ruin(Picture& p, Box b) {
    for (int x = 0; x < b.w; ++x) {
        // A broken top: stones missing towards one side.
        const int top = 4 + static_cast<int>(10 * Noise(x, 0, 8, 64, 8, 150)) + (x > b.w * 0.7 ? (x - b.w * 7 / 10) / 2 : 0);
        for (int y = top; y < b.h; ++y) {
            const int course = y / 8, ix = Wrap(x + (course % 2) * 8, 16);
            uint32_t c = (ix == 0 || y % 8 == 0) ? Rgb(0x2A2C26) : Mix(Rgb(0x4A4C44), Rgb(0x5C5E54), Rand(ix == 0 ? 0 : Wrap(x + (course % 2) * 8, 64) / 16, course, 151));
            if (Noise(x, y, 8, 64, 64, 152) > 0.62 || y - top < 2) c = Mix(c, Rgb(0x3A5A30), 0.7);
            Put(p, b.x0 + x, b.y0 + y, c);
        }
    }
}

// An arched window with the evening sky and two bars.
void Window(Picture& p, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double rx = (x - (w - 1) / 2.0) / (w / 2.0), ry = (y - w / 2.0) / (w / 2.0);
            const bool arch = y >= w / 2 || rx * rx + ry * ry <= 1;
            if (!arch) continue;
            const bool rim = y == h - 1 || x == 0 || x == w - 1 || (y < w / 2 && rx * rx + ry * ry > 0.8);
            uint32_t c = rim ? Rgb(0x5A5C70) : Gradient({{0, Rgb(0x2A3458)}, {1, Rgb(0x5A5A7A)}}, static_cast<double>(y) / h);
            if (!rim && (x == w / 3 || x == 2 * w / 3)) c = Rgb(0x14141C);
            Put(p, x0 + x, y0 + y, c);
        }
}

void FortressWall(Picture& p, int kind) {
    // The rows reach past the sheet, which repeats down them: the whole
    // sheet is the wall.
    const Box b{0, 0, p.width, p.height};
    const uint32_t dark = kind == 2 ? Rgb(0x1C1A22) : Rgb(0x262836);
    const uint32_t light = kind == 2 ? Rgb(0x2C2A34) : Rgb(0x383A4C);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) Put(p, b.x0 + x, b.y0 + y, WallBrick(x, y, dark, light, 160 + kind));
    // A pilaster at each end of the repeat, half on each side, so two
    // copies side by side make a whole one.
    for (int y = 0; y < b.h; ++y)
        for (int x : {0, 1, 2, 3, 4, 5, 6, 7, b.w - 8, b.w - 7, b.w - 6, b.w - 5, b.w - 4, b.w - 3, b.w - 2, b.w - 1}) {
            const int d = x < 8 ? x : b.w - 1 - x;
            Put(p, b.x0 + x, b.y0 + y, Shade(light, 85 + d * 3 - (y % 32 == 0 ? 25 : 0)));
        }
    // The walls are drawn taller than the sheet, which repeats down them:
    // the windows and the torch sit in the rows that show once.
    if (kind == 0) {
        Window(p, b.x0 + 44, b.y0 + 178, 40, 72);
        Window(p, b.x0 + 172, b.y0 + 178, 40, 72);
    } else if (kind == 1) {
        // A torch between the pilasters, its warm light on the stones.
        const int tx = b.x0 + 128, ty = b.y0 + 156;
        for (int y = ty - 44; y <= ty + 44; ++y)
            for (int x = tx - 44; x <= tx + 44; ++x) {
                const double d = std::hypot(x - tx, y - ty) / 44.0;
                if (d < 1) p.At(x, y) = Mix(p.At(x, y), Rgb(0x6A5038), 0.45 * (1 - d) * (1 - d));
            }
        FillRect(p, tx - 5, ty + 16, 10, 18, Rgb(0x2A2622));
        FillRect(p, tx - 2, ty + 8, 4, 10, Rgb(0x3A322A));
        FillRect(p, tx - 9, ty + 6, 18, 5, Rgb(0x4A3E30));
        Blob(p, tx, ty, 6, Rgb(0xD07830));
        Blob(p, tx, ty + 1, 3, Rgb(0xF4D070));
    }
}

void PaintPiece(Picture& p, int state, Box b) {
    switch (state) {
        case 10: case 12: Tree(p, b, 0); break;
        case 11: case 13: Tree(p, b, 1); break;
        case 20: case 21: Sun(p, b); break;
        case 30:
            Sky(p, b, {{0, Rgb(0x1C2C54)}, {0.4, Rgb(0x34558A)}, {0.72, Rgb(0x6E90B8)}, {1, Rgb(0x9AB2C8)}});
            break;
        case 80:
            Sky(p, b, {{0, Rgb(0x183424)}, {0.35, Rgb(0x3A6448)}, {0.6, Rgb(0x7A9C78)}, {1, Rgb(0xA8BC90)}});
            break;
        case 40: Clouds(p, b, 40, 3, 1.8); break;
        case 41: Clouds(p, b, 41, 4, 1.1); break;
        case 50: Clouds(p, b, 50, 4, 0.9); break;
        case 51: Clouds(p, b, 51, 5, 0.8); break;
        case 60: Mountains(p, b, false); break;
        case 70: Mountains(p, b, true); break;
        case 90: FarForest(p, b); break;
        case 100: Undergrowth(p, b); break;
        case 110: TreeTops(p, b); break;
        case 120: case 121: Bush(p, b); break;
        case 150: Ruin(p, b); break;
        case 160: FortressWall(p, 0); break;
        case 170: FortressWall(p, 1); break;
        case 180: FortressWall(p, 2); break;
        default: break;
    }
}

}  // namespace
}  // namespace world

bool PaintsScenerySheet(const LoaderTextureEntry& entry) {
    const MotionTableSource& table = kBackgroundMotionSource;
    for (int i = 0; i < table.count; ++i) {
        if (table.rows[i].row > 0 && table.rows[i].words[28] == entry.slot) return true;
    }
    return false;
}

Picture PaintScenerySheet(const LoaderTextureEntry& entry) {
    using namespace world;
    Picture p(entry.size, entry.size, kTransparent);
    const MotionTableSource& table = kBackgroundMotionSource;
    if (entry.slot == 561) {
        // The water's strips: the rows step along them, so each strip is
        // painted whole across the sheet.
        Water(p, {0, 0, entry.size, 64}, true);
        Water(p, {0, 64, entry.size, 64}, false);
        return p;
    }
    std::vector<Box> done;
    for (int i = 0; i < table.count; ++i) {
        const MotionRowSource& src = table.rows[i];
        if (src.row == 0 || src.words[28] != entry.slot) continue;
        const CCharacterMotion r(src.words);
        const Box b{r.SheetX + r.SpriteLeft, r.SheetY + r.SpriteTop, r.SpriteRight - r.SpriteLeft + 1,
                    r.SpriteBottom - r.SpriteTop + 1};
        bool seen = false;
        for (const Box& o : done) seen = seen || (o.x0 == b.x0 && o.y0 == b.y0 && o.w == b.w && o.h == b.h);
        if (seen) continue;
        done.push_back(b);
        PaintPiece(p, src.row, b);
    }
    return p;
}
