/*
 * Owns the graphics device and a table of reference-counted textures, and draws sprites as two
 * textured triangles each. InitGraphics creates the system, then the device, then sizes the window
 * so its client area is 640 by 480. LoadTexture fills table slots, and DrawSprite combines a slot
 * with the shared g_drawState, which keeps its values from one sprite to the next. After a device
 * is created or reset, SetDefaultRenderStates must run again, since it rebuilds the font and puts
 * the draw state back to its defaults.
 */
#include "engine/graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/win_main.h"
#include "platform/image.h"
#include "platform/resources.h"

// These raw pointers own their objects: InitGraphics and CreateTextFont allocate them,
// ReleaseGraphics deletes them, and null means not created.
plat::GraphicsSystem* g_pD3D = nullptr;
plat::GraphicsDevice* g_pD3DDevice = nullptr;
TextFont* g_pD3DXFont = nullptr;
plat::PresentParameters g_d3dpp;
int32_t g_bFullScreen = 0;
int32_t g_screenWidth = 640;
int32_t g_screenHeight = 480;
plat::Rect g_windowRect;
int32_t g_windowedWidth = 0;
int32_t g_windowedHeight = 0;
int32_t g_screenOffsetX = 0;
int32_t g_screenOffsetY = 0;
// While non-zero, DrawSprite adds the screen offset to each position; clear it to draw something
// that must stay still.
uint8_t g_applyScreenOffset = 1;
SpriteDrawState g_drawState;
TextureSlot g_textureTable[kTextureSlots];
int32_t g_textureRefCount[kTextureSlots];
DrawSpriteObserver g_drawSpriteObserver = nullptr;

