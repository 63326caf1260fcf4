// The rules the bosses share: the damage rule with its timers by attack
// type, the defeat's screen and courses, the debris, the removal of the
// boss's team and the minion list that keeps places.
#include <gtest/gtest.h>

#include <algorithm>

#include "boss/boss_rules.h"
#include "boss/character_boss.h"
#include "boss/minion_list.h"
#include "character/actor_handle.h"
#include "engine/effect.h"
#include "tests/character/fixture.h"

namespace {

using fixture::World;

// A boss of three rows on the shared rule: it stands, and its two defeat
// rows hold.
const CMotionTable& BossTable() {
    static const CMotionTable table = [] {
        CMotionTable t(240);
        const CCharacterMotion standing(32, 32, -16, 15, -16, 15, 0, 0, 0, 0, 0, 0, 0, 0, -110, 110, -190, 280, -1,
                                        999, -1, 999, 9);
        for (int32_t row : {0, 110, 120, 220, 230}) t.Write(row, standing);
        return t;
    }();
    return table;
}

class TestBoss : public CCharacterBoss {
public:
    TestBoss() : CCharacterBoss({0x1100, 5000, 7, 1}, BossTable()) {}
    void Behave() override {}
};

class BossRules : public World {
protected:
    TestBoss* AddBoss(int32_t x = 3200, int32_t y = 2000) {
        auto* b = new TestBoss;
        b->X = x;
        b->Y = y;
        b->Facing = -1;
        b->State = 230;
        List().AddTail(b);
        return b;
    }
    std::vector<CCharacter*> OfKind(CharacterKind kind) const {
        std::vector<CCharacter*> found;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == kind) found.push_back(a);
        }
        return found;
    }
};

TEST_F(BossRules, SurvivingHitGivesTheTimersOfItsTypeAndNothingElse) {
    struct Case {
        AttackType type;
        int32_t invincible;
        int32_t damageCut;  // expected, from 7 before the hit
    };
    const Case cases[] = {
        {1, 12, 7}, {2, 1, 7},  {3, 12, 7},  {5, 1, 11},  {6, 18, 7},  {7, 12, 7},  {8, 2, 7},
        {11, 2, 7}, {12, 6, 16}, {13, 6, 7}, {14, 22, 7}, {15, 12, 7}, {27, 12, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        TestBoss* boss = AddBoss();
        boss->DamageCutTimer = 7;
        boss->InvincibleTimer = 40;  // written outright, not raised
        CCharacter* attacker = AddActor(2000, 2400);
        boss->Damage(c.type, 100, 1, attacker);
        // The running cut already takes types 5 and 12 down.
        EXPECT_EQ(boss->Hp, 5000 - (c.type == 5 ? 20 : c.type == 12 ? 10 : 100));
        EXPECT_EQ(boss->InvincibleTimer, c.invincible);
        EXPECT_EQ(boss->DamageCutTimer, c.damageCut);
        // No hurt state, no knock-back, no turn, no hit-stop.
        EXPECT_EQ(boss->EntryMark, -1);
        EXPECT_EQ(boss->State, 230);
        EXPECT_EQ(boss->Vx, 0);
        EXPECT_EQ(boss->Facing, -1);
        EXPECT_EQ(boss->HitStop, 0);
        EXPECT_EQ(sounds, std::vector<int32_t>{12});
        const auto spark = OfKind(0x3000);  // the hit spark, state 170
        ASSERT_EQ(spark.size(), 1u);
        EXPECT_EQ(spark.back()->State, 170);
        EXPECT_EQ(spark.back()->X, 2600);
        EXPECT_EQ(spark.back()->Y, 2200);
        EXPECT_EQ(spark.back()->Facing, -1);
        EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 5);
    }
}

