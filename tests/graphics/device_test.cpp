// The software device: coverage rules, fast paths against the general path,
// depth, culling, loss and reset, start-up and the presentation switch.
#include <limits>
#include <random>
#include <vector>

#include "engine/win_main.h"
#include "platform/headless/headless.h"
#include "platform/pixel_ops.h"
#include "platform/rasterizer.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

// Texture coordinates stay at the defaults of ScreenVertex, so textured tests set u and v
// themselves afterwards. The default colour adds 1 to each of red, green and blue in additive
// drawing.
plat::ScreenVertex V(float x, float y, uint32_t diffuse = 0xFF010101u, float z = 0.0f) {
    plat::ScreenVertex v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.diffuse = diffuse;
    return v;
}

// Additive drawing of 1 per covered pixel with no texture: the blue channel
// counts how often each pixel was covered.
void CountingStates(plat::GraphicsDevice& d) {
    d.SetTexture(nullptr);
    // SelectArg2 passes the vertex colour on. With One and One it is added to the background, so
    // on black a missed pixel stays 0xFF000000, one hit gives 0xFF010101 and two hits give
    // 0xFF020202.
    d.SetColorOp(plat::StageOp::SelectArg2);
    d.SetAlphaBlend(true);
    d.SetSourceBlend(plat::BlendFactor::One);
    d.SetDestBlend(plat::BlendFactor::One);
}

using DeviceTest = GraphicsTest;

TEST_F(DeviceTest, SharedEdgesCoverEveryPixelExactlyOnce) {
    plat::GraphicsDevice& d = Device();
    std::mt19937 rng(7);
    // The range keeps the random point strictly inside the screen. All triangles built around it
    // then stay clockwise; a point outside would turn some of them round, and the default culling
    // would drop those.
    std::uniform_real_distribution<float> px(1.0f, 638.0f), py(1.0f, 478.0f);
    for (int round = 0; round < 20; ++round) {
        ClearScreen(0xFF000000u);
        CountingStates(d);
        // The whole screen as four triangles about a random inner point,
        // then that point's triangles split again about a second point.
        float cx = px(rng), cy = py(rng);
        // Pixel centres lie on whole coordinates, so corners at -0.5, 639.5 and 479.5 enclose the
        // centres 0 to 639 and 0 to 479, with none of them on the outer border. Only the inner
        // edges put the shared-edge rule to the test.
        const plat::ScreenVertex tl = V(-0.5f, -0.5f), tr = V(639.5f, -0.5f), br = V(639.5f, 479.5f),
                                 bl = V(-0.5f, 479.5f), c = V(cx, cy);
        std::vector<plat::ScreenVertex> tris = {tl, tr, c, tr, br, c, br, bl, c};
        // Split the last triangle (bl, tl, c) about its centroid.
        plat::ScreenVertex m = V((bl.x + tl.x + c.x) / 3, (bl.y + tl.y + c.y) / 3);
        for (const auto& t : {std::vector{bl, tl, m}, std::vector{tl, c, m}, std::vector{c, bl, m}})
            tris.insert(tris.end(), t.begin(), t.end());
        // Three triangles of the first fan and three from the split make 18 vertices, so 6
        // triangles are drawn.
        d.DrawTriangleList(tris.data(), static_cast<int>(tris.size() / 3));
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) ASSERT_EQ(Pixel(x, y), 0xFF010101u) << round << ": " << x << "," << y;
    }
}

// The two triangles also share the diagonal from (10, 10) to (14, 14), which runs through pixel
// centres. Those pixels must belong to just one triangle, or the counting states would show
// 0xFF020202 there. The whole shape covers 4 by 4 pixels, 10 to 13 each way.
TEST_F(DeviceTest, TopLeftRuleOnPixelCentres) {
    plat::GraphicsDevice& d = Device();
    ClearScreen(0xFF000000u);
    CountingStates(d);
    // A rectangle with its edges exactly on pixel centres 10 and 14: the left
    // and top ones are in, the right and bottom ones out.
    const plat::ScreenVertex q[6] = {V(10, 10), V(14, 10), V(14, 14), V(10, 10), V(14, 14), V(10, 14)};
    // Both routes have to follow the same edge rule, as a sprite may take either one.
    for (bool fast : {true, false}) {
        ClearScreen(0xFF000000u);
        d.SetFastPaths(fast);
        d.DrawTriangleList(q, 2);
        for (int y = 8; y < 16; ++y)
            for (int x = 8; x < 16; ++x) {
                bool in = x >= 10 && x < 14 && y >= 10 && y < 14;
                ASSERT_EQ(Pixel(x, y), in ? 0xFF010101u : 0xFF000000u) << fast << ": " << x << "," << y;
            }
    }
}

