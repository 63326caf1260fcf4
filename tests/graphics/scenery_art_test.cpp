// The scenery's pictures where the maps repeat them along a row: the
// forest's layers (placed every ten cells, 320 texels at scale 2) repeat with
// that spacing, so two copies overlap without a seam; the mountains end at
// both sides on their base line and the clouds in clear air, so copies join
// at whatever spacing a map gives them.
#include <algorithm>

#include "character/motion_tables.h"
#include "game/loader_texture_list.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using SceneryArt = GraphicsTest;

CCharacterMotion RowOf(int32_t state) {
    for (int i = 0; i < kBackgroundMotionSource.count; ++i) {
        if (kBackgroundMotionSource.rows[i].row == state) return CCharacterMotion(kBackgroundMotionSource.rows[i].words);
    }
    ADD_FAILURE() << "no scenery row " << state;
    return {};
}

struct Sheet {
    const plat::Texture* t;
    uint32_t At(int x, int y) const { return t->Texels()[y * t->Size() + x]; }
    bool Clear(int x, int y) const { return (At(x, y) >> 24) == 0; }
};

Sheet Load(int slot) {
    const LoaderTextureEntry& e = LoaderTextureList[slot];
    EXPECT_TRUE(LoadTexture(e.slot, e.resourceId, e.size)) << slot;
    return {g_textureTable[slot].texture};
}

TEST_F(SceneryArt, TheForestLayersRepeatEveryTenCells) {
    constexpr int kRepeat = 320;
    for (int32_t state : {90, 100, 110}) {  // far forest, undergrowth, tree tops
        const CCharacterMotion r = RowOf(state);
        const Sheet s = Load(r.Texture);
        const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
        const int w = r.SpriteRight - r.SpriteLeft + 1, h = r.SpriteBottom - r.SpriteTop + 1;
        ASSERT_GT(w, kRepeat) << state;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x + kRepeat < x0 + w; ++x)
                ASSERT_EQ(s.At(x, y), s.At(x + kRepeat, y)) << "state " << state << " at " << x << "," << y;
    }
}

TEST_F(SceneryArt, MountainsEndOnTheirBaseLineAndCloudsInClearAir) {
    for (int32_t state : {60, 70}) {
        const CCharacterMotion r = RowOf(state);
        const Sheet s = Load(r.Texture);
        const int x0 = r.SheetX + r.SpriteLeft, x1 = r.SheetX + r.SpriteRight;
        const int y0 = r.SheetY + r.SpriteTop, y1 = r.SheetY + r.SpriteBottom;
        // The top of the ridge in a column, in rows above the picture's bottom.
        auto height = [&](int x) {
            int y = y0;
            while (y <= y1 && s.Clear(x, y)) ++y;
            return y1 + 1 - y;
        };
        const int base = std::min(height(x0), height(x1));
        EXPECT_GT(base, 0) << state;  // a foot all along: no sky under a mountain
        EXPECT_EQ(height(x0), height(x1)) << state;
        for (int x = x0; x <= x1; ++x) ASSERT_GE(height(x), base) << "state " << state << " column " << x;
        for (int y = y1 - base + 1; y <= y1; ++y) ASSERT_FALSE(s.Clear(x0, y)) << state;
    }
    for (int32_t state : {40, 41, 50, 51}) {
        const CCharacterMotion r = RowOf(state);
        const Sheet s = Load(r.Texture);
        for (int y = r.SheetY + r.SpriteTop; y <= r.SheetY + r.SpriteBottom; ++y) {
            EXPECT_TRUE(s.Clear(r.SheetX + r.SpriteLeft, y)) << state;
            EXPECT_TRUE(s.Clear(r.SheetX + r.SpriteRight, y)) << state;
        }
    }
}

}  // namespace
