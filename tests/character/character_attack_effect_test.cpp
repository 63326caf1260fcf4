// Attack effects: the heroines' picture objects and thrown weapon with an
// owner of the fixture's, and the enemies' and bosses' shots in flight.
#include <cmath>

#include "character/character_attack_effect.h"
#include "engine/effect.h"
#include "fixture.h"

namespace fixture {
namespace {

// An owner that remembers the forms she is given, with the frame.
class Owner : public TestActor {
public:
    void SetForm(int32_t form) override { forms.emplace_back(GetGameMain().m_frameCount, form); }
    std::vector<std::pair<uint32_t, int32_t>> forms;
};

class AttackEffects : public World {
protected:
    void SetUp() override {
        World::SetUp();
        CEffect::GetInstance().Reset();
        CEffect::GetInstance().m_shakeFrames = 0;
    }

    Owner* AddOwner(int32_t state, int32_t x = 2000, int32_t y = 2000) {
        Owner* o = new Owner;
        o->State = state;
        o->X = x;
        o->Y = y;
        o->TeamMask = TEAM_HEROINE;
        List().AddTail(o);
        return o;
    }
    // A heroine's object as her spawners make it: at her place, her facing,
    // one layer above her, owned through a list that holds only her.
    CCharacter* Spawn(CCharacter* owner, int32_t state) {
        CCharacter* a = CreateCharacter(0x2000);
        a->X = owner->X;
        a->Y = owner->Y;
        a->Facing = owner->Facing;
        a->DrawLayer = owner->DrawLayer + 1;
        a->ChildList(1).AddTail(owner);
        List().AddTail(a);
        a->ChangeState(state);
        return a;
    }
    // An enemy's shot: team 2, appended, then the state.
    CCharacter* Shot(int32_t state, int32_t x, int32_t y, int32_t vx = 0, int32_t vy = 0, int32_t facing = 1) {
        CCharacter* a = CreateCharacter(0x2000);
        a->X = x;
        a->Y = y;
        a->Vx = vx;
        a->Vy = vy;
        a->Facing = facing;
        a->TeamMask = TEAM_ENEMY;
        List().AddTail(a);
        a->ChangeState(state);
        return a;
    }
    // A test actor in the heroine's place, which the shots aim at and hit: team 1, the player.
    TestActor* Heroine(int32_t x, int32_t y, int32_t hp = 1000) {
        TestActor* h = AddActor(x, y);
        h->TeamMask = TEAM_HEROINE;
        h->Hp = h->MaxHp = hp;
        h->GravityNum = 0;  // she hangs where she is put
        Game().m_player = h;
        return h;
    }
    void Floor(int32_t y = 4480) {
        for (int32_t x = -2880; x <= 9600; x += 640) Add(0x4010, x, y);
    }
    int Count(int32_t lo, int32_t hi) {
        int n = 0;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            n += a->Kind == 0x2000 && a->State >= lo && a->State <= hi;
        }
        return n;
    }
    // The update after which the actor is gone (0 when still there after limit).
    int Lifetime(CCharacter* a, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (!List().Contains(a)) return i;
        }
        return 0;
    }
};

// --- the heroines' objects --------------------------------------------------------

