// The imp's dash and spawner, the magic creature's walk, shot, flyer and
// summoner.
#include <cmath>

#include "enemy_fixture.h"

namespace enemytest {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A shot on the heroine's side over `target`: whether it can be hit.
bool CanBeHit(CCharacter* target) {
    // The probe never enters the list, so nothing else updates or frees it and it is deleted here.
    // Placed exactly on the target and on the other team, it leaves neither distance nor side as a
    // reason for a miss.
    CCharacter* probe = CreateCharacter(0x2000);
    probe->ChangeState(630);
    probe->TeamMask = TEAM_HEROINE;
    probe->X = target->X;
    probe->Y = target->Y;
    const bool hit = probe->AttackHits(target);
    delete probe;
    return hit;
}

class Imp : public EnemyWorld {};

TEST_F(Imp, TheDasherHoversChargesAndDashesAtHerWithADyingSpeed) {
    struct Case {
        int32_t dy;  // her height from the imp's
        int32_t row;  // the dash's first row
        // -1 leaves the distance unchecked for the slanted dashes.
        int32_t distance;  // along the dash (level: x only)
    } const kCases[] = {{0, 264, 1540}, {2000, 264, -1}, {-2000, 266, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dy);
        CCharacter* imp = Add(0x1123, 1000, 2000);
        heroine->X = 5000;
        heroine->Y = 2000 + c.dy;
        Frames(1);
        EXPECT_EQ(imp->State, 260);
        EXPECT_EQ(imp->Facing, 1);
        // With the starting frame this makes 37: 18 of hover, 18 of charge and the first of the
        // dash.
        Frames(36);  // hover 18, charge 18, then the dash's first frame
        // Taking back the one dash step gives the starting X, so hover and charge did not move it
        // sideways.
        EXPECT_EQ(imp->X - imp->Vx, 1000);
        ASSERT_EQ(imp->State == c.row || imp->State == c.row + 1, true) << imp->State;
        const int32_t x0 = imp->X - imp->Vx, y0 = imp->Y - imp->Vy;
        const double a = std::atan2(static_cast<double>(heroine->X - 1000), static_cast<double>(heroine->Y - 2000));
        // The full-speed parts of the dash, aimed from where the imp hovered. Level they are 100
        // and 0; with her 4000 to the side and 2000 below they are 89 and 44, and with her above
        // 89 and -44.
        EXPECT_EQ(imp->AirVx, static_cast<int32_t>(100 * std::sin(a)));
        EXPECT_EQ(imp->SpareSpeed, static_cast<int32_t>(100 * std::cos(a)));
        Frames(29);
        EXPECT_TRUE(imp->State == c.row || imp->State == c.row + 1);
        Frames(1);
        EXPECT_TRUE(imp->State == 260 || imp->State == 261);
        if (c.distance > 0) {
            // A steady 100 would cover 3000 in the dash's 30 frames; 1540 shows the speed dying
            // away. The imp ends near 2540, well short of her at 5000.
            EXPECT_EQ(imp->X - x0, c.distance);
            EXPECT_EQ(imp->Y, y0);
        }
        SetUp();
    }
}

TEST_F(Imp, TheSpawnerReleasesADasherEvery150FramesWhileSheLivesAndNearTheScreen) {
    CCharacter* spawner = Add(0x1125, 3000, 2000);
    std::vector<int> released;
    for (int frame = 1; frame <= 400; ++frame) {
        for (CCharacter* a : FramesSpawning(1)) {
            if (a->Kind == 0x1123) {
                released.push_back(frame);
                EXPECT_EQ(a->X, spawner->X);
                EXPECT_EQ(a->TeamMask, TEAM_ENEMY);
                a->ChangeState(STATE_REMOVE);  // before it reaches her
            }
        }
        EXPECT_FALSE(CanBeHit(spawner));
    }
    // The first release comes after 90 frames, the others 150 apart.
    EXPECT_EQ(released, (std::vector<int>{91, 241, 391}));
    // None while she has no hit points, none off the screen.
    heroine->Hp = 0;
    // 300 frames hold two whole periods, so a release would have to fall within them if her hit
    // points were not asked for.
    for (int frame = 0; frame < 300; ++frame) {
        for (CCharacter* a : FramesSpawning(1)) EXPECT_NE(a->Kind, 0x1123);
    }
    // Restored before the scroll, so that in the last part only the distance from the screen can
    // hold the spawner back.
    heroine->Hp = 1000;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        if (a->Kind == 0x1123) a->ChangeState(STATE_REMOVE);
    }
    Frames(1);
    // Takes the spawner from 3000 to 9000, past 7680, the last X at which enemies start.
    ScrollBy(-6000, 0);
    for (int frame = 0; frame < 300; ++frame) {
        for (CCharacter* a : FramesSpawning(1)) EXPECT_NE(a->Kind, 0x1123);
    }
}

