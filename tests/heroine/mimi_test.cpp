// Mimi's figures: her jump arc, her strikes, her two forms, the throws and
// the weapon's flight and catch, the burst, what an air time costs, her
// damage rule and her motion table.
#include <cmath>

#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "heroine/character_mimi.h"
#include "heroine_fixture.h"

namespace heroine_test {
namespace {

// Drives Mimi frame by frame in a small test world and checks state rows, speeds, sounds, hits and
// spawned effects against fixed numbers. Each test spawns her through the fixture, holds or
// releases input rows, runs frames and reads her public fields. Her slash pictures, thrown weapon
// and burst image share one actor kind, so tests tell them apart by State. Tests that loop over
// cases rebuild the world for each one, so no actor, sound or held key carries over. The last two
// tests read only her motion table and need no world.
constexpr CharacterKind kAttackEffect = 0x2000;

class Mimi : public HeroineWorld {
protected:
    // A fresh spawn is still in row 220, as ConstructorValues shows, so ten frames pass before the
    // caller gets her. Tests that start here rely on her being on the floor in the standing rows
    // 230 and 231.
    CCharacterMimi* Standing(int32_t x = 3200) {
        auto* h = static_cast<CCharacterMimi*>(Spawn(3, x));
        Frames(10);
        return h;
    }
    // Smaller Y is higher. She starts at 1000, and after three frames she is still dropping, so
    // air moves can be requested at once.
    CCharacterMimi* Falling() {
        auto* h = static_cast<CCharacterMimi*>(Spawn(3, 3200, 1000));
        Frames(3);
        return h;
    }
    // Only holds the rows. They stay down over the following frames until the test calls
    // ReleaseAll, and a new key set must not be added before that.
    void Press(std::initializer_list<InputRow> rows) {
        for (InputRow r : rows) Hold(r);
    }
    // The thrown weapon, or null.
    static CCharacter* Weapon() {
        // The state range matters because the same kind also covers the slash pictures from 330 on
        // and the burst image in 370 to 374. The first match is returned, so callers expect at
        // most one weapon in flight.
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == kAttackEffect && a->State >= 360 && a->State <= 363) return a;
        }
        return nullptr;
    }
};

// The held jump from standing, frame by frame from the frame R in which the
// jump check acts, and the cut of a released jump.
TEST_F(Mimi, JumpArcOnFlatGround) {
    struct Case {
        bool walk;
        int32_t across;
    } cases[] = {{false, 0}, {true, 1800}};
    for (const Case& c : cases) {
        // The fixture has already run SetUp before the body starts, so each case first tears that
        // world down. Pointers from the previous case must not be used after this.
        TearDown();
        SetUp();
        CCharacterMimi* h = Standing();
        if (c.walk) {
            Hold(R);
            Frames(10);
            ASSERT_EQ(h->Vx, 50);
        }
        const int32_t x0 = h->X, y0 = h->Y;
        Hold(B1);
        // Index 0 holds the values before frame R, index 1 those after R. That is why y(k) reads
        // ys[k + 1], and states[19] belongs to R+18.
        std::vector<int32_t> ys{y0}, xs{x0}, states{h->State};
        for (int i = 0; i < 40; ++i) {
            Frame();
            ys.push_back(h->Y);
            xs.push_back(h->X);
            states.push_back(h->State);
        }
        auto y = [&](int k) { return ys[k + 1]; };  // after frame R + k
        EXPECT_EQ(states[1], 270);
        EXPECT_EQ(y(0), y0);
        // The first rise is 170 and the last, at R+17, is 10. The 17 steps add up to 17 * 180 - 10
        // * 153 = 1530, the peak checked below.
        for (int k = 1; k <= 17; ++k) EXPECT_EQ(y(k) - y(k - 1), -180 + 10 * k) << "R+" << k;
        EXPECT_EQ(y(17), y0 - 1530) << "the peak";
        EXPECT_EQ(states[19], 280) << "R+18";
        EXPECT_LT(y(35), y0);
        EXPECT_EQ(y(36), y0) << "back at take-off height";
        EXPECT_EQ(states[38], c.walk ? 260 : 230) << "the landing request in R+37";
        // Index 1 is R and index 37 is R+36, so 36 frames at the walking speed of 50 give 1800.
        // Her speed across is neither lost nor gained in the air.
        EXPECT_EQ(xs[37] - xs[1], c.across) << (c.walk ? "from a walk" : "from standing");
        ReleaseAll();
    }
    // Released, or without control, the rise is cut to 30.
    for (bool control : {true, false}) {
        TearDown();
        SetUp();
        CCharacterMimi* h = Standing();
        Hold(B1);
        Frames(3);
        // The rise must still be well above 30 here, or the cut below would prove nothing.
        ASSERT_LT(h->Vy, -100);
        if (control) Release(B1);
        else h->ControlFlag = 0;
        Frame();
        EXPECT_EQ(h->Vy, -30) << (control ? "released" : "without control");
        ReleaseAll();
    }
}