TEST_F(AttackEffects, PictureChainsEndByThemselves) {
    struct Case {
        int32_t state, ownerState, lifetime;
    } cases[] = {
        {230, 290, 8}, {240, 305, 8}, {250, 310, 10}, {260, 381, 6}, {290, 387, 6},
        {300, 401, 7}, {320, 290, 6}, {330, 290, 14}, {340, 305, 14}, {350, 310, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Owner* o = AddOwner(c.ownerState);
        CCharacter* a = Spawn(o, c.state);
        EXPECT_EQ(Lifetime(a), c.lifetime);
        List().DeleteAll();
    }
}

TEST_F(AttackEffects, ArcsAreHalfTransparentAndFollowHer) {
    Owner* o = AddOwner(381);
    CCharacter* arc = Spawn(o, 270);
    Frames(1);
    EXPECT_EQ(arc->ColorA, 192);
    o->onUpdate = [](TestActor& me) { me.X += 50; };
    Frames(3);
    EXPECT_EQ(arc->State, 271);
    EXPECT_EQ(arc->X, o->X);
    EXPECT_EQ(arc->Y, o->Y);
    EXPECT_EQ(arc->CurrentRow().Texture, 115);
}

TEST_F(AttackEffects, SlashPicturesGoWhenSheLeavesHerAttack) {
    struct Case {
        int32_t state, inRange, outOfRange;
    } cases[] = {
        {230, 299, 300}, {240, 305, 311}, {250, 319, 320}, {320, 309, 310}, {330, 319, 289}, {340, 290, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Owner* o = AddOwner(c.inRange);
        CCharacter* a = Spawn(o, c.state);
        Frames(1);
        EXPECT_EQ(a->State, c.state);
        o->State = c.outOfRange;  // she is updated before it
        Frames(1);
        EXPECT_EQ(a->State, 0);   // the request, in its first update after
        EXPECT_TRUE(List().Contains(a));
        Frames(1);
        EXPECT_FALSE(List().Contains(a));
        List().DeleteAll();
    }
}

TEST_F(AttackEffects, AnObjectWithoutItsOwnerGoes) {
    Owner* o = AddOwner(290);
    CCharacter* a = Spawn(o, 230);
    CCharacter* weapon = Spawn(o, 361);
    CCharacter* orphan = CreateCharacter(0x2000);
    List().AddTail(orphan);
    orphan->ChangeState(300);
    Frames(1);
    EXPECT_EQ(orphan->State, 0);
    delete o;  // leaves every list, the objects' owner lists too
    Frames(1);
    EXPECT_EQ(a->State, 0);
    EXPECT_EQ(weapon->State, 0);
    Frames(1);
    EXPECT_EQ(Count(0, 679), 0);
}

TEST_F(AttackEffects, MimisSlashHoldsWhileSheIsInHitStop) {
    Owner* o = AddOwner(290);
    CCharacter* a = Spawn(o, 330);
    Frames(8);
    ASSERT_EQ(a->State, 331);
    ASSERT_EQ(a->StateTimer, 0);
    o->HitStop = 10;
    const int32_t frame = a->FrameCounter;
    Frames(9);
    EXPECT_EQ(a->State, 331);
    EXPECT_EQ(a->StateTimer, 0);            // held
    EXPECT_EQ(a->FrameCounter, frame + 9);  // runs on
    Frames(1);                              // her last frozen update
    EXPECT_EQ(o->HitStop, 0);
    EXPECT_EQ(a->StateTimer, 1);
    Frames(1);
    EXPECT_EQ(a->State, 332);
    EXPECT_EQ(Lifetime(a), 4);
}

TEST_F(AttackEffects, TheBurstSweepMirrorsHerStates) {
    Owner* o = AddOwner(430);
    CCharacter* a = Spawn(o, 370);
    Frames(1);
    EXPECT_EQ(a->ColorA, 192);
    struct Step {
        int32_t ownerState, state, layer;
    } steps[] = {{431, 371, 153}, {432, 372, 153}, {433, 373, 151}, {434, 374, 151}, {430, 370, 151}};
    int32_t timer = a->StateTimer;
    for (const Step& s : steps) {
        o->State = s.ownerState;
        o->X += 10;
        Frames(1);
        EXPECT_EQ(a->State, s.state) << s.ownerState;
        EXPECT_EQ(a->DrawLayer, s.layer) << s.ownerState;
        EXPECT_EQ(a->StateTimer, ++timer);  // written in place: the timer runs on
        EXPECT_EQ(a->X, o->X);
    }
    o->State = 220;
    Frames(1);
    EXPECT_EQ(a->State, 0);
}

TEST_F(AttackEffects, TheClimbStreakRunsAlongHerLastStep) {
    Owner* o = AddOwner(401, 2000, 3000);
    o->Vx = 31;
    o->Vy = -150;
    CCharacter* a = Spawn(o, 300);
    Frames(1);
    // Placed one step behind her, it moves with her speed and leaves seven
    // afterimages on the way.
    EXPECT_EQ(a->X, o->X);
    EXPECT_EQ(a->Y, o->Y);
    EXPECT_EQ(a->Vy, -150);
    auto afterimages = [&] {
        int n = 0;
        for (CCharacterList::Walk w(List()); CCharacter* e = w.Next();) n += e->Kind == 0x3000 && e->State == 160;
        return n;
    };
    EXPECT_EQ(afterimages(), 7);
    Frames(3);  // 301: half her speed
    EXPECT_EQ(a->State, 301);
    EXPECT_EQ(a->Vx, 15);
    EXPECT_EQ(a->Vy, -75);
}

TEST_F(AttackEffects, TheThrownWeaponFliesOutAndComesBack) {
    Owner* o = AddOwner(381, 1000, 2000);
    CCharacter* w = Spawn(o, 361);
    w->Vx = 100;
    w->TeamMask = TEAM_HEROINE;
    for (int i = 1; i <= 29; ++i) {
        Frames(1);
        EXPECT_EQ(w->X, 1000 + 100 * i);
        EXPECT_EQ(w->State, 361);
    }
    Frames(1);  // its 30th update turns it back
    EXPECT_EQ(w->State, 363);
    EXPECT_EQ(w->Vx, -150);
    EXPECT_EQ(w->Vy, 0);
    EXPECT_EQ(w->X, 3900 - 150);
    int caught = 0;
    for (int i = 31; i <= 100 && !caught; ++i) {
        Frames(1);
        if (!o->forms.empty()) caught = i;
    }
    EXPECT_EQ(caught, 49);  // the update it comes within 100 of her
    ASSERT_EQ(o->forms.size(), 1u);
    EXPECT_EQ(o->forms[0].second, 1);
    EXPECT_EQ(w->State, 0);
    EXPECT_TRUE(List().Contains(w));
    Frames(1);
    EXPECT_FALSE(List().Contains(w));
    EXPECT_EQ(o->forms.size(), 1u);
}

TEST_F(AttackEffects, TheReturningWeaponAimsAtHerFromAnySide) {
    Owner* o = AddOwner(381, 3000, 3000);
    CCharacter* w = Spawn(o, 361);
    w->ChangeState(363);
    w->X = 3000;  // straight above her
    w->Y = 1000;
    Frames(1);
    EXPECT_EQ(w->Vx, 0);
    EXPECT_EQ(w->Vy, 150);
    w->X = 4000;
    w->Y = 4000;
    Frames(1);
    EXPECT_EQ(w->Vx, -106);  // trunc(150 sin(-3 pi / 4))
    EXPECT_EQ(w->Vy, -106);
    w->X = 3000;  // in her hand: no division by a zero distance
    w->Y = 3000;
    Frames(1);
    EXPECT_EQ(w->State, 0);
}

TEST_F(AttackEffects, AHeldEnemyUnderTheWeaponIsHitEverySecondUpdate) {
    Owner* o = AddOwner(381, 1000, 2000);
    TestActor* enemy = AddActor(3000, 2000);
    enemy->TeamMask = TEAM_ENEMY;
    enemy->Hp = 100000;
    CCharacter* w = Spawn(o, 361);
    w->X = 3000;
    w->Vx = 5;
    w->TeamMask = TEAM_HEROINE;
    w->Facing = -1;
    std::vector<int> hits, costs;
    for (int i = 1; i <= 12; ++i) {
        enemy->X = 3000;  // held in place
        enemy->Y = 2000;
        const int32_t hp = enemy->Hp;
        CEffect::GetInstance().m_shakeFrames = 0;
        Frames(1);
        if (enemy->Hp < hp) {
            hits.push_back(i);
            costs.push_back(hp - enemy->Hp);
            EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 4);
            EXPECT_EQ(CEffect::GetInstance().m_shakeSpeedX, -2);  // she threw it to the left
            EXPECT_EQ(CEffect::GetInstance().m_shakeMaxX, 4);
        }
    }
    EXPECT_EQ(hits, (std::vector<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(costs, (std::vector<int>{50, 10, 10, 10, 10, 10}));  // her hurt row cuts type 5
}

TEST_F(AttackEffects, TheSpinningWeaponBlursTenImagesWhereItEnds) {
    Owner* o = AddOwner(381, 1000, 2000);
    CCharacter* w = Spawn(o, 361);
    w->Vx = 100;
    Frames(1);
    EXPECT_NEAR(w->Rotation, -0.9, 1e-12);
    int n = 0;
    for (CCharacterList::Walk walk(List()); CCharacter* e = walk.Next();) {
        if (e->Kind != 0x3000) continue;
        ++n;
        EXPECT_EQ(e->X, w->X);
        EXPECT_EQ(e->Y, w->Y);
        EXPECT_EQ(e->DrawLayer, w->DrawLayer + 1);
    }
    EXPECT_EQ(n, 10);
}

// --- the shots ---------------------------------------------------------------------

TEST_F(AttackEffects, FactoryKindsPickTheirShots) {
    const struct {
        CharacterKind kind;
        int32_t state;
    } kinds[] = {{0x2000, 0}, {0x2001, 380}, {0x2002, 390}, {0x2003, 400}, {0x2004, 410}, {0x2005, 420}};
    for (const auto& k : kinds) {
        CCharacter* a = CreateCharacter(k.kind);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Kind, 0x2000);
        EXPECT_EQ(a->State, k.state);
        EXPECT_EQ(a->EntryMark, k.kind == 0x2000 ? -1 : k.state);
        EXPECT_EQ(a->Hp, 0);
        List().AddTail(a);
    }
    CCharacter* bare = List().GetAt(1);
    Frames(1);
    EXPECT_FALSE(List().Contains(bare));  // row 0 removes an object left without a state
    EXPECT_EQ(CCharacterAttackEffect::SharedMotionTable().RowCount(), 680);
    EXPECT_TRUE(unwrittenRows.empty());
}

TEST_F(AttackEffects, HurtAndDefeatRequestsRemoveTheObject) {
    for (int32_t s = 110; s <= 200; s += 10) {
        CCharacter* a = Shot(380, 3000, 1000);
        a->ChangeState(s);
        EXPECT_EQ(a->State, 0) << s;
    }
    CCharacter* a = Shot(380, 3000, 1000);
    a->ChangeState(115);  // not a multiple of ten: not turned
    EXPECT_EQ(a->State, 115);
}

TEST_F(AttackEffects, TheBirdsDroppingFallsForEverThroughFloors) {
    Floor(2480);
    TestActor* h = Heroine(3000, 4000);
    CCharacter* bomb = Add(0x2001, 3000, 1000);
    bomb->TeamMask = TEAM_ENEMY;
    std::vector<int32_t> vy;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        vy.push_back(bomb->Vy);
    }
    EXPECT_EQ(vy, (std::vector<int32_t>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
    EXPECT_EQ(bomb->Y, 1165);
    Frames(100);
    EXPECT_EQ(bomb->Vy, 150);
    EXPECT_LT(h->Hp, 1000);  // through the floor and her
    EXPECT_EQ(h->Hp, 900);
    EXPECT_TRUE(List().Contains(bomb));
    Frames(1000);  // far below the screen, still falling
    EXPECT_TRUE(List().Contains(bomb));
}

TEST_F(AttackEffects, TheFruitFadesInFallsAndShatters) {
    Floor();
    CCharacter* fruit = Add(0x2002, 3000, 2000);
    fruit->TeamMask = TEAM_ENEMY;
    EXPECT_EQ(fruit->ColorA, 0);
    Frames(1);
    EXPECT_EQ(fruit->ColorA, 30);
    EXPECT_GE(fruit->Rotation, -0.40);
    EXPECT_LE(fruit->Rotation, 0.39);
    Frames(28);
    EXPECT_EQ(fruit->ColorA, 255);
    EXPECT_EQ(fruit->Y, 2000);  // it hangs while it fades in
    Frames(1);
    EXPECT_EQ(fruit->State, 391);
    EXPECT_EQ(fruit->Vy, 10);
    int frames = 0;
    while (List().Contains(fruit) && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Count(393, 395), 30);
    EXPECT_EQ(Count(393, 393), 10);
    // Every piece falls off the floor or lands and goes.
    Frames(300);
    EXPECT_EQ(Count(393, 395), 0);
}

TEST_F(AttackEffects, TheFruitsHitShattersItOrVanishes) {
    for (int32_t hp : {1000, 100}) {
        SCOPED_TRACE(hp);
        TestActor* h = Heroine(3000, 2300, hp);
        CCharacter* fruit = Shot(390, 3000, 2000);
        Frames(29);
        EXPECT_EQ(h->Hp, hp);  // no hit while it fades in
        Frames(1);             // its first update in 391
        EXPECT_EQ(h->Hp, hp - 100);
        EXPECT_EQ(Count(393, 395), hp == 100 ? 0 : 30);
        EXPECT_EQ(fruit->State, 0);
        List().DeleteAll();
    }
}

TEST_F(AttackEffects, HerBlowBreaksTheFruit) {
    CCharacter* fruit = Shot(390, 3000, 2000);
    Frames(30);
    TestActor* hero = AddActor(2900, 2000, ROW_ATTACK);
    hero->TeamMask = TEAM_HEROINE;
    hero->AttackTargets(&List(), TEAM_ENEMY, 1, 100);
    EXPECT_EQ(fruit->State, 0);
    EXPECT_EQ(fruit->Hp, 0);
    EXPECT_EQ(Count(393, 395), 30);
}

TEST_F(AttackEffects, HerPiecesStopAndLie) {
    Floor();
    CCharacter* piece = Shot(396, 3000, 3000, 40, -70);
    Frames(100);
    EXPECT_EQ(piece->Vx, 0);
    EXPECT_EQ(piece->Vy, 0);
    EXPECT_EQ(piece->Y + 20, 4160);
    Frames(100);
    EXPECT_TRUE(List().Contains(piece));
}

TEST_F(AttackEffects, TheSeedSproutsAThornThatComesBack) {
    Floor();
    TestActor* h = Heroine(3050, 3000);
    CCharacter* seed = Add(0x2003, 3000, 2000);
    seed->TeamMask = TEAM_ENEMY;
    Frames(1);
    EXPECT_EQ(seed->Y + 10, 4160);  // sunk onto the floor
    EXPECT_EQ(seed->DrawLayer, 107);
    Frames(58);
    EXPECT_EQ(Count(404, 406), 0);
    Frames(1);  // at 60 the thorn and its stalk
    ASSERT_EQ(seed->State, 402);
    ASSERT_NE(seed->BackLinks[0], nullptr);
    CCharacter* thorn = seed->BackLinks[0];
    ASSERT_NE(thorn->BackLinks[0], nullptr);
    CCharacter* stalk = thorn->BackLinks[0];
    EXPECT_EQ(thorn->State, 404);
    EXPECT_EQ(stalk->State, 406);
    EXPECT_EQ(thorn->Links[0], seed);
    EXPECT_EQ(stalk->Links[0], thorn);
    EXPECT_EQ(thorn->Y, 4150 - 200);  // it rose in the update it was made
    std::vector<int32_t> ys;
    int hitAt = 0;
    while (thorn->State == 404) {
        const int32_t hp = h->Hp;
        Frames(1);
        ys.push_back(thorn->Y);
        if (h->Hp < hp && !hitAt) hitAt = static_cast<int>(ys.size());
        EXPECT_EQ(stalk->X, thorn->X);
        EXPECT_EQ(stalk->Y, thorn->Y);
    }
    EXPECT_EQ(ys.size(), 20u);
    EXPECT_LT(ys.back(), 0);
    EXPECT_EQ(hitAt, 4);  // its box reaches 4800 below the head
    EXPECT_LT(h->Hp, 1000);
    int frames = 0;
    while (List().Contains(seed) && frames++ < 100) Frames(1);
    EXPECT_FALSE(List().Contains(thorn));
    EXPECT_FALSE(List().Contains(stalk));
    EXPECT_EQ(Count(400, 406), 0);
}

TEST_F(AttackEffects, AThornWithoutItsSeedGoesWithItsStalk) {
    CCharacter* seed = Shot(400, 3000, 2000);
    seed->ChangeState(402);
    CCharacter* thorn = seed->BackLinks[0];
    CCharacter* stalk = thorn->BackLinks[0];
    thorn->ChangeState(405);
    delete seed;
    EXPECT_EQ(thorn->Links[0], nullptr);
    Frames(2);
    EXPECT_FALSE(List().Contains(thorn));
    EXPECT_FALSE(List().Contains(stalk));

    CCharacter* seed2 = Shot(400, 3000, 2000);
    seed2->ChangeState(402);
    CCharacter* thorn2 = seed2->BackLinks[0];
    CCharacter* stalk2 = thorn2->BackLinks[0];
    delete thorn2;
    Frames(1);
    EXPECT_EQ(stalk2->State, 0);  // a stalk without its head
}

TEST_F(AttackEffects, TheSeedDrawsOneParticleChoiceAnUpdate) {
    Floor();
    CCharacter* seed = Shot(400, 3000, 4150);
    plat::SeedRandom(77);
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i) {
        const int r = plat::Random() % 5;
        expected.push_back(r == 3 ? 2 : r == 4 ? 0 : 1);
        // the particle's own five draws
        for (int k = 0; k < 4 * expected.back(); ++k) plat::Random();
    }
    plat::SeedRandom(77);
    auto particles = [&] {
        int n = 0;
        for (CCharacterList::Walk w(List()); CCharacter* e = w.Next();) n += e->Kind == 0x3000;
        return n;
    };
    std::vector<int> made;
    for (int i = 0; i < 40; ++i) {
        const int before = particles();
        seed->Update();
        made.push_back(particles() - before);
    }
    EXPECT_EQ(made, expected);
}

TEST_F(AttackEffects, TheBranchArmStrikesAndCarriesADefeatedHeroine) {
    TestActor* h = Heroine(2000, 3400, 100);
    h->OwnRow(110).NextState = -1;  // she lies defeated as long as it takes
    CCharacter* arm = Shot(410, -640, 3520);
    EXPECT_EQ(arm->ScaleX, 2.0);
    int in = 0;
    while (arm->State == 410 && in < 100) {
        Frames(1);
        ++in;
    }
    EXPECT_EQ(arm->State, 411);
    EXPECT_EQ(arm->X, -640 + 60 * in);
    EXPECT_GT(arm->X, 960);
    const int32_t stopped = arm->X;
    Frames(60);
    EXPECT_EQ(arm->State, 412);
    EXPECT_EQ(arm->X, stopped - 90);
    Frames(16);
    EXPECT_EQ(arm->State, 413);
    EXPECT_EQ(arm->X, stopped - 90 * 16 + 300);
    int frames = 0;
    while (arm->State != 415 && frames++ < 16) Frames(1);
    ASSERT_EQ(arm->State, 415);  // her defeat by the strike is a grab
    EXPECT_EQ(h->Hp, 0);
    Frames(1);
    EXPECT_EQ(h->X, arm->X - 320);
    EXPECT_EQ(h->Y, arm->Y - 120);
    frames = 0;
    while (arm->State != 416 && frames++ < 20) Frames(1);
    ASSERT_EQ(arm->State, 416);
    int32_t lastY = arm->Y;
    frames = 0;
    while (arm->State == 416 && frames++ < 100) {
        Frames(1);
        EXPECT_EQ(h->Y, lastY + 20 - 120);
        lastY = arm->Y;
    }
    EXPECT_EQ(lastY, 4420);  // from 3520 by 20: the first y past 4400
    EXPECT_EQ(arm->State, 0);
    Frames(1);
    EXPECT_FALSE(List().Contains(arm));
    EXPECT_EQ(h->entered.back(), 181);
}

}  // namespace
}  // namespace fixture

