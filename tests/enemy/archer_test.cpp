// The archer: the straight arrow and the volley, no arrows off the screen,
// the cycle that restarts after a hurt, the three defeats, the poses that
// cannot be hit, the kinds without a default state.
#include "enemy/character_archer.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

class Archer : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        // The floor is laid in SetUp because several tests call SetUp again for each case and need
        // it rebuilt.
        Floor(0, 6400);
    }
    struct Shot {
        int frame;
        int32_t state, vx, team, dx, dy;  // place relative to the archer, less the shot's own first move
    };
    // The arrows of n frames.
    std::vector<Shot> Shots(const CCharacter* archer, int n) {
        std::vector<Shot> shots;
        // Frames count from 1, so a shot's frame is the number of frames run since the call, not
        // since the archer was made.
        for (int frame = 1; frame <= n; ++frame) {
            for (CCharacter* s : FramesSpawning(1)) {
                if (s->State != 430 && s->State != 440) continue;  // the arrows' trails
                // A new shot has already moved once when it is seen, so its speed is taken off
                // again. An arrow seen at 4200 with speed 100 from an archer at 4000 gives 4200 -
                // 100 - 4000 = 100. Only x is corrected this way.
                shots.push_back({frame, s->State, s->Vx, s->TeamMask, s->X - s->Vx - archer->X, s->Y - archer->Y});
            }
        }
        return shots;
    }
    // A straight arrow of the heroine's side flown at the archer from behind
    // for 20 frames: whether it took a hit.
    bool TakesAnArrow(CCharacter* archer) {
        const int32_t hp = archer->Hp;
        CCharacter* arrow = CreateCharacter(0x2000);
        arrow->X = archer->X - 400;
        arrow->Y = archer->Y;
        arrow->Facing = 1;
        // The arrow is put on the heroine's side so that an enemy can be its target.
        arrow->TeamMask = TEAM_HEROINE;
        List().AddTail(arrow);
        arrow->ChangeState(430);
        // The speed is set after the state change, so that entering the state cannot overwrite it.
        // At 100 a frame, 20 frames cover 2000 units, well past the 400 to the archer.
        arrow->Vx = 100;
        Frames(20);
        return archer->Hp != hp;
    }
};

TEST_F(Archer, BothVariantsShootOnTheirCycleTowardTheHeroine) {
    struct Expected {
        int frame;
        int32_t state, vx, dx, dy;
    };
    // The first shot comes on frame 51 and the next ones 60 frames apart. The volley's speeds run
    // 10, 30, 50, 30 and then start over, so its full cycle is 240 frames and the shot on frame
    // 291 repeats the one on 51. With the heroine on the left, vx and dx change sign.
    struct Case {
        CharacterKind kind;
        int32_t heroineX;  // archer at 4000
        std::vector<Expected> shots;
    } const kCases[] = {
        {0x1031, 6000, {{51, 430, 100, 100, 20}, {111, 430, 100, 100, 20}, {171, 430, 100, 100, 20}}},
        {0x1031, 1000, {{51, 430, -100, -100, 20}, {111, 430, -100, -100, 20}, {171, 430, -100, -100, 20}}},
        {0x1032, 6000, {{51, 440, 10, 240, -40}, {111, 440, 30, 240, -40}, {171, 440, 50, 240, -40},
                        {231, 440, 30, 240, -40}, {291, 440, 10, 240, -40}}},
        {0x1032, 1000, {{51, 440, -10, -240, -40}, {111, 440, -30, -240, -40}, {171, 440, -50, -240, -40},
                        {231, 440, -30, -240, -40}, {291, 440, -10, -240, -40}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " heroine at " << c.heroineX);
        SetUp();
        // Set after SetUp, which puts the world back to its starting state for each case.
        heroine->X = c.heroineX;
        CCharacter* archer = Add(c.kind, 4000, kStandY);
        // The run ends on the last expected shot's frame, so the size check finds extra or missing
        // shots up to there.
        const std::vector<Shot> shots = Shots(archer, c.shots.back().frame);
        ASSERT_EQ(shots.size(), c.shots.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shots[i].frame, c.shots[i].frame);
            EXPECT_EQ(shots[i].state, c.shots[i].state);
            EXPECT_EQ(shots[i].vx, c.shots[i].vx);
            EXPECT_EQ(shots[i].team, TEAM_ENEMY);
            EXPECT_EQ(shots[i].dx, c.shots[i].dx);
        }
        EXPECT_EQ(archer->X, 4000);  // it stands where it was placed
    }
}

