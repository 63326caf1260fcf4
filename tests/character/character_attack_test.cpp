// Attacks and damage: boxes and teams, the skips, the damage taken, and the
// reaction and defeat rows by attack type.
#include "engine/effect.h"
#include "fixture.h"

namespace fixture {
namespace {

// The effect object is a singleton shared by the tests, so the set-up clears it and its shake
// counter. Otherwise a type 6 hit in one test would show up in the shake checks of another.
class Attacks : public World {
protected:
    void SetUp() override {
        World::SetUp();
        CEffect::GetInstance().Reset();
        CEffect::GetInstance().m_shakeFrames = 0;
    }
    // An attacker at (1000, 2000) facing right, its attack box 1000 wide.
    TestActor* Attacker() {
        // The x, the Vy and the facing of this actor are inputs to the reaction rows below, so
        // changing them here changes the expected values there.
        TestActor* a = AddActor(1000, 2000, ROW_ATTACK);
        a->TeamMask = TEAM_HEROINE;
        a->Vy = -30;
        return a;
    }
    TestActor* Target(int32_t x, int32_t hp = 1000) {
        TestActor* t = AddActor(x, 2000);
        t->TeamMask = TEAM_ENEMY;
        t->Hp = hp;
        // An odd speed that marks an untouched Vx: a row expecting 7 says the hit left Vx alone,
        // while type 5 expects it to be set to 0.
        t->Vx = 7;
        return t;
    }
    // Counts the sparks on the list by walking it: kind 0x3000 in state 170. Sparks stay listed
    // until they are updated away or deleted.
    int Sparks() {
        int n = 0;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) n += a->Kind == 0x3000 && a->State == 170;
        return n;
    }
};

TEST_F(Attacks, BoxEmptinessAndTeams) {
    TestActor* hero = Attacker();
    TestActor* enemy = Target(1200);
    CCharacter* block = Add(0x4010, 1200, 2000);
    EXPECT_TRUE(hero->AttackHits(enemy));
    EXPECT_FALSE(hero->AttackHits(block));  // blocks have no hurt box

    // A hurt box with both x values 0 is empty; an attack box 5..5 is not.
    CCharacterMotion& hurt = enemy->OwnRow(enemy->State);
    hurt.HurtBox[0] = hurt.HurtBox[1] = 0;
    EXPECT_FALSE(hero->AttackHits(enemy));
    hurt.HurtBox[0] = -100;
    hurt.HurtBox[1] = 100;
    CCharacterMotion& attack = hero->OwnRow(hero->State);
    attack.AttackBox[0] = attack.AttackBox[1] = 5;  // x 1005: inside 1100..1300? no
    EXPECT_FALSE(hero->AttackHits(enemy));
    // The hurt box now spans 900..1100 and holds x 1005, so a box of zero width still hits as long
    // as its x values are not both 0.
    enemy->X = 1000;
    EXPECT_TRUE(hero->AttackHits(enemy));
    // The shared table is untouched by these writes.
    EXPECT_EQ(TestTable().Row(ROW_STAND).HurtBox[0], -100);
    EXPECT_EQ(TestTable().Row(ROW_ATTACK).AttackBox[0], -300);
}

TEST_F(Attacks, EveryTargetUnderTheBoxOfTheOtherSideIsHit) {
    TestActor* hero = Attacker();
    TestActor* first = Target(1100);
    TestActor* friendOfHero = Target(1150);
    friendOfHero->TeamMask = TEAM_HEROINE;
    TestActor* second = Target(1200);
    TestActor* far = Target(3000);
    Add(0x4010, 1200, 2000);
    // Both enemies in reach lose 100, and the result is the one added later. The block, added last
    // and also under the box, is not returned because it has no hurt box.
    EXPECT_EQ(hero->AttackTargets(nullptr, ~TEAM_HEROINE, 1, 100), second);
    EXPECT_EQ(first->Hp, 900);
    EXPECT_EQ(second->Hp, 900);
    EXPECT_EQ(friendOfHero->Hp, 1000);
    EXPECT_EQ(far->Hp, 1000);
    EXPECT_EQ(hero->Hp, 1000);
}

TEST_F(Attacks, RunningTimersProtectATarget) {
    TestActor* hero = Attacker();
    struct Case {
        int32_t blink, invincible, flash;
        // Any nonzero value protects, not just a positive one: the rows with -1, a locked timer
        // that does not count down, expect a miss too.
        bool hit;
    } cases[] = {{0, 0, 0, true}, {5, 0, 0, false}, {0, -1, 0, false}, {0, 0, 1, false}, {-1, 0, 0, false}};
    for (const Case& c : cases) {
        TestActor* t = Target(1200);
        t->BlinkTimer = c.blink;
        t->InvincibleTimer = c.invincible;
        t->FlashTimer = c.flash;
        EXPECT_EQ(hero->AttackTargets(nullptr, ~TEAM_HEROINE, 1, 100) == t, c.hit);
        // Deleting an actor also takes it off the list, so the next case finds a single target
        // under the box.
        delete t;
    }
}

// Type 12 is cut to a tenth (50 to 5) in state 40 or while the cut timer runs, and type 5 to a
// fifth (30 to 6) in state 60 or under the timer. State 41 gets no cut, and type 7 takes its full
// 33 even in state 40 with the timer at 9.
TEST_F(Attacks, DamageTakenByTypeAndState) {
    TestActor* t = Target(1200);
    struct Case {
        AttackType type;
        int32_t power, state, cut, taken;
    } cases[] = {
        {12, 50, 40, 0, 5}, {12, 50, 41, 0, 50}, {12, 50, 220, 3, 5}, {5, 30, 60, 0, 6},
        {5, 30, 220, 1, 6}, {5, 30, 220, 0, 30}, {7, 33, 40, 9, 33},
    };
    for (const Case& c : cases) {
        t->State = c.state;
        t->DamageCutTimer = c.cut;
        EXPECT_EQ(t->AdjustDamage(c.type, c.power), c.taken) << c.type << " in " << c.state;
    }
}

// The attacker stands at 1000 facing right (dir 1) with Vy -30; the target
// at 1200 (the attacker's x is less).
struct Reaction {
    AttackType type;
    // Values expected right after the hit, before the target has had an update. The defeat test
    // shares this struct but does not check the invincible column.
    int32_t state, hitStop, vx, vy, facing, invincible, sparks;
};

TEST_F(Attacks, SurvivorsReactByType) {
    // Targets start out facing 1, so -1 means turned towards the attacker. Type 12 is the
    // exception: it throws the target back past the attacker with Vx -150 and leaves it facing 1.
    const Reaction cases[] = {
        {2, 60, 1, 10, -20, -1, 0, 0},   {5, 60, 1, 0, -10, -1, 0, 0},      {6, 10, 8, 10, 0, -1, 0, 0},
        {9, 30, 2, 110, 0, -1, 0, 1},    {10, 10, 2, 7, 0, -1, 0, 1},       {11, 10, 2, 7, 0, -1, 0, 1},
        {12, 40, 6, -150, -40, 1, 0, 1}, {13, 50, 20, 0, -120, -1, 0, 1},   {14, 30, 2, 7, 0, -1, 0, 1},
        {7, 10, 2, 10, 0, -1, 12, 0},    {22, 10, 2, 10, 0, -1, 12, 0},
    };
    for (const Reaction& c : cases) {
        SCOPED_TRACE(c.type);
        TestActor* hero = Attacker();
        TestActor* t = Target(1200);
        hero->AttackTargets(nullptr, ~TEAM_HEROINE, c.type, 10);
        EXPECT_EQ(t->State, c.state);
        EXPECT_EQ(t->HitStop, c.hitStop);
        EXPECT_EQ(t->Vx, c.vx);
        EXPECT_EQ(t->Vy, c.vy);
        EXPECT_EQ(t->Facing, c.facing);
        EXPECT_EQ(t->InvincibleTimer, c.invincible);
        EXPECT_EQ(Sparks(), c.sparks);
        EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, c.type == 6 ? 8 : 0);
        // Removes the attacker, the target and any spark, so that the spark count of the next case
        // starts from 0.
        List().DeleteAll();
        CEffect::GetInstance().m_shakeFrames = 0;
    }
}