namespace fixture {
namespace {

// A heroine that remembers the blows she takes.
class Target : public TestActor {
public:
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override {
        blows.emplace_back(type, power);
        TestActor::Damage(type, power, dir, attacker);
    }
    std::vector<std::pair<AttackType, int32_t>> blows;
};

class Shots : public AttackEffects {
protected:
    Target* AddTarget(int32_t x, int32_t y) {
        Target* t = new Target;
        t->X = x;
        t->Y = y;
        t->TeamMask = TEAM_HEROINE;
        t->GravityNum = 0;
        List().AddTail(t);
        Game().m_player = t;
        return t;
    }
    int Afterimages(int32_t texture) {
        int n = 0;
        for (CCharacterList::Walk w(List()); CCharacter* e = w.Next();) {
            n += e->Kind == 0x3000 && e->State == 160 && e->CurrentRow().Texture == texture;
        }
        return n;
    }
};

TEST_F(Shots, LooksSetAtRequest) {
    struct Case {
        int32_t state, layer, alpha, gravityNum, gravityDen, maxFall;
        double scale;
    } cases[] = {
        {380, 120, 255, 3, 1, 150, 1.0}, {390, 120, 0, 10, 1, 150, 1.0},  {400, 107, 255, 1, 1, 1, 1.0},
        {410, 107, 255, 1, 1, 1, 2.0},   {420, 107, 255, 1, 1, 1, 2.0},   {430, 168, 255, 1, 1, 1, 1.0},
        {440, 168, 255, 10, 1, 150, 1.0}, {450, 168, 255, 10, 4, 150, 1.0}, {460, 168, 255, 10, 1, 150, 1.0},
        {470, 168, 255, 1, 1, 1, 1.0},   {480, 168, 192, 1, 1, 1, 1.0},   {484, 120, 255, 1, 1, 1, 1.0},
        {510, 168, 192, 1, 1, 1, 1.0},   {520, 168, 192, 1, 1, 1, 1.0},   {560, 168, 192, 1, 1, 1, 1.0},
        {580, 168, 192, 1, 1, 1, 1.0},   {600, 168, 192, 1, 1, 1, 1.0},   {610, 168, 192, 1, 1, 1, 1.0},
        {630, 168, 192, 1, 1, 1, 1.0},   {650, 168, 255, 1, 1, 1, 1.0},   {660, 168, 255, 10, 1, 150, 1.0},
        {670, 168, 255, 1, 1, 1, 1.0},   {396, 120, 255, 10, 1, 150, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        CCharacter* a = Shot(c.state, 3000, 1000, 7, 8);
        a->Update();  // the entry work of 380, 390 and the pieces
        EXPECT_EQ(a->DrawLayer, c.layer);
        EXPECT_EQ(a->ColorA, c.state == 390 ? 30 : c.alpha);
        EXPECT_EQ(a->GravityNum, c.gravityNum);
        EXPECT_EQ(a->GravityDen, c.gravityDen);
        EXPECT_EQ(a->MaxFall, c.maxFall);
        EXPECT_EQ(a->ScaleX, c.scale);
        EXPECT_EQ(a->ScaleY, c.scale);
        List().DeleteAll();
    }
    // The orbs that wait stop; the column rises.
    EXPECT_EQ(Shot(520, 3000, 1000, 7, 8)->Vx, 0);
    EXPECT_EQ(Shot(480, 3000, 1000, 7, 8)->Vy, -40);
}

TEST_F(Shots, HitsByState) {
    // The first blow each shot deals her from her own place, and what is
    // left of it after that update.
    struct Case {
        int32_t state;
        AttackType type;
        int32_t power, after;  // -1: it stays in its own group
    } cases[] = {
        {380, 16, 100, -1}, {391, 18, 100, 0},  {404, 19, 100, -1}, {413, 20, 100, -1}, {430, 21, 100, 0},
        {440, 21, 100, 0},  {450, 23, 100, 0},  {460, 32, 100, -1}, {470, 25, 100, 0},  {480, 27, 100, -1},
        {484, 27, 100, -1}, {500, 27, 80, -1},  {510, 27, 80, -1},  {514, 27, 80, -1},  {532, 27, 100, 544},
        {564, 27, 100, -1}, {568, 27, 100, -1}, {584, 27, 100, -1}, {588, 27, 100, -1}, {630, 34, 100, 0},
        {631, 34, 100, 0},  {650, 41, 100, 0},  {660, 41, 100, 0},  {670, 35, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Target* h = AddTarget(3000, 2400);
        CCharacter* a = Shot(c.state, 3000, 2400);
        if (c.state == 413) a->X = 3000 + 160;  // the arm's box reaches back from its tip
        int updates = 0;
        while (h->blows.empty() && updates++ < 10) Frames(1);
        ASSERT_EQ(h->blows.size(), 1u);
        EXPECT_EQ(h->blows[0].first, c.type);
        EXPECT_EQ(h->blows[0].second, c.power);
        if (c.after == -1) {
            EXPECT_EQ(a->State / 10, c.state / 10);
        } else {
            EXPECT_EQ(a->State, c.after);
        }
        if (c.state == 532) {
            EXPECT_EQ(updates, 2);  // not in its first update, whose row is 532
        }
        List().DeleteAll();
    }
    // The splash and the spray never hit.
    for (int32_t state : {600, 610}) {
        Target* h = AddTarget(3000, 2400);
        Shot(state, 3000, 2400);
        Frames(5);
        EXPECT_TRUE(h->blows.empty()) << state;
        List().DeleteAll();
    }
}

TEST_F(Shots, ArrowsLeaveFourGlowsAnUpdateAndGoOffScreen) {
    CCharacter* straight = Shot(430, 3000, 1000, -80, 0, -1);
    Frames(1);
    EXPECT_EQ(Afterimages(486), 4);
    EXPECT_EQ(straight->Rotation, 0.0);  // mirrored, never turned
    CCharacter* lobbed = Shot(440, 3000, 2000, 60, -100);
    std::vector<int32_t> vy;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        vy.push_back(lobbed->Vy);
    }
    EXPECT_EQ(vy, (std::vector<int32_t>{-90, -80, -70}));
    EXPECT_DOUBLE_EQ(lobbed->Rotation, std::atan2(60.0, 70.0));
    Frames(30);
    EXPECT_EQ(lobbed->Vy, 150);  // its fall is capped
    // The update that starts past x -1280 asks for removal, the next deletes it.
    EXPECT_EQ(34 + Lifetime(straight, 200), 56);
}

TEST_F(Shots, SpitFallsByTwoAndAHalfAndGoesOnLanding) {
    Floor();
    CCharacter* spit = Shot(450, 3000, 3000, 40, -60);
    std::vector<int32_t> vy;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        vy.push_back(spit->Vy);
    }
    EXPECT_EQ(vy, (std::vector<int32_t>{-58, -55, -53, -50}));
    EXPECT_DOUBLE_EQ(spit->Rotation, std::atan2(40.0, 50.0));
    const int gone = Lifetime(spit, 300);
    EXPECT_GT(gone, 0);
    EXPECT_LT(gone, 300);
}

TEST_F(Shots, TheLizardmansWeaponSpinsAndFallsUncapped) {
    CCharacter* w = Shot(460, 3000, 0, 30, -100, -1);
    for (int i = 1; i <= 30; ++i) {
        Frames(1);
        EXPECT_EQ(w->Vy, -100 + 10 * i);
    }
    EXPECT_GT(w->Vy, w->MaxFall);
    EXPECT_NEAR(w->Rotation, -0.9 * 30, 1e-9);
    int blur = 0;  // ten an update, where the move ended
    for (CCharacterList::Walk walk(List()); CCharacter* e = walk.Next();) {
        blur += e->Kind == 0x3000 && e->X == w->X && e->Y == w->Y && e->CurrentRow().Texture == 420;
    }
    EXPECT_EQ(blur, 10);
    const int gone = Lifetime(w, 200);
    EXPECT_GT(gone, 0);
    EXPECT_LT(gone, 200);
}

TEST_F(Shots, ColumnsRiseStopAndBurst) {
    CCharacter* column = Shot(480, 3200, 5440);
    int frames = 0;
    while (column->Vy != 0 && frames++ < 100) Frames(1);
    EXPECT_EQ(column->Y, 5440 - 40 * (frames - 1));  // the update it stops does not move it
    EXPECT_LT(column->GetWorldY(), 3840);
    EXPECT_GE(column->GetWorldY(), 3840 - 40);
    Frames(10);
    EXPECT_LT(column->GetWorldY(), 3840);
    EXPECT_TRUE(List().Contains(column));

    struct Burst {
        int32_t request;
        int32_t speeds[4][3];  // vx, vy, facing
    } bursts[] = {
        {488, {{35, 35, -1}, {35, -35, -1}, {-35, -35, 1}, {-35, 35, 1}}},
        {489, {{0, 50, -1}, {50, 0, -1}, {0, -50, 1}, {-50, 0, 1}}},
    };
    for (const Burst& b : bursts) {
        List().DeleteAll();
        CCharacter* c = Shot(480, 3200, 3000);
        c->TeamMask = 6;
        c->ChangeState(b.request);
        EXPECT_EQ(c->State, 0);  // the column goes in the update of the request
        ASSERT_EQ(List().Count, 5);
        for (int i = 0; i < 4; ++i) {
            const CCharacter* s = List().GetAt(2 + i);
            EXPECT_EQ(s->State, 484);
            EXPECT_EQ(s->X, 3200);
            EXPECT_EQ(s->Y, 3000);
            EXPECT_EQ(s->Vx, b.speeds[i][0]) << b.request << " " << i;
            EXPECT_EQ(s->Vy, b.speeds[i][1]) << b.request << " " << i;
            EXPECT_EQ(s->Facing, b.speeds[i][2]);
            EXPECT_EQ(s->TeamMask, 6);
        }
    }
}

TEST_F(Shots, HomingDropsTurnLockAndSpeedUp) {
    AddTarget(6000, 2400);
    CCharacter* drop = Shot(510, 3000, 2400, 0, 30);  // heading down, she is to the right
    // Each update: heading from the speed it had, a turn of 0.09 toward her
    // until the turn left is below that, the speed (2 t + 30) xor 2.
    std::vector<int32_t> speeds;
    int lockedAt = 0;
    for (int i = 1; i <= 30; ++i) {
        const double before = std::atan2(static_cast<double>(drop->Vx), static_cast<double>(drop->Vy));
        double left = std::atan2(6000.0 - drop->X, 2400.0 - drop->Y) - before;
        while (left < 0.0) left += 2 * 3.14159265358979323846;
        const bool turning = drop->State < 514;
        Frames(1);
        const double h = turning ? before + 0.09 : before;
        const int32_t s = (2 * drop->StateTimer + 30) ^ 2;
        speeds.push_back(s);
        EXPECT_EQ(drop->Vx, static_cast<int32_t>(std::sin(h) * s)) << i;
        EXPECT_EQ(drop->Vy, static_cast<int32_t>(std::cos(h) * s)) << i;
        if (turning && drop->State >= 514) {
            lockedAt = i;
            EXPECT_LT(left, 0.09);
        } else if (turning) {
            EXPECT_GE(left, 0.09);
        }
    }
    EXPECT_EQ(std::vector<int32_t>(speeds.begin(), speeds.begin() + 4), (std::vector<int32_t>{34, 32, 38, 36}));
    EXPECT_GT(lockedAt, 15);  // a quarter turn and a little more
    EXPECT_EQ(drop->StateTimer, 30);  // the lock keeps the timers
    EXPECT_GT(Lifetime(drop, 150), 0);  // locked, it leaves the screen past her

    List().DeleteAll();
    CCharacter* slow = Shot(510, 3000, 2400, 0, 30);  // no heroine: it keeps its course
    Frames(179);
    EXPECT_GE(slow->State, 510);  // far off screen: nothing removes a turning drop
    EXPECT_LE(slow->State, 513);
    EXPECT_EQ(slow->Vx, 0);
    EXPECT_FALSE(slow->IsNearScreen());
    Frames(1);
    EXPECT_EQ(slow->State, 0);  // 180 after the request its row is 500-503, which goes off screen
}

TEST_F(Shots, TheBigOrbWaitsSteersAndFades) {
    Target* h = AddTarget(1000, 2400);
    CCharacter* orb = Shot(520, 3000, 1000, 40, 40);
    Frames(30);
    EXPECT_EQ(orb->Vx, 0);
    EXPECT_EQ(orb->Y, 1000);
    EXPECT_EQ(orb->Facing, -1);  // it faces her
    h->Y = orb->Y;  // straight to its left: it steers toward vx -10, vy 0
    orb->ChangeState(532);
    orb->Vx = 20;
    std::vector<int32_t> vx;
    for (int i = 0; i < 26; ++i) {
        Frames(1);
        vx.push_back(orb->Vx);
        EXPECT_EQ(orb->Vy, 0);
    }
    // One update in 532 after the request, then one step toward her an
    // update; 532 comes round again for two updates of every 24.
    EXPECT_EQ(vx[0], 20);
    EXPECT_EQ(vx[1], 19);
    EXPECT_EQ(vx[22], -2);
    EXPECT_EQ(vx[23], -2);
    EXPECT_EQ(vx[24], -2);
    EXPECT_EQ(vx[25], -3);
    h->X = orb->X;  // now it reaches her
    h->Y = orb->Y;
    Frames(3);
    EXPECT_GE(orb->State, 544);
    const int32_t alpha = orb->ColorA;
    Frames(1);
    EXPECT_EQ(orb->ColorA, alpha - 10);
    EXPECT_EQ(orb->Vx, 0);
    EXPECT_LE(Lifetime(orb, 40), 30);

    List().DeleteAll();
    CCharacter* late = Shot(532, 3000, 1000);  // no heroine to hit: 545 after 360
    Frames(359);
    EXPECT_LT(late->State, 544);
    Frames(1);
    EXPECT_EQ(late->State, 545);
}

TEST_F(Shots, HangingOrbsWaitAimAndGo) {
    struct Case {
        int32_t request, speed, rest;
        bool stops;
    } cases[] = {{564, 90, 560, true}, {584, 120, 580, true}, {568, 90, 0, false}, {588, 120, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        AddTarget(6000, 2400);
        CCharacter* orb = Shot(c.request < 580 ? 560 : 580, 3000, 2400, 9, 9);
        Frames(20);
        EXPECT_EQ(orb->X, 3000);  // hangs still
        orb->ChangeState(c.request);
        EXPECT_EQ(orb->Vx, c.speed);
        EXPECT_EQ(orb->Vy, 0);
        Frames(47);
        EXPECT_GE(orb->State, c.request);
        EXPECT_LE(orb->State, c.request + 3);
        Frames(1);
        if (c.stops) {
            EXPECT_GE(orb->State, c.rest);
            EXPECT_LE(orb->State, c.rest + 3);  // its own row stops it again
        } else {
            EXPECT_GE(orb->State, c.request);  // flies on past her
            // It leaves the near-screen area after x 7680 but not before its
            // 61st update.
            const int32_t x = orb->X;
            const int gone = 48 + Lifetime(orb, 200);
            EXPECT_EQ(gone, std::max(61, (7680 - x) / c.speed + 49) + 1);
        }
        List().DeleteAll();
    }
}

TEST_F(Shots, SplashStaysAndSprayGoesOffScreen) {
    CCharacter* splash = Shot(600, 3000, 2400);
    CCharacter* spray = Shot(610, 3000, 2400, 100, 0);
    Frames(400);
    EXPECT_TRUE(List().Contains(splash));
    EXPECT_FALSE(List().Contains(spray));
}

}  // namespace
}  // namespace fixture

namespace fixture {
namespace {

using ShotSounds = AttackEffects;

TEST_F(ShotSounds, TheWeaponSpinsAudiblyOnlyOnTheWayOut) {
    Owner* o = AddOwner(381, 1000, 2000);
    CCharacter* w = Spawn(o, 361);
    w->Vx = 100;
    std::vector<int> spins;
    for (int i = 1; i <= 49; ++i) {
        sounds.clear();
        Frames(1);
        if (!sounds.empty()) {
            EXPECT_EQ(sounds, (std::vector<int32_t>{5}));
            spins.push_back(i);
        }
    }
    EXPECT_EQ(spins, (std::vector<int>{6, 12, 18, 24}));
    EXPECT_FALSE(o->forms.empty());
}

TEST_F(ShotSounds, TheTreesShotsSound) {
    Floor();
    // A fruit shatters where it lands: sound 13; her blow on a fruit: 18, then 13.
    CCharacter* fruit = Shot(390, 3000, 3000);
    while (List().Contains(fruit)) Frames(1);
    EXPECT_EQ(sounds, (std::vector<int32_t>{13}));
    List().DeleteAll();
    Floor();
    sounds.clear();
    CCharacter* hanging = Shot(390, 3000, 2000);
    Frames(30);
    hanging->Damage(1, 100, 1, nullptr);
    EXPECT_EQ(sounds, (std::vector<int32_t>{18, 13}));
    EXPECT_EQ(Count(393, 395), 30);

    // The thorn comes up with 14 at the seed's 60th update; the arm strikes with 10.
    sounds.clear();
    CCharacter* seed = Shot(400, 5000, 4000);
    Frames(59);
    EXPECT_TRUE(sounds.empty());
    Frames(1);
    EXPECT_EQ(sounds, (std::vector<int32_t>{14}));
    EXPECT_EQ(seed->State, 402);
    sounds.clear();
    CCharacter* arm = Shot(412, 3000, 3520);
    Frames(15);
    EXPECT_TRUE(sounds.empty());
    Frames(1);
    EXPECT_EQ(arm->State, 413);
    EXPECT_EQ(sounds, (std::vector<int32_t>{10}));
}

// Luka defeated by the arm's strike lies in 180, is carried
// down and sent to 181 by it.
TEST_F(ShotSounds, TheBranchArmCarriesTheHeroine) {
    UseStage(1);  // a stage wide enough for her
    Floor();
    CCharacterPlayer* h = AddHeroine(1, 2000, 3871);  // standing on the floor
    ASSERT_NE(h, nullptr);
    h->Hp = 100;
    // Her standing row gets a hurt box the arm's strike meets.
    CCharacterMotion& stand = h->OwnRow(230);
    stand.HurtBox[0] = -100;
    stand.HurtBox[1] = 100;
    stand.HurtBox[2] = -200;
    stand.HurtBox[3] = 200;
    Frames(1);
    ASSERT_EQ(h->State, 230);
    CCharacter* arm = Shot(413, 2000 - 160 - 300 * 3, 3871);
    int frames = 0;
    while (arm->State == 413 && frames++ < 16) Frames(1);
    ASSERT_EQ(arm->State, 415);
    EXPECT_EQ(h->Hp, 0);
    EXPECT_EQ(h->State, 180);
    frames = 0;
    while (List().Contains(arm) && frames++ < 100) {
        Frames(1);
        if (List().Contains(arm) && arm->State != 0) {
            EXPECT_EQ(h->X, arm->X - 320);
            EXPECT_EQ(h->Y, arm->Y - 120);
        }
    }
    EXPECT_EQ(h->State, 181);
    EXPECT_GT(h->Y + 120, 4400);
}

}  // namespace
}  // namespace fixture

namespace fixture {
namespace {

using MoreShots = AttackEffects;

TEST_F(MoreShots, TheFruitsPiecesFlyByTheirDraws) {
    CCharacter* fruit = Shot(391, 3000, 2000);
    fruit->Facing = -1;
    plat::SeedRandom(99);
    std::vector<std::pair<int32_t, int32_t>> draws;
    for (int i = 0; i < 30; ++i) {
        const int32_t dx = plat::Random() % 600 - 300;
        const int32_t dy = plat::Random() % 600 - 300;
        draws.emplace_back(dx, dy);
    }
    plat::SeedRandom(99);
    fruit->ChangeState(392);
    EXPECT_EQ(fruit->State, 0);
    ASSERT_EQ(List().Count, 31);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const CCharacter* p = List().GetAt(2 + i);
        const auto [dx, dy] = draws[static_cast<size_t>(i)];
        EXPECT_EQ(p->State, 393 + i % 3);
        EXPECT_EQ(p->X, 3000 + dx);
        EXPECT_EQ(p->Y, 2000 + dy);
        EXPECT_EQ(p->Vx, dx / 10);
        EXPECT_EQ(p->Vy, dy / 10 - 70);
        EXPECT_EQ(p->Facing, i % 2 == 0 ? 1 : -1);  // -1 times its own, then alternating
        EXPECT_EQ(p->TeamMask, 0);
    }
}

TEST_F(MoreShots, TheLowArmFollowsHerHeightAndTheArmLeavesBySide) {
    TestActor* h = Heroine(3000, 3000);
    CCharacter* arm = Shot(421, 2000, 3520);
    Frames(1);
    EXPECT_EQ(arm->Y, 3500);
    Frames(10);
    EXPECT_EQ(arm->Y, 3300);
    h->Y = 3290;  // within 20: it stays
    Frames(1);
    EXPECT_EQ(arm->Y, 3300);
    h->Y = 3400;
    Frames(1);
    EXPECT_EQ(arm->Y, 3320);

    CCharacter* out = Shot(424, 6000, 3520, 0, 0, -1);  // facing left, it goes back right
    int frames = 0;
    while (List().Contains(out) && frames++ < 100) Frames(1);
    EXPECT_EQ(frames, 9);  // 6080, 6160, ... 6640 past 6600 in its 8th update, then deleted
    CCharacter* left = Shot(414, -100, 3520);
    EXPECT_EQ(Lifetime(left), 3);  // -180, -260 (past -200), then gone
}

}  // namespace
}  // namespace fixture
