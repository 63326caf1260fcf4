// Pictures of the play screens compared pixel for pixel with golden PNGs in
// tests/screens/golden. After an intended change of a picture, rewrite them:
//   TQ2_UPDATE_GOLDEN=1 ctest --test-dir build -R ScreenGolden
// and look at every rewritten picture before committing it.
#include <gtest/gtest.h>

#include <fstream>

#include "game/game_input_controller.h"
#include "game/game_main.h"
#include "game/save_data.h"
#include "platform/keys.h"
#include "tests/screens/screen_harness.h"

namespace {

std::string Press(uint32_t frame, const char* key) {
    return std::to_string(frame) + " " + key + " down\n" + std::to_string(frame + 2) + " " + key + " up\n";
}

void ExpectGolden(const std::string& script, uint32_t frame, const char* golden) {
    GameRun run = RunScript(script, frame, {frame});
    ASSERT_TRUE(run.result.outputsOk);
    EXPECT_EQ(CompareWithGolden(run.ShotPath(frame), golden), "");
}

TEST(ScreenGolden, Title) { ExpectGolden("", 30, "title.png"); }

TEST(ScreenGolden, HeroineSelection) { ExpectGolden(Press(30, "Z"), 75, "heroine_selection.png"); }

TEST(ScreenGolden, PauseMenuWithAConfirmation) {
    // Start Luka's stage, pause, open the menu, choose Return to Title.
    std::string s = Press(30, "Z") + Press(95, "Z") + Press(250, "P") + Press(260, "Z") + Press(290, "Up") +
                    Press(296, "Up") + Press(305, "Z");
    ExpectGolden(s, 347, "pause_confirmation.png");
}

TEST(ScreenGolden, OptionsFromTheTitle) {
    ExpectGolden(Press(24, "Down") + Press(30, "Down") + Press(40, "Z") + Press(90, "Down") + Press(96, "Down"), 110,
                 "options_title.png");
}

TEST(ScreenGolden, OptionsFromThePauseMenu) {
    std::string s = Press(30, "Z") + Press(95, "Z") + Press(250, "P") + Press(260, "Z") + Press(290, "Up") +
                    Press(300, "Z");
    ExpectGolden(s, 345, "options_pause.png");
}

TEST(ScreenGolden, StageSelection) {
    // The plain cleared on normal and the forest on easy; 1-3 chosen.
    std::string folder = TempFolder();
    CSaveData save;
    save.SetInt(save_record::kClearFlags, 2);
    save.SetInt(save_record::kClearFlags + 4, 1);
    std::ofstream(folder + "save", std::ios::binary).write(reinterpret_cast<const char*>(save.m_buffer), CSaveData::kSize);
    GameRun run = RunScript(Press(24, "Down") + Press(30, "Z") + Press(80, "Down") + Press(86, "Down"), 95, {95}, folder);
    EXPECT_EQ(CompareWithGolden(run.ShotPath(95), "stage_select.png"), "");
}

// A stage started directly, then a screen opened on it and pictured.
void ExpectGoldenOnStage(int32_t screen, bool push, uint32_t frame, const char* golden) {
    FrameActions run;
    run.actions[30] = [] { GetGameMain().StartStage(1); };
    run.actions[40] = [screen, push] {
        if (push) CGameInputController::GetInstance().Push(screen);
        else CGameInputController::GetInstance().Start(screen);
    };
    const std::string path = TempFolder() + "picture.png";
    bool saved = false;
    run.after = [&](uint32_t f) {
        if (f == frame) saved = SaveLastPicture(path);
    };
    RunWithActions(run, frame);
    ASSERT_TRUE(saved);
    EXPECT_EQ(CompareWithGolden(path, golden), "");
}

TEST(ScreenGolden, Continue) { ExpectGoldenOnStage(ScreenId::Continue, false, 50, "continue.png"); }

TEST(ScreenGolden, StageClear) { ExpectGoldenOnStage(ScreenId::StageClear, true, 75, "stage_clear.png"); }

}  // namespace
