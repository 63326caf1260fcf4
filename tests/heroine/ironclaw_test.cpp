// Ironclaw's figures: her jump arc, walk, strikes and bounce, dash and rise,
// the rows without a hurt box, her guard and damage rule, what an air time
// costs, the rising finish, the scene particles and her motion table.
#include <algorithm>
#include <map>

#include "character/motion_tables.h"
#include "heroine/character_ironclaw.h"
#include "heroine_fixture.h"

namespace heroine_test {
namespace {

// One frame's result, taken after the frame has run. Differences between neighbouring samples give
// the speed that really moved her, whatever her speed fields say.
struct Sample {
    int32_t x, y, state;
};

// Helpers for two common starts and for sampling her frame by frame. Tests that loop over cases
// rebuild the world themselves and must then fetch her again.
class Ironclaw : public HeroineWorld {
protected:
    // Ten frames let her come to rest on the floor, so that the next key acts from standing.
    // Callers pass a smaller x when the move needs a long way to the right.
    CCharacterIronclaw* Standing(int32_t x = 3200) {
        auto* h = static_cast<CCharacterIronclaw*>(Spawn(2, x));
        Frames(10);
        return h;
    }
    // Starts her 2871 above standing height. After three frames she is in the air chain with most
    // of the fall still ahead.
    CCharacterIronclaw* Falling() {
        auto* h = static_cast<CCharacterIronclaw*>(Spawn(2, 3200, 1000));
        Frames(3);
        return h;
    }
    // Her position and state after each of n frames (index 0: before them).
    std::vector<Sample> Track(CCharacter* h, int n) {
        // The sample from before the first frame makes s[k] - s[k - 1] the movement of frame k,
        // counted from 1, and gives n + 1 samples in all.
        std::vector<Sample> s{{h->X, h->Y, h->State}};
        for (int i = 0; i < n; ++i) {
            Frame();
            s.push_back({h->X, h->Y, h->State});
        }
        return s;
    }
    // Only holds the keys: they act from the next Frame() on and stay down until the test releases
    // them.
    void Press(std::initializer_list<InputRow> rows) {
        for (InputRow r : rows) Hold(r);
    }
};

// The arc, frame by frame from the frame R in which the jump check acts.
TEST_F(Ironclaw, JumpArcOnFlatGround) {
    for (bool side : {true, false}) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Standing();
        const int32_t x0 = h->X, y0 = h->Y;
        Press({B1});
        if (side) Hold(R);
        // Track() puts the state before R at index 0, so frame R + k is found at s[k + 1]. The
        // last one used, R + 33, is s[34], which is why 34 frames are run.
        std::vector<Sample> s = Track(h, 34);  // s[k]: after frame R + k - 1
        auto at = [&](int k) { return s[k + 1]; };  // after frame R + k
        ASSERT_EQ(at(0).state, 270);
        // The take-off lasts four frames, R to R + 3, in which she does not leave the floor.
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(at(k).y, y0) << "R+" << k;
        // Y grows downwards, so rising is negative. The speed starts at -120 and loses 10 a frame
        // down to -10 in R + 15: 120 + 110 + ... + 10 = 780, the peak checked below.
        for (int k = 4; k <= 15; ++k) EXPECT_EQ(at(k).y - at(k - 1).y, -120 + 10 * (k - 4)) << "R+" << k;
        EXPECT_EQ(at(15).y, y0 - 780) << "the peak";
        // One frame at speed 0 at the top, already in the falling state. The fall then mirrors the
        // rise, 10 to 120 over the 12 frames R + 17 to R + 28.
        EXPECT_EQ(at(16).y, at(15).y);
        EXPECT_TRUE(at(16).state == 280 || at(16).state == 281) << at(16).state;
        EXPECT_LT(at(27).y, y0);
        EXPECT_EQ(at(28).y, y0) << "back at take-off height";
        EXPECT_EQ(at(29).state, 284);
        // 2000 is 25 steps of 80, as many as there are frames from R + 4 to R + 28.
        EXPECT_EQ(at(29).x - x0, side ? 2000 : 0);
        // The landing's last frame walks on with the side held.
        EXPECT_EQ(at(32).state, side ? 261 : 284);
        EXPECT_EQ(at(33).state, side ? 261 : 230);
        if (side) {
            EXPECT_EQ(at(33).x - at(32).x, 80);
        }
        ReleaseAll();
    }
}

// The direction held at take-off decides the whole arc. Swapping right for left in mid-air changes
// neither the 80 a frame nor her facing.
TEST_F(Ironclaw, DirectionsDoNotSteerTheJump) {
    CCharacterIronclaw* h = Standing(600);
    Press({B1, R});
    // Runs R to R + 5, so the first frame with left held is R + 6, where the loop begins. It ends
    // with R + 28, the last frame before the landing.
    Frames(6);
    Release(R);
    Hold(L);
    int32_t x = h->X;
    for (int k = 6; k <= 28; ++k) {
        Frame();
        EXPECT_EQ(h->X - x, 80) << "R+" << k;
        EXPECT_EQ(h->Facing, 1);
        x = h->X;
    }
}

// Further figures for laying out stages: the air jump at the apex and at
// the last moment, the dash from a ledge and the rise from the air.
TEST_F(Ironclaw, AirJumpsDashAndRiseExtendTheJump) {
    struct Case {
        const char* name;
        int airJumpAt;  // the frame after R of the second press
        // At the apex the second rise adds its 780 to the first, 1560 in all. At the last moment
        // she is back at take-off height, so the second rise only reaches 780 again, but she
        // covers more ground: 4000 is 50 steps of 80 against 44 for 3520.
        int32_t peak, across;
    } cases[] = {{"apex", 16, 1560, 3520}, {"last moment", 28, 780, 4000}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Standing(600);
        const int32_t x0 = h->X, y0 = h->Y;
        Press({B1, R});
        int32_t top = y0;
        // Ends with the landing state. The limit of 80 frames turns a jump that never lands into a
        // failed check below instead of an endless loop.
        for (int k = 0; k < 80 && !(k > 2 && h->State == 284); ++k) {
            // The button must be let go first, so that holding it again at airJumpAt counts as a
            // new press and not as the first one still held.
            if (k == 2) Release(B1);
            if (k == c.airJumpAt) Hold(B1);
            Frame();
            // The smallest y is the highest point, so it is followed through the flight rather
            // than read at one fixed frame.
            top = std::min(top, h->Y);
        }
        EXPECT_EQ(h->State, 284) << c.name;
        EXPECT_EQ(y0 - top, c.peak) << c.name;
        EXPECT_EQ(h->X - x0, c.across) << c.name;
        ReleaseAll();
    }
}

// Walks her off a shortened floor to show that the walking speed is carried into the fall.
TEST_F(Ironclaw, WalkingMoves80AFrameAndKeepsItOffALedge) {
    CCharacterIronclaw* h = Standing(3200);
    // The floor ends at x 4480.
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        // State 0 takes the blocks on the far right out of the floor. The frame run next, before
        // the key goes down, lets that settle ahead of the first sample.
        if (a != h && a->X > 4200) a->ChangeState(0);
    }
    Frame();
    Hold(R);
    std::vector<Sample> s = Track(h, 40);
    // The walk proper (261) is entered in frame 5, so frame 6 gives the first full step to
    // compare. The loop stops at the first sample that is no longer a walking row, which is where
    // she leaves the edge.
    for (size_t k = 6; k < s.size() && (s[k].state == 261 || s[k].state == 262 || s[k].state == 263); ++k)
        EXPECT_EQ(s[k].x - s[k - 1].x, 80);
    EXPECT_TRUE(h->State == 280 || h->State == 281) << h->State;
    // AirVx is what the air chain goes on with and Vx what moves her now; both have to keep the
    // 80.
    EXPECT_EQ(h->AirVx, 80);
    EXPECT_EQ(h->Vx, 80);
}