namespace {

// Opaque pure green: the transparent colour of every image.
constexpr uint32_t kColorKey = 0xFF00FF00u;

bool SlotInRange(TextureSlotId slot) { return slot >= 0 && slot < kTextureSlots; }

// The presentation parameters for the desktop mode just read.
void FillPresentParameters(const plat::DisplayMode& mode) {
    // Starting from a fresh object drops whatever an earlier mode left behind. The size comes from
    // the globals, so g_screenWidth and g_screenHeight must be set before this call.
    g_d3dpp = plat::PresentParameters{};
    g_d3dpp.backBufferWidth = g_screenWidth;
    g_d3dpp.backBufferHeight = g_screenHeight;
    g_d3dpp.backBufferFormat = mode.format;
    g_d3dpp.backBufferCount = 1;
    g_d3dpp.windowed = true;
    g_d3dpp.depthBuffer = true;
    g_d3dpp.refreshRate = 0;
    g_d3dpp.presentInterval = 0;
}

void ReleaseFont() {
    delete g_pD3DXFont;
    g_pD3DXFont = nullptr;
}

// The image of resource `id` in a square of `size` texels, the colour key
// made transparent: a bitmap resource first, then a PNG among the raw-data
// resources (one id space). False when there is none or it cannot be read.
bool DecodeImageResource(ResourceId id, uint32_t* texels, int size) {
    plat::ResourceBytes bitmap = plat::FindResource(plat::ResourceType::Bitmap, id);
    if (bitmap) {
        plat::Image image;
        // Once a bitmap resource is found, a decoding failure is final; the PNG lookup below runs
        // only when no bitmap has this id.
        if (!plat::DecodePaletteBitmap(bitmap.data, bitmap.size, image)) return false;
        plat::CopyToSquare(image, kColorKey, texels, size);
        return true;
    }
    plat::ResourceBytes raw = plat::FindResource(plat::ResourceType::RawData, id);
    return raw && plat::DecodePngToSquare(raw.data, raw.size, kColorKey, texels, size);
}

// trunc() to int for the culling bounds; values beyond int stay beyond the
// screen on the same side.
int32_t TruncToInt(double value) {
    // Casting an out-of-range double to int is undefined, so such values are clamped first: 3e9
    // becomes 2147483647. NaN passes both tests, so callers must exclude it.
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

bool InitGraphics() {
    g_screenWidth = 640;
    g_screenHeight = 480;
    // A system left by an earlier call is reused, so a start that failed further down can be tried
    // again.
    if (g_pD3D == nullptr) g_pD3D = plat::GraphicsSystem::Create().release();
    if (g_pD3D == nullptr) return false;
    plat::DisplayMode mode;
    if (!g_pD3D->ReadDisplayMode(mode)) return false;
    FillPresentParameters(mode);
    g_bFullScreen = 0;
    std::unique_ptr<plat::GraphicsDevice> device =
        g_pD3D->CreateDevice(g_hWnd, g_d3dpp, plat::VertexProcessing::Hardware);
    // Software vertex processing is the fallback when the hardware device cannot be created.
    if (!device) device = g_pD3D->CreateDevice(g_hWnd, g_d3dpp, plat::VertexProcessing::Software);
    if (!device) return false;
    // The old device is deleted only once its replacement exists, so a failed creation leaves the
    // old one in place.
    delete g_pD3DDevice;
    g_pD3DDevice = device.release();
    SetDefaultRenderStates();

    plat::Rect window, client;
    plat::GetWindowBounds(g_hWnd, window);
    plat::GetClientBounds(g_hWnd, client);
    g_windowRect = window;
    // The border is the difference between the outer and client sizes. With a window 656 by 519
    // around a client area of 640 by 480, it is 16 and 39, giving an outer size of 656 by 519.
    g_windowedWidth = 640 + (window.Width() - client.Width());
    g_windowedHeight = 480 + (window.Height() - client.Height());
    plat::PlaceWindow(g_hWnd, window.left, window.top, g_windowedWidth, g_windowedHeight);

    for (int i = 0; i < kTextureSlots; ++i) {
        g_textureRefCount[i] = 0;
        delete g_textureTable[i].texture;  // only ever set after a previous start
        g_textureTable[i].texture = nullptr;
    }
    g_screenOffsetX = 0;
    g_screenOffsetY = 0;
    g_applyScreenOffset = 1;
    return true;
}

void SetDefaultRenderStates() {
    if (g_pD3DDevice != nullptr) {
        g_pD3DDevice->SetColorOp(plat::StageOp::Modulate);
        g_pD3DDevice->SetAlphaOp(plat::StageOp::Modulate);
        g_pD3DDevice->SetDepthTest(true);
        g_pD3DDevice->SetDepthWrite(true);
        g_pD3DDevice->SetViewport(plat::Viewport{0, 0, g_screenWidth, g_screenHeight, 0.0f, 1.0f});
    }
    CreateTextFont(20);
    g_drawState = SpriteDrawState{};
    // SetupLight(0) switches lighting on, so the explicit switch-off must come after it for
    // sprites to be drawn unlit.
    SetupLight(0);
    if (g_pD3DDevice != nullptr) g_pD3DDevice->SetLighting(false);
}

// Releases in reverse order of creation, with the device before the system that made it. Every
// pointer is nulled, so a second call does nothing and InitGraphics can start afresh.
void ReleaseGraphics() {
    for (int i = 0; i < kTextureSlots; ++i) {
        delete g_textureTable[i].texture;
        g_textureTable[i].texture = nullptr;
        g_textureRefCount[i] = 0;
    }
    ReleaseFont();
    delete g_pD3DDevice;
    g_pD3DDevice = nullptr;
    delete g_pD3D;
    g_pD3D = nullptr;
}

// One reset try per call: a device that will not reset is tried again on
// the next frame, and the game goes on handling its messages meanwhile.
void RestoreLostDevice() {
    ReleaseFont();
    if (g_pD3DDevice == nullptr) return;
    if (g_pD3DDevice->TestStatus() != plat::DeviceStatus::NeedsReset) return;
    if (!g_pD3DDevice->Reset(g_d3dpp)) return;
    SetDefaultRenderStates();
}

// A switch whose reset failed leaves g_bFullScreen (and g_d3dpp) telling the
// presentation actually in force.
void SetFullScreenMode() {
    if (g_bFullScreen != 0 || g_pD3DDevice == nullptr) return;
    ReleaseFont();
    g_d3dpp.windowed = false;
    g_pD3DDevice->Reset(g_d3dpp);
    SetDefaultRenderStates();
    // The mode is read back from the device rather than assumed, because the result of Reset is
    // not checked here.
    g_d3dpp.windowed = g_pD3DDevice->Parameters().windowed;
    g_bFullScreen = g_d3dpp.windowed ? 0 : 1;
}

void SetWindowedMode() {
    if (g_bFullScreen != 1 || g_pD3D == nullptr || g_pD3DDevice == nullptr) return;
    ReleaseFont();
    plat::DisplayMode mode;
    if (!g_pD3D->ReadDisplayMode(mode)) return;
    FillPresentParameters(mode);
    g_pD3DDevice->Reset(g_d3dpp);
    SetDefaultRenderStates();
    g_d3dpp.windowed = g_pD3DDevice->Parameters().windowed;
    g_bFullScreen = g_d3dpp.windowed ? 0 : 1;
    if (g_bFullScreen == 0) {
        // Puts the window back at the position saved by InitGraphics, not where it may have been
        // moved since.
        plat::PlaceWindow(g_hWnd, g_windowRect.left, g_windowRect.top, g_windowedWidth, g_windowedHeight);
    }
}

bool LoadTexture(TextureSlotId slot, ResourceId id, uint16_t size) {
    if (!SlotInRange(slot)) return false;
    int32_t count = g_textureRefCount[slot];
    // The count stops at the int32_t maximum instead of overflowing.
    if (count < std::numeric_limits<int32_t>::max()) g_textureRefCount[slot] = count + 1;
    // Only the call that finds the count at 0 decodes anything; later calls just add a reference
    // and ignore their id and size.
    if (count != 0) return true;
    TextureSlot& entry = g_textureTable[slot];
    entry.width = size;
    entry.height = size;
    if (g_pD3DDevice == nullptr || size == 0) return false;
    auto texture = std::make_unique<plat::Texture>(size);
    // On failure the unique_ptr frees the texture and the slot's pointer stays as it was;
    // ownership passes to the table only on success.
    if (!DecodeImageResource(id, texture->Texels(), size)) return false;
    entry.texture = texture.release();
    return true;
}

// Replaces any existing font. Returns 0 on success and -1 when there is no device.
int CreateTextFont(int height) {
    ReleaseFont();
    if (g_pD3DDevice == nullptr) return -1;
    g_pD3DXFont = new TextFont{height};
    return 0;
}

// The material and the light have no effect on pre-transformed vertices;
// only the lighting switch is kept.
void SetupLight(int flag) {
    if (g_pD3DDevice != nullptr) g_pD3DDevice->SetLighting(flag == 0);
}

// Returns false for a bad slot, a NaN radius or a sprite wholly off screen, and true otherwise,
// even when there is no device to draw with.
bool DrawSprite(int32_t x, int32_t y, TextureSlotId slot, int32_t srcX, int32_t srcY, int32_t w, int32_t h) {
    // The observer gets the caller's coordinates, before the screen offset is added.
    if (g_drawSpriteObserver) g_drawSpriteObserver(x, y, slot, srcX, srcY, w, h);
    if (!SlotInRange(slot)) return false;
    const SpriteDrawState& s = g_drawState;

    if (g_applyScreenOffset) {
        x += g_screenOffsetX;
        y += g_screenOffsetY;
    }

    // Culling circle about the unmirrored pivot.
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The radius reaches from the pivot to the farthest corner, so it covers any rotation. A 32 by
    // 32 sprite with pivot 16,16 at scale 1 gives sqrt(512), cut to 22; at x = -39 its centre is
    // -23 and its right bound -1, so it is culled.
    float a = std::max(s.pivotX, fw - s.pivotX) * s.scaleX;
    float b = std::max(s.pivotY, fh - s.pivotY) * s.scaleY;
    double radius = std::sqrt(static_cast<double>(a * a + b * b));
    if (std::isnan(radius)) return false;
    int32_t r = TruncToInt(radius);
    float centreX = static_cast<float>(x) + s.pivotX;
    float centreY = static_cast<float>(y) + s.pivotY;
    // The sums are done in double, so a radius clamped to the int limit cannot overflow.
    int32_t left = TruncToInt(static_cast<double>(centreX) - r), right = TruncToInt(static_cast<double>(centreX) + r);
    int32_t top = TruncToInt(static_cast<double>(centreY) - r), bottom = TruncToInt(static_cast<double>(centreY) + r);
    if (right < 0 || left > g_screenWidth || bottom < 0 || top > g_screenHeight) return false;

    plat::GraphicsDevice* device = g_pD3DDevice;
    if (device == nullptr) return true;
    device->SetDepthWrite(s.zWrite != 0);

    const TextureSlot& entry = g_textureTable[slot];
    bool mirrored = s.flip == -1.0f;
    // An empty slot has no texture to sample: its coordinates stay 0.
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    if (entry.texture != nullptr) {
        float tw = static_cast<float>(entry.width), th = static_cast<float>(entry.height);
        // Source pixels become fractions of the texture: srcX 64 and w 32 in a 256-wide slot give
        // 0.25 and 0.375. Mirroring swaps the two.
        float u0 = static_cast<float>(srcX) / tw, u1 = (static_cast<float>(srcX) + fw) / tw;
        uLeft = mirrored ? u1 : u0;
        uRight = mirrored ? u0 : u1;
        vTop = static_cast<float>(srcY) / th;
        vBottom = (static_cast<float>(srcY) + fh) / th;
    }

    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // A mirrored sprite keeps its rectangle, but its pivot is measured from the right edge: x 100,
    // w 32 and pivotX 8 turn about 124 instead of 108.
    float pivotX = mirrored ? fx + fw - s.pivotX : fx + s.pivotX;
    float pivotY = fy + s.pivotY;
    float cosA = static_cast<float>(std::cos(static_cast<double>(s.angle)));
    float sinA = static_cast<float>(std::sin(static_cast<double>(s.angle)));
    const float cornerX[4] = {fx, fx + fw, fx + fw, fx};
    const float cornerY[4] = {fy, fy, fy + fh, fy + fh};
    const float cornerU[4] = {uLeft, uRight, uRight, uLeft};
    const float cornerV[4] = {vTop, vTop, vBottom, vBottom};
    plat::ScreenVertex corner[4];
    for (int i = 0; i < 4; ++i) {
        // Each corner is scaled about the pivot first and rotated second. As y grows downward, a
        // positive angle turns the sprite clockwise on screen.
        float dx = (cornerX[i] - pivotX) * s.scaleX;
        float dy = (cornerY[i] - pivotY) * s.scaleY;
        float rx = dx * cosA - dy * sinA;
        float ry = dx * sinA + dy * cosA;
        // The half-pixel shift lines texels up with pixels when pixel centres lie on whole
        // coordinates, as in Direct3D 9.
        corner[i].x = pivotX + rx - 0.5f;
        corner[i].y = pivotY + ry - 0.5f;
        corner[i].z = s.z;
        corner[i].rhw = 1.0f;
        corner[i].diffuse = s.color;
        corner[i].specular = 0;
        corner[i].u = cornerU[i];
        corner[i].v = cornerV[i];
    }

    switch (s.colorMode) {
        case 0: device->SetColorOp(plat::StageOp::Modulate); break;
        case 1: device->SetColorOp(plat::StageOp::SelectArg2); break;
        case 2:
            device->SetColorOp(plat::StageOp::BlendFactorAlpha);
            device->SetTextureFactor(s.textureFactor);
            break;
        default: break;  // the previous sprite's operation stays
    }
    device->SetAlphaBlend(true);
    // Mode 0 is ordinary alpha blending, mode 1 adds the full colour, and mode 2 adds the colour
    // weighted by its alpha.
    switch (s.blendMode) {
        case 0:
            device->SetSourceBlend(plat::BlendFactor::SourceAlpha);
            device->SetDestBlend(plat::BlendFactor::InverseSourceAlpha);
            break;
        case 1:
            device->SetSourceBlend(plat::BlendFactor::One);
            device->SetDestBlend(plat::BlendFactor::One);
            break;
        case 2:
            device->SetSourceBlend(plat::BlendFactor::SourceAlpha);
            device->SetDestBlend(plat::BlendFactor::One);
            break;
        default: break;  // the previous sprite's factors stay
    }
    device->SetTexture(entry.texture);
    // Corners run from top left through top right and bottom right to bottom left; the two
    // triangles share the diagonal from corner 0 to corner 2.
    const plat::ScreenVertex triangles[6] = {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]};
    device->DrawTriangleList(triangles, 2);
    // Depth writing goes back to the default from SetDefaultRenderStates, so a sprite with zWrite
    // 0 does not affect later drawing.
    device->SetDepthWrite(true);
    device->SetTexture(nullptr);
    return true;
}
