// Drawing: the screen position with facing and truncation, blink and flash,
// parallax scrolling, following a parent, and trails.
#include <numbers>

#include "engine/graphics.h"
#include "fixture.h"

namespace fixture {
namespace {

// The first seven fields are the call's arguments, the last three come from g_drawState. The
// observer fills them by position, so their order matters.
struct SpriteCall {
    int32_t x, y, slot, srcX, srcY, w, h;
    float flip;
    int32_t colorMode;
    uint32_t color;
};
std::vector<SpriteCall> g_calls;

class Drawing : public World {
protected:
    void SetUp() override {
        World::SetUp();
        g_calls.clear();
        g_drawSpriteObserver = [](int32_t x, int32_t y, TextureSlotId slot, int32_t sx, int32_t sy, int32_t w,
                                  int32_t h) {
            // The draw state has to be copied during the call: Draw puts colorMode back to 0
            // before it returns, so reading it afterwards would miss a flash.
            g_calls.push_back({x, y, slot, sx, sy, w, h, g_drawState.flip, g_drawState.colorMode, g_drawState.color});
        };
    }
    void TearDown() override {
        // The observer and the draw state are globals that outlive the fixture, so they are reset
        // here to keep them out of the next test.
        g_drawSpriteObserver = nullptr;
        g_drawState = SpriteDrawState{};
        World::TearDown();
    }
};

// Ten world units make a pixel, and the division truncates toward zero. x 1000 facing 1 gives 100
// - 16 = 84; facing -1 mirrors the rectangle, so its right edge counts and gives 100 - 15 = 85. x
// -15 becomes -1, not -2, hence -17.
TEST_F(Drawing, ScreenPositionFollowsFacingAndTruncates) {
    // The test rows draw a 32-px sprite (-16..15) from anchor (32, 32) of slot 9.
    struct Case {
        int32_t x, y, facing, screenX, screenY;
    } cases[] = {{1000, 500, 1, 84, 34}, {1000, 500, -1, 85, 34}, {-15, -15, 1, -17, -17}, {-15, 0, -1, -16, -16}};
    for (const Case& c : cases) {
        TestActor* a = AddActor(c.x, c.y);
        a->Facing = c.facing;
        g_calls.clear();
        a->Draw();
        ASSERT_EQ(g_calls.size(), 1u);
        EXPECT_EQ(g_calls[0].x, c.screenX) << c.x << " facing " << c.facing;
        EXPECT_EQ(g_calls[0].y, c.screenY);
        EXPECT_EQ(g_calls[0].slot, 9);
        EXPECT_EQ(g_calls[0].srcX, 16);
        EXPECT_EQ(g_calls[0].w, 32);
        EXPECT_EQ(g_calls[0].flip, static_cast<float>(c.facing));
        delete a;
    }
}

TEST_F(Drawing, BlinkHidesAndFlashFillsForOneSprite) {
    TestActor* a = AddActor(1000, 1000);
    a->ColorA = 0x180;  // only the low byte counts
    for (int32_t blink : {5, 8, 11, 3, 4, 6, 7, -1, 0}) {
        a->BlinkTimer = blink;
        g_calls.clear();
        a->Draw();
        // A C++ remainder keeps the sign of the dividend: -1 % 3 is -1, not 2, so a negative timer
        // leaves the sprite visible.
        EXPECT_EQ(g_calls.size(), blink % 3 == 2 ? 0u : 1u) << blink;
    }
    a->BlinkTimer = 0;
    for (int32_t flash : {1, 4, 7, 2, 3, -1}) {
        a->FlashTimer = flash;
        g_calls.clear();
        a->Draw();
        ASSERT_EQ(g_calls.size(), 1u);
        EXPECT_EQ(g_calls[0].colorMode, flash % 3 == 1 ? 1 : 0) << flash;
        EXPECT_EQ(g_calls[0].color, 0x80FFFFFFu);
        EXPECT_EQ(g_drawState.colorMode, 0);  // back to normal for the next sprite
    }
}

TEST_F(Drawing, TheHeldRowDrawsNothing) {
    TestActor* a = AddActor(1000, 1000, ROW_UNWRITTEN);
    a->Draw();
    EXPECT_TRUE(g_calls.empty());
}

// The block is listed after the heroine, so plain list order would paint it over her.
TEST_F(Drawing, HeroineDrawsOverBlocksWhateverTheListOrder) {
    TestActor* heroine = AddActor(3200, 3000);
    Add(0x4010, 3200, 3200);
    CCharacter* spark = Add(0x3002, 3200, 3000);  // layer 184
    List().DrawAll();
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].slot, 5);    // the block (120)
    EXPECT_EQ(g_calls[1].slot, 9);    // the heroine (152)
    EXPECT_EQ(g_calls[2].slot, 543);  // the spark (184)
    (void)heroine;
    (void)spark;
}

