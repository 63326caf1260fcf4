// The shared effects' sheets: the hit spark's five frames (drawn added to
// what lies behind, so dark texels vanish and bright ones glow), the falling
// debris and seeds, the sparks and dust that turn along their flight
// (pointing up in their pictures), the glow of two pictures and the three
// explosions of six frames. Each is painted into the rectangle its row of the
// visual effects' table draws from (character/character_effect_motion.cpp).
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/images/world_paint.h"
#include "character/motion_tables.h"

namespace world {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Box {
    int x0, y0, w, h;
    double Cx() const { return x0 + w / 2.0 - 0.5; }
    double Cy() const { return y0 + h / 2.0 - 0.5; }
};

// Straight-alpha light: colour at alpha a (0..1) over what is there.
void Light(Picture& p, int x, int y, uint32_t c, double a) {
    if (a <= 0.004) return;
    Over(p, x, y, WithAlpha(c, static_cast<int>(std::lround(255 * std::min(1.0, a)))));
}

void Clear(Picture& p, Box b) { FillRect(p, b.x0, b.y0, b.w, b.h, 0x00000000u); }

// --- the hit spark: a flash with rays that opens into a ring and fades ---

void HitSpark(Picture& p, Box b, int frame) {
    Clear(p, b);
    const double r = b.w / 2.0;
    const double coreR = r * (frame == 0 ? 0.30 : frame == 1 ? 0.22 : 0.0);
    const double rayLen = r * std::array<double, 5>{0.70, 0.98, 0.80, 0.55, 0.30}[frame];
    const double ringR = r * std::array<double, 5>{0.0, 0.40, 0.62, 0.80, 0.92}[frame];
    const double fade = std::array<double, 5>{1.0, 1.0, 0.85, 0.6, 0.35}[frame];
    constexpr int kRays = 8;
    for (int y = b.y0; y < b.y0 + b.h; ++y)
        for (int x = b.x0; x < b.x0 + b.w; ++x) {
            const double dx = x - b.Cx(), dy = y - b.Cy();
            const double d = std::hypot(dx, dy);
            double a = 0;
            if (coreR > 0) a = std::max(a, std::clamp((coreR - d) / 3.0 + 0.3, 0.0, 1.0) * (d < coreR + 3 ? 1 : 0));
            // Rays: narrow wedges, the long ones on the diagonals.
            const double angle = std::atan2(dy, dx);
            const double sector = std::fmod(angle / (2 * kPi) * kRays + kRays + 0.5, 1.0) - 0.5;
            const int index = static_cast<int>(std::floor(angle / (2 * kPi) * kRays + kRays + 0.5)) % kRays;
            const double len = rayLen * (index % 2 ? 0.65 : 1.0);
            if (d < len) a = std::max(a, std::clamp(1 - std::abs(sector) * 10 * (0.4 + d / len), 0.0, 1.0) * (1 - d / len));
            if (ringR > 0) {
                a = std::max(a, std::clamp(1 - std::abs(d - ringR) / 2.2, 0.0, 1.0) * 0.8);
                if (d < ringR) a = std::max(a, 0.35 * (1 - d / ringR) + 0.12);  // the glow inside the ring
            }
            a *= fade;
            const uint32_t c = Mix(Rgb(0xFFF6D8), Rgb(0xFFB040), std::clamp(d / r, 0.0, 1.0));
            Light(p, x, y, c, a);
        }
}

// --- debris and seeds, spinning as they fall ---

void Shape(Picture& p, Box b, const std::vector<double>& xy, uint32_t fill, uint32_t edge) {
    // A polygon around the box's middle in its own units (-1..1).
    const double s = b.w / 2.0 - 2;
    auto inside = [&](double px, double py) {
        bool in = false;
        for (size_t i = 0, j = xy.size() - 2; i < xy.size(); j = i, i += 2) {
            const double xi = xy[i] * s, yi = xy[i + 1] * s, xj = xy[j] * s, yj = xy[j + 1] * s;
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const double px = x - b.w / 2.0 + 0.5, py = y - b.h / 2.0 + 0.5;
            if (!inside(px, py)) continue;
            const bool rim = !inside(px - 1, py) || !inside(px + 1, py) || !inside(px, py - 1) || !inside(px, py + 1);
            const bool lit = !inside(px - 1.5, py - 1.5);
            Put(p, b.x0 + x, b.y0 + y, rim ? edge : (lit ? Shade(fill, 125) : fill));
        }
}

void Debris(Picture& p, Box b, int state) {
    switch (state) {
        case 260:  // a chip of bark
            Shape(p, b, {-0.9, -0.3, 0.2, -0.7, 0.9, -0.1, 0.5, 0.6, -0.4, 0.5}, Rgb(0x7A5634), Rgb(0x3A2614));
            break;
        case 270:  // a leaf
            Shape(p, b, {0, -0.95, 0.45, -0.35, 0.4, 0.35, 0, 0.95, -0.4, 0.35, -0.45, -0.35}, Rgb(0x5AA040),
                  Rgb(0x2A5420));
            FillRect(p, b.x0 + b.w / 2, b.y0 + 4, 1, b.h - 8, Rgb(0x2A5420));
            break;
        case 280:  // a yellowed leaf
            Shape(p, b, {0, -0.95, 0.5, -0.3, 0.35, 0.4, 0, 0.95, -0.35, 0.4, -0.5, -0.3}, Rgb(0xC0A040),
                  Rgb(0x6A5420));
            FillRect(p, b.x0 + b.w / 2, b.y0 + 4, 1, b.h - 8, Rgb(0x6A5420));
            break;
        case 290:  // a seed
            Shape(p, b, {0, -0.8, 0.45, -0.3, 0.5, 0.3, 0, 0.8, -0.5, 0.3, -0.45, -0.3}, Rgb(0x8A6A3A),
                  Rgb(0x40301A));
            break;
        case 300:  // a nut with its cap
            Shape(p, b, {-0.6, -0.2, 0.6, -0.2, 0.55, 0.35, 0, 0.85, -0.55, 0.35}, Rgb(0xA07040), Rgb(0x4A3018));
            Shape(p, {b.x0, b.y0 - 5, b.w, b.h}, {-0.7, -0.1, 0, -0.55, 0.7, -0.1, 0.6, 0.1, -0.6, 0.1},
                  Rgb(0x5A4026), Rgb(0x2A1C10));
            break;
        default:  // 310: a splinter
            Shape(p, b, {-0.2, -0.95, 0.25, -0.8, 0.2, 0.95, -0.15, 0.8}, Rgb(0x9A7850), Rgb(0x4A3420));
            break;
    }
}

// --- sparks and dust: streaks pointing up, bright at the tip ---

void Streak(Picture& p, Box b, uint32_t colour, double width, double length, bool soft) {
    Clear(p, b);
    for (int y = b.y0; y < b.y0 + b.h; ++y)
        for (int x = b.x0; x < b.x0 + b.w; ++x) {
            const double dx = x - b.Cx(), dy = y - b.Cy();
            const double t = (dy + length / 2) / length;  // 0 at the tip, 1 at the tail
            if (t < -0.15 || t > 1) continue;
            const double half = width * (t < 0 ? 1 + t / 0.15 : 1 - 0.7 * t);
            const double across = std::abs(dx) / std::max(0.5, half);
            if (across > 1) continue;
            double a = (1 - across) * (t < 0 ? 1 : 1 - t);
            if (soft) a = std::sqrt(std::max(0.0, a)) * 0.85;
            Light(p, x, y, Mix(Rgb(0xFFFFFF), colour, std::clamp(t * 1.5, 0.0, 1.0)), std::min(1.0, a * 1.6));
        }
}

// --- the glow: a soft orb in two sizes that take turns ---

void Glow(Picture& p, Box b, double size) {
    Clear(p, b);
    for (int y = b.y0; y < b.y0 + b.h; ++y)
        for (int x = b.x0; x < b.x0 + b.w; ++x) {
            const double d = std::hypot(x - b.Cx(), y - b.Cy()) / (b.w / 2.0 * size);
            if (d >= 1) continue;
            Light(p, x, y, Mix(Rgb(0xFFFFF0), Rgb(0xFFC860), d), (1 - d) * (1 - d) + (d < 0.25 ? 0.3 : 0));
        }
}

// --- explosions: a fireball that swells, breaks into smoke and thins ---

void Explosion(Picture& p, Box b, int frame, int seed) {
    Clear(p, b);
    const double r = b.w / 2.0 - 1;
    const double grow[6] = {0.35, 0.62, 0.82, 0.94, 1.0, 1.0};
    const double fire[6] = {1.0, 0.9, 0.6, 0.3, 0.1, 0.0};
    const double thin[6] = {0.0, 0.0, 0.15, 0.4, 0.65, 0.85};
    const double radius = r * grow[frame];
    const int cells = std::max(4, b.w / 16);
    for (int y = b.y0; y < b.y0 + b.h; ++y)
        for (int x = b.x0; x < b.x0 + b.w; ++x) {
            const double dx = x - b.Cx(), dy = y - b.Cy();
            const double lumpy = 0.18 * (Noise(x - b.x0, y - b.y0, b.w / cells, b.w, b.h, seed) - 0.5);
            const double d = std::hypot(dx, dy) / radius + lumpy;
            if (d >= 1) continue;
            const double puff = Noise(x - b.x0, y - b.y0, std::max(2, b.w / 8), b.w, b.h, seed + 1);
            if (puff < thin[frame]) continue;  // the smoke breaks up
            const double heat = fire[frame] * (1 - d);
            uint32_t c = Mix(Rgb(0x4A423E), Rgb(0x8A7E74), puff);  // smoke
            c = Mix(c, Rgb(0xE06020), std::min(1.0, heat * 2.2));
            c = Mix(c, Rgb(0xFFE890), std::clamp(heat * 2.5 - 1.2, 0.0, 1.0));
            const double edge = std::clamp((1 - d) * 6, 0.0, 1.0);
            Light(p, x, y, c, edge * (0.55 + 0.45 * std::clamp((puff - thin[frame]) * 4, 0.0, 1.0)));
        }
}

void PaintRow(Picture& p, int state, Box b) {
    if (state >= 170 && state <= 174) HitSpark(p, b, state - 170);
    else if (state >= 260 && state <= 310) Debris(p, b, state);
    else if (state == 320) Streak(p, b, Rgb(0xFFE0A0), 2.2, b.h * 0.8, false);  // spark
    else if (state == 330) Streak(p, b, Rgb(0xB8A890), 4.5, b.h * 0.7, true);   // dust
    else if (state == 340) Streak(p, b, Rgb(0x90C8FF), 2.0, b.h * 0.85, false);
    else if (state == 350) Streak(p, b, Rgb(0xFFD060), 3.0, b.h * 0.8, false);
    else if (state == 360) Streak(p, b, Rgb(0xFF7040), 2.5, b.h * 0.7, false);
    else if (state == 370) Streak(p, b, Rgb(0xA0FF90), 2.0, b.h * 0.8, false);
    else if (state == 420) Glow(p, b, 1.0);
    else if (state == 421) Glow(p, b, 0.8);
    else if (state >= 430 && state <= 455) Explosion(p, b, (state - 430) % 10, state / 10);
}

// The shared effects' slots; the others of the table belong to the
// heroines and enemies.
bool Shared(int slot) { return (slot >= 526 && slot <= 536) || (slot >= 543 && slot <= 547); }

}  // namespace
}  // namespace world

bool PaintsEffectSheet(const LoaderTextureEntry& entry) {
    if (!world::Shared(entry.slot)) return false;
    const MotionTableSource& table = kEffectMotionSource;
    for (int i = 0; i < table.count; ++i) {
        if (table.rows[i].words[28] == entry.slot) return true;
    }
    return false;
}

Picture PaintEffectSheet(const LoaderTextureEntry& entry) {
    Picture p(entry.size, entry.size, kTransparent);
    const MotionTableSource& table = kEffectMotionSource;
    for (int i = 0; i < table.count; ++i) {
        const MotionRowSource& src = table.rows[i];
        if (src.words[28] != entry.slot) continue;
        const CCharacterMotion r(src.words);
        world::PaintRow(p, src.row,
                        {r.SheetX + r.SpriteLeft, r.SheetY + r.SpriteTop, r.SpriteRight - r.SpriteLeft + 1,
                         r.SpriteBottom - r.SpriteTop + 1});
    }
    return p;
}
