// The lizardman: the variants' decisions and attacks, the hop over walls and
// gaps, the door rows and the jump-out, the two defeats, the wait off the
// screen, the capture pair and the scene cycle's request on its archer.
#include "enemy/character_lizardman.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

// Drives the three lizardman variants through single frames and compares state, speed and place
// with tables of expected values. Kind 0x1051 uses the rows from 230, 0x1052 those from 250 and
// 0x1053 those from 270, with the defeats and the capture scene on rows of their own. SetUp lays a
// long floor and is called again for each case of a table. Add serves the fighting tests, while
// Place sets up the door and scene states, whose partners are linked as soon as the state is
// requested.
class Lizardman : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        Floor(-640, 7040);
    }
    // Frames until `a` is in `state` (at most n); the frames run, or 0.
    int RunUntil(const CCharacter* a, int32_t state, int n) {
        // Counting starts at 1 so that 0 can mean that the state was not reached. The state is
        // looked at after a frame has run, so an actor already in it still takes one frame.
        for (int frame = 1; frame <= n; ++frame) {
            Frames(1);
            if (a->State == state) return frame;
        }
        return 0;
    }
    // A lizardman placed as the scenes place one: its state asked first,
    // then its place, facing and the drop to the ground.
    CCharacter* Place(CharacterKind kind, int32_t state, int32_t x, int32_t facing) {
        CCharacter* a = CreateCharacter(kind);
        List().AddTail(a);
        a->ChangeState(state);
        a->X = x;
        // The drop starts from the top and comes last, because the ground it finds depends on the
        // X set just before.
        a->Y = 0;
        a->Facing = facing;
        a->DropToGround();
        return a;
    }
};

// The first variant backs off below 1800 and the third below 1000, while the second comes on at
// any distance tried. Backing off keeps the face toward her: at dx 1799 the speed is 30, away from
// her, with Facing -1, and at 1800 it turns to -30.
TEST_F(Lizardman, EachVariantDecidesByItsDistanceOnEnteringItsWalk) {
    struct Case {
        CharacterKind kind;
        int32_t dx;  // lizardman less heroine
        int32_t state, vx;
    } const kCases[] = {
        {0x1051, 1799, 232, 30}, {0x1051, 1800, 230, -30}, {0x1051, -1799, 232, -30}, {0x1051, -2500, 230, 30},
        {0x1053, 999, 272, 40},  {0x1053, 1000, 270, -40}, {0x1053, -999, 272, -40},
        {0x1052, 500, 250, -40}, {0x1052, -3000, 250, 40},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " dx " << c.dx);
        SetUp();
        CCharacter* a = Add(c.kind, heroine->X + c.dx, kStandY);
        Frames(1);
        EXPECT_EQ(a->State, c.state);
        EXPECT_EQ(a->Vx, c.vx);
        EXPECT_EQ(a->Facing, c.dx > 0 ? -1 : 1);
    }
}

// A decision comes every 40 frames, on frames 1 and 41, and the weapon leaves 30 frames after
// each, on 31 and 71.
TEST_F(Lizardman, AThrowsThirtyFramesAfterEachDecisionAndNeverOffTheScreen) {
    heroine->X = 1000;
    CCharacter* a = Add(0x1051, 2000, kStandY);  // backs off first
    std::vector<int> frames;
    for (int frame = 1; frame <= 80; ++frame) {
        for (CCharacter* s : FramesSpawning(1)) {
            if (s->State != 460) continue;  // its afterimages
            frames.push_back(frame);
            EXPECT_EQ(s->Vx, 35 * a->Facing);
            // The weapon has already made its first move when the frame ends, so its speed is
            // taken off to find where it was released, 240 ahead.
            EXPECT_EQ(s->X - s->Vx, a->X + 240 * a->Facing);
            // The release height varies by up to 20 around 40 above the lizardman.
            EXPECT_NEAR(s->Y - s->Vy, a->Y - 40, 20);
            EXPECT_EQ(s->TeamMask, TEAM_ENEMY);
            EXPECT_EQ(s->Facing, a->Facing);
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{31, 71}));
    // Off the screen the cycle goes on without weapons.
    ScrollBy(-9000, 0);
    ASSERT_FALSE(a->IsNearScreen());
    for (int frame = 0; frame < 200; ++frame)
        for (CCharacter* s : FramesSpawning(1)) EXPECT_NE(s->State, 460) << frame;
    // Once started, it does not go back to waiting when the screen leaves it.
    EXPECT_NE(a->State, STATE_NEUTRAL);
}

