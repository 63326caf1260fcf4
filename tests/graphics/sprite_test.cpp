// DrawSprite: placement, mirroring, rotation, culling, the screen offset,
// colour and blend modes and their sticky states, wrapping.
#include <cmath>
#include <numbers>

#include "tests/graphics/graphics_fixture.h"

namespace {

constexpr int kSlot = 20;
constexpr uint32_t kBackground = 0xFF102030u;

// PatternTexel also varies the alpha. Forcing it to 255 makes ordinary blending replace the
// background, so a screen pixel can be compared directly with its texel.
uint32_t Opaque(int x, int y) { return PatternTexel(x, y) | 0xFF000000u; }

class SpriteTest : public GraphicsTest {
protected:
    // The base SetUp has to come first, because ClearScreen needs the device it creates. A test
    // that clears to another colour can no longer use ChangedPixels, which compares with
    // kBackground.
    void SetUp() override {
        GraphicsTest::SetUp();
        ClearScreen(kBackground);
    }
    // Pixels of the screen that differ from the background.
    static int ChangedPixels() {
        // Counts over the whole 640 by 480 screen, to find stray pixels that a check of the
        // sprite's own area would miss. A drawn pixel of exactly the background colour is not
        // counted.
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) n += Pixel(x, y) != kBackground;
        return n;
    }
};

TEST_F(SpriteTest, OneToOneCopiesTheSourceTexelsExactly) {
    PutTexture(kSlot, 64, Opaque);
    ASSERT_TRUE(DrawSprite(10, 20, kSlot, 5, 7, 30, 20));
    // The loops go two pixels past the 30 by 20 rectangle on each side, so a sprite that is
    // shifted or one pixel too large fails here with its position. The count of 600 below covers
    // the rest of the screen.
    for (int y = 18; y < 42; ++y)
        for (int x = 8; x < 42; ++x) {
            bool inside = x >= 10 && x < 40 && y >= 20 && y < 40;
            uint32_t want = inside ? Opaque(x - 10 + 5, y - 20 + 7) : kBackground;
            ASSERT_EQ(Pixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(ChangedPixels(), 600);
}

TEST_F(SpriteTest, MirrorReversesTheColumns) {
    PutTexture(kSlot, 64, Opaque);
    g_drawState.flip = -1.0f;
    ASSERT_TRUE(DrawSprite(100, 50, kSlot, 3, 4, 16, 8));
    // Screen column 0 shows source column 18 and column 15 shows column 3. The sprite stays in the
    // same rectangle and its rows keep their order.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(Pixel(100 + x, 50 + y), Opaque(3 + 15 - x, 4 + y)) << x << "," << y;
    EXPECT_EQ(ChangedPixels(), 128);
}

TEST_F(SpriteTest, MirroredSpriteTurnsAboutThePivotFromTheRightEdge) {
    PutSolid(kSlot, 64, 0xFFFFFFFFu);
    // 20 by 2, pivot 4 from the (mirrored) right edge, turned a half turn:
    // it swings to the right of that point.
    g_drawState.flip = -1.0f;
    g_drawState.pivotX = 4;
    g_drawState.angle = std::numbers::pi_v<float>;
    // Seen from the pivot the sprite spans x -16 to 4 and y 0 to 2. A half turn changes the signs
    // to x -4 to 16 and y -2 to 0, which on the screen is x 112 up to 132 and y 98 up to 100, the
    // ends not included.
    ASSERT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 20, 2));
    // Pivot at (116, 100): the turned rectangle covers x 112-131, y 98-99.
    EXPECT_EQ(Pixel(116, 98), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(131, 99), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(112, 98), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(111, 98), kBackground);
    EXPECT_EQ(Pixel(132, 98), kBackground);
    EXPECT_EQ(ChangedPixels(), 40);
}

// Were the circle centred on the mirrored pivot, the first sprite's centre would be at x = -1 and
// it would be drawn. About x = -101 its right end is -1, just off the screen; at -100 it is 0,
// which still counts as visible.
TEST_F(SpriteTest, MirroredCullingCircleIsCentredFromTheLeftEdge) {
    PutSolid(kSlot, 64, 0xFFFFFFFFu);
    g_drawState.flip = -1.0f;
    // w 100, pivot 0: radius 100 about x; the mirrored pivot (x + 100) does
    // not move the circle.
    EXPECT_FALSE(DrawSprite(-101, 10, kSlot, 0, 0, 100, 1));
    EXPECT_TRUE(DrawSprite(-100, 10, kSlot, 0, 0, 100, 1));
}

