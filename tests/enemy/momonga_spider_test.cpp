// The momonga's glide and the spider's thread.
#include <cmath>

#include "enemy/character_momonga.h"
#include "enemy_fixture.h"
#include "platform/random.h"

namespace enemytest {
namespace {

class Momonga : public EnemyWorld {};

TEST_F(Momonga, TheGlideEndsAtTheFirstUpwardSpeedWithin3OfItsStart) {
    for (uint32_t seed : {1u, 7u, 99u, 2024u}) {
        SCOPED_TRACE(seed);
        heroine->X = 6000;
        CCharacter* m = Add(0x1091, 1000, 1000);
        Frames(1);
        EXPECT_EQ(m->State, 230);
        plat::SeedRandom(seed);
        Frames(20);  // 20 frames hanging, the glide starts on the last
        ASSERT_EQ(m->State, 231);
        const int32_t start = static_cast<CCharacterMomonga*>(m)->GlideStartSpeed;
        EXPECT_GE(start, 60);
        EXPECT_LE(start, 159);
        EXPECT_GE(m->Vx, 20);
        EXPECT_LE(m->Vx, 59);
        const int32_t vx = m->Vx;
        int frames = 1;
        int32_t vy = m->Vy;
        while (m->State == 231 && frames < 100) {
            vy = m->Vy;
            Frames(1);
            ++frames;
            if (m->State == 231) {
                EXPECT_EQ(m->Vx, vx);
            }
        }
        // The last speed of the glide: the first at or past -(start - 3).
        EXPECT_GT(-vy, start - 3 - 6);
        EXPECT_LT(-vy, start - 3);
        EXPECT_EQ(frames, (2 * start - 3 + 5) / 6);
        EXPECT_EQ(m->State, 230);
        EXPECT_EQ(m->Vy, 0);
        SetUp();
    }
}

TEST_F(Momonga, ItTurnsOnlyWhileHangingAndHitsByTouchWithType26) {
    CCharacter* m = Add(0x1091, 3000, heroine->Y);
    Frames(21);
    EXPECT_EQ(m->Facing, 1);
    EXPECT_EQ(m->State, 231);
    heroine->X = 1000;  // behind it now
    Frames(2);
    EXPECT_EQ(m->Facing, 1);
    while (m->State == 231) Frames(1);
    Frames(1);
    EXPECT_EQ(m->Facing, -1);
    // Through her: every touch type 26, power 100.
    heroine->X = m->X;
    heroine->Y = m->Y;
    for (int i = 0; i < 40; ++i) Frames(1);
    ASSERT_FALSE(heroine->hits.empty());
    for (const RecordingHeroine::Hit& h : heroine->hits) {
        EXPECT_EQ(h.type, 26);
        EXPECT_EQ(h.power, 100);
    }
}

TEST_F(Momonga, ADefeatedMomongaSpinsFallsAndIsRemovedOffTheScreen) {
    CCharacter* m = Add(0x1091, 3000, 3000);
    m->Facing = -1;
    m->Damage(15, 10, 1, heroine);  // 10 hit points: one hit
    EXPECT_EQ(m->State, STATE_DEFEAT);
    EXPECT_EQ(m->Vx, -120 * m->Facing);
    EXPECT_EQ(m->Vy, -200);
    m->HitStop = 0;
    const double r = m->Rotation;
    Frames(1);
    EXPECT_NEAR(m->Rotation - r, 0.9 * m->Facing, 1e-12);
    int frames = 0;
    while (List().Contains(m) && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(List().Contains(m));
}

class Spider : public EnemyWorld {};

TEST_F(Spider, ItGoesOneCellDownAndUpIn188FramesShootingTwoWebsAtHer) {
    struct Case {
        int32_t heroineDx, heroineDy;  // from the spider at its first web
        int32_t vx, vy;
    } const kCases[] = {{0, 2000, 0, 50}, {0, 640, 0, 50}, {2000, 640, 47, 15}, {-2000, 0, -50, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.heroineDx << ", " << c.heroineDy);
        CCharacter* s = Add(0x1081, 3000, 1000);
        heroine->X = 3000 + c.heroineDx;
        heroine->Y = 1630 + c.heroineDy;
        int32_t lowest = s->Y, highest = s->Y;
        std::vector<int> starts;
        struct Web {
            int32_t state, team, vx, vy;
        };
        std::vector<Web> webs;  // as shot (a web goes when it is off the screen)
        for (int frame = 1; frame <= 2 * 188 + 1; ++frame) {
            const int32_t before = s->State;
            for (CCharacter* w : FramesSpawning(1)) webs.push_back({w->State, w->TeamMask, w->Vx, w->Vy});
            if (s->State == 230 && before != 230 && before != 231) starts.push_back(frame);
            lowest = std::max(lowest, s->Y);
            highest = std::min(highest, s->Y);
            EXPECT_EQ(s->Vx, 0);
        }
        EXPECT_EQ(lowest - highest, 640);
        ASSERT_GE(starts.size(), 3u);
        EXPECT_EQ(starts[1] - starts[0], 188);
        EXPECT_EQ(starts[2] - starts[1], 188);
        ASSERT_EQ(webs.size(), 4u);
        // The first web, at the bottom of the first descent.
        EXPECT_EQ(webs[0].state, 470);
        EXPECT_EQ(webs[0].team, TEAM_ENEMY);
        EXPECT_EQ(webs[0].vx, c.vx);
        EXPECT_EQ(webs[0].vy, c.vy);
        EXPECT_NEAR(std::hypot(webs[1].vx, webs[1].vy), 50.0, 1.5);  // truncated
        EXPECT_TRUE(heroine->hits.empty() || heroine->hits[0].type == 25);
        SetUp();
    }
}

TEST_F(Spider, AWebAtHerVeryPlaceFliesDownAndNoneComesOffTheScreen) {
    CCharacter* s = Add(0x1081, 3000, 1000);
    heroine->X = 3000;
    heroine->Y = 1630;  // where the spider stops at the bottom of its first descent
    std::vector<CCharacter*> webs;
    for (int frame = 0; frame < 70 && webs.empty(); ++frame) webs = FramesSpawning(1);
    ASSERT_EQ(webs.size(), 1u);
    EXPECT_EQ(s->Y, 1630);
    EXPECT_EQ(webs[0]->Vx, 0);
    EXPECT_EQ(webs[0]->Vy, 50);
    // Off the near area it goes on moving but shoots nothing.
    ScrollBy(-5000, 0);
    ASSERT_FALSE(s->IsNearScreen());
    int32_t y = s->Y, moved = 0;
    for (int frame = 0; frame < 400; ++frame) {
        for (CCharacter* a : FramesSpawning(1)) EXPECT_NE(a->State, 470);
        moved += s->Y != y;
        y = s->Y;
    }
    EXPECT_GT(moved, 200);
}

TEST_F(Spider, TouchingTheSpiderNeverCostsHitPoints) {
    CCharacter* s = Add(0x1081, 3000, 1000);
    heroine->Y = 6000;  // the webs fly down past her
    heroine->X = 3000;
    for (int frame = 0; frame < 400; ++frame) {
        heroine->X = s->X;
        heroine->Y = s->Y;
        Frames(1);
        for (CCharacter* w : InState(470)) w->ChangeState(STATE_REMOVE);  // only the touch counts
    }
    for (const RecordingHeroine::Hit& h : heroine->hits) EXPECT_EQ(h.type, 25);  // webs only
}

}  // namespace
}  // namespace enemytest
