#include "engine/graphics.h"

#include "engine/win_main.h"

plat::GraphicsDevice* g_pD3DDevice = nullptr;
int32_t g_bFullScreen = 0;
int32_t g_screenWidth = 640;
int32_t g_screenHeight = 480;
plat::Rect g_windowRect;
int32_t g_windowedWidth = 0;
int32_t g_windowedHeight = 0;
int32_t g_screenOffsetX = 0;
int32_t g_screenOffsetY = 0;
uint8_t g_applyScreenOffset = 1;
SpriteDrawState g_drawState;
TextureSlot g_textureTable[kTextureSlots];
int32_t g_textureRefCount[kTextureSlots];

// STAND-IN: the software device is not built yet; start-up succeeds and
// nothing is drawn.
bool InitGraphics() {
    plat::Rect window, client;
    plat::GetWindowBounds(g_hWnd, window);
    plat::GetClientBounds(g_hWnd, client);
    g_windowRect = window;
    g_windowedWidth = 640 + (window.Width() - client.Width());
    g_windowedHeight = 480 + (window.Height() - client.Height());
    plat::PlaceWindow(g_hWnd, window.left, window.top, g_windowedWidth, g_windowedHeight);
    return true;
}
void SetDefaultRenderStates() { g_drawState = SpriteDrawState{}; }  // STAND-IN
void ReleaseGraphics() {}                                              // STAND-IN
void RestoreLostDevice() {}                                            // STAND-IN
void SetWindowedMode() {}                                              // STAND-IN
void SetFullScreenMode() {}                                            // STAND-IN
bool LoadTexture(TextureSlotId, ResourceId, uint16_t) { return false; }  // STAND-IN
int CreateTextFont(int) { return 0; }                                  // STAND-IN
void SetupLight(int) {}                                                // STAND-IN
DrawSpriteObserver g_drawSpriteObserver = nullptr;

bool DrawSprite(int32_t x, int32_t y, TextureSlotId slot, int32_t srcX, int32_t srcY, int32_t w, int32_t h) {
    if (g_drawSpriteObserver) g_drawSpriteObserver(x, y, slot, srcX, srcY, w, h);
    return false;  // STAND-IN
}