TEST_F(BossRules, DamageCutTakesAFifthOrATenthWhileItRuns) {
    struct Case {
        AttackType type;
        int32_t second;  // hit points taken by the second hit of 100
    };
    for (const Case& c : {Case{5, 20}, Case{12, 10}, Case{2, 100}}) {
        SCOPED_TRACE(c.type);
        SetUp();
        TestBoss* boss = AddBoss();
        boss->Damage(c.type, 100, 1, nullptr);
        EXPECT_EQ(boss->Hp, 4900);
        Frames(1);  // the invulnerability of 1 (or 6) runs out first...
        boss->Damage(c.type, 100, 1, nullptr);
        EXPECT_EQ(boss->Hp, 4900 - c.second);
    }
    // ...and once the cut has run out, the full power again.
    SetUp();
    TestBoss* boss = AddBoss();
    boss->Damage(5, 100, 1, nullptr);
    Frames(11);
    boss->Damage(5, 100, 1, nullptr);
    EXPECT_EQ(boss->Hp, 4800);
}

TEST_F(BossRules, KillingBlowPicksTheCourseByItsType) {
    for (AttackType type : {1, 2, 3, 5, 7, 12, 13, 14, 27}) {
        SCOPED_TRACE(type);
        SetUp();
        PlayMusic(3);
        TestBoss* boss = AddBoss();
        boss->Hp = 50;
        boss->Damage(type, 100, 1, nullptr);
        EXPECT_EQ(boss->Hp, 0);
        EXPECT_EQ(boss->HitStop, 20);
        EXPECT_EQ(boss->State, IsSecondCourseBlow(type) ? 120 : 110);
        EXPECT_EQ(PlayingMusicSlot(), -1);
        EXPECT_EQ(sounds, std::vector<int32_t>{18});
        const CEffect& e = CEffect::GetInstance();
        EXPECT_EQ(e.m_flashCount, 10);
        EXPECT_EQ(e.m_flashState, 1);
        EXPECT_EQ(e.m_shakeFrames, 30);
        EXPECT_TRUE(OfKind(0x3000).empty());  // no spark
    }
    EXPECT_EQ((std::vector<bool>{IsSecondCourseBlow(2), IsSecondCourseBlow(5), IsSecondCourseBlow(12),
                                 IsSecondCourseBlow(13), IsSecondCourseBlow(4), IsSecondCourseBlow(6)}),
              (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(BossRules, InvulnerabilityKeepsTheNextSwingOff) {
    // Through the heroine side's attack walk: a type-2 hit leaves one frame
    // of cover, an unknown type twelve.
    TestBoss* boss = AddBoss();
    fixture::TestActor* hitter = AddActor(3200, 2000, fixture::ROW_ATTACK);
    hitter->TeamMask = TEAM_HEROINE;
    hitter->AttackTargets(&List(), TEAM_ENEMY, 2, 100);
    hitter->AttackTargets(&List(), TEAM_ENEMY, 2, 100);
    EXPECT_EQ(boss->Hp, 4900);
    Frames(1);
    hitter->AttackTargets(&List(), TEAM_ENEMY, 20, 100);
    EXPECT_EQ(boss->Hp, 4800);
    Frames(11);
    hitter->AttackTargets(&List(), TEAM_ENEMY, 20, 100);
    EXPECT_EQ(boss->Hp, 4800);
    Frames(1);
    hitter->AttackTargets(&List(), TEAM_ENEMY, 20, 100);
    EXPECT_EQ(boss->Hp, 4700);
}

TEST_F(BossRules, DebrisFliesOffAroundTheBossWithAlternatingFacings) {
    TestBoss* boss = AddBoss(3000, 2000);
    SpawnBossDebris(*boss);
    const auto debris = OfKind(0x3000);
    ASSERT_EQ(debris.size(), 21u);
    for (size_t i = 0; i < debris.size(); ++i) {
        const CCharacter* p = debris[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p->State, 250);
        EXPECT_EQ(p->TeamMask, TEAM_NOBODY);
        EXPECT_EQ(p->Facing, i % 2 == 0 ? -1 : 1);
        EXPECT_TRUE(p->X >= 2850 && p->X < 3150) << p->X;
        EXPECT_TRUE(p->Y >= 1970 && p->Y < 2270) << p->Y;
        EXPECT_TRUE(p->Vx >= -10 && p->Vx < 10) << p->Vx;
        EXPECT_TRUE(p->Vy >= -4 && p->Vy < 6) << p->Vy;
    }
    // They shrink away on their own.
    Frames(101);
    EXPECT_TRUE(OfKind(0x3000).empty());
}

TEST_F(BossRules, RemovalTakesTheTeamButTheBossAndTheSparedInsideAWalk) {
    TestBoss* boss = AddBoss();
    fixture::TestActor* shot = AddActor(0, 0);
    shot->TeamMask = TEAM_ENEMY;
    fixture::TestActor* part = AddActor(0, 0);
    part->TeamMask = TEAM_ENEMY;
    fixture::TestActor* both = AddActor(0, 0);
    both->TeamMask = TEAM_ENEMY | TEAM_HEROINE;  // shares the bit, not the team
    fixture::TestActor* particle = AddActor(0, 0);
    CCharacterPlayer* heroine = AddHeroine(2, 1000, 2000);
    const int32_t count = List().Count;

    // Nested in a walk of the main list, as the heroine's attack walk is.
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        if (a == shot) RemoveBossMinions(*boss, {part});
    }
    EXPECT_EQ(List().Count, count);  // nothing deleted yet
    EXPECT_EQ(shot->EntryMark, 0);
    for (CCharacter* kept : std::initializer_list<CCharacter*>{boss, part, both, particle, heroine}) {
        EXPECT_NE(kept->EntryMark, 0);
    }
    Frames(1);
    EXPECT_FALSE(List().Contains(shot));
    EXPECT_EQ(List().Count, count - 1);

    // The boss's own removal spares only itself.
    boss->RemoveMinions();
    Frames(1);
    EXPECT_FALSE(List().Contains(part));
    EXPECT_TRUE(List().Contains(boss));
}

TEST_F(BossRules, HandleReadsNoneOnceItsActorIsDeleted) {
    fixture::TestActor* a = AddActor(0, 0);
    CActorHandle h(a);
    CActorHandle copy = h;
    CActorHandle moved = CActorHandle(a);
    EXPECT_EQ(h.Get(), a);
    EXPECT_EQ(copy.Get(), a);
    EXPECT_EQ(moved.Get(), a);
    a->ChangeState(STATE_REMOVE);
    Frames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(moved.Get(), nullptr);
    CActorHandle none;
    EXPECT_EQ(none.Get(), nullptr);
    // A handle may outlive the lists' actors altogether.
    fixture::TestActor* b = AddActor(0, 0);
    h.Reset(b);
    List().DeleteAll();
    EXPECT_EQ(h.Get(), nullptr);
}

TEST_F(BossRules, MinionListKeepsPlacesOfDeletedActors) {
    fixture::TestActor* left = AddActor(0, 0);
    fixture::TestActor* middle = AddActor(0, 0);
    fixture::TestActor* right = AddActor(0, 0);
    CMinionList minions;
    for (CCharacter* a : {left, middle, right}) minions.Add(a);
    left->ChangeState(STATE_REMOVE);
    right->ChangeState(STATE_REMOVE);
    Frames(1);
    EXPECT_EQ(minions.Count(), 3);
    EXPECT_EQ(minions.GetAt(1), nullptr);
    EXPECT_EQ(minions.GetAt(2), middle);
    EXPECT_EQ(minions.GetAt(3), nullptr);
    EXPECT_EQ(minions.GetAt(0), nullptr);
    EXPECT_EQ(minions.GetAt(4), nullptr);

    // Taking off the front: the empty place goes as well.
    EXPECT_EQ(minions.TakeFirst(), nullptr);
    EXPECT_EQ(minions.TakeFirst(), middle);
    EXPECT_EQ(minions.TakeFirst(), nullptr);
    EXPECT_TRUE(minions.IsEmpty());
    EXPECT_EQ(minions.TakeFirst(), nullptr);

    // Emptying leaves the actors alive.
    minions.Add(middle);
    minions.RemoveAll();
    EXPECT_TRUE(minions.IsEmpty());
    EXPECT_TRUE(List().Contains(middle));
}

}  // namespace