class MagicCreature : public EnemyWorld {};

TEST_F(MagicCreature, TheWalkerTurnsEvery121FramesAndShootsEvery128) {
    CCharacter* walker = Add(0x1111, 3000, 2000);
    heroine->X = 1000;
    std::vector<int> turns, shots;
    for (int frame = 1; frame <= 400; ++frame) {
        const int32_t facing = walker->Facing;
        for (CCharacter* shot : FramesSpawning(1)) {
            shots.push_back(frame);
            EXPECT_EQ(shot->State, 630);
            EXPECT_EQ(shot->TeamMask, TEAM_ENEMY);
            const double a = std::atan2(static_cast<double>(heroine->X - shot->X),
                                        static_cast<double>(heroine->Y - shot->Y));
            EXPECT_EQ(shot->Vx, static_cast<int32_t>(50 * std::sin(a)));
            EXPECT_EQ(shot->Vy, static_cast<int32_t>(50 * std::cos(a)));
            EXPECT_EQ(shot->Facing, shot->Vx > 0 ? 1 : -1);
        }
        // The first frame is left out because the walker only starts there, and taking up its
        // facing is not a turn.
        if (frame > 1 && walker->Facing != facing) turns.push_back(frame);
        if (frame > 1) {
            EXPECT_EQ(std::abs(walker->Vx), 20);
        }
    }
    // Intervals are compared, not frame numbers, so the first turn and shot may come at their own
    // offset. Three of each fit into 400 frames: 3 times 128 is 384.
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[1] - turns[0], 121);
    EXPECT_EQ(turns[2] - turns[1], 121);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[1] - shots[0], 128);
    EXPECT_EQ(shots[2] - shots[1], 128);
}

TEST_F(MagicCreature, TheFlyerTurnsAtMostATenthOfARadianAFrameAtSpeed20) {
    CCharacter* flyer = Add(0x1112, 1000, 1000);
    heroine->X = 1000;
    heroine->Y = 100;  // straight above: it starts heading down, away
    Frames(1);
    EXPECT_EQ(flyer->State, 240);
    // X comes first, so 0 is straight down and pi straight up: the flyer has to make a half turn,
    // the longest there is. At 0.1 a frame that takes about 32 of the 60 frames.
    double heading = std::atan2(0.0, 0.0);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        const double now = std::atan2(static_cast<double>(flyer->Vx), static_cast<double>(flyer->Vy));
        double turn = std::fabs(now - heading);
        // Takes the short way round where the angle jumps from pi to -pi: 3.1 to -3.1 differs by
        // 6.2, which is a turn of only 0.08.
        if (turn > kPi) turn = 2 * kPi - turn;
        EXPECT_LE(turn, 0.1 + 0.06) << frame;  // plus the truncation of the speed
        // Each part loses less than 1 by truncation, so the length is off by less than 1.42.
        EXPECT_NEAR(std::hypot(flyer->Vx, flyer->Vy), 20.0, 1.5);
        heading = now;
    }
    // It has come round to her.
    EXPECT_LT(flyer->Vy, 0);
}

TEST_F(MagicCreature, TheSummonerReleasesAFlyerEvery150FramesAndCannotBeHit) {
    CCharacter* summoner = Add(0x1115, 3000, 1000);
    heroine->Hp = 0;
    for (int frame = 0; frame < 300; ++frame) EXPECT_TRUE(FramesSpawning(1).empty());
    // Starts over with a living heroine and a new summoner, so the release frames count from 1
    // again.
    SetUp();
    summoner = Add(0x1115, 3000, 1000);
    std::vector<int> released;
    for (int frame = 1; frame <= 300; ++frame) {
        for (CCharacter* a : FramesSpawning(1)) {
            if (a->Kind == 0x1112) {
                released.push_back(frame);
                a->ChangeState(STATE_REMOVE);  // before it reaches her
            }
        }
        EXPECT_FALSE(CanBeHit(summoner));
    }
    EXPECT_EQ(released, (std::vector<int>{91, 241}));
    // The flyers hurt by touch with type 33.
    for (int frame = 0; frame < 400 && heroine->hits.empty(); ++frame) Frames(1);
    // The next flyer is due at frame 391, 91 into this wait, and is left alone this time. At speed
    // 20 it needs about 136 frames for the 2700 units to her, so 400 are enough.
    ASSERT_FALSE(heroine->hits.empty());
    EXPECT_EQ(heroine->hits[0].type, 33);
    EXPECT_EQ(heroine->hits[0].power, 100);
}

}  // namespace
}  // namespace enemytest
