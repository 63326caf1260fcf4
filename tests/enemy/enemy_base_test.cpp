// What every small enemy shares: the wait until it is near the screen, the
// way back from a hurt row, the one defeat sequence, the kinds without a
// default state, hit points, and the defeat sparks of the floating enemies.
#include "enemy/character_enemy.h"
#include "enemy_fixture.h"
#include "engine/effect.h"

namespace enemytest {
namespace {

struct Placed {
    CharacterKind kind;
    int32_t defaultState;
};

// Every variant the maps place, with the state it starts in.
const Placed kPlaced[] = {
    {0x1011, 230}, {0x1012, 240}, {0x1041, 230}, {0x1042, 240}, {0x1081, 230}, {0x1091, 230},
    {0x1111, 230}, {0x1115, 280}, {0x1123, 260}, {0x1125, 280}, {0x1151, 240}, {0x4920, 260},
};

class EnemyBase : public EnemyWorld {};

TEST_F(EnemyBase, WaitsStillUntilNearTheScreenThenStartsOnThatFrame) {
    for (const Placed& p : kPlaced) {
        SCOPED_TRACE(testing::Message() << std::hex << p.kind);
        CCharacter* e = Add(p.kind, 7681, 2000);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->TeamMask, TEAM_ENEMY);
        Frames(3);
        EXPECT_EQ(e->State, STATE_NEUTRAL);
        EXPECT_EQ(e->X, 7681);
        EXPECT_EQ(e->Y, 2000);
        EXPECT_TRUE(heroine->hits.empty());
        ScrollBy(1, 0);
        Frames(1);
        EXPECT_EQ(e->State, p.defaultState);
        EXPECT_EQ(static_cast<CCharacterEnemy*>(e)->DefaultState, p.defaultState);
        SetUp();
    }
}

TEST_F(EnemyBase, AHurtRowEndsInTheBehaviourNearTheScreenAndParksInTheWaitOffIt) {
    const Placed kHurtable[] = {{0x1011, 230}, {0x1012, 240}, {0x1041, 230}, {0x1042, 240}, {0x1081, 230},
                                {0x1091, 230}, {0x1111, 230}, {0x1123, 260}};
    for (const Placed& p : kHurtable) {
        for (int32_t x : {6000, 9000}) {  // the diver sees her within 2400
            SCOPED_TRACE(testing::Message() << std::hex << p.kind << std::dec << " at " << x);
            CCharacter* e = Add(p.kind, x, 2000);
            e->ChangeState(STATE_HURT_10);  // 10 frames, then 220
            bool waited = false;
            for (int i = 0; i < 10; ++i) {
                Frames(1);
                waited = waited || e->State == STATE_NEUTRAL;
            }
            if (x == 6000) {
                EXPECT_FALSE(waited);
                EXPECT_EQ(e->State, p.defaultState);
            } else {
                EXPECT_EQ(e->State, STATE_NEUTRAL);
            }
            SetUp();
        }
    }
}

TEST_F(EnemyBase, EveryDefeatAndPitRequestRunsTheDefeatActions) {
    struct Case {
        CharacterKind kind;
        int32_t vx, vy;  // after the request, the enemy facing right
        int32_t shakeY;  // the vertical shake range, 0 for none
    } const kCases[] = {
        {0x1011, -30, -130, 0}, {0x1041, 0, -130, 0}, {0x1091, -120, -200, 0}, {0x1081, 0, -130, 0},
        {0x1123, 0, 0, 2},      {0x1111, 0, 0, 3},    {0x4920, 0, 0, 10},
    };
    for (const Case& c : kCases) {
        for (int32_t request = 120; request <= 200; request += 10) {
            SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " asked for " << request);
            CEffect::GetInstance().Reset();
            CEffect::GetInstance().m_shakeFrames = 0;
            CCharacter* e = Add(c.kind, 1000, 2000);
            e->Facing = 1;
            e->Vx = 55;
            e->Vy = 55;
            e->ChangeState(request);
            EXPECT_EQ(e->State, STATE_DEFEAT);
            EXPECT_EQ(e->Vx, c.vx);
            EXPECT_EQ(e->Vy, c.vy);
            EXPECT_EQ(CEffect::GetInstance().m_shakeMaxY, c.shakeY);
            EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, c.shakeY ? 20 : 0);
            SetUp();
        }
    }
}

TEST_F(EnemyBase, AKindWithoutADefaultStateRemovesItselfWhenItWouldStart) {
    for (CharacterKind kind : {0x1082, 0x1092, 0x1113, 0x1114, 0x1121, 0x1122, 0x1124}) {
        SCOPED_TRACE(testing::Message() << std::hex << kind);
        CCharacter* e = Add(kind, 1000, 2000);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(static_cast<CCharacterEnemy*>(e)->DefaultState, 0);
        Frames(1);
        EXPECT_EQ(e->State, STATE_REMOVE);
        Frames(1);
        EXPECT_FALSE(List().Contains(e));
    }
}

TEST_F(EnemyBase, HitsOfAGivenPowerThatDefeatEachClass) {
    struct Case {
        CharacterKind kind;
        int32_t hp;
    } const kCases[] = {{0x1011, 50}, {0x1041, 100}, {0x1091, 10}, {0x1081, 10},
                        {0x1111, 100}, {0x1123, 50}, {0x4920, 10}};
    for (const Case& c : kCases) {
        for (AttackType type : {1, 9, 15}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " type " << type);
            CCharacter* e = Add(c.kind, 1000, 2000);
            EXPECT_EQ(e->Hp, c.hp);
            EXPECT_EQ(e->MaxHp, c.hp);
            int hits = 0;
            while (e->State != STATE_DEFEAT && hits < 100) {
                e->InvincibleTimer = 0;
                e->Damage(type, 10, 1, heroine);
                ++hits;
            }
            EXPECT_EQ(hits, c.hp / 10);
            EXPECT_EQ(e->Hp, 0);
            SetUp();
        }
    }
}

