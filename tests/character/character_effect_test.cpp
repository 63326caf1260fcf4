// Visual effects and the factory's kinds.
#include "character/character_block.h"
#include "character/character_effect.h"
#include "fixture.h"

namespace fixture {
namespace {

using Effects = World;

// Updates until the actor's removal is under way: the number of the update
// after which it is gone or in state 0 (a request from its own handler is
// carried out in its next update), or 0 when it is still alive after limit
// updates.
int LifetimeOf(CCharacter* actor, int limit = 2000) {
    CCharacterList& list = GetGameMain().m_characters;
    for (int i = 1; i <= limit; ++i) {
        list.UpdateAll();
        if (!list.Contains(actor)) return i;
        if (actor->State == 0) {
            list.UpdateAll();
            EXPECT_FALSE(list.Contains(actor));
            return i;
        }
    }
    return 0;
}

TEST_F(Effects, LifetimesOfTheParticles) {
    struct Case {
        const char* name;
        int32_t state;
        double scale;
        int lifetime;
    } cases[] = {
        {"hit spark", 170, 1.0, 10},       {"feather", 190, 1.0, 30},         {"petal", 180, 1.0, 30},
        {"tree petal", 220, 1.0, 90},      {"puff 0.03", 20, 1.0, 34},        {"puff 0.01", 250, 1.0, 100},
        {"archer puff", 210, 1.0, 30},     {"explosion", 430, 1.0, 24},       {"no state", 0, 1.0, 1},
        {"sliding double", 50, 1.0, 0},    {"falling piece", 200, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCharacter* e = Add(0x3000, 3200, 2400);
        if (c.state) e->ChangeState(c.state);
        EXPECT_EQ(LifetimeOf(e, 300), c.lifetime);
        List().DeleteAll();
    }
}

TEST_F(Effects, AFeatherTurnsTwiceBeforeItGoes) {
    CCharacter* feather = Add(0x3004, 3200, 2400);
    std::vector<int32_t> facing;
    for (int i = 0; i < 29; ++i) {
        List().UpdateAll();
        facing.push_back(feather->Facing);
    }
    EXPECT_EQ(facing[8], 1);
    EXPECT_EQ(facing[9], -1);   // timer 10
    EXPECT_EQ(facing[19], 1);   // timer 20
    EXPECT_EQ(facing[28], 1);
    EXPECT_EQ(feather->DrawLayer, 184);
}

TEST_F(Effects, AnAfterimageFadesOut) {
    TestActor* maker = AddActor(1000, 1000);
    CCharacter* e = maker->SpawnEffect(500, 600, 150, 0.5, 1.0, 1.0, 255, 255, 255, 0, 40, 4, 0.1, 0.0, 65535, 32, 32,
                                       -16, 15, -16, 15, 9);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->State, 160);
    EXPECT_EQ(e->CurrentRow().Texture, 9);
    EXPECT_EQ(CCharacterEffect::SharedMotionTable().Row(160).Texture, 1);  // the shared row is untouched
    maker->ChangeState(ROW_AFTER);
    EXPECT_EQ(LifetimeOf(e), 10);
}

TEST_F(Effects, AnAfterimageEndsAtItsLifetime) {
    TestActor* maker = AddActor(1000, 1000);
    CCharacter* e = maker->SpawnEffect(500, 600, 150, 0.0, 1.0, 1.0, 255, 255, 255, 0, 255, 0, 0.0, 0.0, 7, 32, 32,
                                       -16, 15, -16, 15, 9);
    EXPECT_EQ(LifetimeOf(e), 7);
}

TEST_F(Effects, FragmentsLandAndRest) {
    Add(0x4010, 3200, 3200);  // top 2880
    CCharacter* piece = Add(0x3000, 3200, 2000);
    piece->ChangeState(34);  // a fragment with a body box 10 units down
    piece->Vx = 5;
    EXPECT_EQ(piece->GravityNum, 10);
    EXPECT_EQ(piece->MaxFall, 150);
    for (int i = 0; i < 100; ++i) List().UpdateAll();
    EXPECT_EQ(piece->State, 35);
    EXPECT_EQ(piece->Vx, 0);
    EXPECT_EQ(piece->Vy, 0);
    EXPECT_EQ(piece->Y + 10, 2880);
    EXPECT_TRUE(List().Contains(piece));

    CCharacter* debris = Add(0x3000, 3200, 2000);
    debris->ChangeState(260);
    EXPECT_GT(LifetimeOf(debris), 5);  // it lands and vanishes
}

TEST_F(Effects, TimedDustEndsAtItsDrawnDuration) {
    CCharacter* dust = SpawnRandomActorTimed(330, 1, 3200, 3200, 2000, 2000, 0, 0, 0, 0, 12, 12);
    EXPECT_EQ(LifetimeOf(dust), 11);
}

TEST_F(Effects, FactoryKinds) {
    const CharacterKind none[] = {0,      4,      0x1000, 0x1005, 0x1010, 0x1023, 0x1043, 0x2006, 0x4014,
                                  0x4800, 0x8000, 0x414A, 0x417F, 0x4027, 0x4906, 0x4916, 0xFFFF};
    for (CharacterKind k : none) EXPECT_EQ(CreateCharacter(k), nullptr) << std::hex << k;

    struct Case {
        CharacterKind kind;
        int32_t state, facing, pendingY, layer;
    } cases[] = {
        {0x4010, 10, 1, 0, 0},   {0x4011, 20, 1, 0, 0},   {0x4012, 30, 1, 0, 0},   {0x4013, 30, 1, 320, 0},
        {0x4020, 40, 1, 0, 0},   {0x4045, 77, 1, 0, 0},   {0x4055, 93, 1, 0, 0},   {0x4100, 136, 1, 0, 0},
        {0x4109, 145, 1, 0, 0},  {0x4110, 152, 1, 0, 0},  {0x4131, 185, 1, 0, 0},  {0x4140, 136, 1, 320, 0},
        {0x4171, 185, 1, 320, 0}, {0x4901, 201, 1, 0, 0}, {0x4904, 201, -1, 0, 0}, {0x4912, 218, 1, 320, 0},
        {0x4913, 202, -1, 320, 0}, {0x8001, 10, 1, 0, 6}, {0x3001, 160, 1, 0, 0},  {0x3003, 180, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        CCharacter* a = CreateCharacter(c.kind);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->State, c.state);
        EXPECT_EQ(a->Facing, c.facing);
        EXPECT_EQ(a->PendingMoveY, c.pendingY);
        EXPECT_EQ(a->ParallaxLayer, c.layer);
        delete a;
    }
    EXPECT_TRUE(unwrittenRows.empty());

    // Every kind the factory builds today: the blocks, the visual effects, the
    // exits, the scenery, the attack effects, the three heroines and the
    // small enemies, the flowers, the archers, the elf leader, the fountain, the
    // lizardmen and their houses, the tree boss with its eye and mouth.
    int built = 0;
    for (CharacterKind k = 0; k <= 0xFFFF; ++k) {
        if (CCharacter* a = CreateCharacter(k)) {
            ++built;
            delete a;
        }
    }
    EXPECT_EQ(built, 118 + 5 + 15 + 18 + 6 + 3 + 26 + 6 + 2 + 1 + 3 + 6 + 4 + 3);
    // Kinds that build but enter rows no table writes: 46, 78, 94, 186-193
    // (twice, for the half-cell tiles).
    EXPECT_EQ(unwrittenRows.size(), 3u + 8u + 8u);
}

}  // namespace
}  // namespace fixture
