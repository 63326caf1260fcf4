#include "assets/figures/heroine_effects.h"

#include <algorithm>
#include <cmath>

#include "assets/figures/figure.h"

namespace figure {

namespace {

constexpr float kPi = 3.14159265358979f;

enum class Kind { Arc, Streak, Blade, Burst };

// An arc: a crescent about (x, y) at `radius`, `width` thick at its middle,
// from angle a0 to a1 (degrees, 0 toward the front, 90 down), brightest at
// its leading end a1 and fading toward a0. A streak: a bar from (x, y) down
// `radius` px, `width` wide. A burst: a ring of `radius` with rays, `width`
// its thickness. The blade: Mimi's curved blade, `radius` long.
struct Look {
    int row;
    Kind kind;
    float x, y, radius, width, a0, a1;
    float strength;  // 1 fresh, lower as it fades
    Rgba core, edge;
};

const Rgba kLukaCore = Col(255, 255, 255), kLukaEdge = Col(110, 170, 255);
const Rgba kIronCore = Col(255, 250, 220), kIronEdge = Col(255, 120, 30);
const Rgba kMimiCore = Col(250, 255, 240), kMimiEdge = Col(90, 220, 120);

// clang-format off
const Look kLooks[] = {
// row   kind        x     y    radius width  a0    a1   strength core       edge
    {231, Kind::Arc,   18,   -6,   58,  9,   -55,   38,  1.0f, kLukaCore, kLukaEdge},  // Luka's slash
    {232, Kind::Arc,   18,   -6,   60,  7,   -50,   42,  0.6f, kLukaCore, kLukaEdge},
    {241, Kind::Arc,   18,    8,   56,  9,   -40,   45,  1.0f, kLukaCore, kLukaEdge},  // crouching slash
    {242, Kind::Arc,   18,    8,   58,  7,   -35,   48,  0.6f, kLukaCore, kLukaEdge},
    {251, Kind::Arc,    0,    0,   46,  8,   -80,  150,  1.0f, kLukaCore, kLukaEdge},  // air slash, a wide sweep
    {252, Kind::Arc,    0,    0,   48,  6,   -60,  160,  0.6f, kLukaCore, kLukaEdge},
    {260, Kind::Arc,    0,    0,   50,  8,  -150,  -30,  1.0f, kLukaCore, kLukaEdge},  // the shot special's four arcs
    {261, Kind::Arc,    0,    0,   52,  6,  -140,  -20,  0.6f, kLukaCore, kLukaEdge},
    {270, Kind::Arc,    0,    0,   50,  8,   -60,   60,  1.0f, kLukaCore, kLukaEdge},
    {271, Kind::Arc,    0,    0,   52,  6,   -50,   70,  0.6f, kLukaCore, kLukaEdge},
    {280, Kind::Arc,    0,    0,   50,  8,    30,  150,  1.0f, kLukaCore, kLukaEdge},
    {281, Kind::Arc,    0,    0,   52,  6,   40,   160,  0.6f, kLukaCore, kLukaEdge},
    {290, Kind::Arc,    0,    0,   50,  8,   120,  240,  1.0f, kLukaCore, kLukaEdge},
    {291, Kind::Arc,    0,    0,   52,  6,   130,  250,  0.6f, kLukaCore, kLukaEdge},
    {300, Kind::Streak, 0,  -34,  114,  9,     0,    0,  1.0f, kLukaCore, kLukaEdge},  // the special's streak
    {301, Kind::Streak, 0,  -34,  114,  6,     0,    0,  0.7f, kLukaCore, kLukaEdge},
    {302, Kind::Streak, 0,  -34,  114,  4,     0,    0,  0.4f, kLukaCore, kLukaEdge},
    {321, Kind::Arc,    4,    0,   28,  6,   -50,   40,  1.0f, kIronCore, kIronEdge},  // Ironclaw's swing
    {322, Kind::Arc,    4,    0,   29,  5,   -40,   44,  0.8f, kIronCore, kIronEdge},
    {323, Kind::Arc,    4,    0,   30,  4,   -25,   48,  0.5f, kIronCore, kIronEdge},
    {331, Kind::Arc,   18,   -2,   58,  8,   -52,   42,  1.0f, kMimiCore, kMimiEdge},  // Mimi's slash
    {332, Kind::Arc,   18,   -2,   59,  7,   -45,   45,  0.7f, kMimiCore, kMimiEdge},
    {333, Kind::Arc,   18,   -2,   60,  5,   -38,   48,  0.4f, kMimiCore, kMimiEdge},
    {341, Kind::Arc,   18,   12,   56,  8,   -40,   48,  1.0f, kMimiCore, kMimiEdge},  // crouching slash
    {342, Kind::Arc,   18,   12,   57,  7,   -34,   50,  0.7f, kMimiCore, kMimiEdge},
    {343, Kind::Arc,   18,   12,   58,  5,   -28,   52,  0.4f, kMimiCore, kMimiEdge},
    {351, Kind::Arc,    0,    0,   46,  8,   -90,  140,  1.0f, kMimiCore, kMimiEdge},  // air slash
    {352, Kind::Arc,    0,    0,   48,  7,   -70,  150,  0.7f, kMimiCore, kMimiEdge},
    {353, Kind::Arc,    0,    0,   50,  5,   -50,  160,  0.4f, kMimiCore, kMimiEdge},
    {360, Kind::Blade,  3,   -2,   26,  0,     0,    0,  1.0f, Col(226, 236, 244), Col(120, 140, 160)},  // her thrown blade
    {371, Kind::Burst,  0,    0,   22,  6,     0,    0,  1.0f, kMimiCore, kMimiEdge},  // her burst
    {372, Kind::Burst,  0,    0,   34,  6,     0,    0,  0.9f, kMimiCore, kMimiEdge},
    {373, Kind::Burst,  0,    0,   46,  5,     0,    0,  0.7f, kMimiCore, kMimiEdge},
    {374, Kind::Burst,  0,    0,   56,  4,     0,    0,  0.4f, kMimiCore, kMimiEdge},
};
// clang-format on

const Look* Find(int row) {
    for (const Look& l : kLooks) {
        if (l.row == row) return &l;
    }
    return nullptr;
}

// Light made of a core colour fading to the edge colour and to clear.
void Glow(Canvas& c, int x, int y, const Look& l, float core, float alpha) {
    if (alpha <= 0.002f) return;
    c.Blend(x, y, Mix(l.edge, l.core, std::clamp(core, 0.0f, 1.0f)), std::clamp(alpha, 0.0f, 1.0f));
}

void PaintArc(Canvas& c, const Look& l, float ax, float ay) {
    const float cx = ax + l.x, cy = ay + l.y;
    const float reach = l.radius + l.width + 2;
    const int x0 = std::max(0, static_cast<int>(cx - reach)), x1 = std::min(c.W(), static_cast<int>(cx + reach) + 1);
    const int y0 = std::max(0, static_cast<int>(cy - reach)), y1 = std::min(c.H(), static_cast<int>(cy + reach) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float a = std::atan2(dy, dx) * 180.0f / kPi;
            // The angle within the sweep, unwrapped past a full turn.
            while (a < l.a0) a += 360.0f;
            if (a > l.a1) continue;
            const float s = (a - l.a0) / (l.a1 - l.a0);          // 0 at the tail, 1 at the lead
            const float half = l.width * std::sqrt(std::sin(kPi * std::min(1.0f, s * 0.92f + 0.04f)));
            const float off = std::fabs(std::hypot(dx, dy) - l.radius);
            if (off > half + 1.0f || half <= 0.05f) continue;
            const float t = off / std::max(half, 0.5f);            // 0 on the middle line, 1 at the edge
            const float edge = std::clamp(half + 0.5f - off, 0.0f, 1.0f);
            const float alpha = edge * (1.0f - 0.55f * t * t) * (0.25f + 0.75f * s) * l.strength;
            Glow(c, x, y, l, (1.0f - t) * (1.0f - t) * (0.4f + 0.6f * s), alpha);
        }
    }
}

void PaintStreak(Canvas& c, const Look& l, float ax, float ay) {
    const float cx = ax + l.x, top = ay + l.y;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(c.H(), static_cast<int>(top + l.radius)); ++y) {
        const float s = (y + 0.5f - top) / l.radius;  // bright at the head (top), fading down
        for (int x = std::max(0, static_cast<int>(cx - l.width - 1)); x < std::min(c.W(), static_cast<int>(cx + l.width + 1)); ++x) {
            const float t = std::fabs(x + 0.5f - cx) / l.width;
            if (t > 1.0f) continue;
            Glow(c, x, y, l, (1.0f - t) * (1.0f - s), (1.0f - t * t) * (1.0f - 0.8f * s) * l.strength);
        }
    }
}

