// The fountain in its room: the intro, the wait and the choice, the common
// course of the five hovering attacks with their shots, the dive, the two
// defeat courses (the clear; the fade and the switch into the second house)
// and its part in the heroine's defeat sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "boss/character_fountain.h"
#include "engine/effect.h"
#include "engine/my_input.h"
#include "game/game_input_controller.h"
#include "game/lifebar_controller.h"
#include "platform/random.h"
#include "tests/character/fixture.h"

namespace {

using fixture::World;

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kFloorStand = 4200 - 289;  // the room's floor top, less her body

class Fountain : public World {
protected:
    void SetUp() override {
        World::SetUp();
        UseStage(21);
        StageFloor(21);
        heroine = AddHeroine(2, 1600, kFloorStand);
        fountain = dynamic_cast<CCharacterFountain*>(CreateCharacter(0x1100));
        ASSERT_NE(fountain, nullptr);
        fountain->X = 5760;
        fountain->Y = 2880;
        fountain->Facing = -1;
        List().AddTail(fountain);
        Game().m_boss = fountain;
    }
    void TearDown() override {
        CLifebarController::GetInstance().SetBossBar(nullptr);
        World::TearDown();
        CGameInputController::GetInstance().Start(ScreenId::Main);
        EXPECT_TRUE(unwrittenRows.empty());
    }

    // Seeds the generator so that its next draws pass the tests, in order.
    static void SeedFor(std::initializer_list<std::function<bool(int)>> wanted) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            plat::SeedRandom(seed);
            bool all = true;
            for (const auto& w : wanted) all = all && w(plat::Random());
            if (all) {
                plat::SeedRandom(seed);
                return;
            }
        }
        FAIL() << "no seed";
    }
    static bool Even(int r) { return r % 2 == 0; }
    static bool Odd(int r) { return r % 2 == 1; }

    // Frames until the fountain stands in `state`; the frames run, or -1.
    int RunUntil(int32_t state, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (fountain->State == state) return n;
        }
        return -1;
    }
    // Actors of the list in the attack-effect state range, in list order.
    std::vector<CCharacter*> Shots(int32_t lo, int32_t hi) const {
        std::vector<CCharacter*> found;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == 0x2000 && a->State >= lo && a->State <= hi) found.push_back(a);
        }
        return found;
    }
    // Starts the attack from the wait with the side draw given.
    void Start(int32_t attack, bool even) {
        SeedFor({even ? Even : Odd});
        fountain->ChangeState(attack);
    }

    CCharacterPlayer* heroine = nullptr;
    CCharacterFountain* fountain = nullptr;
};

TEST_F(Fountain, IsBuiltWaitingAndIntroHandsControlMusicAndBarBackTogether) {
    EXPECT_EQ(fountain->State, 220);
    EXPECT_EQ(fountain->EntryMark, -1);
    EXPECT_EQ(fountain->Hp, 5000);
    EXPECT_EQ(fountain->TeamMask, TEAM_ENEMY);
    EXPECT_EQ(fountain->DrawLayer, 168);

    heroine->ControlFlag = 1;
    fountain->ChangeState(230);
    EXPECT_EQ(heroine->ControlFlag, 0);
    // 94 frames of hovering in place (60 + 10 + 24), control held every frame.
    for (int n = 1; n <= 94; ++n) {
        if (n < 94) heroine->ControlFlag = 1;  // taken back on every frame of the hover
        Frames(1);
        EXPECT_EQ(heroine->ControlFlag, 0) << n;
        EXPECT_LE(std::abs(fountain->Y - 2880), 100) << n;
        EXPECT_EQ(fountain->X, 5760);
        if (n == 60) {
            EXPECT_EQ(fountain->State, 232);
        }
        if (n == 70) {
            EXPECT_EQ(fountain->State, 233);
        }
    }
    EXPECT_EQ(fountain->State, 235);
    // It can be hit all through the intro.
    EXPECT_NE(fountain->CurrentRow().HurtBox[1], 0);

    // The drop: faster by 5 a frame until its y passes 5440.
    const int32_t vy = fountain->Vy;
    Frames(1);
    EXPECT_EQ(fountain->Vy, vy + 5);
    int frames = 1;
    while (fountain->State == 235 && frames < 200) {
        EXPECT_EQ(heroine->ControlFlag, 0);
        EXPECT_EQ(PlayingMusicSlot(), -1);
        EXPECT_EQ(CLifebarController::GetInstance().m_bossBar, nullptr);
        const int32_t before = fountain->Y;
        Frames(1);
        ++frames;
        if (fountain->State == 220) {
            EXPECT_GT(before, 5440);
        }
    }
    ASSERT_EQ(fountain->State, 220);
    EXPECT_EQ(heroine->ControlFlag, 1);
    EXPECT_EQ(PlayingMusicSlot(), 3);
    ASSERT_NE(CLifebarController::GetInstance().m_bossBar, nullptr);
    EXPECT_EQ(CLifebarController::GetInstance().m_bossBar->m_target, fountain);
    // Unseen and unhittable while it waits.
    EXPECT_EQ(fountain->CurrentRow().HurtBox[1], 0);
    EXPECT_EQ(fountain->CurrentRow().Texture, 1);
}

