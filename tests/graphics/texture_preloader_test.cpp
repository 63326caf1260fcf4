// Texture loads decoded ahead on worker threads: the same textures and
// results as LoadTexture decoding alone, with or without workers.
#include <vector>

#include "engine/texture_preloader.h"
#include "tests/graphics/fixture_images.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using TexturePreloaderTest = GraphicsTest;

const std::vector<TextureLoad> kLoads = {
    {40, fixture::kWide, 128},     {41, fixture::kKeyed, 64},      {42, fixture::kBitmapAndPng, 8},
    {43, fixture::kPalettePng, 4}, {44, fixture::kBitmapOnly, 2},  {45, fixture::kMissing, 64},
    {46, fixture::kWide, 64},      {47, fixture::kWide, 32},
};

struct Loaded {
    bool result;
    std::vector<uint32_t> texels;  // empty: no texture
};

std::vector<Loaded> LoadAllAndRelease() {
    std::vector<Loaded> out;
    for (const TextureLoad& load : kLoads) {
        Loaded l{LoadTexture(load.slot, load.id, load.size), {}};
        if (const plat::Texture* t = g_textureTable[load.slot].texture) {
            l.texels.assign(t->Texels(), t->Texels() + t->Size() * t->Size());
        }
        out.push_back(l);
    }
    for (const TextureLoad& load : kLoads) {
        delete g_textureTable[load.slot].texture;
        g_textureTable[load.slot] = TextureSlot{};
        g_textureRefCount[load.slot] = 0;
    }
    return out;
}

TEST_F(TexturePreloaderTest, GivesWhatLoadTextureMakesAloneWithAnyNumberOfWorkers) {
    std::vector<Loaded> alone = LoadAllAndRelease();
    ASSERT_FALSE(alone[0].texels.empty());
    ASSERT_FALSE(alone[5].result);  // the missing image
    for (int workers : {0, 1, 3}) {
        SCOPED_TRACE(workers);
        CTexturePreloader preloader;
        preloader.Start(kLoads, workers);
        EXPECT_EQ(CTexturePreloader::Active(), &preloader);
        std::vector<Loaded> preloaded = LoadAllAndRelease();
        preloader.Finish();
        EXPECT_EQ(CTexturePreloader::Active(), nullptr);
        for (size_t i = 0; i < kLoads.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(preloaded[i].result, alone[i].result);
            EXPECT_TRUE(preloaded[i].texels == alone[i].texels);
        }
    }
}

TEST_F(TexturePreloaderTest, TakesOnlyListedLoadsOnceAndLeavesLoadedSlotsOut) {
    ASSERT_TRUE(LoadTexture(40, fixture::kKeyed, 64));  // already loaded: left out
    CTexturePreloader preloader;
    preloader.Start(kLoads, 2);
    std::unique_ptr<plat::Texture> texture;
    EXPECT_FALSE(preloader.Take(40, fixture::kWide, 128, texture));
    EXPECT_FALSE(preloader.Take(41, fixture::kKeyed, 128, texture));  // another size
    EXPECT_FALSE(preloader.Take(41, fixture::kWide, 64, texture));    // another image
    EXPECT_FALSE(preloader.Take(48, fixture::kWide, 64, texture));    // not listed
    ASSERT_TRUE(preloader.Take(41, fixture::kKeyed, 64, texture));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Size(), 64);
    EXPECT_EQ(texture->Texels()[0], 0u);  // the key made transparent
    EXPECT_FALSE(preloader.Take(41, fixture::kKeyed, 64, texture));  // taken already
    ASSERT_TRUE(preloader.Take(45, fixture::kMissing, 64, texture));
    EXPECT_EQ(texture, nullptr);  // listed, but no image
    // Not listed: LoadTexture decodes it itself while the preloader runs.
    EXPECT_TRUE(LoadTexture(49, fixture::kWide, 128));
    ASSERT_NE(g_textureTable[49].texture, nullptr);
    EXPECT_EQ(g_textureTable[49].texture->Texels()[0], fixture::WideTexel(0, 0));
    preloader.Finish();  // the loads not taken are freed
    EXPECT_FALSE(preloader.Running());
}

}  // namespace