TEST_F(SpriteTest, QuarterTurnAboutTheCentre) {
    PutSolid(kSlot, 64, 0xFFFFFFFFu);
    g_drawState.pivotX = 5;
    g_drawState.pivotY = 1;
    g_drawState.angle = std::numbers::pi_v<float> / 2;
    // The pivot is at (105, 101), and the sprite reaches 5 to each side of it and 1 up and down.
    // The quarter turn swaps these, so it covers x 104 to 105 and y 96 to 105.
    ASSERT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 10, 2));
    for (int y = 90; y < 112; ++y)
        for (int x = 95; x < 115; ++x) {
            bool inside = (x == 104 || x == 105) && y >= 96 && y < 106;
            ASSERT_EQ(Pixel(x, y) != kBackground, inside) << x << "," << y;
        }
}

struct CullCase {
    int x, y;
    bool drawn;
};

// The radius is the distance from the pivot to the far corner, here the root of 36 + 64. The
// limits are inclusive: a circle that just touches 640 or 480 passes, although the last column is
// 639 and the last row 479. The result thus tells that the sprite passed this test, not that a
// pixel changed.
TEST_F(SpriteTest, CullsOnlyWhenTheCircleLeavesTheScreen) {
    PutSolid(kSlot, 64, 0xFFFFFFFFu);
    // 6 by 8 from the top-left pivot: radius 10 about (x, y).
    const CullCase cases[] = {
        {650, 100, true},  {651, 100, false},  // left end = 640 / 641
        {-10, 100, true},  {-11, 100, false},  // right end = 0 / -1
        {100, 490, true},  {100, 491, false},  // top end = 480 / 481
        {100, -10, true},  {100, -11, false},  // bottom end = 0 / -1
    };
    for (const CullCase& c : cases) EXPECT_EQ(DrawSprite(c.x, c.y, kSlot, 0, 0, 6, 8), c.drawn) << c.x << "," << c.y;
}

TEST_F(SpriteTest, CullingRadiusGrowsWithScale) {
    PutSolid(kSlot, 64, 0xFFFFFFFFu);
    // Only the horizontal scale is changed. At x = -128 the right end of the circle just reaches
    // 0; one pixel further left it does not.
    g_drawState.scaleX = 2;
    // 64 wide, pivot at the left edge, scale 2: radius at least 128.
    EXPECT_TRUE(DrawSprite(-128, 100, kSlot, 0, 0, 64, 1));
    EXPECT_FALSE(DrawSprite(-129, 100, kSlot, 0, 0, 64, 1));
}

TEST_F(SpriteTest, ScreenOffsetMovesSpritesUnlessSwitchedOff) {
    PutTexture(kSlot, 64, Opaque);
    g_screenOffsetX = 3;
    g_screenOffsetY = -2;
    ASSERT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 4, 4));
    EXPECT_EQ(Pixel(103, 98), Opaque(0, 0));
    EXPECT_EQ(Pixel(102, 98), kBackground);
    EXPECT_EQ(Pixel(103, 97), kBackground);
    ClearScreen(kBackground);
    // With the switch at 0 the offsets keep their values but are not applied, so the sprite lands
    // at (100, 100) again.
    g_applyScreenOffset = 0;
    ASSERT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 4, 4));
    EXPECT_EQ(Pixel(100, 100), Opaque(0, 0));
    EXPECT_EQ(ChangedPixels(), 16);
    // The culling test uses the shifted position too.
    g_applyScreenOffset = 1;
    // The offset alone decides this case: at x = -5 the circle's right end would be 0 and the
    // sprite drawn, but at -15 it is -10.
    g_screenOffsetX = -10;
    EXPECT_FALSE(DrawSprite(-5, 100, kSlot, 0, 0, 4, 4));  // radius 5 about x -15
}

// One draw of a solid texture: texel fills the texture, screen is the colour cleared to before it,
// color and factor go into the draw state, and want is the resulting pixel.
struct ModeCase {
    const char* what;
    int32_t colorMode, blendMode;
    uint32_t color, factor, texel, screen, want;
};