// The strikes hit only in 291, 301 and 311-312; a hit freezes her 8
// updates while her slash picture holds.
TEST_F(Mimi, StrikesHitInTheirRowsAndFreezeHer) {
    struct Case {
        const char* name;
        bool air, crouch;
        int32_t hitRow, slash;
    } cases[] = {{"stand", false, false, 291, 330}, {"crouch", false, true, 301, 340}, {"air", true, false, 311, 350}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterMimi* h = c.air ? Falling() : Standing();
        DummyTarget* t = AddTarget(h->X + 500, h->Y);
        t->follow = h;
        if (c.crouch) Hold(D);
        Press({B2});
        Frames(2);  // the request, then its entry
        // One slash picture must exist as soon as the strike is entered, before anything is hit.
        // The ten states from c.slash on cover its whole animation.
        EXPECT_EQ(CountActors(kAttackEffect, c.slash, c.slash + 9), 1) << c.name;
        EXPECT_EQ(sounds.back(), 0) << c.name;
        int32_t frozen = 0;
        for (int i = 0; i < 30 && t->hits.empty(); ++i) Frame();
        ASSERT_FALSE(t->hits.empty()) << c.name;
        EXPECT_EQ(t->hits[0].type, 6);
        EXPECT_EQ(t->hits[0].power, 150);
        // Dividing by 10 checks only that the hit came from the right strike. Air hits may come
        // from 311 or 312, and both give 31.
        EXPECT_EQ(t->hits[0].attackerState / 10, c.hitRow / 10) << c.name;
        EXPECT_EQ(h->HitStop, 8);
        const int32_t timer = h->StateTimer;
        // The timer was read in the frame of the hit and must not move until HitStop is back at 0.
        // The limit of 20 ends the loop if the freeze never runs out, and the exact count is
        // checked afterwards.
        while (h->HitStop > 0 && frozen < 20) {
            Frame();
            ++frozen;
        }
        EXPECT_EQ(frozen, 8) << c.name;
        EXPECT_EQ(h->StateTimer, timer) << c.name;
        for (const Hit& hit : t->hits) EXPECT_TRUE(hit.attackerState % 10 != 0) << c.name << " in the wind-up";
        ReleaseAll();
    }
}

TEST_F(Mimi, WalkingOffALedgeEndsAStrike) {
    // The floor ends at x 7040.
    CCharacterMimi* h = Standing();
    Hold(B2);
    Frame();
    ASSERT_EQ(h->State, 290);
    // She is not walked to the edge. Raising her by 300 takes the ground away in mid-strike, and
    // the next frame must drop the strike for the falling row 280.
    h->Y -= 300;  // off the floor
    Frame();
    EXPECT_EQ(h->State, 280);
}

// --- forms ---

TEST_F(Mimi, UnarmedRequestsEnterTheUnarmedRows) {
    CCharacterMimi* h = Standing();
    // Cleared so that the check at the end sees only what the requests below do, not a shake left
    // over from her arrival.
    CEffect::GetInstance().m_shakeFrames = 0;
    h->SetForm(0);
    EXPECT_EQ(h->State / 10, 23) << "the row stays until the next request";
    EXPECT_EQ(h->State % 10 <= 1, true);
    struct Case {
        int32_t request, entered;
    } cases[] = {{230, 232}, {280, 282}, {20, 21}, {240, 242}, {260, 264}, {270, 272}, {250, 250}, {290, 290}};
    for (const Case& c : cases) {
        // No frame runs between request and check, so ChangeState itself must choose the unarmed
        // row. Callers keep using the armed numbers: a request of 260 enters 264, while 250 and
        // 290 have no separate unarmed entry.
        h->ChangeState(c.request);
        EXPECT_EQ(h->State, c.entered) << "request " << c.request;
    }
    EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 0) << "a request of 280 is no landing";
}