TEST_F(DeviceTest, CullModes) {
    plat::GraphicsDevice& d = Device();
    CountingStates(d);
    // Both triangles have the same three corners in a different order, and pixel (2, 2) is inside
    // them, so only the winding can decide whether it changes.
    const plat::ScreenVertex cw[3] = {V(0, 0), V(20, 0), V(0, 20)};
    const plat::ScreenVertex ccw[3] = {V(0, 0), V(0, 20), V(20, 0)};
    struct Case {
        plat::CullMode mode;
        bool cwDrawn, ccwDrawn;
    };
    // The mode names the winding that is thrown away, not the one that is kept.
    for (const Case& c : {Case{plat::CullMode::CounterClockwise, true, false}, Case{plat::CullMode::Clockwise, false, true},
                          Case{plat::CullMode::None, true, true}}) {
        d.SetCullMode(c.mode);
        ClearScreen(0xFF000000u);
        d.DrawTriangleList(cw, 1);
        EXPECT_EQ(Pixel(2, 2) != 0xFF000000u, c.cwDrawn);
        ClearScreen(0xFF000000u);
        d.DrawTriangleList(ccw, 1);
        EXPECT_EQ(Pixel(2, 2) != 0xFF000000u, c.ccwDrawn);
    }
    // Since this is the default, the other tests list their vertices clockwise or switch culling
    // off.
    EXPECT_EQ(plat::RenderStates{}.cull, plat::CullMode::CounterClockwise);
}

TEST_F(DeviceTest, DepthTestIsLessOrEqualAndWritesAreSwitchable) {
    plat::GraphicsDevice& d = Device();
    ClearScreen(0xFF000000u);
    d.SetTexture(nullptr);
    d.SetColorOp(plat::StageOp::SelectArg2);
    // Draws a square over pixels 0 to 3 each way at one depth and returns what pixel (1, 1) then
    // shows. Each call works on the depths left by the earlier ones, so the order of the checks
    // below matters.
    auto quad = [&](uint32_t colour, float z) {
        const plat::ScreenVertex q[6] = {V(-0.5f, -0.5f, colour, z), V(3.5f, -0.5f, colour, z), V(3.5f, 3.5f, colour, z),
                                         V(-0.5f, -0.5f, colour, z), V(3.5f, 3.5f, colour, z), V(-0.5f, 3.5f, colour, z)};
        d.DrawTriangleList(q, 2);
        return Pixel(1, 1);
    };
    // The cleared depth is the largest 16-bit value, so the first square passes at 0.5.
    EXPECT_EQ(d.DepthBuffer()[0], 0xFFFF);
    EXPECT_EQ(quad(0xFF0000FFu, 0.5f), 0xFF0000FFu);
    EXPECT_EQ(quad(0xFF00FF00u, 0.7f), 0xFF0000FFu);  // behind: rejected
    EXPECT_EQ(quad(0xFFFF0000u, 0.5f), 0xFFFF0000u);  // equal: passes
    // The stored depth stays 0.5 from here on. Both 0.2 and 0.4 pass against it; had 0.2 been
    // stored, the square at 0.4 would be rejected.
    d.SetDepthWrite(false);
    EXPECT_EQ(quad(0xFF00FFFFu, 0.2f), 0xFF00FFFFu);
    EXPECT_EQ(quad(0xFFFFFFFFu, 0.4f), 0xFFFFFFFFu);  // 0.2 was not written
    // Without the test even 0.9 is drawn over the stored 0.5.
    d.SetDepthTest(false);
    EXPECT_EQ(quad(0xFF123456u, 0.9f), 0xFF123456u);
}

