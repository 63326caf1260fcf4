// The elf leader: the choice of its five attacks, each attack's shots and
// timing, the ignored hurt requests, the shared damage rule on it, its two
// defeat courses into their scenes, gravity and the stage's edges, and the
// poses that cannot be hit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "boss/character_elf_leader.h"
#include "stage/event.h"
#include "tests/character/fixture.h"

namespace {

using fixture::World;

constexpr int32_t kRoom = 37;
constexpr int32_t kStandY = 4200 - 289;  // on the room's floor
constexpr int32_t kLeaderX = 5000;

class ElfLeader : public World {
protected:
    void SetUp() override {
        World::SetUp();
        UseStage(kRoom);
        StageFloor(kRoom);
        heroine = AddHeroine(2, 1000, kStandY);
        heroine->BlinkTimer = 100000;  // the shots pass through her
        leader = static_cast<CCharacterElfLeader*>(CreateCharacter(0x1130));
        leader->X = kLeaderX;
        leader->Y = kStandY;
        leader->Facing = -1;
        List().AddTail(leader);
        Game().m_boss = leader;
    }
    void TearDown() override {
        EXPECT_TRUE(unwrittenRows.empty()) << "an actor entered an unwritten row, first " << unwrittenRows.front();
        World::TearDown();
    }

    // Seeds the generator so that the draws `want` reads come out as it
    // wishes; the draws then start again from that seed.
    static void ChooseDraws(const std::function<bool()>& want) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            plat::SeedRandom(seed);
            if (want()) {
                plat::SeedRandom(seed);
                return;
            }
        }
        FAIL() << "no seed gives the draws";
    }

    struct Shot {
        int frame;
        int32_t state, x, y, vx, vy, team;  // x and y where it was launched
        int32_t heroineX;
    };
    // Runs n frames; the shots launched in them (650, 660).
    std::vector<Shot> ShotsOf(int n, const std::function<void(int)>& eachFrame = nullptr) {
        std::vector<Shot> shots;
        for (int frame = 1; frame <= n; ++frame) {
            std::set<CCharacter*> before;
            for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) before.insert(a);
            Frames(1);
            for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
                if (before.count(a) || (a->State != 650 && a->State != 660)) continue;
                // Seen after its first move (a lob also after its first fall).
                const int32_t vy = a->State == 660 ? a->Vy - 10 : a->Vy;
                shots.push_back({frame, a->State, a->X - a->Vx, a->Y - a->Vy, a->Vx, vy, a->TeamMask, heroine->X});
            }
            if (eachFrame) eachFrame(frame);
        }
        return shots;
    }
    // The frames, counted from now, on which the leader's state changed,
    // with the state it changed to.
    std::vector<std::pair<int, int32_t>> StatesOf(int n) {
        std::vector<std::pair<int, int32_t>> seen;
        int32_t last = leader->State;
        for (int frame = 1; frame <= n; ++frame) {
            Frames(1);
            if (leader->State != last) seen.push_back({frame, last = leader->State});
        }
        return seen;
    }
    // A blow of the heroine's side on the leader.
    void Strike(AttackType type, int32_t power) { leader->Damage(type, power, 1, heroine); }

    CCharacterPlayer* heroine = nullptr;
    CCharacterElfLeader* leader = nullptr;
};

TEST_F(ElfLeader, IsBuiltInItsListeningPoseForTheRoomToPlace) {
    for (CharacterKind kind : {0x1130, 0x1131}) {
        CCharacter* a = CreateCharacter(kind);
        ASSERT_NE(dynamic_cast<CCharacterElfLeader*>(a), nullptr);
        EXPECT_EQ(a->State, 230);
        EXPECT_EQ(a->EntryMark, -1);  // no state request
        EXPECT_EQ(a->Hp, 5000);
        EXPECT_EQ(a->Kind, 0x1130);
        EXPECT_EQ(a->TeamMask, TEAM_ENEMY);
        delete a;
    }
}