// Worked values: modulating 0x40 by 0x80 gives 64 * 128 / 255 = 32, or 0x20. Half alpha over blue
// leaves red 128 and blue 255 * 127 / 255 = 127, or 0x7F. In the alpha-weighted add, green is 16 +
// 128 * 128 / 255 = 80, or 0x50. The saturating case adds 0x20 and 0xF0 and stops at 0xFF.
TEST_F(SpriteTest, ColourAndBlendModes) {
    const ModeCase cases[] = {
        {"modulate", 0, 0, 0xFF808080u, 0xFFFFFFFFu, 0xFFFF4020u, kBackground, 0xFF802010u},
        {"silhouette of an opaque texel", 1, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF123456u, kBackground, 0xFFFFFFFFu},
        {"silhouette keeps a transparent texel out", 1, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x00123456u, kBackground, kBackground},
        {"factor alpha 0: colour only", 2, 0, 0xFF00FF00u, 0x00FFFFFFu, 0xFFFF0000u, kBackground, 0xFF00FF00u},
        {"factor alpha 255: texture only", 2, 0, 0xFF00FF00u, 0xFF000000u, 0xFFFF0000u, kBackground, 0xFFFF0000u},
        {"half alpha over", 0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x80FF0000u, 0xFF0000FFu, 0xFF80007Fu},
        {"additive black changes nothing", 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF336699u, 0xFF336699u},
        {"additive ignores alpha and saturates", 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x00F01010u, 0xFF203040u, 0xFFFF4050u},
        {"alpha-weighted add", 0, 2, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x80FF8000u, 0xFF101010u, 0xFF905010u},
        {"silhouette with additive covers transparent texels", 1, 1, 0xFF202020u, 0xFFFFFFFFu, 0x00000000u,
         0xFF101010u, 0xFF303030u},
    };
    for (const ModeCase& c : cases) {
        PutSolid(kSlot, 8, c.texel);
        ClearScreen(c.screen);
        // Starts each case from the default state, so a field the table does not list cannot carry
        // over from the case before.
        g_drawState = SpriteDrawState{};
        g_drawState.colorMode = c.colorMode;
        g_drawState.blendMode = c.blendMode;
        g_drawState.color = c.color;
        g_drawState.textureFactor = c.factor;
        ASSERT_TRUE(DrawSprite(10, 10, kSlot, 0, 0, 4, 4));
        EXPECT_EQ(Pixel(11, 11), c.want) << c.what;
    }
}

TEST_F(SpriteTest, UnknownModesKeepThePreviousSpritesStates) {
    // The texel is black and the colour white, so the pixel shows which of the two was used. A
    // mode 3 that went back to the texture would draw black.
    PutSolid(kSlot, 8, 0xFF000000u);
    // Colour mode 1 with white, then mode 3: still a white silhouette.
    g_drawState.colorMode = 1;
    ASSERT_TRUE(DrawSprite(0, 0, kSlot, 0, 0, 4, 4));
    g_drawState.colorMode = 3;
    ASSERT_TRUE(DrawSprite(10, 0, kSlot, 0, 0, 4, 4));
    EXPECT_EQ(Pixel(11, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Device().States().colorOp, plat::StageOp::SelectArg2);
    // Additive, then blend mode 3: still additive.
    g_drawState.colorMode = 0;
    g_drawState.blendMode = 1;
    // 0x010203 added to 0x101010 gives 0x111213, while ordinary blending of this opaque texel
    // would leave 0x010203. The second sprite is drawn 10 pixels to the right so that its pixel is
    // not touched by the first.
    PutSolid(kSlot, 8, 0xFF010203u);
    ClearScreen(0xFF101010u);
    ASSERT_TRUE(DrawSprite(0, 0, kSlot, 0, 0, 4, 4));
    g_drawState.blendMode = 3;
    ASSERT_TRUE(DrawSprite(10, 0, kSlot, 0, 0, 4, 4));
    EXPECT_EQ(Pixel(11, 1), 0xFF111213u);
    // The texture factor stays as mode 2 left it.
    g_drawState.colorMode = 2;
    g_drawState.textureFactor = 0x40000000u;
    ASSERT_TRUE(DrawSprite(0, 0, kSlot, 0, 0, 4, 4));
    // Mode 0 does not pass the factor on, so the device keeps 0x40000000 although the draw state
    // now holds 0xFFFFFFFF. Code that reads the device's factor must not assume it follows
    // g_drawState.
    g_drawState.colorMode = 0;
    g_drawState.textureFactor = 0xFFFFFFFFu;
    ASSERT_TRUE(DrawSprite(0, 0, kSlot, 0, 0, 4, 4));
    EXPECT_EQ(Device().States().textureFactor, 0x40000000u);
    // After a draw only the depth write and the texture are put back.
    EXPECT_TRUE(Device().States().depthWrite);
    EXPECT_EQ(Device().BoundTexture(), nullptr);
    EXPECT_TRUE(Device().States().alphaBlend);
}

// One negative scale turns the quad's corners anticlockwise and the device drops it, after
// DrawSprite has already counted it as visible. Two negative scales restore the order, and the
// full 16 by 16 = 256 pixels appear.
TEST_F(SpriteTest, NegativeScaleIsCulledByWindingYetReportsDrawn) {
    PutTexture(kSlot, 64, Opaque);
    g_drawState.scaleX = -1;
    EXPECT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 16, 16));
    g_drawState.scaleX = 1;
    g_drawState.scaleY = -1;
    EXPECT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 16, 16));
    EXPECT_EQ(ChangedPixels(), 0);
    // Both negative: clockwise again, drawn turned by a half turn.
    g_drawState.scaleX = -1;
    EXPECT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 16, 16));
    EXPECT_EQ(ChangedPixels(), 256);
}