// Counts the hits of one standing and one crouching strike against a target that only records them
// and so stays in reach throughout.
TEST_F(Ironclaw, GroundStrikesHitInEveryFrameOfTheirRows) {
    for (bool crouch : {false, true}) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Standing();
        DummyTarget* t = AddTarget(h->X + 300, h->Y);
        if (crouch) Hold(D);
        Press({B2});
        // Without a hit the strike is over after 8 updates. Seven hits with a two-frame freeze
        // each add 14, so 22 frames are needed and 30 see the strike end.
        Frames(30);
        ASSERT_EQ(t->hits.size(), 7u) << (crouch ? "crouch" : "stand");
        for (const Hit& hit : t->hits) {
            EXPECT_EQ(hit.type, 7);
            EXPECT_EQ(hit.power, 50);
            // Dropping the last digit accepts either row of the strike: 290 and 291 standing, 300
            // and 301 crouching.
            EXPECT_EQ(hit.attackerState / 10, crouch ? 30 : 29);
        }
        // Each hit freezes her for two frames.
        for (size_t i = 1; i < t->hits.size(); ++i) EXPECT_EQ(t->hits[i].frame - t->hits[i - 1].frame, 3);
        // Down is still held in the crouching pass, so she returns to a crouch (24x) and not to
        // standing (23x).
        EXPECT_EQ(h->State / 10, crouch ? 24 : 23);
        ReleaseAll();
    }
}

