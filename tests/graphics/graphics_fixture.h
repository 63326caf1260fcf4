#pragma once
// A started graphics layer on the headless backend: window, device, empty
// texture table; helpers to put textures into slots and read the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/graphics.h"

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A texture of `size` texels with texel (x, y) = texel(x, y), in `slot`
    // as if loaded once.
    static plat::Texture* PutTexture(int slot, int size, const std::function<uint32_t(int, int)>& texel);
    static plat::Texture* PutSolid(int slot, int size, uint32_t argb);
    static void ClearScreen(uint32_t argb);
    static uint32_t Pixel(int x, int y);
    static plat::GraphicsDevice& Device() { return *g_pD3DDevice; }
};

// A repeatable texture pattern with varied colour and alpha.
uint32_t PatternTexel(int x, int y);
