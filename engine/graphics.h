#pragma once
// The graphics device, the texture table and the one sprite-drawing routine.
#include <cstdint>

#include "platform/graphics_device.h"
#include "platform/window.h"

// One sprite's drawing state; every drawer sets the fields it depends on.
struct SpriteDrawState {
    float flip = 1.0f;
    float angle = 0.0f;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float z = 0.0f;
    uint8_t zWrite = 0;
    uint32_t color = 0xFFFFFFFFu;
    uint32_t textureFactor = 0xFFFFFFFFu;
    int32_t blendMode = 0;
    int32_t colorMode = 0;
};

// The text font object: created and released, never drawn with.
struct TextFont {
    int height = 0;
};

struct TextureSlot {
    plat::Texture* texture = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
};

using TextureSlotId = int;
using ResourceId = uint16_t;

constexpr int kTextureSlots = 1500;

extern plat::GraphicsSystem* g_pD3D;
extern plat::GraphicsDevice* g_pD3DDevice;
extern TextFont* g_pD3DXFont;
extern plat::PresentParameters g_d3dpp;
extern int32_t g_bFullScreen;
extern int32_t g_screenWidth;
extern int32_t g_screenHeight;
extern plat::Rect g_windowRect;
extern int32_t g_windowedWidth;
extern int32_t g_windowedHeight;
extern int32_t g_screenOffsetX;
extern int32_t g_screenOffsetY;
extern uint8_t g_applyScreenOffset;
extern SpriteDrawState g_drawState;
extern TextureSlot g_textureTable[kTextureSlots];
extern int32_t g_textureRefCount[kTextureSlots];

bool InitGraphics();
void SetDefaultRenderStates();
void ReleaseGraphics();
void RestoreLostDevice();
void SetWindowedMode();
void SetFullScreenMode();
// Slots outside 0..kTextureSlots-1 load nothing (false) and draw nothing.
bool LoadTexture(TextureSlotId slot, ResourceId id, uint16_t size);
int CreateTextFont(int height);
void SetupLight(int flag);

bool DrawSprite(int32_t x, int32_t y, TextureSlotId slot, int32_t srcX, int32_t srcY, int32_t w, int32_t h);

// Tests: when set, DrawSprite reports every call here (culled ones too)
// before drawing, with the draw state as it stands.
using DrawSpriteObserver = void (*)(int32_t x, int32_t y, TextureSlotId slot, int32_t srcX, int32_t srcY, int32_t w,
                                    int32_t h);
extern DrawSpriteObserver g_drawSpriteObserver;
