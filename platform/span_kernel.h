// The graphics device's span loops, written once over a vector type and
// compiled twice: for SSE2 (rasterizer.cpp, every x86-64 machine) and for
// AVX2 (rasterizer_avx2.cpp, chosen at run time). Integer arithmetic only,
// the same as the per-pixel formulas of pixel_ops.h, so every machine gives
// the same pixels whichever loop it runs.
//
// Include only after defining SPAN_VECTOR (the vector type's struct, below)
// and SPAN_NAMESPACE; everything here has internal linkage, so the two
// compilations never meet at link time.
//
// The arithmetic, per 8-bit channel in 16-bit lanes:
// - round(x / 255) for x <= 65025 is ((x + 128) * 257) >> 16 (exact).
// - Texture stage: out = round((t * mul + add) / 255) with per-channel
//   constants (modulate: mul = diffuse, add = 0; select diffuse: mul = 0,
//   add = 255 * diffuse; blend by factor: mul = f, add = diffuse * (255 - f);
//   select texture: mul = 255, add = 0).
// - Over: round((s * a + d * (255 - a)) / 255); additive: saturating adds
//   of s or of round(s * a / 255).
#include "platform/span_setup.h"

namespace plat::raster::SPAN_NAMESPACE {
namespace {

using V = SPAN_VECTOR;
using T = V::T;

inline T Div255(T x) { return V::MulHi16(V::Add16(x, V::Set16(128)), V::Set16(257)); }

// The constants of one pixel's four channels (B, G, R, A) in every pixel.
inline T PerChannel(const uint16_t (&c)[4]) { return V::Set64(c[0], c[1], c[2], c[3]); }

template <BlendKind kBlend, bool kIdentity>
int Shade(const SpanSetup& k, const uint32_t* src, uint32_t* dst, int n) {
    constexpr int P = V::kPixels;
    const T zero = V::Zero(), opaque = V::Set32(0xFF000000u), full = V::Set16(255);
    const T mul = PerChannel(k.mul), add = V::Add16(PerChannel(k.add), V::Set16(128)), magic = V::Set16(257);
    const bool clearKeeps = k.clearKeeps, opaqueKeeps = k.opaqueKeeps;  // kept apart from the stores
    int i = 0;
    for (; i + P <= n; i += P) {
        T s = V::Load(src + i);
        if (clearKeeps && V::AllAlphaZero(s)) continue;
        bool allOpaque = kBlend == BlendKind::Over && opaqueKeeps && V::AllAlphaFull(s);
        if (kIdentity && (kBlend == BlendKind::Copy || kBlend == BlendKind::Add || allOpaque)) {
            T out = kBlend == BlendKind::Add ? V::AddSat8(s, V::Load(dst + i)) : s;
            V::Store(dst + i, V::Or(out, opaque));
            continue;
        }
        T s0 = V::Unpack8Lo(s, zero), s1 = V::Unpack8Hi(s, zero);
        if (!kIdentity) {
            s0 = V::MulHi16(V::Add16(V::MulLo16(s0, mul), add), magic);
            s1 = V::MulHi16(V::Add16(V::MulLo16(s1, mul), add), magic);
        }
        T out;
        if (kBlend == BlendKind::Copy || allOpaque) {
            out = V::Pack16(s0, s1);
        } else if (kBlend == BlendKind::Add) {
            out = V::AddSat8(V::Pack16(s0, s1), V::Load(dst + i));
        } else {
            T a0 = V::AlphaLanes(s0), a1 = V::AlphaLanes(s1);
            T d = V::Load(dst + i);
            if (kBlend == BlendKind::Over) {
                T d0 = V::Unpack8Lo(d, zero), d1 = V::Unpack8Hi(d, zero);
                T r0 = Div255(V::Add16(V::MulLo16(s0, a0), V::MulLo16(d0, V::Sub16(full, a0))));
                T r1 = Div255(V::Add16(V::MulLo16(s1, a1), V::MulLo16(d1, V::Sub16(full, a1))));
                out = V::Pack16(r0, r1);
            } else {  // AddAlpha
                out = V::AddSat8(V::Pack16(Div255(V::MulLo16(s0, a0)), Div255(V::MulLo16(s1, a1))), d);
            }
        }
        V::Store(dst + i, V::Or(out, opaque));
    }
    return i;
}

template <BlendKind kBlend>
int ShadeBlend(const SpanSetup& k, const uint32_t* src, uint32_t* dst, int n) {
    return k.identity ? Shade<kBlend, true>(k, src, dst, n) : Shade<kBlend, false>(k, src, dst, n);
}

}  // namespace

int ShadeSpan(const SpanSetup& k, const uint32_t* src, uint32_t* dst, int n) {
    switch (k.blend) {
        case BlendKind::Copy: return ShadeBlend<BlendKind::Copy>(k, src, dst, n);
        case BlendKind::Over: return ShadeBlend<BlendKind::Over>(k, src, dst, n);
        case BlendKind::Add: return ShadeBlend<BlendKind::Add>(k, src, dst, n);
        case BlendKind::AddAlpha: return ShadeBlend<BlendKind::AddAlpha>(k, src, dst, n);
        default: return 0;
    }
}

// One stage output `src` for every pixel: Over with the source's part
// (src * a + 128) formed once; the additive kinds add `add` (the colour, or
// the colour weighed by its alpha).
int ConstSpan(BlendKind kind, uint32_t src, uint32_t add, uint32_t* dst, int n) {
    constexpr int P = V::kPixels;
    const T zero = V::Zero(), opaque = V::Set32(0xFF000000u), magic = V::Set16(257);
    uint32_t sa = src >> 24;
    T s16 = V::Unpack8Lo(V::Set32(src), zero);
    T part = V::Add16(V::MulLo16(s16, V::Set16(static_cast<uint16_t>(sa))), V::Set16(128));
    T inv = V::Set16(static_cast<uint16_t>(255 - sa));
    T av = V::Set32(add & 0x00FFFFFFu);
    int i = 0;
    if (kind == BlendKind::Over) {
        for (; i + P <= n; i += P) {
            T d = V::Load(dst + i);
            T r0 = V::MulHi16(V::Add16(part, V::MulLo16(V::Unpack8Lo(d, zero), inv)), magic);
            T r1 = V::MulHi16(V::Add16(part, V::MulLo16(V::Unpack8Hi(d, zero), inv)), magic);
            V::Store(dst + i, V::Or(V::Pack16(r0, r1), opaque));
        }
    } else if (kind == BlendKind::Add || kind == BlendKind::AddAlpha) {
        for (; i + P <= n; i += P) V::Store(dst + i, V::Or(V::AddSat8(V::Load(dst + i), av), opaque));
    }
    return i;
}

}  // namespace plat::raster::SPAN_NAMESPACE