// With both scales at 0 the circle shrinks to a point. At x = 100 that point is on the screen and
// the call reports true; at 641 it is past the inclusive limit of 640 and is culled.
TEST_F(SpriteTest, ZeroScaleCountsAsVisibleAndDrawsNothing) {
    PutTexture(kSlot, 64, Opaque);
    g_drawState.scaleX = 0;
    g_drawState.scaleY = 0;
    EXPECT_TRUE(DrawSprite(100, 100, kSlot, 0, 0, 16, 16));
    EXPECT_FALSE(DrawSprite(641, 100, kSlot, 0, 0, 16, 16));
    EXPECT_EQ(ChangedPixels(), 0);
}

TEST_F(SpriteTest, FullScreenFromASmallTextureWraps) {
    PutTexture(kSlot, 128, Opaque);
    ASSERT_TRUE(DrawSprite(0, 0, kSlot, 37, 5, 640, 480));
    // Steps of 7 and 3 keep the test short. As 3 and 128 share no factor, successive repeats of
    // the texture are sampled at different columns. The corner is checked separately because row
    // 479 is not a multiple of 7; it shows texel (36, 100).
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 3) ASSERT_EQ(Pixel(x, y), Opaque((x + 37) % 128, (y + 5) % 128)) << x << "," << y;
    EXPECT_EQ(Pixel(639, 479), Opaque((639 + 37) % 128, (479 + 5) % 128));
}

TEST_F(SpriteTest, NegativeSourceCoordinatesWrap) {
    PutTexture(kSlot, 64, Opaque);
    ASSERT_TRUE(DrawSprite(200, 200, kSlot, -3, -130, 8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The remainder of a negative number is negative in C++, so 64 is added and the
            // remainder taken again. Source x -3 becomes 61, and y -130 becomes -2 and then 62.
            int tx = ((x - 3) % 64 + 64) % 64, ty = ((y - 130) % 64 + 64) % 64;
            ASSERT_EQ(Pixel(200 + x, 200 + y), Opaque(tx, ty)) << x << "," << y;
        }
}

TEST_F(SpriteTest, EmptyAndOutOfRangeSlotsDrawNothing) {
    // Empty: no texture, transparent black under ordinary blending.
    g_textureTable[kSlot].width = g_textureTable[kSlot].height = 0;
    // An empty slot is still a valid slot, so the call reports true. Only an index outside the
    // table, -1 or kTextureSlots itself, gives false.
    EXPECT_TRUE(DrawSprite(10, 10, kSlot, 0, 0, 32, 32));
    EXPECT_FALSE(DrawSprite(10, 10, -1, 0, 0, 32, 32));
    EXPECT_FALSE(DrawSprite(10, 10, kTextureSlots, 0, 0, 32, 32));
    EXPECT_EQ(ChangedPixels(), 0);
    // With the silhouette and additive blending its quad still shows.
    g_drawState.colorMode = 1;
    g_drawState.blendMode = 1;
    g_drawState.color = 0xFF010101u;
    // The silhouette takes its colour from the draw state rather than the missing texture, and
    // additive blending ignores alpha. Each of the 1024 pixels therefore rises by 1 in every
    // colour, from 0x102030 to 0x112131.
    EXPECT_TRUE(DrawSprite(10, 10, kSlot, 0, 0, 32, 32));
    EXPECT_EQ(ChangedPixels(), 32 * 32);
}

}  // namespace