TEST_F(Lizardman, BLeapsOnceWithinThirteenHundredAndThrusts) {
    CCharacter* b = Add(0x1052, heroine->X + 2000, kStandY);
    // The handler sees the place before the frame's move.
    int32_t seen = 0, seenBefore = 0;
    // Keeps the distances before the last two frames. From 2000 at 40 a frame they are 1320, which
    // is still too far, and 1280, which starts the leap.
    for (int frame = 0; frame < 200 && b->State != 253; ++frame) {
        seenBefore = seen;
        seen = b->X - heroine->X;
        Frames(1);
    }
    ASSERT_EQ(b->State, 253);
    EXPECT_GE(seenBefore, 1300);
    EXPECT_LT(seen, 1300);
    EXPECT_EQ(b->Vy, -120);
    // The thrust row follows within 11 frames of the leap, and the walk row returns after it.
    ASSERT_GT(RunUntil(b, 254, 11), 0);
    ASSERT_GT(RunUntil(b, 250, 100), 0);  // landed
}

TEST_F(Lizardman, TheTouchReachesAsFarAsTheRowsAttackBox) {
    struct Case {
        CharacterKind kind;
        int32_t state;
        AttackType type;
        int32_t reach;  // ahead of the lizardman
    } const kCases[] = {
        {0x1051, 236, 29, 100},
        {0x1052, 254, 30, 500},
        {0x1053, 278, 31, 750},
        {0x1053, 277, 31, 100},
    };
    for (const Case& c : kCases) {
        // The two places are one unit apart. For a reach of 500 the lizardman stands 599 away,
        // where the boxes overlap by 1 and she is hit once, and then 600 away, where their edges
        // only meet and nothing happens.
        for (int32_t beyond : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "state " << c.state << (beyond ? " beyond" : " within"));
            SetUp();
            // The heroine's hurt box is 100 to each side of her.
            CCharacter* a = Add(c.kind, heroine->X - c.reach - 100 + 1 - beyond, kStandY);
            a->Facing = 1;
            a->ChangeState(c.state);
            Frames(1);
            ASSERT_EQ(heroine->hits.size(), beyond ? 0u : 1u);
            if (!beyond) {
                EXPECT_EQ(heroine->hits[0].type, c.type);
                EXPECT_EQ(heroine->hits[0].power, 100);
            }
        }
    }
}

TEST_F(Lizardman, ATouchThatDefeatsTheHeroineRemovesTheLizardman) {
    heroine->Hp = 100;
    // 700 away is within the reach of row 278, and the touch takes the 100 hit points she has
    // left.
    CCharacter* a = Add(0x1053, heroine->X - 700, kStandY);
    a->Facing = 1;
    a->ChangeState(278);
    Frames(1);
    EXPECT_EQ(heroine->Hp, 0);
    // The touch only settles the removal; the lizardman leaves the list during the next frame.
    Frames(1);
    EXPECT_FALSE(List().Contains(a));
}

