#include "platform/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/pixel_ops.h"

#include "platform/span_setup.h"

#if defined(__SSE2__)
#include <emmintrin.h>

// The span loops for SSE2, four pixels at a time (every x86-64 machine).
namespace plat::raster::sse2 {
namespace {

struct Vector128 {
    using T = __m128i;
    static constexpr int kPixels = 4;
    static T Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(uint32_t* p, T v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static T Zero() { return _mm_setzero_si128(); }
    static T Set32(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static T Set16(uint16_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static T Set64(uint16_t b, uint16_t g, uint16_t r, uint16_t a) {
        return _mm_set1_epi64x(static_cast<long long>(static_cast<uint64_t>(b) | static_cast<uint64_t>(g) << 16 |
                                                      static_cast<uint64_t>(r) << 32 | static_cast<uint64_t>(a) << 48));
    }
    static T Unpack8Lo(T a, T b) { return _mm_unpacklo_epi8(a, b); }
    static T Unpack8Hi(T a, T b) { return _mm_unpackhi_epi8(a, b); }
    static T Pack16(T a, T b) { return _mm_packus_epi16(a, b); }
    static T Add16(T a, T b) { return _mm_add_epi16(a, b); }
    static T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
    static T MulLo16(T a, T b) { return _mm_mullo_epi16(a, b); }
    static T MulHi16(T a, T b) { return _mm_mulhi_epu16(a, b); }
    static T AddSat8(T a, T b) { return _mm_adds_epu8(a, b); }
    static T Or(T a, T b) { return _mm_or_si128(a, b); }
    // Each pixel's alpha (16-bit lane 3 of 4) in all four of its lanes.
    static T AlphaLanes(T v) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    static bool AllAlphaZero(T v) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, Set32(0xFF000000u)), Zero())) == 0xFFFF;
    }
    static bool AllAlphaFull(T v) {
        T mask = Set32(0xFF000000u);
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, mask), mask)) == 0xFFFF;
    }
};

}  // namespace
}  // namespace plat::raster::sse2

#define SPAN_VECTOR Vector128
#define SPAN_NAMESPACE sse2
#include "platform/span_kernel.h"
#undef SPAN_VECTOR
#undef SPAN_NAMESPACE
#endif

