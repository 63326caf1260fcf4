#pragma once
// Painting helpers of the world's pictures (terrain, scenery, effects):
// colours, a seeded hash and tiling value noise. Everything is integer or
// plain double arithmetic, so the pictures are the same on every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/images/images.h"

namespace world {

constexpr uint32_t Argb(int a, int r, int g, int b) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}
constexpr uint32_t Rgb(uint32_t rgb) { return 0xFF000000u | rgb; }

inline int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// a + (b - a) * t per channel, alpha too; t is clamped to 0..1.
inline uint32_t Mix(uint32_t a, uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double v = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t;
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

// The colour scaled by percent (alpha kept).
inline uint32_t Shade(uint32_t c, int percent) {
    uint32_t out = c & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        out |= static_cast<uint32_t>(std::min(255, Channel(c, shift) * percent / 100)) << shift;
    }
    return out;
}

inline uint32_t WithAlpha(uint32_t c, int a) { return (c & 0x00FFFFFFu) | (static_cast<uint32_t>(std::clamp(a, 0, 255)) << 24); }

inline uint32_t Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// 0..1 from the hash.
inline double Rand(int x, int y, int seed) { return (Hash(x, y, seed) & 0xFFFFu) / 65535.0; }

inline int Wrap(int v, int period) { return ((v % period) + period) % period; }

// Smooth value noise 0..1 on a lattice of `cell` pixels that repeats every
// periodX by periodY pixels (both multiples of cell).
inline double Noise(double x, double y, int cell, int periodX, int periodY, int seed) {
    const int nx = periodX / cell, ny = periodY / cell;
    const double fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) { return Rand(Wrap(i, nx), Wrap(j, ny), seed); };
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

inline void Put(Picture& p, int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.At(x, y) = c;
}

// Source-over of a straight-alpha colour onto the pixel (a transparent-colour
// pixel counts as empty).
inline void Over(Picture& p, int x, int y, uint32_t c) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    uint32_t& d = p.At(x, y);
    const int a = Channel(c, 24);
    if (a == 0) return;
    if (d == kTransparent || Channel(d, 24) == 0) {
        d = c;
        return;
    }
    const int da = Channel(d, 24);
    const double sa = a / 255.0, dA = da / 255.0;
    const double oa = sa + dA * (1 - sa);
    uint32_t out = static_cast<uint32_t>(std::lround(oa * 255)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const double v = (Channel(c, shift) * sa + Channel(d, shift) * dA * (1 - sa)) / oa;
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    d = out;
}

}  // namespace world
