// The terrain's pictures against the solid shapes actors stand on: every
// block the factory builds is drawn the way the game draws it, and in each
// pixel column of its solid shape the picture must begin at the shape's top
// (within a pixel) and stay opaque down to the shape's bottom or the
// picture's own end, so nobody stands on air or sinks into a picture.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "character/character.h"
#include "character/character_factory.h"
#include "character/motion_table.h"
#include "character/stage_view.h"
#include "game/loader_texture_list.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

constexpr uint32_t kBackground = 0xFFFF00FFu;  // no terrain picture uses it

using TerrainArt = GraphicsTest;

TEST_F(TerrainArt, EveryBlockPictureFollowsItsSolidShape) {
    // A few block kinds enter rows the table leaves unwritten (no map places
    // them); they draw nothing and are passed over.
    struct Quiet {
        UnwrittenRowHandler old = SetUnwrittenRowHandler([](int) {});
        ~Quiet() { SetUnwrittenRowHandler(old); }
    } quiet;
    std::set<int> loaded;
    for (CharacterKind kind = 0x4000; kind < 0x5000; ++kind) {
        CCharacter* block = CreateCharacter(kind);
        if (!block) continue;
        const CCharacterMotion& r = block->CurrentRow();
        if (block->Kind != 0x4000 || !r.HasSolidShape() || r.Texture <= 1) {
            delete block;
            continue;
        }
        if (loaded.insert(r.Texture).second) {
            const LoaderTextureEntry& e = LoaderTextureList[r.Texture];
            ASSERT_TRUE(LoadTexture(e.slot, e.resourceId, e.size)) << e.slot;
        }
        block->X = 3200;
        block->Y = 1600;
        ClearScreen(kBackground);
        block->Draw();

        const int originX = PlayfieldOriginX(), originY = PlayfieldOriginY();
        const int lo = std::min(r.SolidLeft * block->Facing, r.SolidRight * block->Facing) + block->X;
        const int hi = std::max(r.SolidLeft * block->Facing, r.SolidRight * block->Facing) + block->X;
        // The drawn picture's lowest row (the sprite may end above the shape's bottom).
        const int pictureBottom = block->Y / 10 + originY + static_cast<int>(std::lround(r.SpriteTop * block->ScaleY)) +
                                  static_cast<int>(std::lround((r.SpriteBottom - r.SpriteTop + 1) * block->ScaleY)) - 1;
        for (int x = lo / 10; x <= hi / 10; ++x) {
            const int p = x * 10 + 5;  // the middle of the pixel column, in units
            if (p < lo || p > hi) continue;
            auto edge = [&](int left, int right) {
                const int64_t span = hi - lo;
                return block->Y + left + static_cast<int>(static_cast<int64_t>(right - left) * (p - lo) / span);
            };
            const double top = edge(r.SolidTopLeft, r.SolidTopRight) / 10.0 + originY;
            const double bottom = edge(r.SolidBottomLeft, r.SolidBottomRight) / 10.0 + originY;
            int first = -1;
            for (int y = 0; y < 480 && first < 0; ++y) {
                if (Pixel(x + originX, y) != kBackground) first = y;
            }
            // A mirrored sprite is placed by its right edge and lands one
            // pixel to the right: its shape's first column may stay bare.
            if (first < 0 && block->Facing == -1 && x == lo / 10) continue;
            ASSERT_GE(first, 0) << std::hex << "kind " << kind << std::dec << " column " << x << ": nothing drawn";
            if (std::abs(first - top) > 1.0) {
                ADD_FAILURE() << std::hex << "kind " << kind << std::dec << " column " << x << ": picture top "
                              << first << ", solid top " << top;
                break;  // one report a kind
            }
            const int last = std::min(static_cast<int>(std::floor(bottom)), pictureBottom);
            for (int y = first; y <= last; ++y) {
                ASSERT_NE(Pixel(x + originX, y), kBackground)
                    << std::hex << "kind " << kind << std::dec << " column " << x << ": a hole at " << y;
            }
        }
        delete block;
    }
    // Every terrain sheet was drawn from: the fills, both areas' cells and
    // slopes, the fortress tiles and the belt.
    EXPECT_EQ(loaded, (std::set<int>{2, 5, 7, 537, 566, 568, 569, 571, 573, 574, 575}));
}

}  // namespace
