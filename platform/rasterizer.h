#pragma once
// The graphics device's triangle drawing: the exact general path and the
// fast paths for axis-aligned quads. Used by GraphicsDevice only.
#include <cstddef>
#include <cstdint>

#include "platform/graphics_device.h"

namespace plat::raster {

// Where a draw lands: the buffers and the clip rectangle (viewport within
// the buffer), x0/y0 inclusive, x1/y1 exclusive.
struct Target {
    uint32_t* color = nullptr;
    uint16_t* depth = nullptr;
    int width = 0, height = 0;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

// What one draw reads of the device's state.
struct DrawContext {
    Target target;
    RenderStates states;
    const Texture* texture = nullptr;
};

// The widest span loops in use: 2 AVX2, 1 SSE2, 0 none (per-pixel formulas
// only). The device takes the widest the processor has; tests lower it to
// check that every level gives the same pixels. Returns the level in force
// (never above what the processor has).
int SetVectorLevel(int level);
int MaxVectorLevel();

// Depth as stored in the 16-bit buffer.
uint16_t QuantizeDepth(float z);

// `n` pixels or depth values set to one value (the clears and solid spans).
void FillColor(uint32_t* dst, size_t n, uint32_t argb);
void FillDepth(uint16_t* depth, size_t n, uint16_t z);

// One triangle through the general path.
void DrawTriangle(const DrawContext& context, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);

// Two triangles (six vertices) that form an axis-aligned rectangle drawn 1:1
// from the texture, or filled with one colour: drawn here, true. Anything
// else: nothing drawn, false (the caller takes the general path).
bool DrawQuadFast(const DrawContext& context, const ScreenVertex* six);

}  // namespace plat::raster