// The swing picture: an attack object owned by her, a layer above her,
// gone with the strike.
TEST_F(Ironclaw, TheSwingFollowsHerStrike) {
    for (bool crouch : {false, true}) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Standing();
        // Turned to the left so that a swing which keeps a default facing of 1 would be noticed.
        h->Facing = -1;
        if (crouch) Hold(D);
        Press({B2});
        Frames(2);
        CCharacter* swing = nullptr;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == 0x2000) swing = a;
        }
        ASSERT_NE(swing, nullptr);
        EXPECT_GE(swing->State, 320);
        EXPECT_LE(swing->State, 323);
        // Has to stop the test on failure, since the next line reads through the list.
        ASSERT_TRUE(swing->ChildList1);
        EXPECT_EQ(swing->ChildList1->GetAt(1), h);
        EXPECT_EQ(swing->X, h->X);
        EXPECT_EQ(swing->Y, h->Y);
        EXPECT_EQ(swing->Facing, -1);
        EXPECT_EQ(swing->DrawLayer, h->DrawLayer + 1);
        // With the two frames before, this makes 12 updates. The strike hits nothing, so no freeze
        // delays its end in update 9.
        Frames(10);
        EXPECT_EQ(CountActors(0x2000, 0, 999), 0);
        ReleaseAll();
    }
}

// A landed air strike, dash, dive or plunge bounces her back up in the
// update of the hit, refills her air jump and rise, and freezes her twice.
TEST_F(Ironclaw, LandedAirStrikesBounce) {
    struct Case {
        const char* name;
        std::vector<InputRow> keys;
        // The speed is relative to her facing: -30 throws her back from where she looks, and the
        // plunge's 0 sends her straight up.
        int32_t type, vx;
    } cases[] = {
        {"air attack", {B2}, 8, -30},
        {"dash", {R, B3}, 9, -30},
        {"dive", {D, R, B3}, 10, -30},
        {"plunge", {D, B3}, 11, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Falling();
        // Both counters are emptied first, otherwise the refill to 1 after the hit could not be
        // told from the value she started with.
        h->AirJumpCounter = 0;
        h->RisingCounter = 0;
        for (InputRow r : c.keys) Hold(r);
        Frame();
        ReleaseAll();
        DummyTarget* t = AddTarget(h->X, h->Y);
        // The target keeps to her position, so the hit comes as soon as the move has an attack
        // box, however fast she travels.
        t->follow = h;
        // Stops in the very frame of the first hit. The checks below describe that update, before
        // the freeze and the drift have run.
        for (int i = 0; i < 20 && t->hits.empty(); ++i) Frame();
        ASSERT_EQ(t->hits.size(), 1u) << c.name;
        EXPECT_EQ(t->hits[0].type, c.type) << c.name;
        EXPECT_EQ(t->hits[0].power, 100);
        // The bounce is read from EntryMark because the fall has only been requested in this
        // update; State is checked after the next frames.
        EXPECT_EQ(h->EntryMark, 280) << c.name;
        EXPECT_EQ(h->Vx, c.vx * h->Facing) << c.name;
        EXPECT_EQ(h->Vy, -90);
        EXPECT_EQ(h->AirVx, c.vx * h->Facing);
        EXPECT_EQ(h->AirJumpCounter, 1);
        EXPECT_EQ(h->RisingCounter, 1);
        const int32_t x = h->X, y = h->Y;
        // The freeze holds her in place for two frames although her speed is already set. The
        // third frame is the first to move her by it.
        Frames(2);
        EXPECT_EQ(h->X, x);
        EXPECT_EQ(h->Y, y);
        EXPECT_EQ(h->State, 280);
        Frame();
        EXPECT_EQ(h->X - x, c.vx * h->Facing) << c.name << ": she drifts back";
    }
}

// Checks the dash step by step, the four still frames of the take-off included.
TEST_F(Ironclaw, DashFromTheGround) {
    CCharacterIronclaw* h = Standing();
    Press({R, B3});
    std::vector<Sample> s = Track(h, 26);
    Release(B3);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s[k].x, s[0].x) << "still in frame " << k;
    int32_t across = 0;
    for (int k = 5; k <= 24; ++k) {
        // The step shrinks by 21 a frame: 279 in frame 5, 258 in frame 6, down to 6 in frame 18,
        // and 0 from frame 19 on, where the formula would turn negative. The 14 moving frames add
        // up to 14 * 300 - 21 * 105 = 1995.
        const int32_t step = std::max(0, 300 - 21 * (k - 4));
        EXPECT_EQ(s[k].x - s[k - 1].x, step) << "frame " << k;
        // She climbs 5 in each of the 20 frames, also in those where she no longer moves across.
        EXPECT_EQ(s[k].y - s[k - 1].y, -5) << "frame " << k;
        across += s[k].x - s[k - 1].x;
    }
    EXPECT_EQ(across, 1995);
    EXPECT_EQ(s[25].state, 384);
}

