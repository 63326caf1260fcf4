#pragma once
// What the graphics device's span loops (span_kernel.h) are told about one
// draw: the blend and the texture stage as per-channel constants. Used by
// the rasterizer only.
#include <cstdint>

namespace plat::raster {

enum class BlendKind { Copy, Over, Add, AddAlpha, Other };

struct SpanSetup {
    BlendKind blend = BlendKind::Copy;
    bool identity = true;  // the stage hands every texel on unchanged
    // Stage output per channel (B, G, R, A): round((t * mul + add) / 255).
    uint16_t mul[4] = {255, 255, 255, 255};
    uint16_t add[4] = {0, 0, 0, 0};
    bool clearKeeps = false;   // a texel of alpha 0 leaves the pixel as it is
    bool opaqueKeeps = false;  // Over: a texel of alpha 255 gives the stage's colour alone
};

// The loops of one instruction set: they do the longest run of whole
// vectors from the start and return its length; the caller does the rest.
// ShadeSpan: texels `src` through the stage onto `dst` (blend kinds Copy to
// AddAlpha). ConstSpan: one stage output `src` for every pixel (Over), or
// `add` added (Add, AddAlpha).
namespace sse2 {
int ShadeSpan(const SpanSetup& setup, const uint32_t* src, uint32_t* dst, int n);
int ConstSpan(BlendKind kind, uint32_t src, uint32_t add, uint32_t* dst, int n);
}  // namespace sse2
namespace avx2 {
int ShadeSpan(const SpanSetup& setup, const uint32_t* src, uint32_t* dst, int n);
int ConstSpan(BlendKind kind, uint32_t src, uint32_t add, uint32_t* dst, int n);
}  // namespace avx2

}  // namespace plat::raster
