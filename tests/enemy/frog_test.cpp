// The frog: the hopper's three hops, the spitter's spit, the capture, the
// defeat.
#include "enemy/character_frog.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

// Lays a floor from 0 to 6400, since the hops need ground to land on.
class Frog : public EnemyWorld {
protected:
    void SetUp() override {
        // The base call comes first because it empties the list; blocks laid before it would be
        // deleted. As SetUp is virtual, a call in the middle of a test lays the floor again too.
        EnemyWorld::SetUp();
        Floor(0, 6400);
    }
};

TEST_F(Frog, TheHopperRests10_4_4FramesBetweenHopsOfRisingHeight) {
    heroine->X = 6000;
    CCharacter* frog = Add(0x1041, 1000, kStandY);
    struct Span {
        int32_t state;
        int frames;
        int32_t firstVy;  // after the first frame of the state
    };
    std::vector<Span> spans;
    for (int i = 0; i < 200; ++i) {
        const int32_t x = frog->X;
        Frames(1);
        // A span opens when the state seen after a frame differs from the last one, so the frame
        // that enters a state counts as that state's first.
        if (spans.empty() || spans.back().state != frog->State) spans.push_back({frog->State, 0, frog->Vy});
        ++spans.back().frames;
        // Odd states are the hops, even ones the rests; only a hop moves it forward.
        if (frog->State % 2 == 1) {
            EXPECT_EQ(frog->X - x, 20);  // toward her
        }
    }
    // Seven spans are compared, but an eighth must have begun: otherwise the last rest could have
    // been cut short by the end of the loop and its 10 frames would prove nothing.
    ASSERT_GE(spans.size(), 8u);
    const int32_t kStates[] = {230, 231, 232, 233, 234, 235, 230};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(spans[i].state, kStates[i]) << i;
    EXPECT_EQ(spans[0].frames, 10);
    EXPECT_EQ(spans[2].frames, 4);
    EXPECT_EQ(spans[4].frames, 4);
    EXPECT_EQ(spans[6].frames, 10);
    // The hop's speed less one frame of gravity.
    EXPECT_EQ(spans[1].firstVy, -160 + 10);
    EXPECT_EQ(spans[3].firstVy, -180 + 10);
    EXPECT_EQ(spans[5].firstVy, -200 + 10);
    // She is out of reach by distance: 200 frames at 20 cover at most 4000 of the 5000 units
    // between them.
    EXPECT_TRUE(heroine->hits.empty());
}

TEST_F(Frog, TheSpitterSpitsEverySixtyFramesOnlyNearTheScreen) {
    CCharacter* frog = Add(0x1042, 5000, kStandY);
    std::vector<int> spitFrames;
    int spits = 0;
    for (int frame = 1; frame <= 180; ++frame) {
        const int32_t before = frog->State;
        for (CCharacter* shot : FramesSpawning(1)) {
            ++spits;
            EXPECT_EQ(shot->State, 450);
            EXPECT_EQ(shot->TeamMask, TEAM_ENEMY);
            // The spit starts 200 in front of the frog, which faces left, and has already made one
            // step in the frame that creates it.
            EXPECT_EQ(shot->X, 5000 - 200 + shot->Vx);
        }
        if (frog->State == 241 && before != 241) spitFrames.push_back(frame);
    }
    EXPECT_EQ(spitFrames, (std::vector<int>{41, 101, 161}));
    EXPECT_EQ(frog->Facing, -1);
    EXPECT_EQ(spits, 3);
    // Off the screen it cycles on without spitting.
    ScrollBy(-3000, 0);
    // The scroll moves every actor by +3000, so the frog goes from 5000 to 8000 and she stays
    // equally far from it. Only the screen distance can silence it.
    EXPECT_FALSE(frog->IsNearScreen());
    // 120 frames are two whole spitting cycles, so the silence cannot be a pause between spits.
    for (int frame = 1; frame <= 120; ++frame) EXPECT_TRUE(FramesSpawning(1).empty());
}

TEST_F(Frog, ALethalTouchRemovesTheFrogEvenOnItsLandingFrame) {
    struct Case {
        int32_t heroineHp;
        int32_t state;
    } const kCases[] = {{100, 230}, {100, 231}, {1000, 231}, {100, 240}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.heroineHp << " hp, frog in " << c.state);
        heroine->Hp = c.heroineHp;
        CCharacter* frog = Add(0x1041, heroine->X + 100, kStandY);
        // Written directly, without ChangeState, so the frog gets no take-off speed. In state 231
        // it is still on the floor and lands within the next frame, the same one in which it
        // touches her.
        frog->State = c.state;  // a hop about to land, or resting
        Frames(1);
        ASSERT_EQ(heroine->hits.size(), 1u);
        EXPECT_EQ(heroine->hits[0].type, 22);
        EXPECT_EQ(heroine->hits[0].power, 100);
        // The touch takes 100, so 100 hit points become 0 and the removal must win over the
        // landing's change to 232. With 1000 she keeps 900 and the landing stands.
        if (c.heroineHp <= 100) {
            EXPECT_EQ(frog->State, STATE_REMOVE);
            Frames(1);
            EXPECT_FALSE(List().Contains(frog));
        } else {
            EXPECT_EQ(frog->State, 232);  // landed
        }
        SetUp();
    }
}

TEST_F(Frog, ADefeatedFrogTurnsEveryFourFramesAndIsRemovedBelowTheScreen) {
    CCharacter* frog = Add(0x1041, 2000, kStandY);
    frog->ChangeState(STATE_DEFEAT);
    EXPECT_EQ(frog->Vy, -130);
    std::vector<int> turns;
    int frame = 0;
    bool fell = false;
    while (frame < 400) {
        const int32_t facing = frog->Facing;
        Frames(1);
        ++frame;
        // Once it has left the list the frog must not be read any more, so this test comes before
        // all other checks.
        if (!List().Contains(frog)) break;
        if (frog->Facing != facing) turns.push_back(frame);
        if (frog->State == STATE_REMOVE) continue;
        EXPECT_LE(frog->Y, 6080 + 200);
        if (frog->Vy > 0) {
            fell = true;
            EXPECT_TRUE(frog->State == 112 || frog->State == 113) << frog->State;
        }
    }
    // Shows that the state check for falling really ran.
    EXPECT_TRUE(fell);
    EXPECT_FALSE(List().Contains(frog));
    ASSERT_GE(turns.size(), 3u);
    // Exact multiples (4, 8, 12) rather than intervals, so the count has to start with the defeat
    // itself.
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], 4 * static_cast<int>(i + 1));
}

}  // namespace
}  // namespace enemytest