TEST_F(Mimi, UnarmedLandingsAndHits) {
    for (bool side : {false, true}) {
        TearDown();
        SetUp();
        CCharacterMimi* h = Falling();
        h->SetForm(0);
        // Disarming leaves her current row alone, so a new request is needed to bring her into the
        // unarmed falling row 282 before she lands.
        h->ChangeState(280);
        ASSERT_EQ(h->State, 282);
        if (side) Hold(L);
        for (int i = 0; i < 40 && h->IsInAir(); ++i) Frame();
        Frame();  // the landing request
        EXPECT_EQ(h->State, side ? 264 : 232);
        EXPECT_GT(CEffect::GetInstance().m_shakeFrames, 0) << "the landing shakes";
        ReleaseAll();
    }
    CCharacterMimi* h = Standing();
    h->SetForm(0);
    DummyAttacker* a = AddAttacker(h->X + 100, h->Y, -1);
    a->Arm(1, 100);
    Frame();
    EXPECT_EQ(h->Hp, 900);
    ASSERT_EQ(h->State, 21);
    int frames = 0;
    // HitStop is read before the frame runs, because it decides whether that frame will be one of
    // her own updates. The row lasts 15 such updates and then leads to unarmed standing.
    while (h->State == 21 && frames < 40) {
        if (h->HitStop == 0) ++frames;  // her updates, not the frozen frames
        Frame();
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(h->State, 232);
}

TEST_F(Mimi, SetFormSwapsTheRowInPlace) {
    // Armed again in 265: 261 with the same counter, timer and entry mark.
    CCharacterMimi* h = Standing();
    h->SetForm(0);
    Hold(R);
    for (int i = 0; i < 30 && h->State != 265; ++i) Frame();
    ASSERT_EQ(h->State, 265);
    // One more frame in 265 moves the counter and timer past their entry values. If SetForm
    // entered 261 afresh instead of swapping the row, the comparisons below would show the reset.
    Frame();
    ASSERT_EQ(h->State, 265);
    const int32_t counter = h->FrameCounter, timer = h->StateTimer, mark = h->EntryMark, vx = h->Vx;
    const size_t soundCount = sounds.size();
    h->SetForm(1);
    EXPECT_EQ(h->WeaponInHand, 1);
    EXPECT_EQ(h->State, 261);
    EXPECT_EQ(h->FrameCounter, counter);
    EXPECT_EQ(h->StateTimer, timer);
    EXPECT_EQ(h->EntryMark, mark);
    EXPECT_EQ(h->Vx, vx);
    EXPECT_EQ(sounds.size(), soundCount);
    // The walk cycles on in the armed rows (an 8-tick counter in a 6-tick row moves on).
    std::vector<int32_t> seen;
    // A row is noted only when it changes, so the list is the order of the walk cycle and not its
    // timing. It must wrap from 263 to 260 and never return to 264 to 267.
    for (int i = 0; i < 30; ++i) {
        Frame();
        if (seen.empty() || seen.back() != h->State) seen.push_back(h->State);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{261, 262, 263, 260, 261})) << "walk rows";
    ReleaseAll();

    // Disarmed in 230, she stays in 230.
    TearDown();
    SetUp();
    h = Standing();
    Frames(12 - h->FrameCounter);  // into 230 or 231
    const int32_t row = h->State;
    h->SetForm(0);
    EXPECT_EQ(h->State, row);
    EXPECT_EQ(h->WeaponInHand, 0);
}

// --- throws ---