TEST_F(Fountain, WaitEndsInOneOfSixAttacksOrNoneWhileSheHasNoHitPoints) {
    for (int32_t tens = 0; tens < 6; ++tens) {
        SCOPED_TRACE(tens);
        SetUp();
        fountain->ChangeState(220);
        SeedFor({[tens](int r) { return r % 60 / 10 == tens; }});
        Frames(59);
        EXPECT_EQ(fountain->State, 220);
        Frames(1);
        EXPECT_EQ(fountain->State, 240 + 20 * tens);
    }

    // At her 0 hit points nothing is chosen and the request comes again every
    // frame, each with its draw, until she has hit points again.
    SetUp();
    fountain->ChangeState(220);
    fountain->Vy = 80;
    heroine->Hp = 0;
    Frames(70);
    EXPECT_EQ(fountain->State, 220);
    EXPECT_EQ(fountain->StateTimer, 70);
    EXPECT_EQ(fountain->Vy, 80);  // it keeps sinking
    plat::SeedRandom(7);
    plat::Random();
    const int second = plat::Random();
    plat::SeedRandom(7);
    Frames(1);
    EXPECT_EQ(plat::Random(), second);  // the frame spent one draw
    heroine->Hp = 10;
    Frames(1);
    EXPECT_NE(fountain->State, 220);
}

TEST_F(Fountain, EachHoveringAttackSurfacesRisesHoversAndSinksOnTime) {
    struct Case {
        int32_t attack;
        int32_t sink;      // its sinking row
        int top2sink;      // frames from the top pose to the sinking
    };
    const Case cases[] = {{240, 249, 194}, {260, 277, 250}, {280, 287, 190}, {300, 315, 250}, {320, 327, 154}};
    for (const Case& c : cases) {
        for (bool even : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.attack << (even ? " even" : " odd"));
            SetUp();
            heroine->X = even ? 1600 : 4800;  // on the far side of where it surfaces
            Start(c.attack, even);
            EXPECT_EQ(fountain->Y, 5440);
            EXPECT_EQ(fountain->GetWorldX(), even ? 5760 : 640);
            EXPECT_EQ(fountain->Facing, even ? -1 : 1);
            EXPECT_EQ(fountain->Vy, -80);
            Frames(1);
            EXPECT_EQ(fountain->Y, 5360);  // rising at 80
            const int rise = RunUntil(c.attack + 2);
            EXPECT_EQ(rise, 33);  // its y tested below 2880 first at 2800
            EXPECT_EQ(fountain->CurrentRow().Texture, fountain->MotionTable.Row(c.attack + 2).Texture);
            const int32_t top = fountain->Y;
            EXPECT_EQ(RunUntil(c.sink), c.top2sink);
            EXPECT_LE(std::abs(fountain->Y - top), 300);  // it hovered in place
            EXPECT_EQ(fountain->Facing, even ? -1 : 1);   // toward her all along
            const int sink = RunUntil(220);
            EXPECT_EQ(fountain->Vy, 80);
            EXPECT_GT(fountain->GetWorldY() - 80, 5440);
            EXPECT_LE(fountain->GetWorldY() - 160, 5440);
            EXPECT_GT(sink, 0);
        }
    }
}

