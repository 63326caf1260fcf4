#pragma once
// The test images of the graphics tests, by resource id.
#include <cstdint>

namespace fixture {

constexpr uint16_t kBitmapAndPng = 7001;  // a bitmap (red) and a PNG (blue), 4 by 4
constexpr uint16_t kKeyed = 7002;         // 4 by 1: key green, near green, half-transparent red, opaque blue
constexpr uint16_t kWide = 7003;          // 100 by 50, texel (x, y) = WideTexel(x, y)
constexpr uint16_t kPalettePng = 7004;    // a palette PNG, 2 by 2: red, green key, white, black
constexpr uint16_t kBitmapOnly = 7005;    // a bitmap only, 3 by 2, WideTexel colours
constexpr uint16_t kMissing = 7999;       // no such resource

constexpr uint32_t kBitmapRed = 0xFFFF0000u;
constexpr uint32_t kPngBlue = 0xFF0000FFu;
constexpr uint32_t kKeyedRow[4] = {0xFF00FF00u, 0xFF00FE00u, 0x80FF0000u, 0xFF0000FFu};

inline uint32_t WideTexel(int x, int y) {
    return 0xFF000000u | (static_cast<uint32_t>(x * 2) << 16) | (static_cast<uint32_t>(y * 4) << 8) | 0x40u;
}

}  // namespace fixture