TEST_F(Archer, TheVolleysUpwardSpeedsAre200_170_140_170) {
    CCharacter* archer = Add(0x1032, 4000, kStandY);
    heroine->X = 6000;
    std::vector<int32_t> vy;
    // Shots on frames 51, 111, 171 and 231 fall inside these 240 frames, one for each of the four
    // speeds.
    for (int frame = 1; frame <= 240; ++frame)
        for (CCharacter* s : FramesSpawning(1))
            if (s->State == 440) vy.push_back(s->Vy);
    ASSERT_EQ(vy.size(), 4u);
    // Each as given, or less one frame's fall of the arrow: the order holds either way.
    const int32_t kVy[] = {-200, -170, -140, -170};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(vy[i], kVy[i], 10) << i;
    // The tolerance above would let these two differ. Both must have lost the same fall, so they
    // are compared exactly.
    EXPECT_EQ(vy[1], vy[3]);
    (void)archer;
}

TEST_F(Archer, OffTheScreenTheCycleRunsWithoutArrows) {
    for (CharacterKind kind : {0x1031, 0x1032}) {
        SetUp();
        CCharacter* archer = Add(kind, 4000, kStandY);
        // The cycle has to be running before the scroll: an archer that is far away from the start
        // stays in its wait, as the next test shows.
        Frames(5);
        ScrollBy(-6000, 0);  // archer at 10000
        EXPECT_FALSE(archer->IsNearScreen());
        std::vector<int32_t> states;
        for (int frame = 0; frame < 480; ++frame) {
            EXPECT_TRUE(FramesSpawning(1).empty());
            // Only changes are recorded, so the length of the list counts the rows passed through
            // rather than the frames.
            if (states.empty() || states.back() != archer->State) states.push_back(archer->State);
        }
        EXPECT_GE(states.size(), 32u);  // 8 cycles of 4 rows, 2 of 16
        // Back near the screen, arrows again.
        ScrollBy(6000, 0);
        // 240 frames hold a full volley cycle or four straight shots, so at least one arrow is due
        // wherever the cycle stands.
        EXPECT_FALSE(Shots(archer, 240).empty());
    }
}

TEST_F(Archer, AFarArcherWaitsUnseenInItsWaitUntilItComesNear) {
    CCharacter* archer = Add(0x1031, 9000, kStandY);
    Frames(100);
    // Time alone does not end the wait: after 100 frames at 9000 it is still neutral, yet a single
    // frame at 7680 starts the cycle.
    EXPECT_EQ(archer->State, STATE_NEUTRAL);
    ScrollBy(1320, 0);  // 7680
    Frames(1);
    EXPECT_EQ(archer->State, 230);
}

TEST_F(Archer, AHurtArcherRestartsItsCycle) {
    heroine->X = 6000;
    CCharacter* archer = Add(0x1031, 4000, kStandY);
    // The blow lands on frame 40, shortly before the first arrow would leave on frame 51.
    Frames(40);
    archer->Damage(1, 10, 1, heroine);
    const int32_t hurt = archer->State;
    // Which hurt state is chosen is left open; the test needs only that one of them was entered.
    EXPECT_TRUE(hurt == 10 || hurt == 20 || hurt == 30 || hurt == 40 || hurt == 60) << hurt;
    EXPECT_EQ(archer->Hp, 90);
    int back = 0;
    // The loop stops at the first return to 230, and back stays 0 if that does not happen within
    // 60 frames.
    for (int frame = 1; frame <= 60 && !back; ++frame) {
        Frames(1);
        if (archer->State == 230) back = frame;
    }
    ASSERT_GT(back, 0);
    // A timer of 0 shows that the state was entered anew and not resumed part way.
    EXPECT_EQ(archer->StateTimer, 0);
    const std::vector<Shot> shots = Shots(archer, 60);
    ASSERT_EQ(shots.size(), 1u);
    // A fresh archer spends one frame getting to 230 and shoots on frame 51. This one is already
    // there, so its arrow comes after 50. A cycle resumed from before the blow would have shot
    // after about 11.
    EXPECT_EQ(shots[0].frame, 50);
}