// Random sprites of every kind through DrawSprite, drawn once with the fast
// paths and the widest span loops, once through the general path with the
// per-pixel formulas alone: the pictures must be identical.
TEST_F(DeviceTest, FastPathsGiveTheGeneralPathsPixels) {
    // The slots cover varying alpha, a fully opaque picture, an opaque white solid and a
    // half-transparent solid. Slot 5 gets only a size, so that drawing from a slot without a
    // texture is compared as well.
    PutTexture(1, 64, PatternTexel);
    PutTexture(2, 128, [](int x, int y) { return PatternTexel(x, y) | 0xFF000000u; });
    PutSolid(3, 8, 0xFFFFFFFFu);
    PutSolid(4, 8, 0x80FF8040u);
    g_textureTable[5].width = g_textureTable[5].height = 64;  // empty slot
    struct Sprite {
        SpriteDrawState state;
        int x, y, slot, sx, sy, w, h;
    };
    // The sprites are made once, before the passes, from a fixed seed. Both passes then draw the
    // same list in the same order, which matters because each blend reads what the earlier sprites
    // left.
    std::mt19937 rng(12345);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&](int percent) { return pick(0, 99) < percent; };
    std::vector<Sprite> sprites;
    for (int i = 0; i < 600; ++i) {
        Sprite s;
        s.slot = pick(1, 5);
        // The range goes past the 640 by 480 screen on each side, so many sprites are cut by an
        // edge and some miss the screen altogether.
        s.x = pick(-120, 700);
        s.y = pick(-120, 560);
        s.w = pick(1, chance(10) ? 640 : 160);
        s.h = pick(1, chance(10) ? 480 : 160);
        s.sx = pick(-300, 300);
        s.sy = pick(-300, 300);
        s.state.flip = chance(30) ? -1.0f : 1.0f;
        // Half the pivots are whole numbers. The others are sevenths, such as 10 / 7 = 1.43, which
        // put the corners between pixel centres.
        s.state.pivotX = chance(50) ? static_cast<float>(pick(0, s.w)) : pick(0, 400) / 7.0f;
        s.state.pivotY = chance(50) ? static_cast<float>(pick(0, s.h)) : pick(0, 400) / 7.0f;
        if (chance(25)) s.state.angle = pick(-700, 700) / 100.0f;
        if (chance(25)) {
            // The factor runs from -1.5 to 4, so mirrored sprites and ones of no width at all can
            // occur.
            s.state.scaleX = pick(-150, 400) / 100.0f;
            s.state.scaleY = chance(50) ? s.state.scaleX : pick(1, 400) / 100.0f;
        }
        s.state.color = static_cast<uint32_t>(rng());
        // Sets the upper three bytes to 0xFF and leaves only the lowest one random.
        if (chance(40)) s.state.color |= 0xFFFFFF00u;
        s.state.textureFactor = static_cast<uint32_t>(rng());
        s.state.colorMode = pick(0, 3);
        s.state.blendMode = pick(0, 3);
        sprites.push_back(s);
    }
    std::vector<uint32_t> pictures[2];
    uint64_t fastQuads[2] = {};
    for (int pass = 0; pass < 2; ++pass) {
        // Puts the render states back to the defaults, so that the second pass does not start with
        // what the last sprite of the first one left set.
        SetDefaultRenderStates();
        Device().SetFastPaths(pass == 0);
        plat::raster::SetVectorLevel(pass == 0 ? plat::raster::MaxVectorLevel() : 0);
        ClearScreen(0xFF000000u);
        // A busy background so that every blend shows.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) Device().BackBuffer()[y * 640 + x] = PatternTexel(x + 1000, y) | 0xFF000000u;
        // The counter keeps running across passes, so only the difference belongs to this one.
        uint64_t before = Device().FastQuads();
        for (const Sprite& s : sprites) {
            // DrawSprite takes flip, pivot, angle, scale, colours and modes from this global, so
            // it has to be set before each call.
            g_drawState = s.state;
            DrawSprite(s.x, s.y, s.slot, s.sx, s.sy, s.w, s.h);
        }
        fastQuads[pass] = Device().FastQuads() - before;
        pictures[pass].assign(Device().BackBuffer(), Device().BackBuffer() + 640 * 480);
    }
    // The level is not a setting of one device. It is put back before the checks, so a failing
    // ASSERT cannot leave later tests at level 0.
    plat::raster::SetVectorLevel(plat::raster::MaxVectorLevel());
    // Equal pictures would prove little if the first pass had hardly used the fast paths. More
    // than 200 quads must have gone that way, and none in the second pass, which serves as the
    // reference.
    EXPECT_GT(fastQuads[0], 200u);
    EXPECT_EQ(fastQuads[1], 0u);
    for (size_t i = 0; i < pictures[0].size(); ++i) {
        ASSERT_EQ(pictures[0][i], pictures[1][i]) << "pixel " << i % 640 << "," << i / 640;
    }
}