// The heroine's place decides the way it walks. The third variant comes toward her at 6000 and
// meets the wall at 3200, the first is 1000 from her and backs into the same wall, and the second
// walks toward 7000 and reaches the end of the floor.
TEST_F(Lizardman, AWallOrAGapMakesItHopInTheSameFrame) {
    struct Case {
        const char* what;
        CharacterKind kind;
        int32_t start, heroineX;
        int32_t jump;
    } const kCases[] = {
        {"wall ahead", 0x1053, 2000, 6000, 274},
        {"wall behind", 0x1051, 2000, 1000, 235},
        {"gap ahead", 0x1052, 2000, 7000, 252},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The base SetUp is called so that the fixture's long floor is not laid, since it would
        // fill the gap.
        EnemyWorld::SetUp();
        if (c.what[0] == 'w') {
            Floor(-640, 7040);
            Add(0x4010, 3200, kFloorTop - 320);  // a wall a cell high
            Add(0x4010, 640, kFloorTop - 320);
        } else {
            Floor(0, 2560);  // the floor ends at 2880
        }
        heroine->X = c.heroineX;
        CCharacter* a = Add(c.kind, c.start, kStandY);
        Frames(1);
        ASSERT_NE(a->State, c.jump);
        const int frames = RunUntil(a, c.jump, 200);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(a->Vy, -120);
        // Against a wall it has already risen by the full 120 when the frame ends, so the hop
        // replaces the blocked step and does not wait for the next frame.
        if (c.what[0] == 'w') {
            EXPECT_EQ(a->Y, kStandY - 120);
        }
    }
}

// The wait at the door is 120 frames whether or not it turns: 90 + 1 + 28 still at the door, and
// the jump on the next. She is behind when she stands at 1000, to the left of a lizardman at 3600
// facing right.
TEST_F(Lizardman, TheDoorRowsTurnWhenSheIsBehindAndTheJumpOutComesToTheFront) {
    struct Case {
        CharacterKind kind;
        int32_t door, jumpOut, walk;
        bool behind;
    } const kCases[] = {
        {0x1051, 238, 240, 230, false}, {0x1051, 238, 240, 230, true},
        {0x1052, 255, 257, 250, true},  {0x1053, 281, 283, 270, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "door " << c.door << (c.behind ? " behind" : " in front"));
        SetUp();
        heroine->X = c.behind ? 1000 : 6000;  // the lizardman faces right
        CCharacter* a = Place(c.kind, c.door, 3600, 1);
        a->DrawLayer = 55;
        EXPECT_EQ(a->Y, kStandY);
        Frames(90);
        EXPECT_EQ(a->State, c.door);
        Frames(1);
        EXPECT_EQ(a->State, c.behind ? c.door + 1 : c.door);
        // The timer carries on through the turn; if it began again, the turned lizardman would
        // jump 91 frames late.
        EXPECT_EQ(a->StateTimer, 91);
        Frames(28);
        EXPECT_EQ(a->State, c.behind ? c.door + 1 : c.door);
        Frames(1);
        ASSERT_EQ(a->State, c.jumpOut);
        EXPECT_EQ(a->Facing, c.behind ? -1 : 1);  // it turns to her
        EXPECT_EQ(a->Vy, -110);  // -120, and the first frame's fall
        bool fell = false;
        // The layer is compared before fell is updated, because it changes one frame after the
        // speed first points down. The frame that ends with the first downward speed therefore
        // still shows 55.
        while (a->State == c.jumpOut) {
            EXPECT_EQ(a->DrawLayer, fell ? 168 : 55);
            fell = fell || a->Vy > 0;
            Frames(1);
        }
        EXPECT_TRUE(fell);
        EXPECT_EQ(a->DrawLayer, 168);
        // It lands in its walk or in the back-off two rows on, depending on its distance to her.
        EXPECT_TRUE(a->State == c.walk || a->State == c.walk + 2) << a->State;
    }
}