TEST_F(ElfLeader, StandsSixteenFramesThenChoosesByTheDrawOutOfEighty) {
    const std::pair<int32_t, int32_t> kCases[] = {
        {0, 240},  {9, 240},  {10, 260}, {49, 260}, {50, 280},
        {59, 280}, {60, 300}, {69, 300}, {70, 320}, {79, 320},
    };
    for (const auto& [r, attack] : kCases) {
        SCOPED_TRACE(r);
        SetUp();
        leader->ChangeState(220);
        Frames(15);
        EXPECT_EQ(leader->State, 220);
        ChooseDraws([r = r] { return plat::Random() % 80 == r; });
        Frames(1);
        EXPECT_EQ(leader->State, attack);
    }
}

TEST_F(ElfLeader, WithTheHeroineDownItChoosesNothingAndTriesAgainEveryFrame) {
    leader->ChangeState(220);
    heroine->Hp = 0;
    Frames(60);
    EXPECT_EQ(leader->State, 220);
    // The first frame she has hit points again, an attack.
    heroine->Hp = 100;
    Frames(1);
    EXPECT_NE(leader->State, 220);
    // Without a heroine at all, nothing either.
    SetUp();
    Game().m_player = nullptr;
    leader->ChangeState(220);
    Frames(40);
    EXPECT_EQ(leader->State, 220);
}

TEST_F(ElfLeader, EachAttacksShotsComeOnTheirFramesFromTheirPlaces) {
    struct Expected {
        int frame;
        int32_t state, dx, dy;  // launch place relative to the leader
    };
    struct Case {
        int32_t attack;
        int frames;              // until it stands again (220)
        std::vector<Expected> shots;
    };
    const int32_t f = -1;  // it faces the heroine on its left
    const Case kCases[] = {
        {240, 58, {{28, 650, 200 * f, 30}}},
        {280, 58, {{28, 660, 200 * f, 200}}},
        {300, 83, {{38, 660, 200 * f, 200}, {44, 660, 200 * f, 200}, {50, 660, 200 * f, 200},
                   {56, 660, 200 * f, 200}, {62, 660, 200 * f, 200}, {68, 660, 200 * f, 200},
                   {74, 660, 200 * f, 200}, {80, 660, 200 * f, 200}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.attack);
        SetUp();
        leader->ChangeState(c.attack);
        const std::vector<Shot> shots = ShotsOf(c.frames - 1);
        EXPECT_TRUE(InRange(leader->State, c.attack + 2, c.attack == 300 ? 304 : c.attack + 2)) << leader->State;
        Frames(1);
        EXPECT_EQ(leader->State, 220);
        ASSERT_EQ(shots.size(), c.shots.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            const Shot& s = shots[i];
            EXPECT_EQ(s.frame, c.shots[i].frame);
            EXPECT_EQ(s.state, c.shots[i].state);
            EXPECT_EQ(s.x, kLeaderX + c.shots[i].dx);
            EXPECT_EQ(s.y, kStandY + c.shots[i].dy);
            EXPECT_EQ(s.team, TEAM_ENEMY);
            if (c.attack == 240) {
                EXPECT_EQ(s.vx, -120);
                EXPECT_EQ(s.vy, 0);
            } else if (c.attack == 280) {
                // Timed to come back to its launch height at her x: 46 frames.
                EXPECT_EQ(s.vy, -230);
                EXPECT_EQ(s.vx, (s.heroineX - s.x) / 46);
            } else {
                // Aimed anew each time (50 frames), with an error of -30..29 ahead.
                EXPECT_EQ(s.vy, -250);
                const int32_t error = (s.vx - (s.heroineX - s.x) / 50) * f;
                EXPECT_GE(error, -30);
                EXPECT_LE(error, 29);
            }
        }
        // It stood where it was throughout.
        EXPECT_EQ(leader->X, kLeaderX);
        EXPECT_EQ(leader->Y, kStandY);
    }
}

TEST_F(ElfLeader, TheLobsOfTheVolleyScatterAroundTheAimedSpeed) {
    leader->ChangeState(300);
    std::set<int32_t> speeds;
    for (const Shot& s : ShotsOf(82)) speeds.insert(s.vx);
    EXPECT_GE(speeds.size(), 4u);  // eight draws of sixty values
}

TEST_F(ElfLeader, TheJumpGoesToHerOrForwardByTheDrawAndShootsAtHerThreeTimes) {
    struct Case {
        bool odd;
        int32_t heroineX;
        int32_t vxLow, vxHigh;  // the jump's vx
    };
    const Case kCases[] = {
        {false, kLeaderX + 1500, 50, 50},
        {false, kLeaderX + 20, 0, 0},
        {false, kLeaderX - 3000, -100, -100},
        {true, kLeaderX + 1500, 10, 59},
        {true, kLeaderX - 1500, -59, -10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.odd ? "odd" : "even") << " heroine at " << c.heroineX);
        SetUp();
        heroine->X = c.heroineX;
        ChooseDraws([&] { return (plat::Random() % 2 != 0) == c.odd; });
        leader->ChangeState(260);
        EXPECT_EQ(leader->Vy, -210);
        EXPECT_GE(leader->Vx, c.vxLow);
        EXPECT_LE(leader->Vx, c.vxHigh);
        EXPECT_EQ(leader->Facing, c.heroineX > kLeaderX ? 1 : -1);
        int landed = 0;
        const std::vector<Shot> shots = ShotsOf(61, [&](int frame) {
            if (!landed && leader->State == 220) landed = frame;
        });
        ASSERT_EQ(shots.size(), 3u);
        const int kFrames[] = {16, 28, 40};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Shot& s = shots[static_cast<size_t>(i)];
            EXPECT_EQ(s.frame, kFrames[i]);
            EXPECT_EQ(s.state, 650);
            // Speed 130, straight at her.
            EXPECT_NEAR(std::hypot(s.vx, s.vy), 130, 2);
            const double dx = s.heroineX - s.x, dy = heroine->GetAimY() - s.y;
            EXPECT_NEAR(std::atan2(s.vx, s.vy), std::atan2(dx, dy), 0.02);
        }
        // Up and down at gravity 7 in 60 frames, seen standing on the next,
        // with no speed.
        EXPECT_EQ(landed, 61);
        EXPECT_EQ(leader->Vx, 0);
        EXPECT_EQ(leader->Y, kStandY);
    }
}