TEST_F(Fountain, PillarsBurstOuterPairFirstThenTheMiddleByItsPlace) {
    Start(240, true);
    ASSERT_GT(RunUntil(242), 0);
    Frames(10);
    const auto pillars = Shots(480, 483);
    ASSERT_EQ(pillars.size(), 3u);
    const int32_t xs[] = {1600, 3200, 4800};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pillars[i]->GetWorldX(), xs[i]);
        EXPECT_EQ(pillars[i]->GetWorldY(), 5440 - 40);  // made and risen once in the frame
        EXPECT_EQ(pillars[i]->TeamMask, TEAM_ENEMY);
        EXPECT_EQ(fountain->Minions().GetAt(i + 1), pillars[i]);
    }
    Frames(119);
    EXPECT_TRUE(Shots(484, 487).empty());
    EXPECT_LT(pillars[1]->GetWorldY(), 3840 + 40);  // risen and standing
    Frames(1);
    // The outer two: four diagonal shots each; they are gone a frame later.
    auto diagonal = Shots(484, 487);
    ASSERT_EQ(diagonal.size(), 8u);
    for (CCharacter* s : diagonal) EXPECT_TRUE(std::abs(s->Vx) == 35 && std::abs(s->Vy) == 35);
    Frames(1);
    EXPECT_EQ(fountain->Minions().GetAt(1), nullptr);
    EXPECT_EQ(fountain->Minions().GetAt(2), pillars[1]);
    Frames(30);
    Frames(1);
    // The middle one, still place 2: four along the axes; the list emptied.
    std::map<std::pair<int32_t, int32_t>, int> axes;
    for (CCharacter* s : Shots(484, 487)) {
        if (s->Vx == 0 || s->Vy == 0) ++axes[{s->Vx, s->Vy}];
    }
    EXPECT_EQ(axes, (std::map<std::pair<int32_t, int32_t>, int>{{{0, 50}, 1}, {{50, 0}, 1}, {{0, -50}, 1},
                                                                  {{-50, 0}, 1}}));
    EXPECT_TRUE(fountain->Minions().IsEmpty());
    EXPECT_EQ(fountain->State, 247);
}

TEST_F(Fountain, OrbsOfAttacks260And280MoveOnTheirFrames) {
    Start(260, true);
    ASSERT_GT(RunUntil(262), 0);
    struct Step {
        int frames;       // after the last step
        int32_t state;    // the fountain's row then
        std::vector<int32_t> orbs;  // states of its minions, by place
    };
    const Step steps[] = {
        {10, 263, {560}}, {60, 265, {564}}, {16, 267, {564, 560}}, {44, 269, {564, 564}},
        {48, 271, {560, 560}},  // back to rest 48 frames after each flight
    };
    for (const Step& s : steps) {
        Frames(s.frames);
        EXPECT_TRUE(fountain->State == s.state || fountain->State == s.state + 1) << fountain->State;
        ASSERT_EQ(fountain->Minions().Count(), static_cast<int32_t>(s.orbs.size()));
        for (size_t i = 0; i < s.orbs.size(); ++i) {
            EXPECT_EQ(fountain->Minions().GetAt(static_cast<int32_t>(i + 1))->State / 4 * 4, s.orbs[i]) << i;
        }
    }
    ASSERT_EQ(RunUntil(273), 12);
    EXPECT_TRUE(fountain->Minions().IsEmpty());
    EXPECT_EQ(Shots(568, 571).size(), 2u);
    EXPECT_EQ(RunUntil(277), 60);

    SetUp();
    Start(280, true);
    ASSERT_GT(RunUntil(282), 0);
    Frames(10);
    ASSERT_EQ(fountain->Minions().Count(), 1);
    CCharacter* orb = fountain->Minions().GetAt(1);
    EXPECT_EQ(orb->State, 520);
    EXPECT_EQ(orb->X, fountain->X);
    EXPECT_LE(std::abs(orb->Y - (fountain->Y - 640)), 20);  // it hovered a little since
    Frames(120);
    EXPECT_EQ(fountain->State / 2 * 2, 284);
    EXPECT_TRUE(fountain->Minions().IsEmpty());
    EXPECT_GE(orb->State, 532);
}