// Follows one rise through its freezes, collecting height, sounds and strikes by her own state
// timer, since every hit stretches the count of real frames.
TEST_F(Ironclaw, RiseFromTheAir) {
    CCharacterIronclaw* h = Falling();
    DummyTarget* t = AddTarget(h->X, h->Y);
    t->follow = h;
    Press({U, B3});
    Frame();
    ReleaseAll();
    ASSERT_EQ(h->State, 420);
    EXPECT_EQ(h->RisingCounter, 0);
    Frames(3);  // the take-off hangs still
    int32_t y = h->Y, risen = 0, frames = 0;
    std::vector<int32_t> riseSounds;  // her rise frames with sound 5
    while (h->State != 427 && frames < 200) {
        const size_t played = sounds.size();
        Frame();
        // A sound counts only if the list grew in this frame; back() alone would go on reporting
        // an old one. The timer starts at 0, so 1 is added to number the rise frames from 1.
        if (sounds.size() > played && sounds.back() == 5) riseSounds.push_back(h->StateTimer + 1);
        if (h->HitStop == 0 || h->Y != y) {
            risen += y - h->Y;
            y = h->Y;
        }
        ++frames;
    }
    // The rise takes 17 updates when nothing is hit, so 1530 comes to 90 a frame. Frozen frames
    // add nothing to it.
    EXPECT_EQ(risen, 1530);
    EXPECT_EQ(riseSounds, (std::vector<int32_t>{1, 5, 9, 13, 17}));
    std::vector<std::pair<int32_t, int32_t>> strikes;  // type, her rise frame
    for (const Hit& hit : t->hits) strikes.push_back({hit.type, hit.attackerTimer + 1});
    // A strike of type 12 lands in every second rise frame, 1 to 17, and a finishing one of type
    // 13 in frame 18.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{12, 1},  {12, 3},  {12, 5},  {12, 7},  {12, 9},
                                                                {12, 11}, {12, 13}, {12, 15}, {12, 17}, {13, 18}};
    EXPECT_EQ(strikes, expected);
    // No second rise in this air time, and the press stays for others.
    while (h->HitStop > 0) Frame();
    Press({U, B3});
    Frame();
    EXPECT_TRUE(h->State == 427 || h->State == 428) << h->State;
    // With the counter at 0 the rise is refused and the press must not be used up. That is what
    // lets the next frame, with left in place of up, turn the same press into a dash.
    EXPECT_EQ(GetMyInput().GetRow(B3), 1) << "not eaten";
    Release(U);
    Hold(L);
    Frame();
    EXPECT_EQ(h->State, 381) << "a dash takes the same press";
}

// The counterpart of the rise from the air, which leaves the counter at 0: here she still touches
// the ground during the take-off and gets the rise back before 421.
TEST_F(Ironclaw, ARiseFromTheGroundLeavesOneForTheAir) {
    CCharacterIronclaw* h = Standing();
    Press({U, B3});
    Frame();
    EXPECT_EQ(h->State, 420);
    Frames(4);
    EXPECT_EQ(h->State, 421);
    EXPECT_EQ(h->RisingCounter, 1) << "refilled on the ground during the take-off";
}