// A launch that leaves it at 0 hit points: near the screen it goes back to
// its behaviour until the next hit, off the screen it is defeated.
TEST_F(EnemyBase, ALaunchAtZeroHitPointsComesBackNearTheScreenAndDefeatsOffIt) {
    for (int32_t x : {1000, 9000}) {
        CCharacter* imp = Add(0x1123, x, 2000);
        imp->Hp = 5;
        imp->Damage(12, 10, 1, heroine);
        EXPECT_EQ(imp->State, STATE_LAUNCH);
        EXPECT_EQ(imp->Hp, 0);
        imp->HitStop = 0;
        Frames(10);
        if (x == 1000) {
            EXPECT_EQ(imp->State, 260);
            imp->InvincibleTimer = 0;
            imp->Damage(15, 1, 1, heroine);
            EXPECT_EQ(imp->State, STATE_DEFEAT);
        } else {
            EXPECT_EQ(imp->State, STATE_DEFEAT);
        }
        SetUp();
    }
}

// The imp's, the creature's and the trap's defeat: sparks of 440 on the
// state timer's 1, 7, 13 and 19 and of 450 on 4, 10 and 16, one particle of
// 450 at 111, then 16 frames of fading.
TEST_F(EnemyBase, TheFloatingEnemiesSparkThenLeaveOneParticleAndFadeOut) {
    for (CharacterKind kind : {0x1123, 0x1111, 0x4920}) {
        SCOPED_TRACE(testing::Message() << std::hex << kind);
        CCharacter* e = Add(kind, 2000, 2000);
        e->ChangeState(STATE_DEFEAT);
        std::vector<int32_t> at440, at450;
        for (int frame = 1; frame <= 19; ++frame) {
            for (CCharacter* spark : FramesSpawning(1)) {
                (spark->State == 440 ? at440 : at450).push_back(e->StateTimer);
                EXPECT_LE(std::abs(spark->X - e->X), 250);
                EXPECT_LE(std::abs(spark->Y - e->Y), 250);
                EXPECT_EQ(spark->Vx, 0);
            }
        }
        EXPECT_EQ(at440, (std::vector<int32_t>{1, 7, 13, 19}));
        EXPECT_EQ(at450, (std::vector<int32_t>{4, 10, 16}));
        const std::vector<CCharacter*> last = FramesSpawning(1);
        EXPECT_EQ(e->State, STATE_DEFEAT + 1);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0]->State, 450);
        EXPECT_EQ(last[0]->X, e->X);
        Frames(15);
        EXPECT_EQ(e->ColorA, 255 - 16 * 16);
        EXPECT_EQ(e->State, STATE_REMOVE);
        Frames(1);
        EXPECT_FALSE(List().Contains(e));
        SetUp();
    }
}

// Without a heroine nothing turns to her or aims at her, no distance to her
// holds and the spawners take her for defeated.
TEST_F(EnemyBase, WithoutAHeroineNothingReadsHer) {
    List().Remove(heroine);
    delete heroine;
    heroine = nullptr;
    ASSERT_EQ(GetGameMain().m_player, nullptr);
    Floor(0, 6400);
    std::vector<CCharacter*> enemies;
    for (size_t i = 0; i < sizeof kPlaced / sizeof kPlaced[0]; ++i) {
        enemies.push_back(Add(kPlaced[i].kind, 300 + 500 * static_cast<int32_t>(i), 2000));
    }
    for (int frame = 0; frame < 400; ++frame) {
        for (CCharacter* a : FramesSpawning(1)) {
            EXPECT_NE(a->Kind, 0x1123);  // no dasher
            EXPECT_NE(a->Kind, 0x1112);  // no flyer
        }
    }
    EXPECT_TRUE(InRange(enemies[0]->State, 230, 233));  // the bomber carries its bomb on
    EXPECT_EQ(enemies[1]->State, 240);          // the diver waits
    EXPECT_EQ(enemies[0]->Facing, 1);
    EXPECT_EQ(enemies[2]->Facing, 1);
}

}  // namespace
}  // namespace enemytest

namespace enemytest {
namespace {

// The shots fly to her and hit with their own types: the bomb, the spit,
// the web, the aimed shot.
TEST_F(EnemyBase, TheShotsReachHerWithTheirOwnBlows) {
    struct Case {
        CharacterKind kind;
        int32_t dx, dy;  // from her
        AttackType type;
    } const kCases[] = {
        {0x1011, 60, -1700, 16}, {0x1042, 1100, 0, 23}, {0x1081, 0, -1500, 25}, {0x1111, 1500, -600, 34}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        Floor(0, 6400);
        Add(c.kind, heroine->X + c.dx, heroine->Y + c.dy);
        for (int frame = 0; frame < 300 && heroine->hits.empty(); ++frame) Frames(1);
        ASSERT_FALSE(heroine->hits.empty());
        EXPECT_EQ(heroine->hits[0].type, c.type);
        EXPECT_EQ(heroine->hits[0].power, 100);
        SetUp();
    }
}

}  // namespace
}  // namespace enemytest