namespace plat::raster {
namespace {

constexpr int kSubBits = 8;  // vertex positions snap to 1/256 pixel
constexpr int64_t kSub = int64_t{1} << kSubBits;
// Positions are clamped to +-2M pixels (a guard band far beyond any sprite)
// so that every edge product fits 64 bits.
constexpr double kMaxCoord = 2097152.0;

bool Snap(float value, int64_t& out) {
    if (!std::isfinite(value)) return false;
    double v = std::clamp(static_cast<double>(value), -kMaxCoord, kMaxCoord);
    out = static_cast<int64_t>(std::floor(v * static_cast<double>(kSub) + 0.5));
    return true;
}

// Smallest integer i with i * kSub >= v.
int64_t CeilDiv(int64_t v) { return v >= 0 ? (v + kSub - 1) >> kSubBits : -((-v) >> kSubBits); }

int64_t Wrap(int64_t index, int size) {
    int64_t m = index % size;
    return m < 0 ? m + size : m;
}

// The texel index of coordinate `c` (in texels), wrapped.
int64_t TexelIndex(double c, int size) {
    double t = std::floor(c);
    if (!(t > -4.0e18 && t < 4.0e18)) return 0;  // NaN or beyond any texture: texel 0
    return Wrap(static_cast<int64_t>(t), size);
}

// Floor of a value known to lie well inside the 64-bit range.
inline int64_t FloorToInt(double x) {
    int64_t t = static_cast<int64_t>(x);
    return t - (x < static_cast<double>(t) ? 1 : 0);
}
inline bool InTexelRange(double x) { return x > -1.0e15 && x < 1.0e15; }

// Texel coordinates whose floor fits 32 bits.
inline bool InIntRange(double x) { return x > -2.0e9 && x < 2.0e9; }

// floor(a / b) and ceil(a / b) for b > 0.
inline int64_t FloorDivBy(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int64_t CeilDivBy(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

constexpr int kLine = 1024;  // pixels a span step works on

// An attribute as a plane over the screen: value at (px, py).
struct Plane {
    double q0 = 0, dx = 0, dy = 0;
    double At(double px, double py, double x0, double y0) const { return q0 + dx * (px - x0) + dy * (py - y0); }
};

// The texel at pixel (px, py) from planes of texel coordinates.
uint32_t Sample(const Texture* texture, double px, double py, const Plane& pu, const Plane& pv, double x0, double y0) {
    if (texture == nullptr) return 0;
    int size = texture->Size();
    int64_t x = TexelIndex(pu.At(px, py, x0, y0), size);
    int64_t y = TexelIndex(pv.At(px, py, x0, y0), size);
    return texture->Texels()[y * size + x];
}

Plane MakePlane(double q0, double q1, double q2, double x10, double y10, double x20, double y20, double area) {
    Plane p;
    p.q0 = q0;
    p.dx = ((q1 - q0) * y20 - (q2 - q0) * y10) / area;
    p.dy = ((q2 - q0) * x10 - (q1 - q0) * x20) / area;
    return p;
}

// ---- spans of the fast paths ---------------------------------------------

BlendKind KindOf(const RenderStates& s) {
    if (!s.alphaBlend) return BlendKind::Copy;
    if (s.sourceBlend == BlendFactor::SourceAlpha && s.destBlend == BlendFactor::InverseSourceAlpha) return BlendKind::Over;
    if (s.sourceBlend == BlendFactor::One && s.destBlend == BlendFactor::One) return BlendKind::Add;
    if (s.sourceBlend == BlendFactor::SourceAlpha && s.destBlend == BlendFactor::One) return BlendKind::AddAlpha;
    return BlendKind::Other;
}

// The widest span loops this machine runs (or a test asked for).
int DetectedVectorLevel() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") ? 2 : 1;
#elif defined(__SSE2__)
    return 1;
#else
    return 0;
#endif
}
int g_vectorLevel = DetectedVectorLevel();

// Stage and blend of one draw with one diffuse colour.
struct Shading {
    const RenderStates* states;
    uint32_t diffuse;
    BlendKind kind;
    SpanSetup setup;
};

Shading MakeShading(const RenderStates& s, uint32_t diffuse) {
    Shading sh{&s, diffuse, KindOf(s), SpanSetup{}};
    SpanSetup& k = sh.setup;
    k.blend = sh.kind;
    uint32_t f = s.textureFactor >> 24;
    for (int c = 0; c < 4; ++c) {
        StageOp op = c == 3 ? s.alphaOp : s.colorOp;
        uint32_t d = pixel::Channel(diffuse, 8 * c);
        uint32_t mul = 255, add = 0;
        switch (op) {
            case StageOp::SelectArg1: break;
            case StageOp::SelectArg2: mul = 0, add = 255 * d; break;
            case StageOp::Modulate: mul = d; break;
            case StageOp::BlendFactorAlpha: mul = f, add = d * (255 - f); break;
        }
        k.mul[c] = static_cast<uint16_t>(mul);
        k.add[c] = static_cast<uint16_t>(add);
        if (mul != 255 || add != 0) k.identity = false;
    }
    // A texel of alpha 0 has stage alpha round(add / 255).
    k.clearKeeps = (sh.kind == BlendKind::Over || sh.kind == BlendKind::AddAlpha) && k.add[3] < 128;
    k.opaqueKeeps = sh.kind == BlendKind::Over && k.mul[3] == 255 && k.add[3] == 0;
    return sh;
}

// Texels `src` through the stage and the blend onto `dst`.
void ShadeSpan(const Shading& sh, const uint32_t* src, uint32_t* dst, int n) {
    int i = 0;
    if (sh.kind != BlendKind::Other) {
#if defined(__x86_64__)
        if (g_vectorLevel >= 2) i = avx2::ShadeSpan(sh.setup, src, dst, n);
#endif
#if defined(__SSE2__)
        if (g_vectorLevel >= 1) {
            i += sse2::ShadeSpan(sh.setup, src + i, dst + i, n - i);
            // The last pixels through the same loop, padded to a whole vector.
            if (i < n) {
                uint32_t texels[4] = {}, pixels[4] = {};
                std::copy(src + i, src + n, texels);
                std::copy(dst + i, dst + n, pixels);
                sse2::ShadeSpan(sh.setup, texels, pixels, 4);
                std::copy(pixels, pixels + (n - i), dst + i);
                i = n;
            }
        }
#endif
    }
    const RenderStates& s = *sh.states;
    for (; i < n; ++i) dst[i] = pixel::BlendPixel(s, pixel::StageOutput(s, src[i], sh.diffuse), dst[i]);
}

// One stage output `src` over a whole span.
void BlendConstSpan(const RenderStates& s, BlendKind kind, uint32_t src, uint32_t* dst, int n) {
    uint32_t sa = src >> 24;
    if (kind == BlendKind::Copy || (kind == BlendKind::Over && sa == 255)) {
        FillColor(dst, static_cast<size_t>(n), src | 0xFF000000u);
        return;
    }
    if ((kind == BlendKind::Over || kind == BlendKind::AddAlpha) && sa == 0) return;
    if (kind == BlendKind::Add && (src & 0x00FFFFFFu) == 0) return;
    uint32_t add = src;
    if (kind == BlendKind::AddAlpha) {
        add = (pixel::Div255(pixel::Channel(src, 16) * sa) << 16) | (pixel::Div255(pixel::Channel(src, 8) * sa) << 8) |
              pixel::Div255(pixel::Channel(src, 0) * sa);
    }
    int i = 0;
    if (kind != BlendKind::Other) {
#if defined(__x86_64__)
        if (g_vectorLevel >= 2) i = avx2::ConstSpan(kind, src, add, dst, n);
#endif
#if defined(__SSE2__)
        if (g_vectorLevel >= 1) {
            i += sse2::ConstSpan(kind, src, add, dst + i, n - i);
            if (i < n) {  // the last pixels padded to a whole vector
                uint32_t pixels[4] = {};
                std::copy(dst + i, dst + n, pixels);
                sse2::ConstSpan(kind, src, add, pixels, 4);
                std::copy(pixels, pixels + (n - i), dst + i);
                i = n;
            }
        }
#endif
    }
    for (; i < n; ++i) dst[i] = pixel::BlendPixel(s, src, dst[i]);
}

// The texels of a row of `n` pixels, pixel i at texel (floor(u0 + du * i),
// floor(v0 + dv * i)) wrapped into a texture of `size` texels, a power of
// two; every coordinate of the row within InIntRange. The same arithmetic
// as the per-pixel loop, two pixels at a time where SSE2 is (and asked for).
void SampleRow(const uint32_t* texels, int size, double u0, double du, double v0, double dv, int n, uint32_t* out) {
    int i = 0;
    const int mask = size - 1;
#if defined(__SSE2__)
    int shift = 0;
    while ((1 << shift) < size) ++shift;
    const __m128d U0 = _mm_set1_pd(u0), V0 = _mm_set1_pd(v0), DU = _mm_set1_pd(du), DV = _mm_set1_pd(dv);
    const __m128d two = _mm_set1_pd(2.0);
    const __m128i wrap = _mm_set1_epi32(mask), count = _mm_cvtsi32_si128(shift);
    __m128d index = _mm_set_pd(1.0, 0.0);
    // floor() of two coordinates: truncated, less one where that rounded up.
    auto floor2 = [](__m128d c) {
        __m128i t = _mm_cvttpd_epi32(c);
        __m128i up = _mm_castpd_si128(_mm_cmplt_pd(c, _mm_cvtepi32_pd(t)));
        return _mm_add_epi32(t, _mm_shuffle_epi32(up, _MM_SHUFFLE(3, 3, 2, 0)));
    };
    for (; g_vectorLevel >= 1 && i + 2 <= n; i += 2) {
        __m128i tx = _mm_and_si128(floor2(_mm_add_pd(U0, _mm_mul_pd(DU, index))), wrap);
        __m128i ty = _mm_and_si128(floor2(_mm_add_pd(V0, _mm_mul_pd(DV, index))), wrap);
        __m128i at = _mm_or_si128(_mm_sll_epi32(ty, count), tx);
        out[i] = texels[_mm_cvtsi128_si32(at)];
        out[i + 1] = texels[_mm_cvtsi128_si32(_mm_srli_si128(at, 4))];
        index = _mm_add_pd(index, two);
    }
#endif
    for (; i < n; ++i) {
        int64_t tx = FloorToInt(u0 + du * i) & mask, ty = FloorToInt(v0 + dv * i) & mask;
        out[i] = texels[ty * size + tx];
    }
}

bool SameBits(const ScreenVertex& a, const ScreenVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

int MaxVectorLevel() {
    static const int detected = DetectedVectorLevel();
    return detected;
}

int SetVectorLevel(int level) {
    g_vectorLevel = std::clamp(level, 0, MaxVectorLevel());
    return g_vectorLevel;
}

void FillColor(uint32_t* dst, size_t n, uint32_t argb) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(argb));
    for (; i + 8 <= n; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
    }
#endif
    for (; i < n; ++i) dst[i] = argb;
}

void FillDepth(uint16_t* depth, size_t n, uint16_t z) {
    if ((z & 0xFF) == (z >> 8)) {
        std::memset(depth, z & 0xFF, n * sizeof(uint16_t));
        return;
    }
    std::fill_n(depth, n, z);
}

uint16_t QuantizeDepth(float z) {
    if (!(z > 0.0f)) return 0;
    if (z >= 1.0f) return 0xFFFF;
    return static_cast<uint16_t>(std::floor(static_cast<double>(z) * 65535.0 + 0.5));
}

void DrawTriangle(const DrawContext& ctx, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    const ScreenVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        if (!Snap(v[i]->x, X[i]) || !Snap(v[i]->y, Y[i])) return;
    }
    // Twice the signed area: positive for triangles clockwise on the screen.
    int64_t area2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area2 == 0) return;
    const RenderStates& s = ctx.states;
    if (s.cull == CullMode::CounterClockwise && area2 < 0) return;
    if (s.cull == CullMode::Clockwise && area2 > 0) return;
    if (area2 < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }

    const Target& t = ctx.target;
    int64_t minX = std::max<int64_t>(CeilDiv(std::min({X[0], X[1], X[2]})), t.clipX0);
    int64_t maxX = std::min<int64_t>(std::max({X[0], X[1], X[2]}) >> kSubBits, t.clipX1 - 1);
    int64_t minY = std::max<int64_t>(CeilDiv(std::min({Y[0], Y[1], Y[2]})), t.clipY0);
    int64_t maxY = std::min<int64_t>(std::max({Y[0], Y[1], Y[2]}) >> kSubBits, t.clipY1 - 1);
    if (minX > maxX || minY > maxY) return;

    // Edge e runs from vertex e to vertex e+1. A pixel centre p is inside
    // when every edge function is positive, or zero on a top or left edge:
    // E(p) = dx * (p.y - y_e) - dy * (p.x - x_e) - bias >= 0.
    int64_t edgeDx[3], edgeDy[3], bias[3];
    for (int e = 0; e < 3; ++e) {
        int n = (e + 1) % 3;
        edgeDx[e] = X[n] - X[e];
        edgeDy[e] = Y[n] - Y[e];
        bool topLeft = edgeDy[e] < 0 || (edgeDy[e] == 0 && edgeDx[e] > 0);
        bias[e] = topLeft ? 0 : 1;
    }