TEST_F(Attacks, DefeatsByType) {
    // Type 12 has the same row as for a survivor, because its defeat comes later. The other types
    // enter a defeat state at once and leave Vx and Vy as they were, even types 2 and 13, which
    // launch a survivor.
    const Reaction cases[] = {
        {1, 130, 2, 7, 0, -1, 0, 1},   {3, 130, 2, 7, 0, -1, 0, 1},   {2, 140, 20, 7, 0, -1, 0, 1},
        {13, 140, 20, 7, 0, -1, 0, 1}, {6, 130, 20, 7, 0, -1, 0, 1},  {12, 40, 6, -150, -40, 1, 0, 1},
        {9, 110, 0, 7, 0, -1, 0, 1},   {39, 110, 0, 7, 0, -1, 0, 1},
    };
    for (const Reaction& c : cases) {
        SCOPED_TRACE(c.type);
        TestActor* hero = Attacker();
        TestActor* t = Target(1200, 5);
        t->Vy = 0;
        hero->AttackTargets(nullptr, ~TEAM_HEROINE, c.type, 10);
        // 5 hit points less 10 stop at 0 and do not go negative.
        EXPECT_EQ(t->Hp, 0);
        EXPECT_EQ(t->State, c.state);
        EXPECT_EQ(t->HitStop, c.hitStop);
        EXPECT_EQ(t->Vx, c.vx);
        EXPECT_EQ(t->Vy, c.vy);
        EXPECT_EQ(t->Facing, c.facing);
        EXPECT_EQ(Sparks(), c.sparks);
        // A lethal type 6 hit shakes for 20 frames, against 8 when the target survives.
        EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, c.type == 6 ? 20 : 0);
        List().DeleteAll();
        CEffect::GetInstance().m_shakeFrames = 0;
    }
}