TEST_F(ElfLeader, TheHoverVolleyHangs128FramesAtTheTopAndFiresFifteenShots) {
    heroine->X = 2000;
    leader->ChangeState(320);
    EXPECT_EQ(leader->Vx, 0);
    EXPECT_EQ(leader->Vy, -210);
    int top = 0, fall = 0, landed = 0;
    int32_t topY = 0;
    bool held = true;
    const std::vector<Shot> shots = ShotsOf(188, [&](int frame) {
        if (!top && leader->State == 322) {
            top = frame;
            topY = leader->Y;
        }
        if (!fall && leader->State == 327) fall = frame;
        if (top && !fall) held = held && leader->Y == topY && leader->X == kLeaderX;
        if (!landed && leader->State == 220) landed = frame;
    });
    EXPECT_EQ(top, 30);
    EXPECT_TRUE(held);
    EXPECT_EQ(fall - top, 128);
    EXPECT_EQ(landed, fall + 30);
    EXPECT_EQ(leader->Y, kStandY);
    ASSERT_EQ(shots.size(), 15u);
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        const Shot& s = shots[i];
        EXPECT_EQ(s.frame, top + 38 + 6 * static_cast<int>(i));
        EXPECT_EQ(s.x, kLeaderX);
        EXPECT_EQ(s.y, topY + 100);
        EXPECT_NEAR(std::hypot(s.vx, s.vy), 100, 2);
        // At her, give or take a tenth of a radian.
        const double aim = std::atan2(s.heroineX - s.x, heroine->GetAimY() - s.y);
        EXPECT_LE(std::fabs(std::atan2(s.vx, s.vy) - aim), 0.1 + 0.02);
    }
}

TEST_F(ElfLeader, ALethalShotStartsTheHeroinesDefeatThatEndsInScene7) {
    heroine->BlinkTimer = 0;
    heroine->Hp = 1;
    heroine->X = 3000;
    leader->ChangeState(240);
    int hit = 0;
    for (int frame = 1; frame <= 100 && !hit; ++frame) {
        Frames(1);
        if (heroine->Hp == 0) hit = frame;
    }
    ASSERT_GT(hit, 28);
    EXPECT_TRUE(InRange(heroine->State, 540, 541)) << heroine->State;
    for (int frame = 0; frame < 300 && CEvent::GetInstance().GetSceneId() != 7; ++frame) Frames(1);
    EXPECT_EQ(CEvent::GetInstance().GetSceneId(), 7);
    EXPECT_EQ(heroine->State, 545);
}