TEST_F(Mimi, ThrowDirections) {
    // The speeds are the weapon's: 100 along one axis, or 75 on each axis for a diagonal. On the
    // ground down is ignored, so down and left throws level in 380, while the same keys in the air
    // throw diagonally in 410. A side key also turns her, whichever way she faced before.
    struct Case {
        const char* name;
        bool air;
        int32_t facing;
        std::vector<InputRow> keys;
        int32_t state, facingAfter, vx, vy;
    } cases[] = {
        {"ground", false, 1, {}, 380, 1, 100, 0},
        {"ground facing left", false, -1, {}, 380, -1, -100, 0},
        {"ground crouching", false, 1, {D}, 380, 1, 100, 0},
        {"ground down and left", false, 1, {D, L}, 380, -1, -100, 0},
        {"ground up", false, 1, {U}, 400, 1, 0, -100},
        {"ground up and right facing left", false, -1, {U, R}, 390, 1, 75, -75},
        {"air", true, 1, {}, 380, 1, 100, 0},
        {"air down", true, 1, {D}, 420, 1, 0, 100},
        {"air down and left", true, 1, {D, L}, 410, -1, -75, 75},
        {"air down and right", true, -1, {D, R}, 410, 1, 75, 75},
        {"air up and left", true, 1, {U, L}, 390, -1, -75, -75},
        {"air up", true, -1, {U}, 400, -1, 0, -100},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterMimi* h = c.air ? Falling() : Standing();
        h->Facing = c.facing;
        for (InputRow k : c.keys) Hold(k);
        Hold(B3);
        Frame();
        EXPECT_EQ(h->State, c.state) << c.name;
        // The walk the ground directions ask for is overruled by the throw.
        EXPECT_EQ(h->Facing, c.facingAfter) << c.name;
        // With the request frame this makes four frames of wind-up, in which she still holds the
        // weapon. The fifth frame releases it and disarms her at once.
        Frames(3);
        EXPECT_EQ(Weapon(), nullptr) << c.name << ": the wind-up";
        EXPECT_EQ(h->WeaponInHand, 1);
        Frame();
        CCharacter* w = Weapon();
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(h->State / 10, c.state / 10) << c.name;
        EXPECT_EQ(h->WeaponInHand, 0) << c.name;
        EXPECT_EQ(w->State, 361);
        EXPECT_EQ(w->Vx, c.vx) << c.name;
        EXPECT_EQ(w->Vy, c.vy) << c.name;
        EXPECT_EQ(w->TeamMask, h->TeamMask);
        EXPECT_EQ(w->DrawLayer, h->DrawLayer + 1);
        EXPECT_EQ(w->ChildList(1).GetAt(1), h) << "owned by her";
        ReleaseAll();
    }
}

TEST_F(Mimi, ThrowRowsSwitchBetweenGroundAndAir) {
    // Thrown on the ground: 4 frames of wind-up, 16 of the ground pair, then
    // unarmed standing; lifted off mid-throw she switches to the air pair.
    CCharacterMimi* h = Standing();
    Press({B3});
    Frames(5);
    ASSERT_EQ(h->State, 381);
    Frames(4);
    EXPECT_EQ(h->State, 382);
    // Lifted in mid-throw, she must change from the ground pair 381 and 382 to the air pair 383
    // and 384 without starting the throw again, and change back on landing.
    h->Y -= 200;
    Frame();
    EXPECT_TRUE(h->State == 383 || h->State == 384) << h->State;
    for (int i = 0; i < 40 && h->IsInAir(); ++i) Frame();
    Frame();
    EXPECT_EQ(h->State / 10, 38);
    EXPECT_TRUE(h->State == 381 || h->State == 382) << "landed mid-throw: " << h->State;
    // The speed is set by hand because she stands still when throwing. The expected 95 assumes she
    // faces right, and the brake of 5 is far weaker than her usual FrictionStep of 20.
    h->Vx = 100 * h->Facing;
    Frame();
    EXPECT_EQ(h->Vx, 95) << "brakes by 5";
    for (int i = 0; i < 20 && h->State / 10 == 38; ++i) Frame();
    EXPECT_EQ(h->State, 232);
    EXPECT_EQ(h->WeaponInHand, 0);
    ReleaseAll();
}

