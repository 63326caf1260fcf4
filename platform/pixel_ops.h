#pragma once
// Per-pixel arithmetic of the graphics device, shared by every path so that
// they cannot give different pixels. Colours are 0xAARRGGBB.
#include <cstdint>

#include "platform/graphics_device.h"

namespace plat::pixel {

// round(x / 255), exact for every x the device forms (at most 2 * 255 * 255).
inline uint32_t Div255(uint32_t x) { return (x + 127u) / 255u; }

inline uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFFu; }

inline uint32_t StageChannel(StageOp op, uint32_t t, uint32_t d, uint32_t f) {
    switch (op) {
        case StageOp::SelectArg1: return t;
        case StageOp::SelectArg2: return d;
        case StageOp::Modulate: return Div255(t * d);
        case StageOp::BlendFactorAlpha: return Div255(t * f + d * (255u - f));
    }
    return t;
}

// Texture stage 0: texture texel `t`, diffuse `d`, texture factor alpha `f`.
inline uint32_t StageOutput(const RenderStates& s, uint32_t t, uint32_t d) {
    uint32_t f = s.textureFactor >> 24;
    uint32_t a = StageChannel(s.alphaOp, t >> 24, d >> 24, f);
    uint32_t r = StageChannel(s.colorOp, Channel(t, 16), Channel(d, 16), f);
    uint32_t g = StageChannel(s.colorOp, Channel(t, 8), Channel(d, 8), f);
    uint32_t b = StageChannel(s.colorOp, Channel(t, 0), Channel(d, 0), f);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t FactorValue(BlendFactor factor, uint32_t sourceAlpha) {
    switch (factor) {
        case BlendFactor::Zero: return 0;
        case BlendFactor::One: return 255;
        case BlendFactor::SourceAlpha: return sourceAlpha;
        case BlendFactor::InverseSourceAlpha: return 255 - sourceAlpha;
    }
    return 0;
}

inline uint32_t BlendChannel(uint32_t s, uint32_t d, uint32_t sf, uint32_t df) {
    uint32_t x = Div255(s * sf + d * df);
    return x > 255u ? 255u : x;
}

// The pixel written for stage output `s` over back-buffer pixel `dst`.
inline uint32_t BlendPixel(const RenderStates& st, uint32_t s, uint32_t dst) {
    if (!st.alphaBlend) return s | 0xFF000000u;
    uint32_t sa = s >> 24;
    uint32_t sf = FactorValue(st.sourceBlend, sa);
    uint32_t df = FactorValue(st.destBlend, sa);
    uint32_t r = BlendChannel(Channel(s, 16), Channel(dst, 16), sf, df);
    uint32_t g = BlendChannel(Channel(s, 8), Channel(dst, 8), sf, df);
    uint32_t b = BlendChannel(Channel(s, 0), Channel(dst, 0), sf, df);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace plat::pixel