TEST_F(Ironclaw, NoHurtBoxWhileSlidingOrRising) {
    CCharacterIronclaw* h = Standing();
    DummyAttacker* a = AddAttacker(h->X + 100, h->Y, -1);
    for (int32_t state : {410, 411, 412, 413, 420, 421, 422, 423, 424, 425, 426, 427, 428}) {
        // State is written directly, so no entry code runs and each row is judged by its boxes
        // alone.
        h->State = state;
        // A hit in an earlier pass would leave her blinking or weakened and so change the next
        // result. Both are reset for every row.
        h->BlinkTimer = 0;
        h->Hp = h->MaxHp;
        a->Arm(16, 1);
        // The attacker is updated by hand instead of through Frame(), so she does not move on from
        // the row under test.
        a->DoAction();
        // The first row of the slide (410), its last (413) and the falling rows after the rise
        // (427, 428) can be hit; the rows between are the protected ones.
        const bool guarded = (state >= 411 && state <= 412) || (state >= 420 && state <= 426);
        EXPECT_EQ(a->lastHit == nullptr, guarded) << "state " << state;
    }
    h->State = 230;
}

// Takes a blow through the whole path, from the attacker's box to her guard, then a second one
// while the flash still runs.
TEST_F(Ironclaw, GuardTakesAQuarterAndPushesHerBack) {
    CCharacterIronclaw* h = Standing();
    DummyAttacker* a = AddAttacker(h->X + 150, h->Y, -1);
    Hold(B3);
    Frame();
    ASSERT_EQ(h->State, 430);
    h->AirJumpCounter = h->RisingCounter = 0;
    a->Arm(16, 100);
    Frame();
    ASSERT_EQ(a->lastHit, h);
    // A quarter of 100 is 25, taken from 1250.
    EXPECT_EQ(h->Hp, 1225);
    EXPECT_EQ(h->State, 430);
    EXPECT_EQ(h->Facing, 1) << "she faces the attacker";
    EXPECT_EQ(h->FlashTimer, 30);
    EXPECT_EQ(h->AirJumpCounter, 1);
    EXPECT_EQ(h->RisingCounter, 1);
    std::vector<Sample> s = Track(h, 5);
    // The push starts at 40 and loses 10 a frame: -40, -30, -20, -10, then 0, which is 100 in all.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s[k].x - s[k - 1].x, k < 5 ? -50 + 10 * k : 0) << k;
    // This blow comes six frames after the first, well within the flash of 30.
    a->Arm(16, 100);
    Frame();
    EXPECT_EQ(a->lastHit, nullptr) << "the flash protects her";
    EXPECT_EQ(h->Hp, 1225);
    EXPECT_EQ(h->State, 430);
}

// Calls Damage() directly, without an attacker, to check the arithmetic and the state chosen apart
// from any boxes.
TEST_F(Ironclaw, DamageRule) {
    struct Case {
        const char* name;
        bool guard;
        int32_t type, power;
        // A guarded 9999 still costs 2499, more than her 1250, and the hit points stop at 0. The
        // unguarded blow of 1250 shows that reaching exactly 0 is already a defeat.
        int32_t hp, state;
    } cases[] = {
        {"guarded", true, 16, 100, 1225, 430},
        {"guarded, the quarter reaches her hit points", true, 16, 9999, 0, 110},
        {"guarded, the quarter defeats by its type", true, 29, 9999, 0, 500},
        {"unguarded", false, 16, 100, 1150, 20},
        {"unguarded and lethal", false, 16, 1250, 0, 110},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Standing();
        if (c.guard) {
            Hold(B3);
            Frame();
            ASSERT_EQ(h->State, 430);
        }
        // Emptied so that the refill shows. It is expected after every blow, defeats included.
        h->AirJumpCounter = h->RisingCounter = 0;
        h->Damage(c.type, c.power, -1, nullptr);
        EXPECT_EQ(h->Hp, c.hp) << c.name;
        EXPECT_EQ(h->State, c.state) << c.name;
        EXPECT_EQ(h->AirJumpCounter, 1) << c.name;
        EXPECT_EQ(h->RisingCounter, 1) << c.name;
        if (c.state == 20) {
            // The push follows the direction passed in, here -1.
            EXPECT_EQ(h->Vx, -70);
            EXPECT_EQ(h->BlinkTimer, 60);
        }
        ReleaseAll();
    }
}

