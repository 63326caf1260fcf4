// The petit flower: the four approaches, the touch that clings to a heroine
// it leaves at 0 and plays out her defeat, the spinning fall with its petals.
#include "enemy/character_petit_flower.h"
#include "enemy_fixture.h"
#include "platform/random.h"

namespace enemytest {
namespace {

// Follows the four flower kinds from their approach to the touch that clings to a defeated
// heroine, and to their own fall. Sounds are recorded in this list through a global observer that
// the fixture sets and removes. The heroine starts with so many hit points that touches do not end
// an approach test early, and the clinging test lowers them itself after SetUp. The hopper test
// also depends on the shared random generator, which it seeds again to know the draws in advance.
std::vector<int32_t> g_sounds;

class PetitFlower : public EnemyWorld {
protected:
    // A flower stands on the floor at this height (its body reaches 180 down).
    static constexpr int32_t kFlowerY = kFloorTop - 180;
    void SetUp() override {
        EnemyWorld::SetUp();
        Floor(-640, 7040);
        heroine->Hp = heroine->MaxHp = 1000000;  // outlives every touch
        g_sounds.clear();
        g_soundEffectObserver = [](int32_t id) { g_sounds.push_back(id); };
    }
    void TearDown() override {
        // The observer would otherwise stay in place for later tests.
        g_soundEffectObserver = nullptr;
        EnemyWorld::TearDown();
    }
};

// At exactly 1000 to either side it stays on the ground, while 999 starts the jump on the second
// frame. It turns to her in both cases.
TEST_F(PetitFlower, TheAmbushJumpsOnlyStrictlyWithin1000AndHurtsOnlyInTheAir) {
    for (int32_t dx : {1000, -1000, 999, -999, 100}) {
        SCOPED_TRACE(dx);
        SetUp();
        CCharacter* f = Add(0x1001, heroine->X + dx, kFlowerY);
        Frames(1);
        ASSERT_EQ(f->State, 230);
        Frames(1);
        const bool within = dx > -1000 && dx < 1000;
        EXPECT_EQ(f->State, within ? 231 : 230);
        EXPECT_EQ(f->Facing, dx > 0 ? -1 : 1);
        Frames(1);
        if (!within) {
            EXPECT_EQ(f->State, 230);
            EXPECT_EQ(f->Y, kFlowerY);
            continue;
        }
        EXPECT_EQ(f->Vy, -110 + 7);  // sprung up, then a frame's fall
        bool landed = false;
        for (int frame = 0; frame < 60 && !landed; ++frame) {
            const size_t hits = heroine->hits.size();
            // Taken before the frame runs, so that a hit counted in a frame begun on the ground
            // fails the test.
            const bool inAir = f->State == 231 && f->IsInAir();
            Frames(1);
            if (!inAir) {
                EXPECT_EQ(heroine->hits.size(), hits);
            }
            landed = f->State == 230;
        }
        EXPECT_TRUE(landed);
        // A jump begun 999 away comes down without touching her, so only the start from 100 is
        // expected to hit.
        if (dx == 100) {
            ASSERT_FALSE(heroine->hits.empty());
            EXPECT_EQ(heroine->hits[0].type, 15);
            EXPECT_EQ(heroine->hits[0].power, 150);
        } else {
            EXPECT_TRUE(heroine->hits.empty());
        }
    }
}

TEST_F(PetitFlower, TheHopperRestsTenFramesAndHopsShortOrLongByTheDrawsParity) {
    plat::SeedRandom(777);
    std::vector<bool> odd;
    for (int i = 0; i < 8; ++i) odd.push_back(plat::Random() % 2 == 1);
    // The same seed replays the eight draws just noted. This holds only while the flower draws
    // once for each hop and nothing else draws in between; another draw would shift the hops
    // against the list.
    plat::SeedRandom(777);
    heroine->X = 6000;
    CCharacter* f = Add(0x1002, 1000, kFlowerY);
    Frames(1);
    ASSERT_EQ(f->State, 250);
    int rested = 0;
    std::vector<bool> longHops;
    for (int frame = 0; frame < 2000 && longHops.size() < odd.size(); ++frame) {
        const int32_t before = f->State;
        Frames(1);
        if (f->State == 250) ++rested;
        if (before == 250 && f->State != 250) {
            EXPECT_EQ(rested, longHops.empty() ? 9 : 10);  // the first rest began on the frame before
            rested = 0;
            const bool isLong = f->State == 252;
            longHops.push_back(isLong);
            // Set by the hop, then a frame of steering (toward 10 or 50 by 5) and of fall.
            EXPECT_EQ(f->Vx, (isLong ? 55 : 15) * f->Facing);
            EXPECT_EQ(f->Vy, isLong ? -90 : -160);
        }
    }
    EXPECT_EQ(longHops, odd);
}

// She is moved behind it at frames 20 and 110, both in the middle of a cycle. The turn has to wait
// until row 270 starts again with its timer at 0, which gives two turns in 200 frames.
TEST_F(PetitFlower, TheWalkerTurnsOnlyWhenItsCycleStarts) {
    CCharacter* f = Add(0x1003, 2000, kFlowerY);
    heroine->X = 5000;
    int turns = 0;
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 20 || frame == 110) heroine->X = f->X + (f->Facing > 0 ? -1500 : 1500);  // now behind it
        const int32_t facing = f->Facing;
        Frames(1);
        if (f->Facing != facing) {
            ++turns;
            EXPECT_EQ(f->State, 270);
            EXPECT_EQ(f->StateTimer, 0);
            EXPECT_EQ(f->Vx, 0);  // braked by 20 from the other way
        } else if (frame > 0) {
            EXPECT_EQ(f->Vx, 20 * f->Facing) << frame;
        }
    }
    EXPECT_EQ(turns, 2);
}

