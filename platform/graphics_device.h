#pragma once
// The software graphics device: a back buffer of 32-bit pixels with a 16-bit
// depth buffer, and exactly the fixed-function drawing the game relies on.
//
// What it does:
// - Triangle lists of pre-transformed vertices (screen x, y, depth z, rhw,
//   diffuse and specular colours, one pair of texture coordinates).
// - Culling by winding: by default counter-clockwise triangles (as seen on
//   the screen, y growing downwards) are removed.
// - Pixel centres lie on integer coordinates; a pixel is covered when its
//   centre is inside the triangle, or on a top or left edge (top-left rule).
//   Vertex positions are snapped to 1/256 pixel.
// - Texture coordinates are interpolated affinely (rhw is not used), texels
//   are point sampled, texel index floor(u * size), wrapped into the texture
//   for any coordinate, negative ones included.
// - Texture stage 0 with argument 1 the texture and argument 2 the diffuse
//   colour; colour and alpha operations below. No texture bound: the texture
//   reads as transparent black (0x00000000).
// - Blending with saturating adds; 8-bit products are rounded to nearest
//   (a * b / 255), so white times a colour is that colour exactly.
// - Depth test "less or equal" and depth writes, both switchable.
// - The back buffer has no alpha channel: the top byte of every pixel is 0xFF.
//
// Every state sticks until it is set again; Reset puts every state back to
// the defaults of RenderStates. Drawing works inside or outside a scene.
//
// The device is the hot path of the game: next to the exact general triangle
// path it has fast paths for axis-aligned quads (two triangles forming a
// rectangle) drawn 1:1 from a texture and for solid fills; they give the same
// pixels as the general path.
//
// Frames nobody looks at: at every clear of the whole back buffer (colour
// and depth, the viewport covering the buffer) the device asks the display
// whether it wants the coming pictures (DisplayWantsPictures). When it does
// not, clears and draws do no pixel work until the next such clear; the
// draw calls are still made and counted. A picture presented while any pixel
// work since the last whole clear was skipped goes out as no picture, so a
// picture shown is always exactly the one full drawing gives.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/window.h"

namespace plat {

// A pre-transformed vertex (32 bytes).
struct ScreenVertex {
    float x = 0, y = 0;     // pixels
    float z = 0;            // depth 0..1
    float rhw = 1;          // not used: texture coordinates are affine
    uint32_t diffuse = 0xFFFFFFFFu;
    uint32_t specular = 0;  // not used: specular lighting stays off
    float u = 0, v = 0;
};
static_assert(sizeof(ScreenVertex) == 32);

// An ARGB32 texture, square, kept in memory for the device's whole life
// (a device reset never loses it).
class Texture {
public:
    explicit Texture(int size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Size() const { return size_; }
    // size * size texels, row after row, 0xAARRGGBB; all 0 when created.
    // Writing through Texels() is allowed at any time between draws.
    uint32_t* Texels() {
        uniformKnown_ = false;
        return texels_;
    }
    const uint32_t* Texels() const { return texels_; }
    // True when every texel holds the same value (given in `value`).
    bool IsUniform(uint32_t& value) const;

private:
    int size_;
    uint32_t* texels_;
    void* mapping_ = nullptr;  // the pages of a texture of whole huge pages
    size_t mappedBytes_ = 0;
    mutable bool uniformKnown_ = false;
    mutable bool uniform_ = false;
    mutable uint32_t uniformValue_ = 0;
};

enum class CullMode : uint8_t {
    None,
    Clockwise,         // removes clockwise triangles
    CounterClockwise,  // removes counter-clockwise triangles (the default)
};

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceAlpha,
    InverseSourceAlpha,
};

// Operations of texture stage 0 on argument 1 (texture) and argument 2
// (diffuse). For the alpha channel BlendFactorAlpha mixes the alphas the same
// way the colour operation mixes the colours.
enum class StageOp : uint8_t {
    SelectArg1,        // the texture
    SelectArg2,        // the diffuse colour
    Modulate,          // texture * diffuse
    BlendFactorAlpha,  // texture * f + diffuse * (1 - f), f = texture factor alpha / 255
};

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

// Every state of the device, with its default.
struct RenderStates {
    bool depthTest = true;    // on: a depth buffer is always present
    bool depthWrite = true;
    bool alphaBlend = false;
    BlendFactor sourceBlend = BlendFactor::One;
    BlendFactor destBlend = BlendFactor::Zero;
    CullMode cull = CullMode::CounterClockwise;
    uint32_t textureFactor = 0xFFFFFFFFu;
    StageOp colorOp = StageOp::Modulate;
    StageOp alphaOp = StageOp::SelectArg1;
    bool lighting = true;     // kept, without effect: vertices are pre-transformed
};

// How the device presents its picture; kept by the caller for every reset.
struct PresentParameters {
    int backBufferWidth = 640;
    int backBufferHeight = 480;
    PixelFormat backBufferFormat = PixelFormat::Xrgb8888;  // recorded; drawing is always 32-bit
    int backBufferCount = 1;
    bool windowed = true;
    bool depthBuffer = true;  // 16-bit depth buffer
    int refreshRate = 0;      // 0: the display's default
    int presentInterval = 0;  // 0: the display's default
};

enum ClearFlag : uint32_t {
    kClearTarget = 1u,
    kClearDepth = 2u,
};

class GraphicsDevice {
public:
    // A device presenting in `window`; null when the display offers no
    // device of that kind.
    static std::unique_ptr<GraphicsDevice> Create(WindowHandle window, const PresentParameters& parameters,
                                                  VertexProcessing processing);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // Whether the device can draw and present, or what it needs.
    DeviceStatus TestStatus();
    // Brings a lost device back and puts every state to its default; also
    // switches between windowed and full-screen presentation. False when the
    // display cannot be reset (the device stays lost), or when the switch of
    // presentation failed (the device is then reset in the mode it had).
    bool Reset(const PresentParameters& parameters);
    const PresentParameters& Parameters() const { return parameters_; }