TEST_F(Fountain, TurningShotsLeaveAwayFromHerInAFanAndTurnBack) {
    // Level with her: the offset k leaves at k pi/16 off the line away from
    // her, mirrored with the side.
    for (bool herLeft : {true, false}) {
        SCOPED_TRACE(herLeft);
        SetUp();
        fountain->X = herLeft ? 5000 : 1000;
        fountain->Y = heroine->Y;
        heroine->X = herLeft ? 1600 : 4400;
        fountain->Facing = herLeft ? -1 : 1;
        fountain->ChangeState(323);
        const auto shots = Shots(510, 517);
        ASSERT_EQ(shots.size(), 6u);
        const int32_t ks[] = {-5, -3, -1, 1, 3, 5};
        for (size_t i = 0; i < 6; ++i) {
            const double off = ks[i] * kPi / 16;
            const int32_t away = herLeft ? 1 : -1;
            EXPECT_EQ(shots[i]->Vx, away * static_cast<int32_t>(100 * std::cos(off))) << i;
            EXPECT_EQ(shots[i]->Vy, static_cast<int32_t>(100 * std::sin(off))) << i;
            EXPECT_EQ(shots[i]->TeamMask, TEAM_ENEMY);
            EXPECT_EQ(shots[i]->X, fountain->X);
        }
        // They curve back toward her.
        Frames(40);
        for (CCharacter* s : shots) {
            if (List().Contains(s)) {
                EXPECT_EQ(s->Vx > 0, !herLeft);
            }
        }
    }

    // Attack 300: one shot at 50 on entering each of its six rows, -1, +1,
    // -3, +3, -5, +5...
    struct One {
        int32_t row, k;
    };
    for (const One& o : {One{303, -1}, One{305, 1}, One{307, -3}, One{309, 3}, One{311, -5}, One{313, 5}}) {
        SCOPED_TRACE(o.row);
        SetUp();
        fountain->X = 5000;
        fountain->Y = heroine->Y;
        fountain->ChangeState(o.row);
        const auto shots = Shots(510, 517);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->Vx, static_cast<int32_t>(50 * std::cos(o.k * kPi / 16)));
        EXPECT_EQ(shots[0]->Vy, static_cast<int32_t>(50 * std::sin(o.k * kPi / 16)));
    }
    // ...24 frames apart from 10 after the top; it sinks 120 after the last.
    SetUp();
    Start(300, true);
    ASSERT_GT(RunUntil(302), 0);
    Frames(10);
    std::vector<CCharacter*> seen;
    for (int i = 0; i < 6; ++i) {
        int fresh = 0;
        for (CCharacter* shot : Shots(510, 517)) {
            if (std::find(seen.begin(), seen.end(), shot) == seen.end()) {
                ++fresh;
                seen.push_back(shot);
            }
        }
        EXPECT_EQ(fresh, 1) << i;
        if (i < 5) {
            Frames(23);
            EXPECT_EQ(Shots(510, 517).size() <= seen.size(), true);
            Frames(1);
        }
    }
    EXPECT_EQ(RunUntil(315), 120);
}

TEST_F(Fountain, DiveCirclesTheRoomDroppingOrbsAndReleasesThemAtEachTurn) {
    Start(340, true);
    EXPECT_EQ(fountain->GetWorldX(), 6080);
    EXPECT_EQ(fountain->GetWorldY(), 5440);
    EXPECT_EQ(fountain->Facing, -1);
    EXPECT_EQ(fountain->Vy, -80);
    ASSERT_GT(RunUntil(342), 0);
    EXPECT_LT(fountain->GetWorldY() + 80, 4480);
    EXPECT_DOUBLE_EQ(fountain->Rotation, 0.0);  // pointing up while it rises

    struct Leg {
        int32_t next;
        double rotation;  // along its path on the leg after the turn
    };
    for (const Leg& leg : {Leg{344, -kPi / 2}, Leg{346, kPi}, Leg{348, kPi}}) {
        SCOPED_TRACE(leg.next);
        int dropped = 0;
        while (fountain->State / 2 * 2 != leg.next) {
            const size_t before = Shots(580, 583).size();
            Frames(1);
            if (fountain->State / 2 * 2 != leg.next && Shots(580, 583).size() > before) ++dropped;
            ASSERT_LT(dropped, 100);
        }
        EXPECT_GT(dropped, 0);
        // Every orb it held flies at her at once.
        EXPECT_TRUE(Shots(580, 583).empty());
        EXPECT_TRUE(fountain->Minions().IsEmpty());
        Frames(1);
        EXPECT_NEAR(std::remainder(fountain->Rotation - leg.rotation, 2 * kPi), 0.0, 1e-9);
    }
    EXPECT_LT(fountain->GetWorldX(), 320);
    EXPECT_GT(Shots(588, 591).size(), 10u);
    ASSERT_GT(RunUntil(220), 0);
    EXPECT_EQ(fountain->GetWorldX(), 640);
    EXPECT_DOUBLE_EQ(fountain->Rotation, 0.0);
}