TEST_F(Ironclaw, OneAirJumpPerAirTime) {
    CCharacterIronclaw* h = Standing();
    Press({B1});
    Frames(2);
    Release(B1);
    Frames(8);
    Hold(B1);
    Frame();
    EXPECT_EQ(h->State, 270) << "the air jump";
    EXPECT_EQ(h->AirJumpCounter, 0);
    Release(B1);
    // The take-off state 270 lasts four updates, so after ten frames it is over. If 270 showed up
    // after the third press, it would have to be a new jump.
    Frames(10);
    Hold(B1);
    Frames(3);
    EXPECT_NE(h->State, 270) << "no second one";
    Release(B1);
    // Waits for the landing, at most 80 frames, since only touching the ground may give the air
    // jump back.
    for (int i = 0; i < 80 && h->State != 284; ++i) Frame();
    EXPECT_EQ(h->State, 284);
    EXPECT_EQ(h->AirJumpCounter, 1) << "refilled on the ground";
}

TEST_F(Ironclaw, TheRisingFinishStrikesOncePerRequest) {
    CCharacterIronclaw* h = Falling();
    DummyTarget* t = AddTarget(h->X, h->Y);
    // Puts her into a row of the rise without running its entry; the request for 220 that follows
    // then has a rise to finish.
    h->State = 423;
    h->ChangeState(220);
    // No frame runs in between, so the strike must have happened inside ChangeState() itself. The
    // request for 220 ends in 280, the fall.
    ASSERT_EQ(t->hits.size(), 1u);
    EXPECT_EQ(t->hits[0].type, 13);
    EXPECT_EQ(t->hits[0].power, 50);
    EXPECT_EQ(h->State, 280);
    EXPECT_EQ(h->HitStop, 20);
}

TEST_F(Ironclaw, SceneRequestsThrowOffParticles) {
    struct Case {
        int32_t request;
        // The number of particles for each state they are in. The whole map is compared, so a
        // particle in a state not listed fails the case too.
        std::map<int32_t, int> states;
    } cases[] = {
        {529, {{72, 26}, {70, 22}, {71, 17}, {82, 1}, {80, 1}}},
        {554, {{82, 1}, {80, 1}}},
        {558, {{86, 1}, {84, 1}}},
        {559, {{90, 1}, {88, 1}}},
        {570, {{100, 1}}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Standing();
        h->ChangeState(c.request);
        std::map<int32_t, int> got;
        std::vector<int32_t> facings;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == 0x3000) {
                ++got[a->State];
                facings.push_back(a->Facing);
            }
        }
        EXPECT_EQ(got, c.states) << "request " << c.request;
        if (c.request == 529) {
            // The first 65 particles are the 26 + 22 + 17 of the states 72, 70 and 71. They
            // alternate between right and left in list order across all three groups.
            for (size_t i = 0; i < 65; ++i) EXPECT_EQ(facings[i], i % 2 == 0 ? 1 : -1) << i;
        }
    }
}

// The sounds of her moves' entries and of a guarded blow.
TEST_F(Ironclaw, MovesPlayTheirSounds) {
    struct Case {
        const char* name;
        bool air;
        std::vector<InputRow> keys;
        // The complete list of sounds expected in the first ten frames; an empty one demands
        // silence.
        std::vector<int32_t> sounds;
    } cases[] = {
        {"attack", false, {B2}, {1}},
        {"crouch attack", false, {D, B2}, {1}},
        {"air attack", true, {B2}, {1}},
        {"dash", false, {R, B3}, {6}},
        {"dive", true, {D, L, B3}, {6}},
        {"plunge", true, {D, B3}, {6}},
        {"slide", false, {D, B3}, {7}},
        {"guard", false, {B3}, {}},
        {"jump", false, {B1}, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.air) Falling();
        else Standing();
        // Drops whatever was played while she was settling, so that only the move itself is heard.
        sounds.clear();
        for (InputRow r : c.keys) Hold(r);
        Frames(10);
        EXPECT_EQ(sounds, c.sounds) << c.name;
        ReleaseAll();
    }
    TearDown();
    SetUp();
    CCharacterIronclaw* h = Standing();
    Hold(B3);
    Frame();
    sounds.clear();
    h->Damage(16, 100, -1, nullptr);
    EXPECT_EQ(sounds, std::vector<int32_t>{11});
    sounds.clear();
    h->ChangeState(529);
    ASSERT_FALSE(sounds.empty());
    // Only the first sound is fixed here; the scene may play others after it.
    EXPECT_EQ(sounds.front(), 18);
}

