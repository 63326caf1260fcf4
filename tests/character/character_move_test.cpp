// Movement against blocks: landing, walls, steps and slopes up to the climb
// limit, following the ground down, the 100-unit steps and back-outs, and
// the speed helpers.
#include <cmath>
#include <numbers>

#include "fixture.h"

namespace fixture {
namespace {

constexpr int32_t kBodyBottom = 289;  // the test actor's body: y -200..289, x -120..120
constexpr int32_t kFloorY = 4480;     // floor blocks' centre; full cells have their top 320 above
constexpr int32_t kFloorTop = kFloorY - 320;
constexpr int32_t kStandY = kFloorTop - kBodyBottom;

class Movement : public World {
protected:
    // A floor of full cells from x -2880 to 9600.
    void Floor() {
        for (int32_t x = -2880; x <= 9600; x += 640) Add(0x4010, x, kFloorY);
    }
};

TEST(Intervals, OverlapIsStrict) {
    struct Case {
        int32_t a, b, c, d;
        bool overlap;
    } cases[] = {
        {0, 10, 10, 20, false}, {0, 10, 0, 10, true}, {5, 5, 0, 10, true},  {5, 5, 5, 10, false},
        {0, 10, 5, 15, true},   {5, 15, 0, 10, true}, {0, 10, 2, 8, true},  {2, 8, 0, 10, true},
        {0, 10, 11, 20, false}, {5, 5, 5, 5, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntervalsOverlap(c.a, c.b, c.c, c.d), c.overlap) << c.a << ".." << c.b << " / " << c.c << ".." << c.d;
    }
}

TEST_F(Movement, LandsExactlyOnTheTop) {
    Floor();
    // Falling 130 onto ground 100 below, and much faster from higher up:
    // the 100-unit steps never pass through a 640-unit cell.
    for (int32_t vy : {130, 450, 1000}) {
        TestActor* a = AddActor(0, kStandY - vy + 30);
        a->Vy = vy;
        a->Move(0, vy);
        EXPECT_EQ(a->Y, kStandY) << vy;
        EXPECT_EQ(a->Vy, 0) << vy;
        EXPECT_FALSE(a->IsInAir()) << vy;
        delete a;
    }
}

TEST_F(Movement, RestingHeightsOnTheFloorKinds) {
    // Lower edge at rest relative to the block's y, with the actor at the
    // block's own x: flat cells, the flat top 40 below the cell top, and the
    // slopes (products first, truncating division: -320 * 320 / 639 = -160).
    struct Case {
        CharacterKind kind;
        int32_t top;
    } cases[] = {
        {0x4010, -320}, {0x4020, -280}, {0x4021, -320}, {0x4022, -120}, {0x4023, -120},
        {0x4024, 39},   {0x4025, 40},   {0x4044, 40},   {0x4050, 40},   {0x4052, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Add(c.kind, 3200, 3840);
        TestActor* a = AddActor(3200, 1000);
        a->DropToGround();
        EXPECT_EQ(a->Y + kBodyBottom, 3840 + c.top);
        EXPECT_FALSE(a->IsInAir());
        List().DeleteAll();
    }
}

TEST_F(Movement, StepsUpToTheClimbLimit) {
    struct Case {
        int32_t height;
        bool grounded;
        bool climbs;
    } cases[] = {
        {50, true, true}, {300, true, true}, {301, true, false}, {300, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << (c.grounded ? " walking" : " jumping"));
        Floor();
        Add(0x4010, 640, kFloorY - c.height);  // its left side at x 320
        TestActor* a = AddActor(150, kStandY);
        if (!c.grounded) a->Y -= 1;  // just above the floor: in the air
        a->Vx = 100;
        a->Move(100, 0);
        if (c.climbs) {
            EXPECT_EQ(a->Y, kStandY - c.height);
            EXPECT_EQ(a->X, 250);
            EXPECT_EQ(a->Vx, 100);
        } else {
            EXPECT_EQ(a->X + 120, 320);  // touching the step's side
            EXPECT_EQ(a->Vx, 0);
            EXPECT_TRUE(a->TouchesSolid(3));
        }
        List().DeleteAll();
    }
}

TEST_F(Movement, FollowsTheGroundDownUpTo279) {
    struct Case {
        int32_t drop;
        bool follows;
    } cases[] = {{100, true}, {279, true}, {280, false}, {600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // A ledge ending at x 319, lower ground beyond it.
        Add(0x4010, 0, kFloorY);
        Add(0x4010, 640, kFloorY + c.drop);
        TestActor* a = AddActor(400, kStandY);  // body 280..520: still on the ledge
        a->Move(100, 0);                         // body 380..620: off it
        EXPECT_EQ(a->Y, c.follows ? kStandY + c.drop : kStandY);
        EXPECT_EQ(a->IsInAir(), !c.follows);
        List().DeleteAll();
    }
}

TEST_F(Movement, WalksUpAndDownASlope) {
    Floor();
    Add(0x4022, 640, kFloorY - 640);  // rises to the right from 40 to -280 around y 3840
    TestActor* a = AddActor(0, kStandY);
    for (int i = 0; i < 8; ++i) a->Move(100, 0);
    EXPECT_FALSE(a->IsInAir());
    EXPECT_LT(a->Y, kStandY);
    const int32_t top = 3840 + 40 + (-320 * (a->X - 320)) / 639;
    EXPECT_EQ(a->Y + kBodyBottom, std::min(top, kFloorTop));
}

TEST_F(Movement, BacksOutOfWallsAndCeilings) {
    Add(0x4010, 1280, 2000);  // a wall block, left side at 960
    TestActor* a = AddActor(0, 2000);
    a->Vx = 1000;
    a->Move(1000, 0);
    EXPECT_EQ(a->X + 120, 960);
    EXPECT_EQ(a->Vx, 0);
    // Jumping into a ceiling stops the rise only on the last vertical step.
    Add(0x4010, 4000, 0);  // bottom at 319
    TestActor* b = AddActor(4000, 1000);
    b->Vy = -500;
    b->Move(0, -500);
    EXPECT_EQ(b->Y - 200, 319);
    EXPECT_EQ(b->Vy, 0);
}

// A moving solid carries the actors of a list that stand on it, and only
// those.
TEST_F(Movement, CarriesItsRiders) {
    CCharacter* platform = Add(0x4010, 3200, kFloorY);
    TestActor* rider = AddActor(3200, kStandY);
    TestActor* beside = AddActor(4400, kStandY);
    TestActor* above = AddActor(3200, kStandY - 100);
    CCharacterList riders;
    for (CCharacter* a : {static_cast<CCharacter*>(rider), static_cast<CCharacter*>(beside),
                          static_cast<CCharacter*>(above)}) {
        riders.AddTail(a);
    }
    platform->Vx = 50;
    platform->CarryRiders(&riders);
    EXPECT_EQ(rider->X, 3250);
    EXPECT_EQ(beside->X, 4400);
    EXPECT_EQ(above->X, 3200);
    platform->CarryRiders(nullptr);
}

TEST_F(Movement, EmptyBodiesPassThrough) {
    Floor();
    TestActor* thin = AddActor(0, kStandY, ROW_THIN);
    thin->Move(0, 2000);
    EXPECT_EQ(thin->Y, kStandY + 2000);
    EXPECT_TRUE(thin->IsInAir());
    TestActor* still = AddActor(10, 20);
    still->PrevX = still->PrevY = -1;
    still->Move(0, 0);
    EXPECT_EQ(still->PrevX, 10);
    EXPECT_EQ(still->PrevY, 20);
}

TEST_F(Movement, DropToGroundGivesUpWithNothingBelow) {
    TestActor* a = AddActor(0, 0);
    a->DropToGround();
    EXPECT_TRUE(a->IsInAir());
    EXPECT_GE(a->Y, 6400);
    EXPECT_LT(a->Y, 6600);
}

TEST_F(Movement, GravityAndSpeedHelpers) {
    TestActor* a = AddActor(0, 0);
    a->GravityNum = 7;
    a->GravityDen = 1;
    a->MaxFall = 200;
    std::vector<int32_t> vy;
    for (int i = 0; i < 30; ++i) {
        a->ApplyGravity();
        vy.push_back(a->Vy);
    }
    EXPECT_EQ(vy[0], 7);
    EXPECT_EQ(vy[27], 196);
    EXPECT_EQ(vy[28], 200);
    EXPECT_EQ(vy[29], 200);
    a->GravityNum = 7;
    a->GravityDen = 2;
    a->GravityRemainder = 0;
    EXPECT_EQ(a->GravityStep(), 3);
    EXPECT_EQ(a->GravityStep(), 4);

    struct Accel {
        int32_t vx, target, step;
        bool absolute, brake;
        int32_t facing, result;
    } accels[] = {
        {120, 80, 10, true, false, 1, 120}, {120, 80, 10, true, true, 1, 110}, {0, 80, 30, false, true, -1, -30},
        {75, 80, 10, true, true, 1, 80},    {-5, 0, 10, true, false, 1, 0},
    };
    for (const Accel& c : accels) {
        a->Vx = c.vx;
        a->Facing = c.facing;
        a->AccelerateX(c.target, c.step, c.absolute, c.brake);
        EXPECT_EQ(a->Vx, c.result);
    }
    for (auto [vx, result] : {std::pair{-15, 0}, {-45, -25}, {45, 25}}) {
        a->Vx = vx;
        a->ApplyFriction(20);
        EXPECT_EQ(a->Vx, result);
    }
}

TEST_F(Movement, NearScreenAndSteering) {
    TestActor* a = AddActor(-1280, 6080);
    EXPECT_TRUE(a->IsNearScreen());
    a->X = 7681;
    a->Y = 0;
    EXPECT_FALSE(a->IsNearScreen());

    TestActor* target = AddActor(0, 0);
    a->X = 0;
    a->AimAt(target, 100);  // the same point: straight down
    EXPECT_EQ(a->Vx, 0);
    EXPECT_EQ(a->Vy, 100);
    // Heading right; a target straight behind (d = pi) turns the other way.
    target->X = -1000;
    a->Vx = 100;
    a->Vy = 0;
    a->TurnTowards(target, 100, 0.1);
    EXPECT_EQ(a->Vx, static_cast<int32_t>(100 * std::sin(std::numbers::pi / 2 - 0.1)));
    EXPECT_EQ(a->Vy, static_cast<int32_t>(100 * std::cos(std::numbers::pi / 2 - 0.1)));
}

}  // namespace
}  // namespace fixture