// The weapon: 29 moves out, then 150 a frame back to her wherever she goes;
// the spinning sound on its 6th, 12th, 18th and 24th update; caught within
// 100 of her, which arms her in her current row.
TEST_F(Mimi, TheWeaponFliesOutAndComesBack) {
    CCharacterMimi* h = Standing();
    Press({B3});
    Frames(4);
    ReleaseAll();
    Frame();
    CCharacter* w = Weapon();
    ASSERT_NE(w, nullptr);
    const int32_t x0 = h->X;
    std::vector<int> spinSounds;
    // The weapon has already made its first move in the frame it appeared, so counting starts at
    // 1. After update 29 it is 29 * 100 = 2900 away, and update 30 already moves it 150 back.
    int update = 1;
    int32_t farthest = w->X;
    while (w->State == 361) {
        const size_t n = sounds.size();
        Frame();
        ++update;
        // Taken only while the weapon is still in 361, so the turning update, which has moved back
        // already, does not spoil the farthest point.
        if (w->State == 361) farthest = w->X;
        for (size_t i = n; i < sounds.size(); ++i) {
            if (sounds[i] == 5) spinSounds.push_back(update);
        }
        ASSERT_LT(update, 40);
    }
    EXPECT_EQ(update, 30);
    EXPECT_EQ(w->State, 363);
    EXPECT_EQ(farthest - x0, 2900) << "29 moves out";
    EXPECT_EQ(w->X - farthest, -150) << "its 30th update turns it back";
    EXPECT_EQ(spinSounds, (std::vector<int>{6, 12, 18, 24}));
    // She walks away; it follows at 150 a frame.
    Hold(L);
    int back = 0;
    // Weapon() is asked first because w may be read only while the weapon is still in the list. It
    // is deleted one frame after the catch.
    while (Weapon() && h->WeaponInHand == 0 && back < 200) {
        const int32_t wx = w->X, wy = w->Y;
        const size_t n = sounds.size();
        Frame();
        ++back;
        for (size_t i = n; i < sounds.size(); ++i) EXPECT_NE(sounds[i], 5) << "no sound on the way back";
        if (h->WeaponInHand == 0) {
            const double step = std::hypot(w->X - wx, w->Y - wy);
            // Positions are whole numbers, so a slanting step of 150 is rounded on each axis. The
            // margin of 2 allows for that.
            EXPECT_NEAR(step, 150, 2) << "update " << back;
        }
    }
    ASSERT_EQ(h->WeaponInHand, 1) << "caught";
    EXPECT_EQ(h->State / 10, 26) << "walking armed";
    EXPECT_TRUE(h->State <= 263);
    Frame();
    EXPECT_EQ(Weapon(), nullptr) << "deleted after its blank row";
    ReleaseAll();
}

// A weapon that begins an update exactly on her is caught cleanly.
TEST_F(Mimi, AWeaponOnHerIsCaught) {
    CCharacterMimi* h = Standing();
    h->SetForm(0);
    CCharacter* w = CreateCharacter(kAttackEffect);
    w->ChildList(1).AddTail(h);
    List().AddTail(w);
    w->ChangeState(363);
    // With both at the same point there is no direction to fly in. The weapon still moves its 150,
    // straight down, and although this leaves it more than 100 from her, she catches it.
    w->X = h->X;
    w->Y = h->Y;
    w->TeamMask = h->TeamMask;
    Frame();
    EXPECT_EQ(h->WeaponInHand, 1);
    EXPECT_EQ(w->X, h->X);
    EXPECT_EQ(w->Y, h->Y + 150);
}

TEST_F(Mimi, WithTheWeaponOutOnlyJumpWalkAndCrouchWork) {
    CCharacterMimi* h = Standing();
    Press({B3});
    // The throw is over after about 20 frames, but the weapon is still flying out. Even at the
    // last key set below it has only made four steps back and is some 2300 away, so she stays
    // unarmed throughout.
    Frames(25);
    ReleaseAll();
    ASSERT_EQ(h->State, 232);
    ASSERT_EQ(h->WeaponInHand, 0);
    Frame();
    for (std::vector<InputRow> keys : {std::vector<InputRow>{B2}, {B3}, {U, B2}, {U, B3}}) {
        for (InputRow k : keys) Hold(k);
        Frames(2);
        EXPECT_EQ(h->State / 10, 23) << "nothing acts";
        ReleaseAll();
        Frame();
    }
}

// --- the burst ---