// Runs no frame after Spawn(), because the first update would already move her on from the
// starting state 220.
TEST_F(Ironclaw, ConstructorValues) {
    CCharacterPlayer* h = Spawn(2, 3200);
    EXPECT_EQ(h->Kind, 2);
    EXPECT_EQ(h->State, 220);
    EXPECT_EQ(h->EntryMark, -1);
    EXPECT_EQ(h->Hp, 1250);
    EXPECT_EQ(h->MaxHp, 1250);
    EXPECT_EQ(h->JumpFallCap, 130);
    EXPECT_EQ(h->FrictionStep, 10);
    EXPECT_EQ(h->MaxFall, 130);
    EXPECT_EQ(h->GravityNum, 10);
    EXPECT_EQ(h->GravityDen, 1);
    EXPECT_EQ(h->DrawLayer, 152);
    EXPECT_EQ(h->TeamMask, 1);
    EXPECT_EQ(h->ControlFlag, 1);
    auto* ironclaw = static_cast<CCharacterIronclaw*>(h);
    EXPECT_EQ(ironclaw->AirJumpCounter, 1);
    EXPECT_EQ(ironclaw->RisingCounter, 1);
}

// --- her motion table ---

TEST(IronclawTable, WritesTheRowsOfHerMoves) {
    EXPECT_EQ(kIronclawMotionSource.count, 179);
    const CMotionTable& t = CCharacterIronclaw::SharedMotionTable();
    // Her longer grabs, her low body while lying, the selection's frames.
    for (int32_t row : {500, 501, 510, 511}) EXPECT_EQ(t.Row(row).StateDuration, 360) << row;
    for (int32_t row = 112; row <= 115; ++row) EXPECT_EQ(t.Row(row).BodyBox[2], -10) << row;
    for (int32_t row : {230, 231, 232}) EXPECT_EQ(t.Row(row).Texture, 123 + row - 230) << row;
    for (int i = 0; i < kIronclawMotionSource.count; ++i) {
        const int32_t row = kIronclawMotionSource.rows[i].row;
        const CCharacterMotion& m = t.Row(row);
        // Chains lead to written rows; single-image rows hold.
        EXPECT_TRUE(m.NextMotion == -1 || t.IsWritten(m.NextMotion)) << row;
        EXPECT_TRUE(m.NextState <= 0 || t.IsWritten(m.NextState)) << row;
        // A row without a follower has to carry 999 ticks, the mark of a picture that holds.
        EXPECT_TRUE(m.NextMotion != -1 || m.TicksPerFrame == 999) << row;
        // Both rows of an alternating pair carry its duration and next state.
        if (m.NextMotion != -1 && m.NextMotion != row && t.Row(m.NextMotion).NextMotion == row) {
            EXPECT_EQ(t.Row(m.NextMotion).StateDuration, m.StateDuration) << row;
            EXPECT_EQ(t.Row(m.NextMotion).NextState, m.NextState) << row;
        }
    }
}

// Where she writes a row the player base shares with every heroine, the
// timing and the boxes agree (the base's heroine-2 variant included).
TEST(IronclawTable, AgreesWithTheSharedRows) {
    // Built without rows of her own, so it holds only what the base supplies for kind 2.
    const CMotionTable base = BuildHeroineMotionTable(2, nullptr, nullptr);
    const CMotionTable& t = CCharacterIronclaw::SharedMotionTable();
    int compared = 0;
    for (int i = 0; i < kIronclawMotionSource.count; ++i) {
        const int32_t row = kIronclawMotionSource.rows[i].row;
        // Rows that are hers alone have nothing to be compared with.
        if (!base.IsWritten(row)) continue;
        ++compared;
        const CCharacterMotion &a = base.Row(row), &b = t.Row(row);
        // The words below 6 are left out of the comparison, so her rows may differ from the base
        // there.
        for (int w = 6; w <= 27; ++w) {
            // Ticks of 1 or less all switch every frame.
            if (w == 26 && a.Word(w) <= 1 && b.Word(w) <= 1) continue;
            EXPECT_EQ(a.Word(w), b.Word(w)) << "row " << row << " word " << w;
        }
    }
    // Guards against an empty comparison: if the two tables hardly overlapped, the loop would pass
    // without having checked much.
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace heroine_test