TEST_F(Fountain, KillingBlowOfType1EndsInTheClear) {
    Start(240, true);
    ASSERT_GT(RunUntil(243), 0);
    ASSERT_EQ(Shots(480, 483).size(), 3u);
    fountain->Hp = 10;
    fountain->Damage(1, 100, 1, heroine);
    EXPECT_EQ(fountain->State, 110);
    Frames(1);
    EXPECT_TRUE(Shots(480, 487).empty());  // every shot gone within a frame
    const int32_t x = fountain->X, y = fountain->Y;
    Frames(19);
    EXPECT_EQ(fountain->X, x);  // frozen for the hit-stop
    EXPECT_EQ(fountain->Y, y);
    EXPECT_EQ(fountain->State, 110);
    ASSERT_EQ(RunUntil(111), 30);
    EXPECT_EQ(fountain->Vx, 10);  // a hop away from where it faces
    EXPECT_LT(fountain->Vy, 0);
    ASSERT_GT(RunUntil(112), 0);
    EXPECT_GT(fountain->GetWorldY(), 5440 - 200);
    EXPECT_EQ(Game().m_clearFlags[1], 0);
    EXPECT_EQ(RunUntil(113), 60);
    EXPECT_NE(Game().m_clearFlags[1], 0);  // the forest's clear
    Frames(100);
    EXPECT_EQ(fountain->State, 113);
    Game().m_clearFlags[1] = 0;
}

TEST_F(Fountain, KillingBlowOfType12FadesAndHandsHerToTheSecondHouse) {
    CLifebarController::GetInstance().SetBossBar(fountain);
    Start(260, true);
    ASSERT_GT(RunUntil(263), 0);
    fountain->Hp = 10;
    fountain->Damage(12, 100, 1, heroine);
    EXPECT_EQ(fountain->State, 120);
    int debris = 0;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) debris += a->Kind == 0x3000 && a->State == 250;
    EXPECT_EQ(debris, 21);
    ASSERT_GT(RunUntil(121), 0);
    ASSERT_GT(RunUntil(122), 0);
    ASSERT_EQ(RunUntil(123), 60);
    EXPECT_EQ(CEffect::GetInstance().m_fadeTarget, 255);
    EXPECT_EQ(CEffect::GetInstance().m_fadeStep, 5);
    Frames(59);
    EXPECT_EQ(fountain->State, 123);
    EXPECT_EQ(Game().m_stageControl.GetCurrentStageId(), 21);
    // The frame of 124: the bar goes and she is asked for 810; the switch
    // waits for her own next update.
    Frames(1);
    if (Game().m_stageControl.GetCurrentStageId() == 21) {
        EXPECT_EQ(fountain->State, 124);
        EXPECT_EQ(CLifebarController::GetInstance().m_bossBar, nullptr);
        Frames(1);
    }
    EXPECT_EQ(Game().m_stageControl.GetCurrentStageId(), 23);
    EXPECT_EQ(Game().m_boss, nullptr);
    EXPECT_EQ(Game().m_player, heroine);
    EXPECT_EQ(heroine->State, 810);
    EXPECT_EQ(CLifebarController::GetInstance().m_bossBar, nullptr);
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) EXPECT_NE(a->Kind, 0x1100);
    Frames(30);  // the house's new actors run on
}