// Every blend and stage combination over spans long enough for the widest
// vector loops and their tails, with every level of span loops the machine
// has, against the per-pixel formulas. The keyed texture has runs of
// transparent and of opaque texels, which the loops skip or copy whole.
TEST_F(DeviceTest, SpanBlendingMatchesThePixelFormulas) {
    plat::GraphicsDevice& d = Device();
    plat::Texture* texture = PutTexture(1, 64, PatternTexel);
    plat::Texture* solid = PutSolid(2, 8, 0x9C4080F0u);
    plat::Texture* keyed = PutTexture(3, 64, [](int x, int y) {
        // Dividing x by 9 gives nine neighbouring texels the same h, so each such run is wholly
        // transparent, wholly opaque or of mixed alpha. Transparent texels are stored as plain 0,
        // colour included.
        uint32_t h = PatternTexel(x / 9, y);
        uint32_t alpha = h % 3 == 0 ? 0u : h % 3 == 1 ? 255u : PatternTexel(x, y) >> 24;
        return alpha == 0 ? 0u : (PatternTexel(x, y) & 0x00FFFFFFu) | alpha << 24;
    });
    using BF = plat::BlendFactor;
    // Besides the usual mixing and adding, Zero with SourceAlpha keeps only a scaled background,
    // and InverseSourceAlpha with Zero drops the background.
    const std::pair<BF, BF> factors[] = {{BF::SourceAlpha, BF::InverseSourceAlpha}, {BF::One, BF::One},
                                         {BF::SourceAlpha, BF::One},       {BF::Zero, BF::SourceAlpha},
                                         {BF::InverseSourceAlpha, BF::Zero}};
    const plat::StageOp ops[] = {plat::StageOp::Modulate, plat::StageOp::SelectArg1, plat::StageOp::SelectArg2,
                                 plat::StageOp::BlendFactorAlpha};
    // The alphas include both ends, 255 and 0, next to two values in between.
    const uint32_t diffuses[] = {0xFFFFFFFFu, 0x80FFFFFFu, 0xC0408020u, 0x00FFFFFFu};
    std::vector<uint32_t> before(640 * 480);
    for (int i = 0; i < 640 * 480; ++i) before[i] = PatternTexel(i, 77) | 0xFF000000u;
    // Level 0 is the plain one and the highest depends on the machine. Each level runs 3 textures,
    // 5 factor pairs, 4 colour ops, 4 alpha ops, 4 colours and blending on and off, which is 1920
    // draws.
    for (int level = 0; level <= plat::raster::MaxVectorLevel(); ++level)
    for (const plat::Texture* tex : {static_cast<const plat::Texture*>(texture), static_cast<const plat::Texture*>(solid),
                                     static_cast<const plat::Texture*>(keyed)})
        for (auto [src, dst] : factors)
            for (plat::StageOp op : ops)
                for (plat::StageOp alphaOp : ops)
                for (uint32_t diffuse : diffuses)
                    for (bool blend : {true, false}) {
                        SCOPED_TRACE(testing::Message() << "level " << level << " alpha op " << static_cast<int>(alphaOp));
                        plat::raster::SetVectorLevel(level);
                        // The background is copied back before each draw, since blending reads it
                        // and the expected value is worked out from it.
                        std::copy(before.begin(), before.end(), d.BackBuffer());
                        d.SetTexture(tex);
                        d.SetAlphaBlend(blend);
                        d.SetSourceBlend(src);
                        d.SetDestBlend(dst);
                        d.SetColorOp(op);
                        d.SetAlphaOp(alphaOp);
                        d.SetTextureFactor(0x5A000000u);
                        // 63 by 2 pixels at (3, 5), texels from (1, 0).
                        float x0 = 2.5f, x1 = 65.5f, y0 = 4.5f, y1 = 6.5f;
                        // 63 texels across 63 pixels is one texel per pixel in the 64-wide
                        // textures: pixel 3 gets texel 1 and pixel 65 gets texel 63. In the 8-wide
                        // solid the steps are smaller, but all its texels are equal.
                        float u0 = 1.0f / 64, u1 = 64.0f / 64, v0 = 0, v1 = 2.0f / 64;
                        plat::ScreenVertex q[6] = {V(x0, y0, diffuse), V(x1, y0, diffuse), V(x1, y1, diffuse),
                                                   V(x0, y0, diffuse), V(x1, y1, diffuse), V(x0, y1, diffuse)};
                        const float us[6] = {u0, u1, u1, u0, u1, u0}, vs[6] = {v0, v0, v1, v0, v1, v1};
                        for (int i = 0; i < 6; ++i) q[i].u = us[i], q[i].v = vs[i];
                        d.DrawTriangleList(q, 2);
                        for (int y = 5; y < 7; ++y)
                            for (int x = 3; x < 66; ++x) {
                                int size = tex->Size();
                                uint32_t texel = tex->Texels()[((y - 5) % size) * size + (x - 2) % size];
                                // The reference is built from the states just set on the device:
                                // first the stage result of texel and vertex colour, then its
                                // blend with the saved background.
                                uint32_t want = plat::pixel::BlendPixel(
                                    d.States(), plat::pixel::StageOutput(d.States(), texel, diffuse), before[y * 640 + x]);
                                ASSERT_EQ(Pixel(x, y), want) << x << "," << y;
                            }
                        // The neighbours just left and right of the span must keep the background.
                        // A wide loop that writes past either end would show here.
                        EXPECT_EQ(Pixel(2, 5), before[5 * 640 + 2]);
                        EXPECT_EQ(Pixel(66, 5), before[5 * 640 + 66]);
                    }
    plat::raster::SetVectorLevel(plat::raster::MaxVectorLevel());
}