TEST_F(Attacks, NoReactionKeepsOnlyTheStateAndTheAlwaysColumn) {
    TestActor* hero = Attacker();
    TestActor* t = Target(1200);
    t->NoReactionFlag = 1;
    // Without the flag, type 6 would also set Vx to 10 and turn the target to -1. Here only the
    // damage, the state, the hit-stop and the shake come through.
    hero->AttackTargets(nullptr, ~TEAM_HEROINE, 6, 150);
    EXPECT_EQ(t->Hp, 850);
    EXPECT_EQ(t->State, 10);
    EXPECT_EQ(t->HitStop, 8);
    EXPECT_EQ(t->Vx, 7);
    EXPECT_EQ(t->Facing, 1);
    EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 8);
    t->HitStop = 0;
    // The flag does not hold back defeat: 850 hit points against 1000 still lead to state 110, but
    // the spark that type 9 normally makes is missing.
    hero->AttackTargets(nullptr, ~TEAM_HEROINE, 9, 1000);  // lethal, no spark
    EXPECT_EQ(t->State, 110);
    EXPECT_EQ(Sparks(), 0);
}

TEST_F(Attacks, ASurvivingType7HitFreezesThenProtects) {
    TestActor* hero = Attacker();
    TestActor* t = Target(1200);
    Add(0x4010, 1200, 2000 + 289 + 320);  // ground under her
    t->Vx = 0;
    hero->AttackTargets(nullptr, ~TEAM_HEROINE, 7, 50);
    const int32_t x = t->X;
    t->Update();
    t->Update();
    EXPECT_EQ(t->X, x);  // frozen by the hit-stop
    // The two hit-stop updates froze the timer as well, so all 12 updates of protection are still
    // to come.
    EXPECT_EQ(t->InvincibleTimer, 12);
    // Eleven updates bring the timer from 12 to 1, and the attack must miss after each of them.
    // The twelfth, below, brings it to 0 and the next attack lands.
    for (int i = 0; i < 11; ++i) {
        t->Update();
        EXPECT_EQ(hero->AttackTargets(nullptr, ~TEAM_HEROINE, 7, 50), nullptr);
    }
    t->Update();
    EXPECT_EQ(t->InvincibleTimer, 0);
    EXPECT_EQ(hero->AttackTargets(nullptr, ~TEAM_HEROINE, 7, 50), t);
    // Only the first and the last attack cost hit points: 1000 - 2 * 50.
    EXPECT_EQ(t->Hp, 900);
}

