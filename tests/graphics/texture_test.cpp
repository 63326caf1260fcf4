// LoadTexture: reference counts, missing images, bitmap before PNG, the
// colour key, no scaling, slot range.
#include "tests/graphics/fixture_images.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using TextureTest = GraphicsTest;

// Texels lie row by row in a square of side Size(), so (99, 49) in a 128-wide texture is index 49
// * 128 + 99 = 6371. The slot must hold a texture, and x and y must stay below its side.
uint32_t Texel(int slot, int x, int y) {
    const plat::Texture* t = g_textureTable[slot].texture;
    return t->Texels()[y * t->Size() + x];
}

// The second call asks for another image and size, so a reload would show in the pointer, the size
// or the texel. It only raises the count to 2.
TEST_F(TextureTest, SecondLoadKeepsTheFirstImageAndSize) {
    ASSERT_TRUE(LoadTexture(30, fixture::kWide, 128));
    const plat::Texture* first = g_textureTable[30].texture;
    EXPECT_TRUE(LoadTexture(30, fixture::kKeyed, 64));
    EXPECT_EQ(g_textureTable[30].texture, first);
    EXPECT_EQ(g_textureTable[30].width, 128u);
    EXPECT_EQ(g_textureTable[30].height, 128u);
    EXPECT_EQ(first->Size(), 128);
    EXPECT_EQ(g_textureRefCount[30], 2);
    EXPECT_EQ(Texel(30, 99, 49), fixture::WideTexel(99, 49));
}

// True from a later call does not prove that a texture exists. The failed call counts too, which
// makes 3, and it leaves its width in the slot.
TEST_F(TextureTest, MissingImageFailsOnceThenStaysEmpty) {
    EXPECT_FALSE(LoadTexture(31, fixture::kMissing, 64));
    EXPECT_EQ(g_textureTable[31].texture, nullptr);
    EXPECT_EQ(g_textureTable[31].width, 64u);
    EXPECT_TRUE(LoadTexture(31, fixture::kWide, 64));
    EXPECT_TRUE(LoadTexture(31, fixture::kWide, 64));
    EXPECT_EQ(g_textureTable[31].texture, nullptr);
    EXPECT_EQ(g_textureRefCount[31], 3);
}

TEST_F(TextureTest, BitmapWinsOverPngUnderTheSameId) {
    ASSERT_TRUE(LoadTexture(32, fixture::kBitmapAndPng, 8));
    EXPECT_EQ(Texel(32, 0, 0), fixture::kBitmapRed);
    EXPECT_EQ(Texel(32, 3, 3), fixture::kBitmapRed);
    // Bitmap rows are stored bottom-up; the texture is top-down.
    ASSERT_TRUE(LoadTexture(33, fixture::kBitmapOnly, 4));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Texel(33, x, y), fixture::WideTexel(x, y)) << x << "," << y;
}

// Only the exact value 0xFF00FF00 is keyed, and the whole texel becomes zero, not just its alpha.
// Green one step lower, 0xFE, stays opaque, and half-transparent red keeps its alpha of 0x80.
TEST_F(TextureTest, OpaquePureGreenBecomesTransparentBlack) {
    ASSERT_TRUE(LoadTexture(34, fixture::kKeyed, 8));
    EXPECT_EQ(Texel(34, 0, 0), 0x00000000u);
    EXPECT_EQ(Texel(34, 1, 0), 0xFF00FE00u);
    EXPECT_EQ(Texel(34, 2, 0), 0x80FF0000u);
    EXPECT_EQ(Texel(34, 3, 0), 0xFF0000FFu);
    ASSERT_TRUE(LoadTexture(35, fixture::kPalettePng, 4));
    EXPECT_EQ(Texel(35, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(Texel(35, 1, 0), 0x00000000u);
    EXPECT_EQ(Texel(35, 0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Texel(35, 1, 1), 0xFF000000u);
}

TEST_F(TextureTest, NoScalingPadsOrCuts) {
    ASSERT_TRUE(LoadTexture(36, fixture::kWide, 128));
    EXPECT_EQ(Texel(36, 0, 0), fixture::WideTexel(0, 0));
    EXPECT_EQ(Texel(36, 99, 49), fixture::WideTexel(99, 49));
    // Column 100 and row 50 are the first outside the image, whose last texel is (99, 49); the
    // padding there is transparent.
    EXPECT_EQ(Texel(36, 100, 0), 0u);
    EXPECT_EQ(Texel(36, 0, 50), 0u);
    EXPECT_EQ(Texel(36, 127, 127), 0u);
    // A side of 32 keeps the top left corner: (31, 31) is still the image's own texel (31, 31),
    // which shrinking would have moved.
    ASSERT_TRUE(LoadTexture(37, fixture::kWide, 32));
    EXPECT_EQ(g_textureTable[37].texture->Size(), 32);
    EXPECT_EQ(Texel(37, 31, 31), fixture::WideTexel(31, 31));
}

// The bound is exclusive, so the last slot, kTextureSlots - 1, must still load.
TEST_F(TextureTest, SlotsOutOfRangeLoadNothing) {
    EXPECT_FALSE(LoadTexture(-1, fixture::kWide, 64));
    EXPECT_FALSE(LoadTexture(kTextureSlots, fixture::kWide, 64));
    EXPECT_TRUE(LoadTexture(kTextureSlots - 1, fixture::kWide, 64));
}

TEST_F(TextureTest, ReleaseEmptiesTheTable) {
    ASSERT_TRUE(LoadTexture(38, fixture::kWide, 64));
    ReleaseGraphics();
    EXPECT_EQ(g_textureTable[38].texture, nullptr);
    EXPECT_EQ(g_textureRefCount[38], 0);
    EXPECT_EQ(g_pD3DDevice, nullptr);
    EXPECT_EQ(g_pD3D, nullptr);
    EXPECT_EQ(g_pD3DXFont, nullptr);
}

}  // namespace