void PaintBurst(Canvas& c, const Look& l, float ax, float ay) {
    const float cx = ax + l.x, cy = ay + l.y;
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
            if (r > l.radius + l.width + 1) continue;
            const float ring = std::clamp(1.0f - std::fabs(r - l.radius) / l.width, 0.0f, 1.0f);
            // Eight rays from the middle out to the ring.
            const float a = std::atan2(dy, dx);
            const float ray = std::pow(std::fabs(std::cos(4.0f * a)), 24.0f) * std::clamp(1.0f - r / l.radius, 0.0f, 1.0f);
            const float core = std::clamp(1.0f - r / (l.radius * 0.35f), 0.0f, 1.0f);
            const float v = std::max({ring, ray, core * 0.8f});
            Glow(c, x, y, l, std::max(core, ring * ring), v * l.strength);
        }
    }
}

void PaintBlade(Canvas& c, const Look& l, float ax, float ay) {
    // The crescent of her held blade, larger: two curved edges meeting at
    // both tips, its back toward the anchor.
    const float s = l.radius / 18.0f, cx = ax + l.x, cy = ay + l.y;
    std::vector<float> p;
    for (int i = 0; i <= 12; ++i) {
        const float a = (-75.0f + 150.0f * i / 12.0f) * kPi / 180.0f;
        p.push_back(cx + s * 14.0f * std::cos(a));
        p.push_back(cy + s * 14.0f * std::sin(a));
    }
    for (int i = 12; i >= 0; --i) {
        const float a = (-75.0f + 150.0f * i / 12.0f) * kPi / 180.0f;
        p.push_back(cx + s * (2.0f + 8.0f * std::cos(a)));
        p.push_back(cy + s * 11.0f * std::sin(a));
    }
    PaintLit(c, Polygon(p), l.core, Col(40, 24, 36), 1.0f, 1.0f);
    PaintLit(c, Circle(cx + s * 3.0f, cy, s * 2.2f), Col(250, 210, 60), Col(40, 24, 36), 1.0f, 1.0f);
}

}  // namespace

bool HasHeroineEffect(int row) { return Find(row) != nullptr; }

bool PaintHeroineEffect(Canvas& c, int row, float ax, float ay) {
    const Look* l = Find(row);
    if (!l) return false;
    switch (l->kind) {
    case Kind::Arc: PaintArc(c, *l, ax, ay); break;
    case Kind::Streak: PaintStreak(c, *l, ax, ay); break;
    case Kind::Burst: PaintBurst(c, *l, ax, ay); break;
    case Kind::Blade: PaintBlade(c, *l, ax, ay); break;
    }
    return true;
}

}  // namespace figure
