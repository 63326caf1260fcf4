// The scene runner with the conversations of the fortress boss room: the
// lines said for each heroine with the poses, the end actions, the skip, and
// what starting, ending and replacing a scene does.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/widget_balloon.h"
#include "game/game_input.h"
#include "game/game_main.h"
#include "platform/keys.h"
#include "stage/event.h"
#include "tests/event/scene_harness.h"

namespace {

using scene_test::SceneRun;
using scene_test::View;

constexpr int32_t kHeroineSpeaks = 250, kHeroineListens = 230;

std::vector<TextId> Range(TextId first, int count) {
    std::vector<TextId> ids;
    for (int i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

struct Conversation {
    int32_t scene, heroine;
    TextId firstLine;
    int lines;
    bool heroineFirst;
    int32_t bossSpeaks, bossListens;
};

class Conversations : public ::testing::TestWithParam<Conversation> {};

TEST_P(Conversations, SayTheHeroinesLinesInTurnWithThePosesThenEnd) {
    const Conversation& c = GetParam();
    SceneRun run;
    run.heroine = c.heroine;
    run.scene = c.scene;
    run.frames = 600;
    const std::string name = std::to_string(c.scene) + "_heroine" + std::to_string(c.heroine);
    run.shots = {{c.firstLine, name + "_line0"}, {c.firstLine + 1, name + "_line1"}};
    scene_test::Play(run);

    const uint32_t end = run.FirstFrame([](const View& v) { return v.scene == 0; });
    ASSERT_NE(end, 0u);
    // The lines of the scene (the fight that follows may bring another).
    std::vector<scene_test::SaidLine> lines;
    for (const auto& line : run.lines) {
        if (line.frame < end) lines.push_back(line);
    }
    std::vector<TextId> ids;
    for (const auto& line : lines) ids.push_back(line.id);
    ASSERT_EQ(ids, Range(c.firstLine, c.lines));
    EXPECT_EQ(lines[0].frame, run.startFrame + 1) << "the first line does not wait";
    for (size_t n = 0; n < lines.size(); ++n) {
        const bool heroineSpeaks = (n % 2 == 0) == c.heroineFirst;
        EXPECT_EQ(lines[n].heroineState, heroineSpeaks ? kHeroineSpeaks : kHeroineListens) << n;
        EXPECT_EQ(lines[n].bossState, heroineSpeaks ? c.bossListens : c.bossSpeaks) << n;
        if (n > 0) {
            // A line waits for the balloon to have closed after the last:
            // it is said in the frame in which the balloon turns idle.
            EXPECT_EQ(run.At(lines[n].frame - 1).balloonState, CWidgetBalloon::kClosing) << n;
        }
    }
    // The end action runs in the frame after the one that found the balloon
    // idle after the last line.
    EXPECT_EQ(run.At(end - 1).balloonState, 0);
    EXPECT_NE(run.At(end - 2).balloonState, 0);
    const View& v = run.At(end);
    EXPECT_FALSE(v.balloonVisible);
    EXPECT_FALSE(v.labelVisible);
    if (c.scene == SceneId::Stage3_Boss1) {
        EXPECT_EQ(v.bossState, 220);
        EXPECT_TRUE(v.bossBarOnBoss);
        EXPECT_EQ(v.control, 1);
        EXPECT_EQ(v.music, 3);
    } else {
        EXPECT_EQ(v.topScreen, ScreenId::StageClear);
        EXPECT_EQ(v.fortressClear, 2) << "the normal difficulty's bit";
        EXPECT_EQ(v.control, 0);
        EXPECT_TRUE(std::filesystem::exists(run.folder + "save"));
        EXPECT_TRUE(std::filesystem::exists(run.folder + "keyconfig"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Conversations,
    ::testing::Values(Conversation{4, 1, 153, 6, true, 231, 230}, Conversation{4, 2, 159, 6, true, 231, 230},
                      Conversation{4, 3, 165, 6, true, 231, 230}, Conversation{5, 1, 171, 4, false, 114, 113},
                      Conversation{5, 2, 175, 4, false, 114, 113}, Conversation{5, 3, 179, 4, false, 114, 113}),
    [](const auto& info) {
        return "Scene" + std::to_string(info.param.scene) + "Heroine" + std::to_string(info.param.heroine);
    });

// Button 3 in the scene's first frame or while its second line is typed.
struct Skip {
    int32_t scene;
    bool atFirstFrame;
};

class Skips : public ::testing::TestWithParam<Skip> {};

TEST_P(Skips, RunTheEndActionInTheFrameOfThePressAndKeepThePoses) {
    const Skip& s = GetParam();
    SceneRun run;
    run.scene = s.scene;
    run.frames = 400;
    uint32_t pressed = 0;
    if (s.atFirstFrame) {
        run.atStart = [&] {
            scene_test::PressKey(key::C);
            pressed = run.startFrame;
        };
    }
    run.onFrame = [&](uint32_t frame) {
        if (!s.atFirstFrame && pressed == 0 && run.lines.size() == 2 && run.At(frame).balloonState == 2) {
            scene_test::PressKey(key::C);
            pressed = frame;
        }
    };
    scene_test::Play(run);
    ASSERT_NE(pressed, 0u);
    const uint32_t end = run.FirstFrame([](const View& v) { return v.scene == 0; });
    ASSERT_EQ(end, pressed + 1);
    const View& before = run.At(end - 1);
    const View& v = run.At(end);
    EXPECT_FALSE(v.balloonVisible);
    EXPECT_FALSE(v.labelVisible);
    if (s.scene == SceneId::Stage3_Boss1) {
        EXPECT_EQ(v.bossState, 220);
        EXPECT_TRUE(v.bossBarOnBoss);
        EXPECT_EQ(v.control, 1);
        EXPECT_EQ(v.music, 3);
    } else if (s.scene == SceneId::Stage3_Boss4) {
        EXPECT_EQ(v.bossState, before.bossState);
        EXPECT_EQ(v.topScreen, ScreenId::Continue);
        EXPECT_EQ(v.fadeTarget, before.fadeTarget) << "the end action leaves the fade alone";
        EXPECT_EQ(v.fadeStep, before.fadeStep);
        EXPECT_EQ(v.control, 0);
    } else {
        EXPECT_EQ(v.bossState, before.bossState);
        EXPECT_EQ(v.topScreen, ScreenId::StageClear);
        EXPECT_EQ(v.fortressClear, 2);
        EXPECT_EQ(v.control, 0);
    }
    // The skip comes before the frame's step: in the first frame no line
    // is said at all.
    size_t said = 0;
    for (const auto& line : run.lines) said += line.frame <= end;
    EXPECT_EQ(said, s.atFirstFrame ? 0u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Skips,
                         ::testing::Values(Skip{4, true}, Skip{4, false}, Skip{5, true}, Skip{5, false},
                                           Skip{6, true}, Skip{6, false}, Skip{7, true}, Skip{7, false}),
                         [](const auto& info) {
                             return "Scene" + std::to_string(info.param.scene) +
                                    (info.param.atFirstFrame ? "FirstFrame" : "MidLine");
                         });

TEST(SceneSkip, AHeldButtonSkipsOnlyOnce) {
    SceneRun run;
    run.scene = SceneId::Stage3_Boss2;
    run.frames = 200;
    run.atStart = [] { scene_test::PressKey(key::C); };
    uint32_t again = 0;
    run.onFrame = [&](uint32_t frame) {
        if (again == 0 && run.At(frame).scene == 0) {
            CEvent::GetInstance().SetEvent(SceneId::Stage3_Boss2);
            again = frame;
        }
    };
    scene_test::Play(run);
    ASSERT_NE(again, 0u);
    for (uint32_t f = again + 1; f <= run.frames; ++f) ASSERT_EQ(run.At(f).scene, 5) << f;
    EXPECT_GT(run.At(run.frames).step, 0);
}

TEST(SceneRunner, OtherIdsEndTheSceneAndTheSameIdBeginsItAgain) {
    SceneRun run;
    run.frames = 300;
    std::map<uint32_t, View> afterCall;
    run.onFrame = [&](uint32_t frame) {
        CEvent& runner = CEvent::GetInstance();
        if (run.lines.size() == 3 && !afterCall.count(1)) {
            runner.SetEvent(SceneId::Stage3_Boss1);  // begins again
            afterCall[1] = scene_test::Look();
            afterCall[1].step = runner.GetScene()->GetStep();
        } else if (run.lines.size() == 5 && !afterCall.count(2)) {
            runner.SetEvent(8);
            afterCall[2] = scene_test::Look();
        } else if (afterCall.count(2) && !afterCall.count(3)) {
            runner.SetEvent(SceneId::Stage3_Boss1);
            runner.SetEvent(-1);
            afterCall[3] = scene_test::Look();
            runner.SetEvent(0);  // with no scene: nothing
            afterCall[4] = scene_test::Look();
            runner.SetEvent(SceneId::Test1_2);
            afterCall[5] = scene_test::Look();
            afterCall[5].step = frame;
        }
    };
    scene_test::Play(run);
    ASSERT_EQ(afterCall.size(), 5u);
    // Begun again: from its first line, said once more.
    EXPECT_EQ(afterCall[1].scene, 4);
    EXPECT_EQ(afterCall[1].step, 0);
    EXPECT_EQ(run.Ids(), (std::vector<TextId>{153, 154, 155, 153, 154}));
    for (int call : {2, 3}) {
        const View& v = afterCall[call];
        EXPECT_EQ(v.scene, 0) << call;
        EXPECT_EQ(v.control, 1) << call;
        EXPECT_FALSE(v.balloonVisible) << call;
        EXPECT_FALSE(v.labelVisible) << call;
    }
    EXPECT_EQ(afterCall[4].scene, 0);
    EXPECT_EQ(afterCall[4].control, 1);
    // An empty scene stays current and takes nothing.
    const uint32_t from = static_cast<uint32_t>(afterCall[5].step);
    for (uint32_t f = from + 1; f <= run.frames; ++f) {
        ASSERT_EQ(run.At(f).scene, 2) << f;
        ASSERT_EQ(run.At(f).control, 1) << f;
        ASSERT_FALSE(run.At(f).labelVisible) << f;
    }
}

// A retry, an area restart or the title in mid-scene end it through its
// End, which gives the heroine about to be replaced her control back.
class Replaced : public ::testing::TestWithParam<int> {};

TEST_P(Replaced, TheSceneEndsThroughItsEnd) {
    SceneRun run;
    run.frames = 200;
    CCharacter* old = nullptr;
    int32_t sceneAfter = -1;
    bool labelAfter = true, balloonAfter = true;
    run.onFrame = [&](uint32_t) {
        if (old || run.lines.size() != 2) return;
        CGameMain& game = GetGameMain();
        old = game.m_player;
        game.m_characters.Remove(old);  // kept alive past the restart
        switch (GetParam()) {
            case 0: game.RetryStage(); break;
            case 1: game.RestartArea(); break;
            default: game.GoToTitle(); break;
        }
        const View v = scene_test::Look();
        sceneAfter = v.scene;
        labelAfter = v.labelVisible;
        balloonAfter = v.balloonVisible;
    };
    scene_test::Play(run);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->ControlFlag, 1);
    delete old;
    // A retry builds the boss room again, which begins its scene again.
    if (GetParam() != 0) {
        EXPECT_EQ(sceneAfter, 0);
        EXPECT_FALSE(labelAfter);
    }
    EXPECT_FALSE(balloonAfter);
}

INSTANTIATE_TEST_SUITE_P(Game, Replaced, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(info.param == 0 ? "Retry" : info.param == 1 ? "AreaRestart" : "Title");
});

}  // namespace