TEST_F(Attacks, ALethalLaunchIsDefeatedWhenItsRowsReturnToNeutral) {
    TestActor* hero = Attacker();
    TestActor* t = Target(1200, 10);
    hero->AttackTargets(nullptr, ~TEAM_HEROINE, 12, 50);
    EXPECT_EQ(t->State, 40);
    EXPECT_EQ(t->Hp, 0);
    for (int i = 0; i < 6 + 20; ++i) t->Update();  // hit-stop, then the row's 20 frames
    // Asking for neutral with no hit points left gives defeat instead, which is how the launched
    // target ends up here.
    EXPECT_EQ(t->State, 110);
}

TEST_F(Attacks, TheSparkSitsAtTheMidpointAndLivesTenUpdates) {
    TestActor* hero = Attacker();
    // The odd x tests the rounding: (1000 + 1501) / 2 is 1250.5, and the spark is expected at
    // 1250.
    TestActor* t = Target(1501);
    // The attack box now reaches x 1600, which overlaps the hurt box of the target at 1401..1601.
    hero->OwnRow(hero->State).AttackBox[1] = 600;
    hero->AttackTargets(nullptr, ~TEAM_HEROINE, 9, 10);
    // Positions count from 1: the attacker, the target, then the spark added by the hit.
    CCharacter* spark = List().GetAt(3);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->X, 1250);
    EXPECT_EQ(spark->Y, 2000);
    EXPECT_EQ(spark->Facing, t->Facing);
    EXPECT_EQ(spark->BlendMode, 2);
    EXPECT_EQ(spark->ColorA, 128);
    hero->ChangeState(ROW_STAND);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(List().Contains(spark)) << i;
        List().UpdateAll();
    }
    // The tenth update has removed the spark, leaving the attacker and the target.
    EXPECT_EQ(List().Count, 2);
}

// A target whose damage builds an actor and drops it to the ground walks the
// list inside the attacker's walk: every target is still hit exactly once.
class DroppingTarget : public TestActor {
public:
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override {
        ++hits;
        TestActor* dropped = new TestActor;
        dropped->X = X;
        dropped->Y = Y;
        // The new actor joins the tail of the very list that the attacker is still walking.
        GetGameMain().m_characters.AddTail(dropped);
        dropped->DropToGround();
        // The normal damage still has to run, so that the hit is a real one and not just counted.
        CCharacter::Damage(type, power, dir, attacker);
    }
    int hits = 0;
};

TEST_F(Attacks, NestedWalksHitEachTargetOnce) {
    TestActor* hero = Attacker();
    Add(0x4010, 1200, 3000);
    std::vector<DroppingTarget*> targets;
    for (int32_t x : {1100, 1200, 1300}) {
        auto* t = new DroppingTarget;
        t->X = x;
        t->Y = 2000;
        t->TeamMask = TEAM_ENEMY;
        t->Hp = 1000;
        List().AddTail(t);
        targets.push_back(t);
    }
    hero->AttackTargets(nullptr, ~TEAM_HEROINE, 10, 10);
    // A count of 0 would mean that the inner walk made the outer one lose its place, and 2 that it
    // went over a target again.
    for (DroppingTarget* t : targets) EXPECT_EQ(t->hits, 1);
}

}  // namespace
}  // namespace fixture