TEST_F(PetitFlower, TheChaserPlaysItsSoundOnEveryStartAndSpeedsUpByTwo) {
    heroine->X = 6500;
    CCharacter* f = Add(0x1004, 500, kFlowerY);
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        // The speed is 0 on frame 1, 2 on frame 2 and 60 on frame 31, where it stays.
        EXPECT_EQ(f->Vx, std::min(2 * (frame - 1), 60)) << frame;  // it starts on its first frame
    }
    EXPECT_EQ(g_sounds, std::vector<int32_t>{20});
    f->Damage(1, 10, -1, heroine);
    ASSERT_EQ(f->State, 10);
    // Drops the sound of the first start, so the single 20 found below belongs to the restart
    // after the hurt state.
    g_sounds.clear();
    Frames(40);
    EXPECT_EQ(g_sounds, std::vector<int32_t>{20});  // the restart
    EXPECT_TRUE(InRange(f->State, 290, 293));
}

TEST_F(PetitFlower, ATouchThatLeavesTheHeroineAt0PlaysOutHerDefeat) {
    const struct {
        CharacterKind kind;
        int32_t attach;
    } kCases[] = {{0x1001, 240}, {0x1002, 260}, {0x1003, 280}, {0x1004, 300}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        SetUp();
        // Set after SetUp, which gives her a million; 100 is little enough for one touch to bring
        // her to 0.
        heroine->Hp = 100;
        CCharacter* f = Add(c.kind, heroine->X + 150, kFlowerY);
        int frames = 0;
        while (f->State != c.attach && frames < 100) {
            Frames(1);
            ++frames;
        }
        ASSERT_EQ(f->State, c.attach);
        EXPECT_EQ(heroine->Hp, 0);
        const int32_t facing = f->Facing;
        EXPECT_EQ(f->X, heroine->X - 120 * facing);
        EXPECT_EQ(f->Y, heroine->Y - 160);
        EXPECT_TRUE(heroine->requests.empty());
        // The clinging lasts 60 frames before request 151 and 120 more before 152. Each wait is
        // checked one frame short and then on the frame itself, so a shift by a single frame
        // shows.
        Frames(59);
        EXPECT_TRUE(heroine->requests.empty());
        EXPECT_EQ(f->X, heroine->X - 120 * facing);
        Frames(1);
        EXPECT_EQ(heroine->requests, std::vector<int32_t>{151});
        EXPECT_EQ(f->State, c.attach + 1);
        Frames(119);
        EXPECT_EQ(heroine->requests.size(), 1u);
        Frames(1);
        EXPECT_EQ(heroine->requests, (std::vector<int32_t>{151, 152}));
        EXPECT_EQ(f->State, c.attach + 2);
        EXPECT_EQ(f->Facing, -facing);  // turned away
        Frames(100);
        EXPECT_EQ(f->State, c.attach + 2);
        EXPECT_EQ(f->Y, kFlowerY);  // landed
        EXPECT_EQ(f->Vx, 0);
        const int32_t x = f->X;
        // A long wait after the landing shows that the last row holds: no further request, no step
        // and no return to the approach.
        Frames(200);
        EXPECT_EQ(f->X, x);
        EXPECT_EQ(f->State, c.attach + 2);
        EXPECT_EQ(heroine->requests.size(), 2u);
    }
}

// The type of the blow makes no difference here, unlike for the lizardman, where type 1 has its
// own defeat.
TEST_F(PetitFlower, EveryDefeatIsTheSpinningFallWithTwentyOnePetals) {
    for (AttackType type : {7, 1, 2}) {
        SCOPED_TRACE(type);
        SetUp();
        heroine->X = 6000;
        CCharacter* f = Add(0x1003, 3000, kFlowerY);
        Frames(2);
        f->Damage(type, 200, -1, heroine);
        EXPECT_EQ(f->State, 110);
        EXPECT_EQ(f->Vx, -30 * f->Facing);
        EXPECT_EQ(f->Vy, -130);
        EXPECT_EQ(InState(180).size(), 21u);
        Frames(30);  // past any hit-stop
        const double turn = f->Rotation;
        Frames(1);
        // It turns by 0.6 a frame toward the side it faces, although it is thrown the other way.
        EXPECT_NEAR(f->Rotation - turn, 0.6 * f->Facing, 1e-9);
        Frames(400);
        // The flower stays in the list in state 110 even below 6400; this fall does not end in a
        // removal.
        EXPECT_TRUE(List().Contains(f));
        EXPECT_EQ(f->State, 110);
        EXPECT_GT(f->Y, 6400);
    }
}

}  // namespace
}  // namespace enemytest