TEST_F(Archer, TheKillingBlowsTypePicksTheDefeatAndTheArcherLiesForGood) {
    struct Case {
        AttackType type;
        int32_t first;
        size_t particles;  // made by the defeat itself
        std::vector<int32_t> course;  // the states it passes through, in order
    } const kCases[] = {
        {7, 110, 0, {110, 112, 113, 115}},
        {1, 130, 101, {130, 132, 133, 135}},
        {2, 140, 21, {140, 141, 142, 143}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        SetUp();
        heroine->X = 6000;
        CCharacter* archer = Add(0x1031, 4000, kStandY);
        Frames(3);
        const int before = Count();
        // The archer starts with 100 hit points, so 200 kills whatever the type.
        archer->Damage(c.type, 200, -1, heroine);
        EXPECT_EQ(archer->State, c.first);
        // No frame has run since the blow, so the difference counts only what the blow itself
        // created.
        const int made = Count() - before;
        EXPECT_EQ(made, static_cast<int>(c.particles) + 1);  // and the blow's spark
        if (c.type == 2) {
            EXPECT_EQ(InState(210).size(), 21u);
        }
        if (c.type == 1) {
            EXPECT_EQ(InState(200).size(), 1u);
            for (CCharacter* p : InState(330)) {
                // Each particle in state 330 must last between 4 and 14 ticks by its own row.
                const int32_t d = p->CurrentRow().StateDuration;
                EXPECT_TRUE(d >= 4 && d <= 14) << d;
            }
        }
        std::vector<int32_t> states{archer->State};
        std::vector<int> puffFrames;  // per visit of 136: the frames that made 5 puffs
        std::vector<int> visits;      // the frames 136 was entered on
        for (int frame = 0; frame < 1200; ++frame) {
            const size_t spawned = FramesSpawning(1).size();
            // A defeated archer must stay in the list for all 1200 frames; the check also comes
            // before its state is read.
            ASSERT_TRUE(List().Contains(archer));
            const int32_t state = archer->State;
            const bool puffing = state == 135 || state == 136;
            // States 111 and 131 are left out of the course, and 135 and 136 count as one once 135
            // is recorded. The run 130, 131, 132, 133, 135, 136, 135 is thus kept as 130, 132,
            // 133, 135.
            if (state != states.back() && state != 111 && state != 131 && !(puffing && states.back() == 135))
                states.push_back(state);
            // A timer of 0 marks a new visit. Its counter must be added before the puffs of the
            // frame are counted below, which go to the last entry.
            if (state == 136 && archer->StateTimer == 0) {
                visits.push_back(frame);
                puffFrames.push_back(0);
            }
            if (state == 136) {
                // 5 a frame; none on the frame the random draw enters it
                EXPECT_TRUE(spawned == 0 || spawned == 5) << spawned;
                if (spawned) ++puffFrames.back();
            } else if (frame > 60) {
                EXPECT_EQ(spawned, 0u) << state;
            }
        }
        EXPECT_EQ(states, c.course);
        EXPECT_EQ(archer->Vx, 0);
        if (c.type == 1) {
            ASSERT_GE(visits.size(), 20u);  // about one in 20 frames, at most 56 apart
            // The last visit is left out: it has no next one to measure to, and the end of the run
            // may cut its puffs short.
            for (size_t i = 0; i + 1 < visits.size(); ++i) {
                EXPECT_LE(visits[i + 1] - visits[i], 56);
                EXPECT_TRUE(puffFrames[i] == 5 || puffFrames[i] == 6) << puffFrames[i];
            }
        } else {
            EXPECT_TRUE(visits.empty());
        }
        // It lies still and cannot be defeated again.
        const int32_t y = archer->Y;
        const int32_t lyingState = archer->State;
        EXPECT_FALSE(TakesAnArrow(archer));
        EXPECT_EQ(archer->Y, y);
        // In 135 and 136 the archer keeps changing between the two while the arrow flies, so its
        // exact state is compared only for the other defeats.
        if (lyingState != 135 && lyingState != 136) {
            EXPECT_EQ(archer->State, lyingState);
        }
    }
}

TEST_F(Archer, APosedArcherCannotBeHitAndKeepsItsPose) {
    for (int32_t pose : {270, 271, 273, 280, 290, 300, 310, 312, 320, 330, 331}) {
        SCOPED_TRACE(pose);
        SetUp();
        CCharacter* archer = Add(0x1031, heroine->X, kStandY);
        archer->ChangeState(pose);
        // Whole division drops the last digit, so 271 and 273 both belong to 270. The pose may
        // move through rows of its group but must not leave it.
        const int32_t groupOf = pose / 10 * 10;
        for (int frame = 0; frame < 100; ++frame) {
            Frames(1);
            EXPECT_EQ(archer->State / 10 * 10, pose == 312 ? 310 : groupOf);
        }
        // This runs one more frame, in which a posed archer must not shoot or make anything else.
        EXPECT_TRUE(FramesSpawning(1).empty());
        EXPECT_FALSE(TakesAnArrow(archer));
        EXPECT_EQ(archer->State / 10 * 10, pose == 312 ? 310 : groupOf);
    }
    // A cycling archer does take it.
    SetUp();
    CCharacter* archer = Add(0x1031, 4000, kStandY);
    Frames(1);
    // This is the counter-check: without it the poses would also pass if the helper's arrow could
    // not hit at all.
    EXPECT_TRUE(TakesAnArrow(archer));
}

TEST_F(Archer, KindsWithoutACycleRemoveThemselvesWhenTheyWouldStart) {
    for (CharacterKind kind : {0x1033, 0x1034, 0x1035, 0x1036}) {
        SetUp();
        CCharacter* archer = Add(kind, 4000, kStandY);
        // The factory does build these kinds; it is the archer that gives up once it runs.
        ASSERT_NE(archer, nullptr);
        Frames(2);
        // The pointer is only compared here, since the actor may be gone and must not be read.
        EXPECT_FALSE(List().Contains(archer)) << std::hex << kind;
    }
}

}  // namespace
}  // namespace enemytest
