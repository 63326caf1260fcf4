// A fixed sprite scene compared pixel for pixel with a golden picture.
//
// To regenerate the golden picture after an intended change:
//   TQ2_UPDATE_GOLDEN=1 build/tests/graphics/tq2_tests_graphics --gtest_filter=Golden.*
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

#include "platform/headless/headless.h"
#include "platform/image.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

const std::string kGolden = std::string(TQ2_GOLDEN_DIR) + "/sprite_scene.png";

// Soft shapes that compress well: a checked tile, a ring with fading alpha,
// stripes with a transparent gap.
uint32_t Tile(int x, int y) { return ((x / 16 + y / 16) % 2) ? 0xFF203860u : 0xFF2C4C7Cu; }
uint32_t Ring(int x, int y) {
    int dx = x - 31, dy = y - 31, d = dx * dx + dy * dy;
    if (d > 30 * 30 || d < 14 * 14) return 0;
    uint32_t a = static_cast<uint32_t>(255 - (d * 200) / (30 * 30));
    return (a << 24) | 0xFFC040u;
}
uint32_t Stripes(int x, int y) {
    if (y % 8 < 2) return 0;
    return 0xFF000000u | (static_cast<uint32_t>(x * 8) << 16) | (static_cast<uint32_t>(255 - x * 8) << 8) | 0x80u;
}

class Golden : public GraphicsTest {};

TEST_F(Golden, SpriteScene) {
    PutTexture(40, 64, Tile);
    PutTexture(41, 64, Ring);
    PutTexture(42, 32, Stripes);
    PutSolid(43, 8, 0xFFFFFFFFu);
    plat::GraphicsDevice& d = Device();
    d.Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
    ASSERT_TRUE(d.BeginScene());
    auto reset = [] { g_drawState = SpriteDrawState{}; };
    DrawSprite(0, 0, 40, 10, -7, 640, 480);  // background, wrapped
    for (int i = 0; i < 5; ++i) DrawSprite(20 + i * 70, 20, 41, 0, 0, 64, 64);  // 1:1
    g_drawState.flip = -1.0f;
    DrawSprite(20, 100, 42, 0, 0, 32, 32);  // mirrored
    reset();
    g_drawState.pivotX = 32;
    g_drawState.pivotY = 32;
    for (int i = 0; i < 6; ++i) {
        g_drawState.angle = i * std::numbers::pi_v<float> / 7;
        g_drawState.scaleX = g_drawState.scaleY = 0.6f + 0.25f * i;
        DrawSprite(60 + i * 95, 220, 41, 0, 0, 64, 64);  // rotated and scaled
    }
    reset();
    g_drawState.blendMode = 1;
    DrawSprite(400, 100, 42, 0, 0, 96, 64);  // additive, wrapped source
    g_drawState.blendMode = 2;
    g_drawState.color = 0x80FFFFFFu;
    DrawSprite(500, 100, 41, 0, 0, 64, 64);  // alpha-weighted add
    reset();
    g_drawState.colorMode = 1;
    g_drawState.color = 0xFFFFFFFFu;
    DrawSprite(100, 330, 41, 0, 0, 64, 64);  // silhouette
    g_drawState.colorMode = 2;
    g_drawState.textureFactor = 0x60000000u;
    g_drawState.color = 0xFFFF0000u;
    DrawSprite(200, 330, 41, 0, 0, 64, 64);  // texture mixed with colour
    reset();
    g_drawState.color = 0x60000000u;
    g_drawState.scaleX = 40;
    g_drawState.scaleY = 10;
    DrawSprite(0, 400, 43, 0, 0, 8, 8);  // veil across the bottom
    ASSERT_TRUE(d.EndScene());
    ASSERT_TRUE(d.Present());
    const std::vector<uint32_t>& frame = headless::LastFrame();
    ASSERT_EQ(frame.size(), 640u * 480u);

    if (std::getenv("TQ2_UPDATE_GOLDEN")) {
        ASSERT_TRUE(plat::WritePngFile(kGolden, frame.data(), 640, 480));
        GTEST_SKIP() << "golden picture written to " << kGolden;
    }
    std::ifstream file(kGolden, std::ios::binary);
    ASSERT_TRUE(file) << "no golden picture " << kGolden;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    plat::Image golden;
    ASSERT_TRUE(plat::DecodePng(bytes.data(), bytes.size(), golden));
    ASSERT_EQ(golden.width, 640);
    ASSERT_EQ(golden.height, 480);
    int differing = 0, firstX = -1, firstY = -1;
    for (int i = 0; i < 640 * 480; ++i) {
        if (golden.pixels[i] == frame[i]) continue;
        if (differing++ == 0) firstX = i % 640, firstY = i / 640;
    }
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
    // The picture written now is the golden picture's bytes again.
    std::vector<uint8_t> encoded;
    ASSERT_TRUE(plat::EncodePng(frame.data(), 640, 480, encoded));
    EXPECT_TRUE(encoded == bytes);
}

}  // namespace