TEST_F(ElfLeader, IgnoresTheHurtRequestsWholly) {
    leader->ChangeState(240);
    Frames(5);
    leader->Vx = 33;
    for (int32_t state = 10; state <= 100; state += 10) {
        SCOPED_TRACE(state);
        leader->ChangeState(state);
        EXPECT_EQ(leader->State, 240);
        EXPECT_EQ(leader->EntryMark, -1);
        EXPECT_EQ(leader->StateTimer, 5);
        EXPECT_EQ(leader->FrameCounter, 5);
        EXPECT_EQ(leader->Vx, 33);
    }
    // The attack goes on to its shot.
    Frames(23);
    EXPECT_EQ(leader->State, 242);
}

TEST_F(ElfLeader, TakesHitsByTheBossRuleWithoutHurtStatesOrKnockBack) {
    leader->ChangeState(220);
    Frames(2);
    struct Case {
        AttackType type;
        int32_t power, invincible, damageCut, hpLoss;
    };
    // Each after the previous one; 5 and 12 again inside their damage cut.
    const Case kCases[] = {
        {1, 100, 12, 0, 100}, {5, 100, 1, 11, 100}, {5, 100, 1, 11, 20},
        {12, 100, 6, 16, 10}, {6, 100, 18, 16, 100},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        const int32_t hp = leader->Hp;
        Strike(c.type, c.power);
        EXPECT_EQ(hp - leader->Hp, c.hpLoss);
        EXPECT_EQ(leader->InvincibleTimer, c.invincible);
        EXPECT_EQ(leader->DamageCutTimer, c.damageCut);
        EXPECT_EQ(leader->State, 220);
        EXPECT_EQ(leader->Vx, 0);
        EXPECT_EQ(leader->HitStop, 0);
    }
}

TEST_F(ElfLeader, TheKillingBlowsTypePicksTheDefeatCourseAndItsScene) {
    struct Case {
        AttackType type;
        int32_t first;  // 110 or 120
        int32_t scene;  // 5 or 6
    };
    const Case kCases[] = {{7, 110, 5}, {1, 110, 5}, {13, 120, 6}, {2, 120, 6}, {5, 120, 6}, {12, 120, 6}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        SetUp();
        leader->ChangeState(220);
        Frames(2);
        // A shot of its own on the way and an enemy of its side.
        CCharacter* shot = SpawnRandomActor(leader, 650, -1, 3000, 3000, 2000, 2000, 0, 0);
        CCharacter* archer = Add(0x1031, 4000, kStandY);
        leader->Hp = 50;
        Strike(c.type, 100);
        EXPECT_EQ(leader->Hp, 0);
        EXPECT_EQ(leader->State, c.first);
        EXPECT_EQ(leader->HitStop, 20);
        EXPECT_EQ(shot->State, 0);
        EXPECT_EQ(archer->State, 0);
        int particles = 0;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) particles += a->State == 250;
        EXPECT_EQ(particles, c.first == 120 ? 21 : 0);
        // 20 frames of hit-stop, 30 standing, then the hop back and the fall.
        Frames(50);
        EXPECT_EQ(leader->State, c.first + 1);
        EXPECT_EQ(leader->Vx, 10);  // away from where it faces (-1)
        EXPECT_LT(leader->Vy, 0);
        const int32_t x = leader->X;
        std::vector<std::pair<int, int32_t>> states = StatesOf(60);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].second, c.first + 2);
        EXPECT_EQ(CEvent::GetInstance().GetSceneId(), c.scene);
        EXPECT_GT(leader->X, x);
        EXPECT_EQ(leader->Y, kStandY);
        EXPECT_EQ(leader->Vx, 0);
        EXPECT_EQ(leader->Facing, -1);  // turned to her
        // It stays, and cannot be hit.
        Frames(200);
        EXPECT_EQ(leader->State, c.first + 2);
        EXPECT_EQ(leader->CurrentRow().HurtBox[1] - leader->CurrentRow().HurtBox[0], 0);
    }
}