// Of the blows tried, type 1 leads to state 130 with its dust and one extra piece, while 7 and 2
// give the plain fall in 110.
TEST_F(Lizardman, TheTwoDefeatsFallThroughTheFloorAndGoOffTheScreen) {
    struct Case {
        AttackType type;
        int32_t state;
        size_t dust, pieces;
    } const kCases[] = {{7, 110, 0, 0}, {1, 130, 100, 1}, {2, 110, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        SetUp();
        heroine->X = 6000;
        CCharacter* a = Add(0x1052, 3000, kStandY);
        Frames(2);
        a->Damage(c.type, 200, 1, heroine);
        EXPECT_EQ(a->State, c.state);
        EXPECT_EQ(a->Vx, -10 * a->Facing);
        EXPECT_EQ(a->Vy, -80);
        EXPECT_EQ(InState(330).size(), c.dust);
        // The second variant walks in the rows from 250, so an actor in 230 here can only be the
        // piece.
        EXPECT_EQ(InState(230).size(), c.pieces);
        for (CCharacter* d : InState(330)) {
            const int32_t n = d->CurrentRow().StateDuration;
            EXPECT_TRUE(n >= 3 && n <= 13) << n;
        }
        int32_t lastY = a->Y;
        // The list is asked before the actor is read, because the pointer is of no use once it has
        // left. The limit of 400 ends the loop if it never leaves, and the check below then fails.
        for (int frames = 0; List().Contains(a) && frames < 400; ++frames) {
            if (a->State == STATE_REMOVE) {
                // lastY still holds the height from the frame before the removal was requested.
                EXPECT_GT(lastY, 6080);  // removed once off the screen
            } else {
                EXPECT_EQ(a->State, c.state);
            }
            lastY = a->Y;
            Frames(1);
        }
        EXPECT_FALSE(List().Contains(a));
    }
}

// 130 is left out because it has a fall of its own; these eight all end in 110.
TEST_F(Lizardman, OtherDefeatRequestsAreTheKnockUp) {
    for (int32_t request : {120, 140, 150, 160, 170, 180, 190, 200}) {
        SCOPED_TRACE(request);
        SetUp();
        CCharacter* a = Add(0x1051, 3000, kStandY);
        Frames(1);
        a->ChangeState(request);
        EXPECT_EQ(a->State, 110);
        EXPECT_EQ(a->Vy, -80);
    }
}

TEST_F(Lizardman, OffTheScreenItWaitsOnTheGroundOrAtThePitLine) {
    CCharacter* onGround = Add(0x1053, 9000, 1000);
    // This floor lies under 9000 but not under 12000, so the first one lands and the second comes
    // to rest at 6400.
    EnemyWorld::Floor(8320, 9600);
    CCharacter* overGap = Add(0x1053, 12000, 1000);
    Frames(50);
    EXPECT_EQ(onGround->State, STATE_NEUTRAL);
    EXPECT_EQ(onGround->Y, kStandY);
    EXPECT_EQ(overGap->State, STATE_NEUTRAL);
    EXPECT_EQ(overGap->Y, 6400);
    ScrollBy(6000, 0);  // both within the near-screen area's x
    Frames(1);
    EXPECT_EQ(onGround->State, 270);
    // Being near in x is not enough to start the one in the pit.
    EXPECT_EQ(overGap->State, STATE_NEUTRAL);
}

TEST_F(Lizardman, TheCapturePairLiftsTheHeroineToTheHolder) {
    for (int32_t below : {1000, 3000}) {
        SCOPED_TRACE(below);
        SetUp();
        CCharacter* holder = Place(0x1051, 310, 3500, -1);
        ASSERT_EQ(holder->Y, kStandY);
        heroine->X = 2900;
        heroine->Y = holder->Y + below;
        // The links exist before any frame has run: the holder has the partner in its second list,
        // and the partner has the holder in its first and the heroine in its second.
        ASSERT_NE(holder->ChildList2, nullptr);
        CCharacter* partner = holder->ChildList2->GetAt(1);
        ASSERT_NE(partner, nullptr);
        EXPECT_EQ(partner->State, 320);
        EXPECT_EQ(partner->DrawLayer, 136);
        EXPECT_EQ(partner->TeamMask, TEAM_ENEMY);
        ASSERT_NE(partner->ChildList1, nullptr);
        EXPECT_EQ(partner->ChildList1->GetAt(1), holder);
        ASSERT_NE(partner->ChildList2, nullptr);
        EXPECT_EQ(partner->ChildList2->GetAt(1), heroine);
        Frames(1);
        EXPECT_EQ(partner->Facing, -1);
        EXPECT_EQ(partner->X, holder->X - 590);
        EXPECT_EQ(partner->Y, holder->Y - 200);
        // Two phases of 120 frames, then the lift.
        EXPECT_EQ(RunUntil(holder, 311, 200), 119);
        EXPECT_EQ(RunUntil(holder, 315, 200), 120);
        const int32_t bottom = partner->CurrentRow().SpriteBottom;
        // The partner's sprite is stretched down to her in tenths of the distance, up to the row's
        // own 223. With her 1000 below, less the first lift of 5, it is (995 + 200) / 10 = 119;
        // from 3000 the limit applies.
        EXPECT_EQ(bottom, std::min((heroine->Y - partner->Y) / 10, 223));
        int lifted = 0;
        while (holder->State != 317 && lifted < 1000) {
            const int32_t y = heroine->Y;
            EXPECT_TRUE(heroine->requests.empty());
            Frames(1);
            if (holder->State != 317) {
                EXPECT_EQ(heroine->Y, y - 5);
            }
            ++lifted;
        }
        // From 1000 below that is 680 / 5 + 1 = 137 frames. She ends 315 below the holder, the
        // first step under 320.
        EXPECT_EQ(lifted, (below - 320) / 5 + 1);  // the first lift ran on entering 315
        EXPECT_EQ(heroine->requests, std::vector<int32_t>{811});
        EXPECT_LT(heroine->Y, holder->Y + 320);
        EXPECT_GE(heroine->Y, holder->Y + 315);
        EXPECT_EQ(partner->CurrentRow().SpriteBottom, (heroine->Y - partner->Y) / 10);
        // The shared row is not stretched.
        EXPECT_EQ(CCharacterLizardman::SharedMotionTable().Row(320).SpriteBottom, 223);
        Frames(100);
        // The request is made once, on reaching 317, and is not repeated while the pair stays.
        EXPECT_EQ(heroine->requests.size(), 1u);
    }
}

TEST_F(Lizardman, ThePairWithoutItsHeroineOrHolderStandsStill) {
    // Cleared before Place, because the partner looks for the heroine as soon as the state is
    // requested.
    GetGameMain().m_player = nullptr;
    CCharacter* holder = Place(0x1051, 310, 3500, -1);
    CCharacter* partner = holder->ChildList2->GetAt(1);
    EXPECT_EQ(partner->ChildList2->Count, 0);
    Frames(300);
    // 300 frames are past both phases of 120, but with nobody to lift the holder stays in the
    // lifting rows and never reaches 317.
    EXPECT_EQ(holder->State == 315 || holder->State == 316, true);
    delete holder;  // the core's removal clears the partner's link to it
    Frames(5);
    EXPECT_EQ(partner->State, 320);
}

// The archer is found through its own link to the lizardman. On entering 352 a linked archer is
// sent to 312 and an unlinked one keeps its 270; ten frames later the cycle is back at 350, 140
// frames in all.
TEST_F(Lizardman, ThePartnerCycleAsksItsArcherToPose) {
    for (bool withArcher : {true, false}) {
        SCOPED_TRACE(withArcher);
        SetUp();
        CCharacter* a = Place(0x1051, 350, 3500, -1);
        CCharacter* archer = Add(0x1031, 2500, kStandY);
        archer->ChangeState(270);
        if (withArcher) archer->SetLink(0, a);
        EXPECT_EQ(RunUntil(a, 352, 200), 130);
        EXPECT_EQ(archer->State, withArcher ? 312 : 270);
        EXPECT_EQ(RunUntil(a, 350, 20), 10);
    }
}

}  // namespace
}  // namespace enemytest