TEST_F(Mimi, BurstStrikesAllAroundAndEndsWithAFinalBlow) {
    for (bool air : {false, true}) {
        TearDown();
        SetUp();
        CCharacterMimi* h = air ? Falling() : Standing();
        // A rising speed makes the check for stillness meaningful: the burst's entry must wipe it
        // out.
        if (air) h->Vy = -100;  // rising
        DummyTarget* t = AddTarget(h->X + 300, h->Y);
        t->follow = h;
        Press({U, B2});
        Frame();
        ASSERT_EQ(h->State, 430);
        Frame();  // its entry
        EXPECT_EQ(h->Vx, 0);
        EXPECT_EQ(h->Vy, 0) << "still";
        EXPECT_NE(h->CurrentRow().HurtBox[1], 0) << "hurt box in 430";
        const int32_t y430 = h->Y;
        Frames(4);
        EXPECT_EQ(h->Y, y430) << "held still";
        ReleaseAll();
        const size_t n = sounds.size();
        Frame();
        ASSERT_EQ(h->State, 431) << "6 frames after the request";
        ASSERT_EQ(sounds.size(), n + 2);
        EXPECT_EQ(sounds[n], 0) << "the entry's sound";
        EXPECT_EQ(sounds[n + 1], 5) << "the spin's";
        EXPECT_EQ(CountActors(kAttackEffect, 370, 374), 1) << "the burst image";
        if (air) {
            // Her jump loses 10 of speed a frame. An eighth of that in whole numbers is 1, so the
            // hop of -30 reads -29 after its first update.
            EXPECT_EQ(h->Vy, -30 + 1) << "a hop, then an eighth of her gravity";
        }
        int updates = 1;
        while (h->State >= 431 && h->State <= 434 && updates < 200) {
            EXPECT_EQ(h->CurrentRow().HurtBox[1], 0) << "no hurt box in the spin";
            Frame();
            if (h->HitStop == 0 || h->State < 431) ++updates;
        }
        EXPECT_EQ(h->State, 280);
        std::vector<int32_t> timers;
        for (const Hit& hit : t->hits) {
            if (hit.type == 12) timers.push_back(hit.attackerTimer);
        }
        std::vector<int32_t> even;
        // The spin strikes on each even timer value from 0 to 30, which makes 16 blows. At 30 the
        // final blow of type 13 lands as well, after the last of type 12.
        for (int32_t i = 0; i <= 30; i += 2) even.push_back(i);
        EXPECT_EQ(timers, even) << (air ? "air" : "ground");
        ASSERT_FALSE(t->hits.empty());
        EXPECT_EQ(t->hits.back().type, 13);
        EXPECT_EQ(t->hits.back().attackerTimer, 30);
        Frame();
        EXPECT_EQ(CountActors(kAttackEffect, 370, 374), 0) << "the image goes with the burst";
    }
}

TEST_F(Mimi, OneBurstPerAirTime) {
    CCharacterMimi* h = Falling();
    // Placed high up so that the first burst ends with her still in the air. Otherwise landing
    // would refill the counter before the second press.
    h->Y = -2000;
    Press({U, B2});
    Frame();
    ASSERT_EQ(h->State, 430);
    EXPECT_EQ(h->BurstCounter, 0);
    ReleaseAll();
    for (int i = 0; i < 60 && h->State != 280; ++i) Frame();
    ASSERT_EQ(h->State, 280);
    Frame();
    ASSERT_TRUE(h->IsInAir());
    Press({U, B2});
    Frame();
    EXPECT_EQ(h->State, 310) << "the press falls through to the air strike";
    ReleaseAll();
    for (int i = 0; i < 200 && h->IsInAir(); ++i) Frame();
    Frames(20);
    EXPECT_EQ(h->BurstCounter, 1) << "refilled on the ground";
    // On the ground bursts follow one another.
    for (int k = 0; k < 2; ++k) {
        Press({U, B2});
        Frame();
        EXPECT_EQ(h->State, 430) << "burst " << k;
        ReleaseAll();
        for (int i = 0; i < 60 && h->State != 230; ++i) Frame();
    }
}

