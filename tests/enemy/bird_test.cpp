// The bird: the bomber's drop over the heroine, the diver's rise and dive,
// the defeat that never ends.
#include <cmath>

#include "enemy/character_bird.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

// Adds nothing to the base world. No floor is laid, so the birds share it only with the heroine,
// who stands at (3200, 3711).
class Bird : public EnemyWorld {};

TEST_F(Bird, TheBomberDropsOneBombWithinLessThan100UnitsOfHer) {
    struct Case {
        int32_t dx;  // from her, the bomber facing her
        bool drops;
    } const kCases[] = {{99, true}, {-99, true}, {100, false}, {-100, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx);
        CCharacter* bird = Add(0x1011, heroine->X + c.dx, 2000);
        Frames(1);  // it starts and faces her
        EXPECT_EQ(bird->State, 230);
        EXPECT_EQ(bird->Facing, c.dx > 0 ? -1 : 1);
        // The distance is tested before the frame's own 30-unit step: from dx 100 the bird drops
        // nothing now, although the step takes it to 70. The check therefore has to look at
        // exactly this frame.
        const std::vector<CCharacter*> bombs = FramesSpawning(1);
        EXPECT_EQ(bird->State, c.drops ? 234 : 230);
        EXPECT_EQ(bird->Vx, 30 * bird->Facing);
        ASSERT_EQ(bombs.size(), c.drops ? 1u : 0u);
        if (c.drops) {
            EXPECT_EQ(bombs[0]->State, 380);
            EXPECT_EQ(bombs[0]->TeamMask, TEAM_ENEMY);
            EXPECT_EQ(bombs[0]->Facing, bird->Facing);
            EXPECT_EQ(bombs[0]->X, heroine->X + c.dx);
            // One Vy is already added because the new bomb is updated in the frame that creates
            // it.
            EXPECT_EQ(bombs[0]->Y, 2000 + bombs[0]->Vy);  // falling from the bird
        }
        // It flies on, carrying no more bombs.
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            EXPECT_GE(bird->State, c.drops ? 234 : 230);
            EXPECT_LE(bird->State, c.drops ? 237 : 237);
        }
        // A fresh world for the next case. It deletes the bird and the heroine, so no pointer from
        // this pass may be used afterwards.
        SetUp();
    }
}

TEST_F(Bird, TheBomberGetsANewBombAfterAHit) {
    CCharacter* bird = Add(0x1011, heroine->X + 90, 2000);
    Frames(2);
    EXPECT_EQ(bird->State, 234);
    // Beyond the 100-unit drop range, so a bird that carries again keeps its bomb and can be seen
    // with it. The hit takes 1 of its 50 hit points and cannot defeat it.
    bird->X = heroine->X + 2000;  // away from her
    bird->Damage(15, 1, 1, heroine);
    bool carries = false;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        carries = carries || (bird->State >= 230 && bird->State <= 233);
    }
    EXPECT_TRUE(carries);
    EXPECT_EQ(bird->Vx, 30 * bird->Facing);
}

TEST_F(Bird, TheDiverRisesForSixtyFramesThenDivesOnAFixedHeadingFasterEveryFiveFrames) {
    // The sight limit is strict: at 2400 she is not seen, at 2399 she is. The far bird stays
    // behind as the control for the removal check at the end.
    CCharacter* far = Add(0x1012, heroine->X + 2400, 2000);
    CCharacter* bird = Add(0x1012, heroine->X + 2399, 2000);
    Frames(2);  // it starts, then sees her
    EXPECT_EQ(far->State, 240);
    EXPECT_EQ(bird->State, 241);
    EXPECT_EQ(bird->Facing, -1);
    Frames(59);
    EXPECT_LT(bird->State, 243);
    EXPECT_EQ(bird->Y, 2000 - 10 * 59);
    Frames(1);
    ASSERT_EQ(bird->State, 243);
    // The step toward her (10 units above her position), length 20.
    const double a = std::atan2(static_cast<double>(heroine->X - bird->X), static_cast<double>(heroine->Y - 10 - 1410));
    const CCharacterBird* diver = static_cast<CCharacterBird*>(bird);
    // atan2 gets X first, so angle 0 points down, sin gives X and cos gives Y. She is about 2399
    // to the left and 2291 below, which gives -14.5 and 13.8, cut to -14 and 13.
    EXPECT_EQ(diver->DiveStepX, static_cast<int32_t>(20 * std::sin(a)));
    EXPECT_EQ(diver->DiveStepY, static_cast<int32_t>(20 * std::cos(a)));
    EXPECT_EQ(bird->Y, 1410 + bird->Vy);
    // The quarter turn makes level flight to the left come out as rotation 0.
    EXPECT_NEAR(bird->Rotation, std::atan2(bird->Vx, -bird->Vy) + 3.14159265358979 / 2, 1e-12);
    for (int steps = 1; steps <= 6; ++steps) {
        SCOPED_TRACE(steps);
        // The speed is a whole multiple of the truncated step (-14, -28, -42 in X), so the heading
        // does not drift as the bird accelerates.
        EXPECT_EQ(bird->Vx, steps * diver->DiveStepX);
        EXPECT_EQ(bird->Vy, steps * diver->DiveStepY);
        Frames(5);
    }
    EXPECT_TRUE(heroine->hits.size() <= 1);
    // Off the near area it is removed.
    for (int i = 0; i < 200 && List().Contains(bird); ++i) Frames(1);
    EXPECT_FALSE(List().Contains(bird));
    EXPECT_TRUE(List().Contains(far));
}

TEST_F(Bird, ADefeatedBirdShedsFeathersAndSpinsAndIsNeverRemoved) {
    for (int32_t facing : {1, -1}) {
        CCharacter* bird = Add(0x1011, 3000, 1000);
        bird->Facing = facing;
        const int before = Count();
        bird->ChangeState(STATE_DEFEAT);
        EXPECT_EQ(bird->Vx, -30 * facing);
        EXPECT_EQ(bird->Vy, -130);
        // The feathers exist as soon as ChangeState returns, before any frame runs. They come in
        // list order, which the alternating facing below relies on.
        const std::vector<CCharacter*> feathers = InState(190);
        ASSERT_EQ(feathers.size(), 21u);
        EXPECT_EQ(Count(), before + 21);
        for (size_t i = 0; i < feathers.size(); ++i) {
            EXPECT_EQ(feathers[i]->Facing, i % 2 == 0 ? facing : -facing);
            EXPECT_GE(feathers[i]->X, 3000 - 200);
            EXPECT_LT(feathers[i]->X, 3000 + 200);
            EXPECT_GE(feathers[i]->Vy, -4);
            EXPECT_LT(feathers[i]->Vy, 6);
        }
        Frames(1);
        EXPECT_NEAR(bird->Rotation, 0.2 * facing, 1e-12);
        Frames(599);
        // 600 frames of 0.2 each; the tolerance is wider than after one frame because rounding
        // adds up.
        EXPECT_NEAR(bird->Rotation, 120.0 * facing, 1e-9);
        EXPECT_EQ(bird->State, STATE_DEFEAT);
        EXPECT_TRUE(List().Contains(bird));
        EXPECT_EQ(bird->Vy, 200);  // the maximum fall
        SetUp();
    }
}

}  // namespace
}  // namespace enemytest
