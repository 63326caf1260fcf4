// The game's own embedded images against the loader's texture list.
#include <map>

#include "game/loader_texture_list.h"
#include "platform/resources.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

// The counts in the wanted map add up to 593, so a match also fixes the number of rows: slots 0 to
// 592, with the 2048 entry at 592 as the last one.
TEST(LoaderTextureList, SlotsInOrderUniqueIdsAndTheSizesOfTheList) {
    std::map<int, int> sizes;
    std::map<int, int> ids;
    for (int k = 0; k < kLoaderTextureCount; ++k) {
        EXPECT_EQ(LoaderTextureList[k].slot, k);
        ++sizes[LoaderTextureList[k].size];
        // Two rows with the same resource id fall on one key, which leaves the map smaller than
        // the row count.
        ++ids[LoaderTextureList[k].resourceId];
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kLoaderTextureCount));
    const std::map<int, int> want = {{8, 7}, {32, 16}, {64, 333}, {128, 187}, {256, 24}, {512, 22}, {1024, 2}, {2048, 2}};
    EXPECT_EQ(sizes, want);
    // A few rows checked against the list by hand.
    EXPECT_EQ(LoaderTextureList[3].resourceId, 135);
    EXPECT_EQ(LoaderTextureList[4].resourceId, 134);
    EXPECT_EQ(LoaderTextureList[72].resourceId, 1220);
    EXPECT_EQ(LoaderTextureList[72].size, 256);
    EXPECT_EQ(LoaderTextureList[536].resourceId, 33614);
    EXPECT_EQ(LoaderTextureList[592].resourceId, 3495);
    EXPECT_EQ(LoaderTextureList[592].size, 2048);
    EXPECT_EQ(LoaderTextureList[332].group, LoaderGroup::PetitFlower);
}

using GameImages = GraphicsTest;

TEST_F(GameImages, EveryImageOfTheListLoadsWithinItsSlot) {
    int bitmaps = 0;
    for (const LoaderTextureEntry& e : LoaderTextureList) {
        plat::ResourceBytes bitmap = plat::FindResource(plat::ResourceType::Bitmap, e.resourceId);
        // An id that is not found as a bitmap is no failure here. LoadTexture decides that, and
        // the count only shows that at least one bitmap was among the ids.
        bitmaps += bitmap ? 1 : 0;
        ASSERT_TRUE(LoadTexture(e.slot, e.resourceId, e.size)) << e.resourceId;
        ASSERT_NE(g_textureTable[e.slot].texture, nullptr);
        EXPECT_EQ(g_textureTable[e.slot].width, e.size);
    }
    EXPECT_GE(bitmaps, 1);
}

// Rows are stored one after another, Size() texels each. Nothing checks the range, so the slot
// must hold a loaded texture and x and y must lie inside it.
uint32_t Texel(int slot, int x, int y) {
    const plat::Texture* t = g_textureTable[slot].texture;
    return t->Texels()[y * t->Size() + x];
}

TEST_F(GameImages, TheImagesWhoseContentIsFixed) {
    for (const LoaderTextureEntry& e : LoaderTextureList) {
        // Stopping early relies on the list being in slot order, which the first test checks.
        // Slots 0 to 13 are loaded.
        if (e.slot > 13) break;
        ASSERT_TRUE(LoadTexture(e.slot, e.resourceId, e.size));
    }
    // Slots 0 and 1: wholly transparent, 64 by 64.
    for (int slot : {0, 1}) {
        // Starts at 1 so that the zero expected below must have been written by IsUniform.
        uint32_t value = 1;
        EXPECT_TRUE(g_textureTable[slot].texture->IsUniform(value)) << slot;
        EXPECT_EQ(value, 0u) << slot;
    }
    // Slot 7: near-black; slot 8: opaque white; both 8 by 8.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(Texel(7, x, y), 0xFF080808u);
            EXPECT_EQ(Texel(8, x, y), 0xFFFFFFFFu);
        }
    // Slot 13: the red band in rows 0-9 and the blue band in rows 20-29,
    // each row the same all across, so the band repeats seamlessly.
    for (int y = 0; y < 30; ++y) {
        uint32_t first = Texel(13, 0, y);
        for (int x = 1; x < 32; ++x) ASSERT_EQ(Texel(13, x, y), first) << x << "," << y;
        uint32_t r = (first >> 16) & 0xFF, g = (first >> 8) & 0xFF, b = first & 0xFF;
        EXPECT_EQ(first >> 24, 0xFFu) << y;
        // Rows 10 to 19 have no colour rule; they only have to be opaque and even across the 32
        // columns.
        if (y < 10) {
            EXPECT_TRUE(r > g && r > b) << y;
        }
        if (y >= 20) {
            EXPECT_TRUE(b > r && b > g) << y;
        }
    }
}

}  // namespace