    // Attribute planes over the snapped positions; texture coordinates in
    // texels.
    double x0 = static_cast<double>(X[0]) / kSub, y0 = static_cast<double>(Y[0]) / kSub;
    double x10 = static_cast<double>(X[1] - X[0]) / kSub, y10 = static_cast<double>(Y[1] - Y[0]) / kSub;
    double x20 = static_cast<double>(X[2] - X[0]) / kSub, y20 = static_cast<double>(Y[2] - Y[0]) / kSub;
    double area = x10 * y20 - y10 * x20;
    const Texture* texture = ctx.texture;
    int size = texture ? texture->Size() : 1;
    double ts = static_cast<double>(size);
    Plane pu = MakePlane(v[0]->u * ts, v[1]->u * ts, v[2]->u * ts, x10, y10, x20, y20, area);
    Plane pv = MakePlane(v[0]->v * ts, v[1]->v * ts, v[2]->v * ts, x10, y10, x20, y20, area);
    bool flatZ = v[0]->z == v[1]->z && v[0]->z == v[2]->z;
    Plane pz = MakePlane(v[0]->z, v[1]->z, v[2]->z, x10, y10, x20, y20, area);
    bool flatColor = v[0]->diffuse == v[1]->diffuse && v[0]->diffuse == v[2]->diffuse;
    Plane pc[4];
    for (int k = 0; k < 4; ++k) {
        int shift = 24 - 8 * k;
        pc[k] = MakePlane(pixel::Channel(v[0]->diffuse, shift), pixel::Channel(v[1]->diffuse, shift),
                          pixel::Channel(v[2]->diffuse, shift), x10, y10, x20, y20, area);
    }
    uint16_t flatDepth = QuantizeDepth(v[0]->z);
    bool depthTest = t.depth && s.depthTest;
    bool depthWrite = t.depth && s.depthWrite;
    // Spans of one depth that always passes and one colour go through the
    // span blender; anything else pixel by pixel.
    bool spanPath = flatZ && flatColor && (!depthTest || flatDepth == 0);
    uint32_t diffuse = v[0]->diffuse;
    Shading shading = MakeShading(s, diffuse);
    bool pow2 = (size & (size - 1)) == 0;
    uint32_t line[kLine];