TEST_F(Fountain, HerDefeatByItsShotMovesItThroughItsSequenceRows) {
    Start(300, true);
    ASSERT_GT(RunUntil(303), 0);
    ASSERT_EQ(Shots(510, 517).size(), 1u);
    Hold(InputRow::Button1, false);
    heroine->Damage(27, 5000, -1, Shots(510, 517).front());
    ASSERT_EQ(heroine->State, 520);
    std::vector<int32_t> entered;
    struct Cast {
        size_t count;
        int32_t dy, vx;  // against the fountain
    };
    std::vector<Cast> cast;
    auto track = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const int32_t before = fountain->State;
            PlayFrames(1);
            if (fountain->State == 385 && before != 385 && before != 386) {
                const auto shots = Shots(610, 621);
                cast.push_back({shots.size(), shots.empty() ? -1 : shots[0]->Y - fountain->Y,
                                shots.empty() ? 0 : shots[0]->Vx});
            }
            if (fountain->State != before && (entered.empty() || entered.back() != fountain->State)) {
                if (fountain->State >= 380) entered.push_back(fountain->State);
            }
            if (fountain->State >= 380 && fountain->State <= 386) {
                EXPECT_EQ(fountain->Vx, 0);
                EXPECT_EQ(fountain->Vy, 0);
            }
            if (fountain->State >= 380) {
                EXPECT_EQ(fountain->CurrentRow().HurtBox[1], 0);
            }
        }
    };
    for (int n = 0; n < 1000 && heroine->State != 531 && heroine->State != 532; ++n) track(1);
    ASSERT_TRUE(heroine->State == 531 || heroine->State == 532);
    EXPECT_TRUE(Shots(510, 517).empty());  // its shots gone when she was placed
    ASSERT_EQ(cast.size(), 1u);  // the one it casts ahead at 385
    EXPECT_EQ(cast[0].count, 1u);
    EXPECT_EQ(cast[0].dy, 0);
    EXPECT_EQ(cast[0].vx, -60);
    EXPECT_DOUBLE_EQ(fountain->Rotation, 0.0);
    for (int press = 0; press < 2; ++press) {
        track(20);
        Hold(InputRow::Button1, true);
        track(1);
        Hold(InputRow::Button1, false);
    }
    track(5);
    // 380, its cast at 385 and back to 380, then the rows she asks for in
    // turn (each with its animation partner).
    std::vector<int32_t> order;
    for (int32_t s : entered) {
        const int32_t group = s == 381 ? 382 : s == 386 ? 385 : s == 388 ? 387 : s == 384 ? 383 : s;
        if (order.empty() || order.back() != group) order.push_back(group);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{380, 385, 380, 387, 382, 383}));
    EXPECT_EQ(fountain->State, 383);
    EXPECT_EQ(fountain->X, heroine->X + 600);
    EXPECT_TRUE(ContinueScreenUp());
}

TEST_F(Fountain, RetryInTheMiddleOfAnAttackLeavesNothingBehind) {
    Game().m_stageId = 21;
    Game().m_continuePointId = 21;
    Game().m_continues = 3;
    Start(340, true);
    ASSERT_GT(RunUntil(344), 0);
    Frames(15);
    ASSERT_FALSE(fountain->Minions().IsEmpty());
    Game().RetryStage();
    // The room is built again with a fountain of its own in its intro.
    ASSERT_NE(Game().m_boss, nullptr);
    EXPECT_EQ(Game().m_boss->Kind, 0x1100);
    EXPECT_EQ(Game().m_boss->State, 230);
    fountain = nullptr;
    PlayFrames(30);
    EXPECT_TRUE(Game().m_boss->State >= 230 && Game().m_boss->State <= 234);
}

}  // namespace

namespace {

// In the room as its start builds it, the camera stands 320 down: the
// attacks surface at screen y 5440, below world y 5440, and rise four
// frames longer than the dive, which surfaces at world y 5440.
TEST_F(World, InTheScrolledRoomTheAttacksRiseFourFramesLonger) {
    Game().m_heroine = 2;
    Game().StartStage(21);
    PlayFrames(30);
    ASSERT_EQ(Game().m_stageControl.GetScrollY(), 320);
    auto* fountain = dynamic_cast<CCharacterFountain*>(Game().m_boss);
    ASSERT_NE(fountain, nullptr);
    auto rise = [&](int32_t attack) {
        fountain->ChangeState(attack);
        for (int n = 1; n <= 100; ++n) {
            PlayFrames(1);
            if (fountain->State == attack + 2) return n;
        }
        return -1;
    };
    EXPECT_EQ(rise(240), 34 + 4);  // 34 from world y 5440
    EXPECT_EQ(fountain->GetWorldY() - 80 < 2880, true);
    fountain->ChangeState(340);
    EXPECT_EQ(fountain->GetWorldY(), 5440);
    CGameInputController::GetInstance().Start(ScreenId::Main);
}

}  // namespace
