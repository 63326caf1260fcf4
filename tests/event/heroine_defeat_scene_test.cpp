// The scene after the heroine's defeat by the fortress boss's thrown shot:
// the boss's three lines, the archer, the fade, the special room with the
// heroine held between two archers, the dim, then the continue screen.
#include <gtest/gtest.h>

#include "game/game_input.h"
#include "game/game_main.h"
#include "platform/keys.h"
#include "stage/event.h"
#include "stage/event_stage3_boss4.h"
#include "tests/event/scene_harness.h"

namespace {

using scene_test::SceneRun;
using scene_test::View;

class HeroineDefeat : public ::testing::TestWithParam<int32_t> {};

TEST_P(HeroineDefeat, SceneSevenTakesHerToTheSpecialRoomThenTheContinueScreen) {
    SceneRun run;
    run.heroine = GetParam();
    run.frames = 700;
    // The fight at once, then a lethal thrown shot of the boss.
    run.atStart = [] { scene_test::PressKey(key::C); };
    struct Cast {
        int32_t x, y, state, facing;
    };
    std::map<uint32_t, std::vector<Cast>> archers;
    uint32_t shot = 0;
    const std::string name = "7_heroine" + std::to_string(GetParam());
    run.shots = {{183, name + "_boss_room"}};
    bool dimShot = false;
    run.onFrame = [&](uint32_t frame) {
        CGameMain& game = GetGameMain();
        if (!dimShot && run.At(frame).fade == 64) {
            scene_test::SaveShot(name + "_special_room");
            dimShot = true;
        }
        if (frame == run.startFrame + 5) {
            scene_test::ReleaseKey(key::C);
            game.m_player->Damage(41, 99999, 1, game.m_boss);
            shot = frame;
        }
        CEventStage3_Boss4& scene = CEventStage3_Boss4::GetInstance();
        for (int entry : {0, 1}) {
            if (CCharacter* a = scene.m_actors[entry].Get()) archers[frame].push_back({a->X, a->Y, a->State, a->Facing});
        }
    };
    scene_test::Play(run);
    ASSERT_NE(shot, 0u);
    const uint32_t begun = run.FirstFrame([](const View& v) { return v.scene == 7; });
    ASSERT_GT(begun, shot) << "she lands first";
    EXPECT_EQ(run.At(begun).heroineState, 545);
    EXPECT_EQ(run.At(begun).control, 0);
    EXPECT_TRUE(run.At(begun).labelVisible);

    // The three lines, the boss speaking each; the archer comes with the last.
    std::vector<scene_test::SaidLine> lines;
    for (const auto& line : run.lines) {
        if (line.frame >= begun) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(lines[n].id, 183 + n);
        EXPECT_EQ(lines[n].bossState, 231);
    }
    EXPECT_EQ(lines[0].frame, begun);
    ASSERT_EQ(archers[lines[2].frame].size(), 1u);
    EXPECT_EQ(archers[lines[2].frame][0].x, 600);
    EXPECT_EQ(archers[lines[2].frame][0].state, 330);
    EXPECT_TRUE(archers[lines[1].frame].empty());

    // The fade out: 51 frames from the step that starts it; the special
    // room on the 32nd frame of the wait that follows.
    const uint32_t fadeOut = run.FirstFrame([](const View& v) { return v.scene == 7 && v.step == 4; });
    const uint32_t black = run.FirstFrame([](const View& v) { return v.fade == 255; });
    EXPECT_EQ(black - fadeOut + 1, 51u);
    const uint32_t wait = run.FirstFrame([](const View& v) { return v.scene == 7 && v.step == 5; });
    const uint32_t moved = run.FirstFrame([](const View& v) { return v.currentStage == 38; });
    EXPECT_EQ(moved - wait, 32u);
    const View& there = run.At(moved);
    EXPECT_EQ(there.stage, 37) << "the stage ids stay the boss room's";
    EXPECT_FALSE(there.bossBar);
    EXPECT_EQ(there.heroineState, 546);
    EXPECT_EQ(there.heroineX, 3200);
    EXPECT_EQ(there.heroineFacing, 1);
    EXPECT_GT(there.heroineY, 2000) << "dropped to the floor";
    EXPECT_EQ(run.At(moved + 10).heroineWorldY, there.heroineWorldY) << "and resting there";
    ASSERT_EQ(archers[moved].size(), 2u);
    EXPECT_EQ(archers[moved][0].x, 2500);
    EXPECT_EQ(archers[moved][0].facing, 1);
    EXPECT_EQ(archers[moved][1].x, 3900);
    EXPECT_EQ(archers[moved][1].facing, -1);
    for (const Cast& a : archers[moved]) {
        EXPECT_EQ(a.state, 330);
        EXPECT_GT(a.y, 1800);
    }

    // The dim: 48 frames down to 64, then the continue screen over it.
    const uint32_t dim = run.FirstFrame([&](const View& v) { return v.fade == 64; });
    EXPECT_EQ(dim - moved + 1, 48u);
    const uint32_t end = run.FirstFrame([](const View& v) { return v.topScreen == ScreenId::Continue; });
    EXPECT_EQ(end, dim + 2);
    EXPECT_EQ(run.At(end).scene, 0);
    EXPECT_EQ(run.At(end).fade, 64);
    EXPECT_FALSE(run.At(end).balloonVisible);
    EXPECT_FALSE(run.At(end).labelVisible);
    EXPECT_EQ(run.At(run.frames).fade, 64);
}

INSTANTIATE_TEST_SUITE_P(Heroines, HeroineDefeat, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Heroine" + std::to_string(info.param); });

}  // namespace