    // Clears the viewport's part of the back buffer and/or depth buffer.
    void Clear(uint32_t flags, uint32_t color, float depth);
    // False when a scene is already begun (BeginScene) or none is (EndScene).
    bool BeginScene();
    bool EndScene();
    // Shows the back buffer in the window. False when the device is lost:
    // nothing is shown then, and TestStatus says what to do.
    bool Present();

    void SetDepthTest(bool on) { states_.depthTest = on; }
    void SetDepthWrite(bool on) { states_.depthWrite = on; }
    void SetAlphaBlend(bool on) { states_.alphaBlend = on; }
    void SetSourceBlend(BlendFactor factor) { states_.sourceBlend = factor; }
    void SetDestBlend(BlendFactor factor) { states_.destBlend = factor; }
    void SetCullMode(CullMode mode) { states_.cull = mode; }
    void SetTextureFactor(uint32_t argb) { states_.textureFactor = argb; }
    void SetColorOp(StageOp op) { states_.colorOp = op; }
    void SetAlphaOp(StageOp op) { states_.alphaOp = op; }
    void SetLighting(bool on) { states_.lighting = on; }
    void SetViewport(const Viewport& viewport);
    // The texture of stage 0 (null: none). The device does not own it.
    void SetTexture(const Texture* texture) { texture_ = texture; }

    const RenderStates& States() const { return states_; }
    const Viewport& GetViewport() const { return viewport_; }
    const Texture* BoundTexture() const { return texture_; }

    // Draws `triangleCount` triangles from `vertices` (three per triangle).
    // Nothing is drawn while the device is lost.
    void DrawTriangleList(const ScreenVertex* vertices, int triangleCount);

    // Test and benchmark switch: false sends every triangle through the
    // general path.
    void SetFastPaths(bool on) { fastPaths_ = on; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t* BackBuffer() { return color_.data(); }
    const uint32_t* BackBuffer() const { return color_.data(); }
    const uint16_t* DepthBuffer() const {
        FillPendingDepth();
        return depth_.data();
    }

    // Counters since creation: draw calls and triangles that reached the
    // rasteriser (culled ones included), pairs of triangles the fast paths
    // took (in frames whose pixel work was done), frames presented.
    uint64_t DrawCalls() const { return drawCalls_; }
    uint64_t FastQuads() const { return fastQuads_; }
    uint64_t Triangles() const { return triangles_; }
    uint64_t Presents() const { return presents_; }

private:
    GraphicsDevice(WindowHandle window, const PresentParameters& parameters);
    void Resize(int width, int height);
    // A clear of the whole depth buffer is only noted; the buffer is filled
    // when something first reads or writes it (sprites drawn at depth 0 with
    // depth writes off, as the game draws every sprite, never do).
    void FillPendingDepth() const;

    WindowHandle window_;
    PresentParameters parameters_;
    RenderStates states_;
    Viewport viewport_;
    const Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> color_;
    mutable std::vector<uint16_t> depth_;
    mutable bool depthPending_ = false;
    uint16_t pendingDepth_ = 0xFFFF;
    bool inScene_ = false;
    bool lost_ = false;
    bool fastPaths_ = true;
    bool drawPixels_ = true;     // the display wanted the pictures at the last whole clear
    bool pictureWhole_ = true;   // no pixel work skipped since the last whole clear
    uint64_t drawCalls_ = 0, triangles_ = 0, fastQuads_ = 0, presents_ = 0;
};

// The machine's graphics system: the display's mode and the devices it
// offers.
class GraphicsSystem {
public:
    // Null when the machine has no display to draw on.
    static std::unique_ptr<GraphicsSystem> Create();
    bool ReadDisplayMode(DisplayMode& out) const { return plat::ReadDisplayMode(out); }
    std::unique_ptr<GraphicsDevice> CreateDevice(WindowHandle window, const PresentParameters& parameters,
                                                 VertexProcessing processing) const {
        return GraphicsDevice::Create(window, parameters, processing);
    }

private:
    GraphicsSystem() = default;
};

}  // namespace plat