// Solid fills at fractional positions straight on the device.
TEST_F(DeviceTest, SolidFillsAtAnyPositionMatchTheGeneralPath) {
    PutSolid(3, 8, 0xC0FFFFFFu);
    std::mt19937 rng(99);
    // Corners run from -50 to 700 and sizes from 0 to 300. Some quads therefore lie outside the
    // screen, and very thin ones may touch no pixel centre.
    std::uniform_real_distribution<float> pos(-50.0f, 700.0f), len(0.0f, 300.0f);
    std::vector<plat::ScreenVertex> quads;
    for (int i = 0; i < 300; ++i) {
        float x0 = pos(rng), y0 = pos(rng), x1 = x0 + len(rng), y1 = y0 + len(rng);
        uint32_t c = static_cast<uint32_t>(rng());
        for (const plat::ScreenVertex& v : {V(x0, y0, c), V(x1, y0, c), V(x1, y1, c), V(x0, y0, c), V(x1, y1, c), V(x0, y1, c)}) {
            quads.push_back(v);
            // The texture has a single colour, so these scattered coordinates, different even
            // within one quad, must not change the picture.
            quads.back().u = static_cast<float>(rng() % 100) / 7.0f;
        }
    }
    std::vector<uint32_t> pictures[2];
    for (int pass = 0; pass < 2; ++pass) {
        plat::GraphicsDevice& d = Device();
        d.SetFastPaths(pass == 0);
        ClearScreen(0xFF204060u);
        d.SetTexture(g_textureTable[3].texture);
        d.SetAlphaBlend(true);
        for (size_t q = 0; q < quads.size(); q += 6) {
            // q counts vertices, six to a quad. Even quads use SourceAlpha and odd ones One, while
            // each third quad has One as its destination factor. All four pairs come up: quads 0
            // to 3 give SourceAlpha/One, One/InverseSourceAlpha, SourceAlpha/InverseSourceAlpha
            // and One/One.
            d.SetSourceBlend(q % 12 == 0 ? plat::BlendFactor::SourceAlpha : plat::BlendFactor::One);
            d.SetDestBlend(q % 18 == 0 ? plat::BlendFactor::One : plat::BlendFactor::InverseSourceAlpha);
            d.DrawTriangleList(&quads[q], 2);
        }
        pictures[pass].assign(d.BackBuffer(), d.BackBuffer() + 640 * 480);
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

// Far-off, infinite or undefined vertices and texture coordinates draw
// safely (nothing, or a clamped shape), never outside the buffers.
TEST_F(DeviceTest, ExtremeCoordinatesAreSafe) {
    plat::GraphicsDevice& d = Device();
    d.SetTexture(PutTexture(1, 64, PatternTexel));
    // With culling on, about half of the shapes would be dropped by their winding before their
    // coordinates mattered.
    d.SetCullMode(plat::CullMode::None);
    const float big = 1e30f, inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float xs[] = {-big, big, 0.0f, 320.0f, inf, -inf, nan, 3e6f, -3e6f};
    const float us[] = {0.0f, 1e20f, -1e20f, nan, inf, 0.5f};
    for (float x0 : xs)
        for (float x1 : xs)
            for (float u : us) {
                // x0 is also the y of the third corner, so the extreme values reach both axes. No
                // pixel is checked; the draws only have to come back.
                plat::ScreenVertex tri[3] = {V(x0, 10), V(x1, 400), V(200, x0)};
                for (plat::ScreenVertex& v : tri) v.u = v.v = u;
                // One ordinary coordinate beside the extreme ones makes the change of u across the
                // triangle huge or undefined as well.
                tri[1].u = 0.25f;
                d.DrawTriangleList(tri, 1);
            }
    g_drawState.scaleX = g_drawState.scaleY = big;
    DrawSprite(0, 0, 1, 0, 0, 64, 64);
    // An undefined scale has to be refused with false, while the result of the huge scale above is
    // left open.
    g_drawState.scaleX = nan;
    EXPECT_FALSE(DrawSprite(0, 0, 1, 0, 0, 64, 64));
    // The scale has to be back to normal first, or the next draw would be refused for the same
    // reason.
    g_drawState = SpriteDrawState{};
    // sx + 64 would pass the largest int32 by 54, and sy is the smallest int32. The draw still has
    // to succeed.
    EXPECT_TRUE(DrawSprite(0, 0, 1, std::numeric_limits<int32_t>::max() - 10, std::numeric_limits<int32_t>::min(), 64, 64));
}

TEST_F(DeviceTest, ClearCoversTheViewportAndKeepsTheBackBufferOpaque) {
    plat::GraphicsDevice& d = Device();
    // The colour is given with alpha 0, yet the pixel reads back with alpha 0xFF.
    d.Clear(plat::kClearTarget, 0x00123456u, 1.0f);
    EXPECT_EQ(Pixel(0, 0), 0xFF123456u);
    // The viewport spans columns 10 to 14 and rows 20 to 24. Pixels (15, 24) and (9, 20) are the
    // first ones outside and keep the earlier colour.
    d.SetViewport(plat::Viewport{10, 20, 5, 5, 0.0f, 1.0f});
    d.Clear(plat::kClearTarget | plat::kClearDepth, 0xFFFFFFFFu, 0.0f);
    EXPECT_EQ(Pixel(10, 20), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(14, 24), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(15, 24), 0xFF123456u);
    EXPECT_EQ(Pixel(9, 20), 0xFF123456u);
    // Depth follows the same bounds: 0 inside the viewport, and still the far value at the screen
    // corner.
    EXPECT_EQ(d.DepthBuffer()[20 * 640 + 10], 0);
    EXPECT_EQ(d.DepthBuffer()[0], 0xFFFF);
}

TEST_F(DeviceTest, ScenesAndPresent) {
    plat::GraphicsDevice& d = Device();
    // Scenes neither nest nor end twice: an end without a begin and a second begin both report
    // false.
    EXPECT_FALSE(d.EndScene());
    EXPECT_TRUE(d.BeginScene());
    EXPECT_FALSE(d.BeginScene());
    EXPECT_TRUE(d.EndScene());
    ClearScreen(0xFF00FF00u);
    // Compared as a difference, so presents made before this point do not matter.
    uint64_t presents = headless::PresentCount();
    ASSERT_TRUE(d.Present());
    EXPECT_EQ(headless::PresentCount(), presents + 1);
    ASSERT_EQ(headless::LastFrameWidth(), 640);
    ASSERT_EQ(headless::LastFrameHeight(), 480);
    EXPECT_EQ(headless::LastFrame()[0], 0xFF00FF00u);
}


// Pictures nobody wants: the wish is read at clears of the whole buffer, the
// pixel work is skipped until the next one, and a picture is only presented
// when nothing of it was skipped.
TEST_F(DeviceTest, SkipsThePixelWorkOfUnwantedPicturesAndPresentsOnlyWholeOnes) {
    plat::GraphicsDevice& d = Device();
    CountingStates(d);
    const plat::ScreenVertex q[6] = {V(9.5f, 9.5f), V(19.5f, 9.5f), V(19.5f, 19.5f), V(9.5f, 9.5f), V(19.5f, 19.5f),
                                     V(9.5f, 19.5f)};
    // One whole frame. The clear comes first because it is the moment when the wish for a picture
    // is read.
    auto drawFrame = [&](uint32_t background) {
        ClearScreen(background);
        d.DrawTriangleList(q, 2);
        return d.Present();
    };
    ASSERT_TRUE(drawFrame(0xFF000040u));
    std::vector<uint32_t> wanted = headless::LastFrame();
    // Background 0x000040 plus the 0x010101 of one covered pixel gives 0x010141.
    EXPECT_EQ(wanted[10 * 640 + 10], 0xFF010141u);

    headless::SetPicturesWanted(false);
    uint64_t calls = d.DrawCalls();
    // Present still reports success, so callers do not notice that no picture was handed over.
    ASSERT_TRUE(drawFrame(0xFF400000u));
    EXPECT_EQ(d.DrawCalls(), calls + 1);  // the draw call is still made
    EXPECT_EQ(Pixel(10, 10), 0xFF010141u);  // but no pixel changed
    EXPECT_EQ(Pixel(0, 0), 0xFF000040u);
    EXPECT_TRUE(headless::LastFrame().empty());
    EXPECT_EQ(headless::PresentsWithoutPicture(), 1u);

    // Wanted again: a draw before the next whole clear still skips, and a
    // partial clear neither starts a picture nor makes it whole.
    headless::SetPicturesWanted(true);
    // The wish has changed, but it is not read again until a clear of the whole buffer, so this
    // draw is still left out.
    d.DrawTriangleList(q, 2);
    // Half the width makes the following clear a partial one. The present after it must count as a
    // second one without a picture.
    d.SetViewport(plat::Viewport{0, 0, 320, 480, 0.0f, 1.0f});
    d.Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000040u, 1.0f);
    ASSERT_TRUE(d.Present());
    EXPECT_EQ(headless::PresentsWithoutPicture(), 2u);
    // Back to the full size, so that the next clear covers the whole buffer again.
    d.SetViewport(plat::Viewport{0, 0, 640, 480, 0.0f, 1.0f});

    // A whole clear starts a picture that is exactly the wanted one.
    ASSERT_TRUE(drawFrame(0xFF000040u));
    EXPECT_EQ(headless::PresentsWithoutPicture(), 2u);
    EXPECT_TRUE(headless::LastFrame() == wanted);

    // Unwanted, then a reset: the fresh buffers are whole again.
    headless::SetPicturesWanted(false);
    ASSERT_TRUE(drawFrame(0xFF400000u));
    headless::SetPicturesWanted(true);
    // No clear follows the reset. The new buffers count as whole by themselves, so the count stays
    // at the 3 reached by the unwanted frame, and the picture shown is opaque black.
    ASSERT_TRUE(d.Reset(g_d3dpp));
    ASSERT_TRUE(d.Present());
    EXPECT_EQ(headless::PresentsWithoutPicture(), 3u);
    EXPECT_EQ(headless::LastFrame()[0], 0xFF000000u);
}
TEST_F(DeviceTest, LostDeviceWaitsThenResetsToDefaults) {
    plat::GraphicsDevice& d = Device();
    // Three states are moved off their defaults so that the checks after the reset can tell
    // whether it put them back.
    d.SetAlphaBlend(true);
    d.SetTextureFactor(0x12345678u);
    d.SetColorOp(plat::StageOp::SelectArg2);
    // The first number is how many times the device answers that it is lost, the second how many
    // resets fail. Present uses one lost answer and TestStatus the other; then one Reset fails and
    // the next one works.
    headless::LoseGraphicsDevice(2, 1);
    uint64_t presents = headless::PresentCount();
    EXPECT_FALSE(d.Present());  // uses the first "lost" answer
    EXPECT_EQ(headless::PresentCount(), presents);
    EXPECT_EQ(d.TestStatus(), plat::DeviceStatus::Lost);
    // Drawing while lost does nothing.
    ClearScreen(0xFFFFFFFFu);
    EXPECT_NE(Pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(d.TestStatus(), plat::DeviceStatus::NeedsReset);
    EXPECT_FALSE(d.Reset(g_d3dpp));
    EXPECT_EQ(d.TestStatus(), plat::DeviceStatus::NeedsReset);
    EXPECT_TRUE(d.Reset(g_d3dpp));
    EXPECT_EQ(d.TestStatus(), plat::DeviceStatus::Ready);
    EXPECT_FALSE(d.States().alphaBlend);
    EXPECT_EQ(d.States().textureFactor, 0xFFFFFFFFu);
    EXPECT_EQ(d.States().colorOp, plat::StageOp::Modulate);
    // The game wants Modulate here, as the start-up test shows, so its own defaults have to be set
    // again after each reset.
    EXPECT_EQ(d.States().alphaOp, plat::StageOp::SelectArg1);  // the device's own default
    EXPECT_TRUE(d.Present());
}

TEST_F(DeviceTest, RestoreLostDeviceTriesOneResetACallAndRestoresTheDefaults) {
    CreateTextFont(9);
    g_drawState.blendMode = 2;
    g_drawState.color = 0x80808080u;
    // Present takes the first lost answer and the first restore call the second. The next two
    // calls use up the failing resets, so the fourth one succeeds.
    headless::LoseGraphicsDevice(2, 2);
    EXPECT_FALSE(Device().Present());
    uint64_t tried = headless::GraphicsResetsTried();
    RestoreLostDevice();  // still lost: no reset
    EXPECT_EQ(headless::GraphicsResetsTried(), tried);
    // The font is already released on the first call, though no reset was tried yet, and stays
    // away until a reset works.
    EXPECT_EQ(g_pD3DXFont, nullptr);
    RestoreLostDevice();  // resettable: one failing try
    RestoreLostDevice();  // another failing try
    EXPECT_EQ(headless::GraphicsResetsTried(), tried + 2);
    // Failed tries leave the drawing state alone; it goes back to the defaults only after the
    // reset that works.
    EXPECT_EQ(g_drawState.blendMode, 2);
    RestoreLostDevice();  // works
    EXPECT_EQ(headless::GraphicsResetsTried(), tried + 3);
    EXPECT_EQ(Device().TestStatus(), plat::DeviceStatus::Ready);
    ASSERT_NE(g_pD3DXFont, nullptr);
    // The same height as after start-up.
    EXPECT_EQ(g_pD3DXFont->height, 20);
    EXPECT_EQ(g_drawState.blendMode, 0);
    EXPECT_EQ(g_drawState.color, 0xFFFFFFFFu);
    EXPECT_EQ(Device().States().alphaOp, plat::StageOp::Modulate);
    EXPECT_FALSE(Device().States().lighting);
    EXPECT_TRUE(Device().Present());
    RestoreLostDevice();  // a working device is left alone
    EXPECT_EQ(headless::GraphicsResetsTried(), tried + 3);
}

// Apart from reading the window bounds nothing is done here, so the values are the ones the
// fixture's start-up left. Modulate as the alpha op is set by the game, since the device itself
// starts with SelectArg1.
TEST_F(DeviceTest, StartUpSizesTheWindowAndSetsTheDefaults) {
    plat::Rect client;
    ASSERT_TRUE(plat::GetClientBounds(g_hWnd, client));
    EXPECT_EQ(client.Width(), 640);
    EXPECT_EQ(client.Height(), 480);
    EXPECT_EQ(g_bFullScreen, 0);
    EXPECT_TRUE(g_d3dpp.windowed);
    EXPECT_EQ(g_d3dpp.backBufferWidth, 640);
    EXPECT_EQ(g_d3dpp.backBufferHeight, 480);
    EXPECT_TRUE(g_d3dpp.depthBuffer);
    EXPECT_EQ(g_applyScreenOffset, 1);
    EXPECT_EQ(g_pD3DXFont->height, 20);
    EXPECT_EQ(Device().States().colorOp, plat::StageOp::Modulate);
    EXPECT_EQ(Device().States().alphaOp, plat::StageOp::Modulate);
    EXPECT_TRUE(Device().States().depthTest);
    EXPECT_FALSE(Device().States().alphaBlend);
    EXPECT_EQ(Device().GetViewport().width, 640);
}

TEST_F(DeviceTest, StartUpFallsBackToSoftwareProcessingAndFailsWithoutADevice) {
    // The fixture has already created a device, which has to go before start-up can be tried under
    // other conditions.
    ReleaseGraphics();
    // The arguments are system, mode, hardware and software, in the order of Case below. With
    // hardware off and software on, start-up must still succeed.
    headless::SetGraphicsSupport(true, true, false, true);
    EXPECT_TRUE(InitGraphics());
    ReleaseGraphics();
    struct Case {
        bool system, mode, hardware, software;
    };
    // Each case takes away one need: the system, the display mode, or both kinds of processing at
    // once.
    for (const Case& c : {Case{false, true, true, true}, Case{true, false, true, true}, Case{true, true, false, false}}) {
        headless::SetGraphicsSupport(c.system, c.mode, c.hardware, c.software);
        EXPECT_FALSE(InitGraphics());
        // Released after a failed start-up too, so that each case begins from nothing.
        ReleaseGraphics();
    }
    // Gives the support back and creates a device again, so the test ends with one, as it began.
    headless::SetGraphicsSupport(true, true, true, true);
    EXPECT_TRUE(InitGraphics());
}

TEST_F(DeviceTest, FullScreenAndBackReturnsTheWindowToItsStartPosition) {
    plat::Rect start;
    ASSERT_TRUE(plat::GetWindowBounds(g_hWnd, start));
    // The way back must lead to the position from before this move. A window that returned to
    // (300, 200) would fail the checks at the end.
    plat::PlaceWindow(g_hWnd, 300, 200, 700, 600);  // moved by the player
    // A marker: reading 0xFFFFFFFF after the switch shows that the drawing state went back to its
    // defaults. It is set again before the way back.
    g_drawState.color = 0x12345678u;
    SetFullScreenMode();
    EXPECT_EQ(g_bFullScreen, 1);
    EXPECT_TRUE(headless::IsFullScreen());
    EXPECT_FALSE(g_d3dpp.windowed);
    EXPECT_EQ(g_drawState.color, 0xFFFFFFFFu);
    SetFullScreenMode();  // already there: nothing
    EXPECT_EQ(g_bFullScreen, 1);
    g_drawState.color = 0x12345678u;
    SetWindowedMode();
    EXPECT_EQ(g_bFullScreen, 0);
    EXPECT_FALSE(headless::IsFullScreen());
    EXPECT_EQ(g_drawState.color, 0xFFFFFFFFu);
    plat::Rect now, client;
    ASSERT_TRUE(plat::GetWindowBounds(g_hWnd, now));
    ASSERT_TRUE(plat::GetClientBounds(g_hWnd, client));
    EXPECT_EQ(now.left, start.left);
    EXPECT_EQ(now.top, start.top);
    // The size is checked on the client area, as the window was also resized above and must fit
    // the 640 by 480 picture again.
    EXPECT_EQ(client.Width(), 640);
    EXPECT_EQ(client.Height(), 480);
}

TEST_F(DeviceTest, FailedFullScreenSwitchKeepsTheWindowedFlag) {
    // The switch is refused, and the device must be usable in windowed mode straight after the
    // call, without a restore.
    headless::SetFullScreenWorks(false);
    SetFullScreenMode();
    EXPECT_EQ(g_bFullScreen, 0);
    EXPECT_TRUE(g_d3dpp.windowed);
    EXPECT_FALSE(headless::IsFullScreen());
    EXPECT_EQ(Device().TestStatus(), plat::DeviceStatus::Ready);
    // A lost display during the switch: still windowed, and the next
    // restore resets in windowed mode.
    headless::SetFullScreenWorks(true);
    // With no lost answers and one failing reset, the device can be reset at once, but the first
    // try fails. The switch uses up that try, so a single restore call afterwards is enough.
    headless::LoseGraphicsDevice(0, 1);
    SetFullScreenMode();
    EXPECT_EQ(g_bFullScreen, 0);
    EXPECT_TRUE(g_d3dpp.windowed);
    RestoreLostDevice();
    EXPECT_EQ(Device().TestStatus(), plat::DeviceStatus::Ready);
    EXPECT_FALSE(headless::IsFullScreen());
}

}  // namespace