    for (int64_t py = minY; py <= maxY; ++py) {
        // The covered run of this row, from each edge's half-plane.
        int64_t xl = minX, xr = maxX;
        for (int e = 0; e < 3 && xl <= xr; ++e) {
            int64_t base = edgeDx[e] * (py * kSub - Y[e]) + edgeDy[e] * X[e] - bias[e];
            int64_t step = -edgeDy[e] * kSub;  // E(px) = base + px * step
            if (step > 0) xl = std::max(xl, CeilDivBy(-base, step));
            else if (step < 0) xr = std::min(xr, FloorDivBy(base, -step));
            else if (base < 0) xr = xl - 1;
        }
        if (xl > xr) continue;
        uint32_t* row = t.color + py * t.width;
        uint16_t* depthRow = t.depth ? t.depth + py * t.width : nullptr;
        double fy = static_cast<double>(py);

        if (spanPath) {
            for (int64_t start = xl; start <= xr; start += kLine) {
                int n = static_cast<int>(std::min<int64_t>(kLine, xr - start + 1));
                double fx = static_cast<double>(start);
                double u0 = pu.At(fx, fy, x0, y0), v0 = pv.At(fx, fy, x0, y0);
                double un = u0 + pu.dx * (n - 1), vn = v0 + pv.dx * (n - 1);
                if (texture == nullptr) {
                    std::fill_n(line, n, 0u);
                } else if (pow2 && InIntRange(u0) && InIntRange(un) && InIntRange(v0) && InIntRange(vn)) {
                    SampleRow(texture->Texels(), size, u0, pu.dx, v0, pv.dx, n, line);
                } else if (InTexelRange(u0) && InTexelRange(un) && InTexelRange(v0) && InTexelRange(vn)) {
                    const uint32_t* texels = texture->Texels();
                    for (int i = 0; i < n; ++i) {
                        int64_t tx = FloorToInt(u0 + pu.dx * i), ty = FloorToInt(v0 + pv.dx * i);
                        tx = pow2 ? (tx & (size - 1)) : Wrap(tx, size);
                        ty = pow2 ? (ty & (size - 1)) : Wrap(ty, size);
                        line[i] = texels[ty * size + tx];
                    }
                } else {
                    for (int i = 0; i < n; ++i) line[i] = Sample(texture, fx + i, fy, pu, pv, x0, y0);
                }
                ShadeSpan(shading, line, row + start, n);
                if (depthWrite) FillDepth(depthRow + start, n, flatDepth);
            }
            continue;
        }

        for (int64_t px = xl; px <= xr; ++px) {
            double fx = static_cast<double>(px);
            uint16_t zq = flatZ ? flatDepth : QuantizeDepth(static_cast<float>(pz.At(fx, fy, x0, y0)));
            if (depthTest && !(zq <= depthRow[px])) continue;
            uint32_t colour = diffuse;
            if (!flatColor) {
                colour = 0;
                for (int k = 0; k < 4; ++k) {
                    double q = std::floor(pc[k].At(fx, fy, x0, y0) + 0.5);
                    uint32_t ch = q <= 0.0 ? 0u : q >= 255.0 ? 255u : static_cast<uint32_t>(q);
                    colour |= ch << (24 - 8 * k);
                }
            }
            uint32_t texel = Sample(texture, fx, fy, pu, pv, x0, y0);
            row[px] = pixel::BlendPixel(s, pixel::StageOutput(s, texel, colour), row[px]);
            if (depthWrite) depthRow[px] = zq;
        }
    }
}

