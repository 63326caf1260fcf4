/*
 * Starts the graphics layer on the headless backend before each test and takes it down after, and
 * lets tests fill texture slots and read the screen. The window has to exist before InitGraphics;
 * TearDown goes the other way round and ends with a reset of the backend. Textures go into
 * g_textureTable under the slot number that DrawSprite is given, and pixels are read back from the
 * device's back buffer, so coordinates must lie on the screen.
 */
#include "tests/graphics/graphics_fixture.h"

#include "engine/win_main.h"
#include "platform/headless/headless.h"

void GraphicsTest::SetUp() {
    headless::ResetAll();
    ASSERT_TRUE(CreateGameWindow(plat::CurrentInstance(), 1));
    ASSERT_TRUE(InitGraphics());
}

void GraphicsTest::TearDown() {
    ReleaseGraphics();
    if (g_hWnd != 0) plat::DestroyMainWindow(g_hWnd);
    g_hWnd = 0;
    headless::ResetAll();
}

plat::Texture* GraphicsTest::PutTexture(int slot, int size, const std::function<uint32_t(int, int)>& texel) {
    auto* texture = new plat::Texture(size);
    uint32_t* t = texture->Texels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t[y * size + x] = texel(x, y);
    // A slot may be refilled within one test. Its old texture is freed here, so a pointer returned
    // earlier for the same slot is no longer valid.
    delete g_textureTable[slot].texture;
    g_textureTable[slot] = TextureSlot{texture, static_cast<uint32_t>(size), static_cast<uint32_t>(size)};
    g_textureRefCount[slot] = 1;
    return texture;
}

plat::Texture* GraphicsTest::PutSolid(int slot, int size, uint32_t argb) {
    return PutTexture(slot, size, [argb](int, int) { return argb; });
}

void GraphicsTest::ClearScreen(uint32_t argb) { g_pD3DDevice->Clear(plat::kClearTarget | plat::kClearDepth, argb, 1.0f); }

uint32_t GraphicsTest::Pixel(int x, int y) { return g_pD3DDevice->BackBuffer()[y * g_pD3DDevice->Width() + x]; }

uint32_t PatternTexel(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}