// Actors move against the camera: layer 0 by the full amount, layer 4 by a third, layer 6 by two
// thirds, layer 9 not at all. Remainders carry over between calls: on layer 1 two steps of 10 move
// one unit, though a single 10 is too little.
TEST_F(Drawing, ParallaxScrollKeepsEveryFraction) {
    struct Case {
        int32_t layer;
        std::vector<std::pair<int32_t, int32_t>> steps;
        int32_t x, y;  // moved in total
    } cases[] = {
        {1, {{16, 0}}, -1, 0},           {1, {{10, 0}, {10, 0}}, -1, 0}, {6, {{30, 30}}, -20, -20},
        {9, {{30, 30}}, 0, 0},           {0, {{-77, 5}}, 77, -5},        {3, {{3, 0}, {3, 0}, {3, 0}, {3, 0}}, -3, 0},
        {7, {{50, 0}}, -50, 0},          {4, {{-10, 0}}, 3, 0},
    };
    for (const Case& c : cases) {
        TestActor* a = AddActor(0, 0);
        a->ParallaxLayer = c.layer;
        for (auto [dx, dy] : c.steps) a->ScrollBy(dx, dy);
        EXPECT_EQ(a->X, c.x) << "layer " << c.layer;
        EXPECT_EQ(a->Y, c.y) << "layer " << c.layer;
        delete a;
    }
    // After N units of camera travel in steps of s, layer 3 has moved N / 4.
    TestActor* far = AddActor(0, 0);
    far->ParallaxLayer = 3;
    // Each step is worth 1.75 units; truncating it on every call would end at -100 instead of
    // -175.
    for (int i = 0; i < 100; ++i) far->ScrollBy(7, 0);
    EXPECT_EQ(far->X, -700 / 4);
}

TEST_F(Drawing, FollowParentTurnsAndScalesWithIt) {
    TestActor* parent = AddActor(1000, 1000);
    TestActor* part = AddActor(0, 0);
    ASSERT_TRUE(part->SetLink(0, parent));
    part->AttachOffset[0] = 100;
    parent->Facing = -1;
    parent->ScaleX = 2.0;
    // The parent's scale doubles the offset and its facing turns it: 1000 - 2 * 100 = 800.
    part->FollowParent();
    EXPECT_EQ(part->X, 800);
    EXPECT_EQ(part->Y, 1000);
    parent->Facing = 1;
    parent->ScaleX = 1.0;
    parent->Rotation = std::numbers::pi / 2;
    part->RelativeAngle = 0.5;
    part->Facing = -1;
    // A quarter turn takes the offset (100, 0) to (0, 100), so only Y changes. The part's own
    // facing of -1 negates its relative angle before the parent's rotation is added.
    part->FollowParent();
    EXPECT_EQ(part->X, 1000);
    EXPECT_EQ(part->Y, 1100);
    EXPECT_DOUBLE_EQ(part->Rotation, -0.5 + std::numbers::pi / 2);
}

// Angle 0 points up and y grows downward, so falling is half a turn. Without velocity there is no
// direction to derive, and 0 is expected.
TEST_F(Drawing, UpdateRotationOfAStillSpriteIsUpright) {
    TestActor* a = AddActor(0, 0);
    a->UpdateRotation();
    EXPECT_EQ(a->Rotation, 0.0);
    a->Vx = 0;
    a->Vy = 10;
    a->UpdateRotation();
    EXPECT_DOUBLE_EQ(a->Rotation, std::numbers::pi);
}

// Results come in list order, which the index checks rely on. The list still owns the actors, so
// the pointers dangle after DeleteAll.
std::vector<CCharacter*> Afterimages(CCharacterList& list) {
    std::vector<CCharacter*> out;
    for (CCharacterList::Walk w(list); CCharacter* a = w.Next();) {
        if (a->Kind == 0x3000 && a->State == 160) out.push_back(a);
    }
    return out;
}

TEST_F(Drawing, TrailsLeaveAfterimagesAlongTheMove) {
    TestActor* a = AddActor(0, -3000, ROW_NO_BODY);
    a->SetupTrail(4, 150, 200, 20);
    a->Move(400, 0);
    std::vector<CCharacter*> ramp = Afterimages(List());
    ASSERT_EQ(ramp.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ramp[i]->X, 100 * i);
        // This gives 180, 185, 190 and 195: like the positions, the ramp stops one step short of
        // its end.
        EXPECT_EQ(ramp[i]->ColorA, 200 - 20 + 20 * i / 4);
        EXPECT_EQ(ramp[i]->DrawLayer, 150);
        // The picture of the creator's row, in the afterimage's own row.
        EXPECT_EQ(ramp[i]->CurrentRow().Texture, 9);
        EXPECT_EQ(ramp[i]->CurrentRow().StateDuration, 65535);
    }
    a->Move(400, 0);  // the counts are one-shot
    EXPECT_EQ(Afterimages(List()).size(), 4u);
    List().DeleteAll();

    // A spaced trail every 3 units over 10: at the points after 2, 5 and 8.
    TestActor* b = AddActor(0, -3000, ROW_NO_BODY);
    TrailTemplateData look;
    look.alpha = 90;
    b->SetTrailTemplate(0, 3, look);
    b->Move(10, 0);
    std::vector<CCharacter*> spaced = Afterimages(List());
    ASSERT_EQ(spaced.size(), 3u);
    // Each image sits one unit before a multiple of 3; the next, at 11, would lie beyond the move.
    EXPECT_EQ(spaced[0]->X, 2);
    EXPECT_EQ(spaced[1]->X, 5);
    EXPECT_EQ(spaced[2]->X, 8);
    List().DeleteAll();

    // A spread: n on each quarter-step beside the actor, alpha growing.
    TestActor* c = AddActor(0, -3000, ROW_NO_BODY);
    c->SetupTrailCounted(0, 4, 150, 100, 20);
    c->Move(400, 0);
    std::vector<CCharacter*> spread = Afterimages(List());
    ASSERT_EQ(spread.size(), 8u);
    // The offset is 400 / 4 = 100 on either side of the end position 400.
    EXPECT_EQ(spread[0]->X, 500);  // a quarter step ahead, then behind
    EXPECT_EQ(spread[4]->X, 300);
    const int32_t alphas[4] = {100, 100, 150, 150};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(spread[i]->ColorA, alphas[i]);
    EXPECT_EQ(spread[0]->FadeStep, 100);
}

}  // namespace
}  // namespace fixture