TEST_F(ElfLeader, OnlyTheFightingRowsAndTheListeningPoseCanBeHit) {
    const CMotionTable& t = CCharacterElfLeader::SharedMotionTable();
    auto hittable = [&](int32_t row) { return t.Row(row).HurtBox[1] > t.Row(row).HurtBox[0]; };
    struct Range {
        int32_t first, last;
        bool hit;
    };
    const Range kRanges[] = {
        {220, 220, true}, {230, 230, true}, {231, 232, false}, {240, 242, true}, {260, 272, true},
        {280, 282, true}, {300, 304, true}, {320, 328, true},  {110, 115, false}, {120, 147, false},
    };
    for (const Range& r : kRanges) {
        for (int32_t row = r.first; row <= r.last; ++row) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(t.IsWritten(row));
            EXPECT_EQ(hittable(row), r.hit);
            EXPECT_EQ(t.Row(row).BodyBox[3], 289);  // every row has the body
        }
    }
}

TEST_F(ElfLeader, FallsToTheFloorAndStaysInsideTheRoom) {
    leader->X = 6390;
    leader->Y = 1000;
    leader->ChangeState(220);
    Frames(100);
    EXPECT_EQ(leader->Y, kStandY);
    EXPECT_EQ(leader->X, 6400 - 120);
    // Its jumps do not take it out either.
    heroine->X = 6400;
    leader->X = 6200;
    ChooseDraws([] { return plat::Random() % 2 != 0; });
    leader->ChangeState(260);
    Frames(60);
    EXPECT_EQ(leader->X, 6400 - 120);
}

TEST_F(ElfLeader, TheScenesPosesHoldAndTheSecondLeaderSoundsEverySecond) {
    // The request of the listening pose takes the heroine's control.
    heroine->ControlFlag = 1;
    leader->ChangeState(230);
    EXPECT_EQ(heroine->ControlFlag, 0);
    // The speaking pose alternates every 10 frames and no pose ends.
    leader->ChangeState(231);
    Frames(10);
    EXPECT_EQ(leader->State, 232);
    Frames(10);
    EXPECT_EQ(leader->State, 231);
    for (int32_t pose : {113, 114, 123, 124, 129, 130, 132, 136, 140, 142, 144, 146}) {
        SCOPED_TRACE(pose);
        leader->ChangeState(pose);
        Frames(300);
        EXPECT_GE(leader->State, pose);
        EXPECT_LE(leader->State, pose + 3);
        EXPECT_EQ(leader->Y, kStandY);
    }
    sounds.clear();
    Game().m_frameCount = 1;
    leader->ChangeState(140);
    Frames(180);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 16), 3);
}

// The fight in its room, built by the room itself: a retry while its shots
// fly and one right after the killing blow leave a new leader and nothing of
// the old fight (the sanitizer build sees any read of a deleted actor).
class ElfLeaderRoom : public World {
protected:
    void StartFight() {
        Game().m_heroine = 2;
        Game().StartStage(kRoom);
        PlayFrames(2);
        CEvent::GetInstance().Clear();  // past the scene before the fight
        ASSERT_NE(dynamic_cast<CCharacterElfLeader*>(Game().m_boss), nullptr);
        Game().m_boss->ChangeState(220);
    }
    static int Shots() {
        int n = 0;
        for (CCharacterList::Walk w(GetGameMain().m_characters); CCharacter* a = w.Next();) {
            n += a->State == 650 || a->State == 660;
        }
        return n;
    }
    void ExpectFreshLeader() {
        CCharacter* boss = Game().m_boss;
        ASSERT_NE(dynamic_cast<CCharacterElfLeader*>(boss), nullptr);
        EXPECT_EQ(boss->State, 230);
        EXPECT_EQ(boss->Hp, 5000);
        EXPECT_EQ(Shots(), 0);
        PlayFrames(120);
        EXPECT_EQ(Game().m_boss, boss);
    }
};

TEST_F(ElfLeaderRoom, ARetryDuringTheFightOrItsDefeatStartsItAfresh) {
    StartFight();
    int frames = 0;
    while (Shots() < 3 && frames++ < 600) PlayFrames(1);
    ASSERT_GE(Shots(), 3);
    Game().RetryStage();
    ExpectFreshLeader();

    StartFight();
    PlayFrames(100);
    CCharacter* boss = Game().m_boss;
    boss->Hp = 1;
    boss->Damage(13, 100, 1, Game().m_player);
    PlayFrames(5);
    Game().RetryStage();
    ExpectFreshLeader();
}

}  // namespace