bool DrawQuadFast(const DrawContext& ctx, const ScreenVertex* q) {
    // The pattern (p0, p1, p2), (p0, p2, p3) with p0-p1 and p2-p3 horizontal,
    // p1-p2 and p3-p0 vertical.
    if (!SameBits(q[3], q[0]) || !SameBits(q[4], q[2])) return false;
    const ScreenVertex* p[4] = {&q[0], &q[1], &q[2], &q[5]};
    int64_t X[4], Y[4];
    for (int i = 0; i < 4; ++i) {
        if (!Snap(p[i]->x, X[i]) || !Snap(p[i]->y, Y[i])) return false;
    }
    if (Y[0] != Y[1] || Y[2] != Y[3] || X[1] != X[2] || X[3] != X[0]) return false;
    if (p[0]->u != p[3]->u || p[1]->u != p[2]->u || p[0]->v != p[1]->v || p[2]->v != p[3]->v) return false;
    uint32_t diffuse = p[0]->diffuse;
    float z = p[0]->z;
    for (int i = 1; i < 4; ++i) {
        if (p[i]->diffuse != diffuse || p[i]->z != z) return false;
    }
    const RenderStates& s = ctx.states;
    uint16_t zq = QuantizeDepth(z);
    // Depth must pass everywhere ("less or equal" against values >= 0).
    if (s.depthTest && zq != 0) return false;

    int64_t area2 = (X[1] - X[0]) * (Y[2] - Y[0]);
    if (area2 == 0) return true;
    if (s.cull == CullMode::CounterClockwise && area2 < 0) return true;
    if (s.cull == CullMode::Clockwise && area2 > 0) return true;

    // Left edge and top edge inclusive, right and bottom exclusive.
    bool p0Left = X[0] < X[1], p0Top = Y[0] < Y[3];
    int64_t L = p0Left ? X[0] : X[1], R = p0Left ? X[1] : X[0];
    int64_t T = p0Top ? Y[0] : Y[3], B = p0Top ? Y[3] : Y[0];
    const Target& t = ctx.target;
    int64_t colStart = CeilDiv(L), colEnd = CeilDiv(R);  // [colStart, colEnd)
    int64_t rowStart = CeilDiv(T), rowEnd = CeilDiv(B);
    int64_t cx0 = std::max<int64_t>(colStart, t.clipX0), cx1 = std::min<int64_t>(colEnd, t.clipX1);
    int64_t cy0 = std::max<int64_t>(rowStart, t.clipY0), cy1 = std::min<int64_t>(rowEnd, t.clipY1);

    BlendKind kind = KindOf(s);
    uint32_t uniformTexel = 0;
    bool solid = ctx.texture == nullptr || ctx.texture->IsUniform(uniformTexel);
    if (solid) {
        if (cx0 >= cx1 || cy0 >= cy1) return true;
        uint32_t src = pixel::StageOutput(s, uniformTexel, diffuse);
        int n = static_cast<int>(cx1 - cx0);
        for (int64_t y = cy0; y < cy1; ++y) {
            BlendConstSpan(s, kind, src, t.color + y * t.width + cx0, n);
            if (t.depth && s.depthWrite) FillDepth(t.depth + y * t.width + cx0, n, zq);
        }
        return true;
    }

    // 1:1 from the texture: pixel centres on texel centres, one texel a pixel.
    int size = ctx.texture->Size();
    if ((L & (kSub - 1)) != kSub / 2 || (T & (kSub - 1)) != kSub / 2) return false;
    const ScreenVertex* left = p0Left ? p[0] : p[1];
    const ScreenVertex* right = p0Left ? p[1] : p[0];
    const ScreenVertex* top = p0Top ? p[0] : p[3];
    const ScreenVertex* bottom = p0Top ? p[3] : p[0];
    double uL = static_cast<double>(left->u) * size, uR = static_cast<double>(right->u) * size;
    double vT = static_cast<double>(top->v) * size, vB = static_cast<double>(bottom->v) * size;
    if (uL != std::floor(uL) || uR != std::floor(uR) || vT != std::floor(vT) || vB != std::floor(vB)) return false;
    if (std::fabs(uL) > 1.0e15 || std::fabs(uR) > 1.0e15 || std::fabs(vT) > 1.0e15 || std::fabs(vB) > 1.0e15) return false;
    double widthPx = static_cast<double>(R - L) / kSub, heightPx = static_cast<double>(B - T) / kSub;
    if (std::fabs(uR - uL) != widthPx || std::fabs(vB - vT) != heightPx) return false;
    if (cx0 >= cx1 || cy0 >= cy1) return true;

    // Texel of the k-th pixel from the left (its centre k + 0.5 texels in).
    int64_t u0 = static_cast<int64_t>(uL), v0 = static_cast<int64_t>(vT);
    bool uForward = uR > uL, vForward = vB > vT;
    int n = static_cast<int>(cx1 - cx0);
    int64_t kx0 = cx0 - colStart;
    uint32_t line[kLine];
    const uint32_t* texels = ctx.texture->Texels();
    Shading shading = MakeShading(s, diffuse);
    for (int64_t y = cy0; y < cy1; ++y) {
        int64_t ky = y - rowStart;
        int64_t ty = Wrap(vForward ? v0 + ky : v0 - ky - 1, size);
        const uint32_t* texRow = texels + ty * size;
        uint32_t* dst = t.color + y * t.width + cx0;
        for (int done = 0; done < n;) {
            int chunk = std::min(n - done, static_cast<int>(sizeof line / sizeof line[0]));
            int64_t k = kx0 + done;
            if (uForward) {
                // Straight from the texture row, a run up to its end at a time.
                int64_t tx = Wrap(u0 + k, size);
                int run = static_cast<int>(std::min<int64_t>(n - done, size - tx));
                ShadeSpan(shading, texRow + tx, dst + done, run);
                done += run;
                continue;
            }
            // Mirrored: the row's texels right to left.
            int64_t tx = Wrap(u0 - k - 1, size);
            for (int i = 0; i < chunk;) {
                int run = static_cast<int>(std::min<int64_t>(chunk - i, tx + 1));
                const uint32_t* from = texRow + tx;
                for (int j = 0; j < run; ++j) line[i + j] = from[-j];
                i += run;
                tx = size - 1;
            }
            ShadeSpan(shading, line, dst + done, chunk);
            done += chunk;
        }
        if (t.depth && s.depthWrite) FillDepth(t.depth + y * t.width + cx0, n, zq);
    }
    return true;
}

}  // namespace plat::raster