TEST_F(Mimi, ConstructorValues) {
    CCharacterPlayer* h = Spawn(3, 3200);
    EXPECT_EQ(h->Kind, 3);
    EXPECT_EQ(h->State, 220);
    EXPECT_EQ(h->Hp, 1000);
    EXPECT_EQ(h->MaxHp, 1000);
    EXPECT_EQ(h->JumpFallCap, 180);
    EXPECT_EQ(h->FrictionStep, 20);
    EXPECT_EQ(h->TeamMask, 1);
    auto* mimi = static_cast<CCharacterMimi*>(h);
    EXPECT_EQ(mimi->BurstCounter, 1);
    EXPECT_EQ(mimi->WeaponInHand, 1);
    mimi->SetForm(0);
    mimi->OnStageStart();
    EXPECT_EQ(mimi->WeaponInHand, 1) << "a stage start arms her";
}

// --- her motion table ---

TEST(MimiTable, WritesTheRowsOfHerMovesAndPartners) {
    EXPECT_EQ(kMimiMotionSource.count, 191);
    const CMotionTable& t = CCharacterMimi::SharedMotionTable();
    for (int32_t row : {230, 231}) EXPECT_EQ(t.Row(row).Texture, 226 + row - 230) << row;
    for (int i = 0; i < kMimiMotionSource.count; ++i) {
        const int32_t row = kMimiMotionSource.rows[i].row;
        const CCharacterMotion& m = t.Row(row);
        // No link may lead to a row that was never written. -1 ends an animation, and such a row
        // must hold its picture with 999 ticks. A NextState of 0 or less names no following state.
        EXPECT_TRUE(m.NextMotion == -1 || t.IsWritten(m.NextMotion)) << row;
        EXPECT_TRUE(m.NextState <= 0 || t.IsWritten(m.NextState)) << row;
        EXPECT_TRUE(m.NextMotion != -1 || m.TicksPerFrame == 999) << row;
        // Two rows that point at each other form one looping state. Both need the same duration
        // and next state, or the way out would depend on which picture happens to be showing.
        if (m.NextMotion != -1 && m.NextMotion != row && t.Row(m.NextMotion).NextMotion == row) {
            EXPECT_EQ(t.Row(m.NextMotion).StateDuration, m.StateDuration) << row;
            EXPECT_EQ(t.Row(m.NextMotion).NextState, m.NextState) << row;
        }
        // An unarmed partner has its armed row's timing and boxes and a
        // picture of its own (the walk at 8 ticks a row).
        const int32_t armed = CCharacterMimi::ArmedPartner(row);
        if (armed == row) continue;
        const CCharacterMotion& a = t.Row(armed);
        for (int w = 6; w <= 27; ++w) {
            if (w == 24) continue;  // next motion: its own pair
            if (w == 26 && row >= 264 && row <= 267) {
                EXPECT_EQ(m.Word(w), 8) << row;
                continue;
            }
            EXPECT_EQ(m.Word(w), a.Word(w)) << "row " << row << " word " << w;
        }
        // Texture and the first two words are packed into one number. If the numbers differ, at
        // least one of the three does, so the unarmed picture cannot be the armed one.
        EXPECT_NE(m.Texture * 10000 + m.Word(0) * 100 + m.Word(1), a.Texture * 10000 + a.Word(0) * 100 + a.Word(1))
            << row;
    }
}

TEST(MimiTable, AgreesWithTheSharedRows) {
    const CMotionTable base = BuildHeroineMotionTable(3, nullptr, nullptr);
    const CMotionTable& t = CCharacterMimi::SharedMotionTable();
    int compared = 0;
    for (int i = 0; i < kMimiMotionSource.count; ++i) {
        const int32_t row = kMimiMotionSource.rows[i].row;
        if (!base.IsWritten(row)) continue;
        ++compared;
        const CCharacterMotion &a = base.Row(row), &b = t.Row(row);
        for (int w = 6; w <= 27; ++w) {
            // Word 26 is the ticks a row lasts; 0 and 1 are accepted as equal here.
            if (w == 26 && a.Word(w) <= 1 && b.Word(w) <= 1) continue;
            EXPECT_EQ(a.Word(w), b.Word(w)) << "row " << row << " word " << w;
        }
    }
    // Without this the test would pass even if the two tables had no row in common.
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace heroine_test
