// Blocks: the scale rule, the half-cell kinds, the conveyor phase and push.
#include "character/character_block.h"
#include "fixture.h"

namespace fixture {
namespace {

constexpr int32_t kBeltY = 4480;                    // belt blocks' centre
constexpr int32_t kStandY = kBeltY - 320 - 289;     // the test actor standing on them

class Blocks : public World {
protected:
    TestActor* Heroine(int32_t x) {
        TestActor* h = AddActor(x, kStandY);
        Game().m_player = h;
        return h;
    }
};

TEST_F(Blocks, TilesAndBeltsDrawAtDoubleSize) {
    struct Case {
        CharacterKind kind;
        double scale;
    } cases[] = {{0x4010, 1.0}, {0x4025, 1.0}, {0x4043, 1.0}, {0x4053, 1.0}, {0x4100, 2.0},
                 {0x4131, 2.0}, {0x4900, 2.0}, {0x4915, 2.0}, {0x8001, 1.0}};
    for (const Case& c : cases) {
        CCharacter* b = Add(c.kind, 0, 0);
        EXPECT_EQ(b->ScaleX, c.scale) << c.kind;
        EXPECT_EQ(b->ScaleY, c.scale) << c.kind;
        EXPECT_EQ(b->DrawLayer, 120);
        EXPECT_EQ(b->Kind, 0x4000);
    }
}

TEST_F(Blocks, HalfCellKindsSitLowerAfterTheirFirstUpdate) {
    for (CharacterKind kind : {0x4013, 0x4140, 0x4179 - 7, 0x4910, 0x4915}) {
        CCharacter* b = Add(kind, 0, 1000);
        b->Update();
        EXPECT_EQ(b->Y, 1320) << kind;
    }
    CCharacter* plain = Add(0x4011, 0, 1000);
    plain->Update();
    EXPECT_EQ(plain->Y, 1000);
}

TEST_F(Blocks, EveryBeltShowsTheGlobalPhase) {
    CCharacter* right = Add(0x4900, 0, kBeltY);
    CCharacter* mirrored = Add(0x4913, 6000, kBeltY);
    CCharacter* lower = Add(0x4911, 3000, kBeltY);
    for (uint32_t frame : {0u, 1u, 2u, 5u, 15u, 16u, 37u}) {
        Game().m_frameCount = frame;
        List().UpdateAll();
        const int32_t p = static_cast<int32_t>(frame % 16) / 2;
        EXPECT_EQ(right->State, 200 + 16 * p) << frame;
        EXPECT_EQ(mirrored->State, 202 + 16 * p) << frame;  // 0x4913 is tile 2, mirrored
        EXPECT_EQ(lower->State, 201 + 16 * p) << frame;
    }
    EXPECT_EQ(mirrored->Facing, -1);
}

TEST_F(Blocks, BeltsPushAStandingHeroineOncePerDirection) {
    struct Case {
        const char* name;
        std::vector<CharacterKind> belts;  // side by side under her, from x 0
        int32_t x;                         // her position
        int32_t hp;
        int32_t airborne;                  // raised this much above the belts
        int32_t moved;                     // per frame
    } cases[] = {
        {"one right tile", {0x4900}, 0, 100, 0, 20},
        {"two right tiles", {0x4900, 0x4901}, 320, 100, 0, 20},
        {"right and left tiles", {0x4901, 0x4904}, 320, 100, 0, 0},
        {"left tile", {0x4904}, 0, 100, 0, -20},
        {"no hit points", {0x4900}, 0, 0, 0, 0},
        {"in the air", {0x4900}, 0, 100, 5, 0},
        {"plain block", {0x4010}, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestActor* h = Heroine(c.x);
        h->Y -= c.airborne;
        h->Hp = c.hp;
        // Hold her in the air when asked: no gravity for the test actor.
        h->GravityNum = 0;
        for (size_t i = 0; i < c.belts.size(); ++i) Add(c.belts[i], static_cast<int32_t>(640 * i), kBeltY);
        for (int frame = 1; frame <= 3; ++frame) {
            List().UpdateAll();
            EXPECT_EQ(h->X, c.x + frame * c.moved);
        }
        List().DeleteAll();
        Game().m_player = nullptr;
    }
}

TEST_F(Blocks, APushIntoAWallStopsAtTheWall) {
    TestActor* h = Heroine(0);
    Add(0x4900, 0, kBeltY);
    Add(0x4010, 640, kBeltY - 640);  // a wall whose left side is at 320
    h->X = 320 - 120 - 30;           // 30 units short of it
    for (int frame = 0; frame < 3; ++frame) List().UpdateAll();
    EXPECT_EQ(h->X + 120, 320);
}

}  // namespace
}  // namespace fixture
