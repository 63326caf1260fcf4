// End-to-end runs of the play screens: title, heroine selection, stage
// start, pause, pause menu and its confirmations, back to the title, exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/screens/screen_harness.h"

namespace {

// Z decides (jump), X and C go back, P pauses; a key line "N K down" is
// first seen by frame N + 1.
std::string Press(uint32_t frame, const char* key) {
    return std::to_string(frame) + " " + key + " down\n" + std::to_string(frame + 2) + " " + key + " up\n";
}

// The title is active from frame 20 (its slide-in); the decide at 31.
constexpr uint32_t kTitleDecide = 31;

class HeroineChoice : public ::testing::TestWithParam<int> {};

TEST_P(HeroineChoice, StoresTheHeroineAndStartsTheStage145FramesAfterTheDecide) {
    const int heroine = GetParam();
    std::string script = Press(kTitleDecide - 1, "Z");
    // The selection opens on Luka; Right moves to the next heroine.
    for (int k = 1; k < heroine; ++k) script += Press(80 + 6 * (k - 1), "Right");
    const uint32_t decide = 96;
    script += Press(decide - 1, "Z");
    GameRun run = RunScript(script, decide + 160);

    // The title slides out, the selection waits for it, then slides in.
    EXPECT_EQ(run.Field(kTitleDecide, "screens"), "0:4>5:1");
    EXPECT_EQ(run.Field(kTitleDecide + 20, "screens"), "0:5>5:1");
    EXPECT_EQ(run.Field(kTitleDecide + 21, "screens"), "0:5>5:8");
    EXPECT_EQ(run.Field(kTitleDecide + 40, "screens"), "0:5>5:2");
    EXPECT_EQ(run.Field(decide - 1, "heroine"), "1");
    EXPECT_EQ(run.Field(decide, "heroine"), std::to_string(heroine));
    EXPECT_EQ(run.Field(decide, "screens"), "0:5>5:4");
    EXPECT_EQ(run.Field(decide + 60, "screens"), "0:5>5:7");
    EXPECT_EQ(run.Field(decide + 144, "gamestate"), "2");
    EXPECT_EQ(run.Field(decide + 144, "fade"), "255");
    EXPECT_EQ(run.Field(decide + 145, "gamestate"), "6");
    EXPECT_EQ(run.Field(decide + 145, "screens"), "6:2");
    EXPECT_EQ(run.Field(decide + 145, "stage"), "1");
    EXPECT_EQ(run.Field(decide + 145, "continues"), "3");
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Decide), (std::vector<uint32_t>{kTitleDecide, decide}));
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Cursor).size(), static_cast<size_t>(heroine - 1));
}

INSTANTIATE_TEST_SUITE_P(EachHeroine, HeroineChoice, ::testing::Values(1, 2, 3));

TEST(PlayScreens, HeroineSelectionTakesNoInputBefore41FramesAfterTheTitleDecide) {
    // Right pressed while the selection slides in is not seen; one at +41 is.
    GameRun run = RunScript(Press(kTitleDecide - 1, "Z") + Press(kTitleDecide + 30, "Right") +
                                Press(kTitleDecide + 40, "Right"),
                            kTitleDecide + 60);
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Cursor), (std::vector<uint32_t>{kTitleDecide + 41}));
}

TEST(PlayScreens, BackFromTheHeroineSelectionReopensTheTitleOnStart) {
    GameRun run = RunScript(Press(kTitleDecide - 1, "Z") + Press(80, "X"), 130);
    EXPECT_EQ(run.Field(81, "screens"), "0:6>5:3");
    EXPECT_EQ(run.Field(100, "screens"), "0:6>5:3");
    EXPECT_EQ(run.Field(101, "screens"), "0:6");
    EXPECT_EQ(run.Field(120, "screens"), "0:2");
    EXPECT_TRUE(run.SoundFrames(SoundEffectId::Decide) == std::vector<uint32_t>{kTitleDecide});
}

TEST(PlayScreens, StageSelectIsRefusedBeforeThePlainIsCleared) {
    GameRun run = RunScript(Press(24, "Down") + Press(30, "Z"), 60);
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Cursor), (std::vector<uint32_t>{25}));
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Refuse), (std::vector<uint32_t>{31}));
    EXPECT_EQ(run.Field(40, "screens"), "0:2");
}

// The plain's first stage with Luka: she drops from (600, 2000), falling
// (280-281), to the ground, walks right into the first gap and falls below
// the screen into the pit; the continue screen follows 180 frames later over
// the play going on, and a yes starts her again with one continue less.
TEST(PlayScreens, TheHeroineFallsIntoThePitAndTheContinueScreenFollows) {
    const uint32_t start = 96 + 145;
    const uint32_t yes = 680;
    GameRun run = RunScript(Press(kTitleDecide - 1, "Z") + Press(95, "Z") + "250 Right down\n" +
                                std::to_string(yes - 30) + " Right up\n" + Press(yes - 1, "Z"),
                            yes + 10);
    EXPECT_EQ(run.Field(start - 1, "hstate"), "-");  // the title has no heroine
    EXPECT_EQ(run.Field(start - 1, "hx"), "-");
    EXPECT_EQ(run.Field(start - 1, "actors"), "0");
    EXPECT_EQ(run.Field(start, "hstate"), "220");
    EXPECT_EQ(run.Field(start, "hx"), "600");
    EXPECT_EQ(run.Field(start, "hy"), "2000");
    EXPECT_EQ(run.Field(start, "hhp"), "800");
    EXPECT_EQ(run.Field(start, "music"), "0");
    EXPECT_EQ(run.Field(start + 1, "hstate"), "280");
    EXPECT_GT(std::stoi(run.Field(start + 1, "hy")), 2000);
    // The pit: her screen y (world y less the scroll) held at 6400.
    auto screenY = [&](uint32_t f) {
        const std::string scroll = run.Field(f, "scroll");
        return std::stoi(run.Field(f, "hy")) - std::stoi(scroll.substr(scroll.find(',') + 1));
    };
    uint32_t pit = 0;
    for (uint32_t f = start; f < yes - 200 && pit == 0; ++f) {
        if (run.Field(f, "hstate") == "120") pit = f;
    }
    ASSERT_NE(pit, 0u);
    EXPECT_EQ(screenY(pit), 6400);
    EXPECT_EQ(run.Field(pit - 1, "hstate").substr(0, 2), "28");
    EXPECT_LT(screenY(pit - 1), 6400);
    EXPECT_EQ(run.Field(pit - 1, "music"), "0");
    EXPECT_EQ(run.Field(pit, "hhp"), "0");
    EXPECT_EQ(run.Field(pit, "music"), "-1");
    EXPECT_EQ(run.Field(pit + 179, "screens"), "6:2");
    EXPECT_EQ(run.Field(pit + 180, "screens"), "13:1");
    EXPECT_EQ(run.Field(pit + 180, "hstate"), "121");
    EXPECT_EQ(run.Field(pit + 180, "gamestate"), "6");
    EXPECT_EQ(run.Field(pit + 190, "continues"), "3");
    // Yes: a fresh heroine, who has had her first update in that frame.
    EXPECT_EQ(run.Field(yes, "screens"), "6:2");
    EXPECT_EQ(run.Field(yes, "continues"), "2");
    EXPECT_EQ(run.Field(yes, "hstate"), "280");
    EXPECT_EQ(run.Field(yes, "hx"), "600");
    EXPECT_EQ(run.Field(yes, "hy"), "2010");
    EXPECT_EQ(run.Field(yes, "hhp"), "800");
    EXPECT_EQ(run.Field(yes, "scene"), "0");
}

// Ironclaw chosen: her facing, speed and control flag in the state lines
// from the stage's start on, as she drops from (600, 2000).
TEST(PlayScreens, TheStateLinesFollowIronclaw) {
    const uint32_t start = 96 + 145;
    GameRun run = RunScript(Press(kTitleDecide - 1, "Z") + Press(80, "Right") + Press(95, "Z"), start + 3);
    for (const char* field : {"hfacing", "hvx", "hvy", "hcontrol"}) EXPECT_EQ(run.Field(start - 1, field), "-");
    EXPECT_EQ(run.Field(start, "hstate"), "220");
    EXPECT_EQ(run.Field(start, "hhp"), "1250");
    EXPECT_EQ(run.Field(start, "hfacing"), "1");
    EXPECT_EQ(run.Field(start, "hvx"), "0");
    EXPECT_EQ(run.Field(start, "hvy"), "0");
    EXPECT_EQ(run.Field(start, "hcontrol"), "1");
    EXPECT_EQ(run.Field(start + 1, "hstate"), "280");
    EXPECT_EQ(run.Field(start + 1, "hvy"), "10");
    EXPECT_EQ(run.Field(start + 2, "hvy"), "20");
    EXPECT_EQ(run.Field(start + 2, "hy"), "2030");
}

// The heroine's fields of a run's state lines, as numbers.
struct HeroineLines {
    const GameRun& run;
    int32_t Number(uint32_t f, const char* field) const { return std::stoi(run.Field(f, field)); }
    int32_t State(uint32_t f) const { return Number(f, "hstate"); }
    int32_t X(uint32_t f) const { return Number(f, "hx"); }
    int32_t Y(uint32_t f) const { return Number(f, "hy"); }
    int32_t Actors(uint32_t f) const { return Number(f, "actors"); }
    // Her highest world y over the frames from..to.
    int32_t Highest(uint32_t from, uint32_t to) const {
        int32_t top = Y(from);
        for (uint32_t f = from; f <= to; ++f) top = std::min(top, Y(f));
        return top;
    }
};

// Ironclaw in the plain's first stage: she drops to the ground, walks,
// jumps, strikes, dashes and guards, keys through the whole game.
TEST(PlayScreens, IronclawMovesInThePlainsFirstStage) {
    const uint32_t start = 96 + 145;
    std::string s = Press(kTitleDecide - 1, "Z") + Press(80, "Right") + Press(95, "Z");
    s += "320 Right down\n340 Right up\n";  // a walk
    s += Press(360, "Z");                     // a jump from frame 361
    s += Press(410, "X");                     // a strike
    s += "430 Right down\n430 C down\n432 Right up\n432 C up\n";  // a dash
    s += "480 C down\n520 C up\n";          // a guard held for 40 frames
    GameRun run = RunScript(s, 530);
    const HeroineLines lines{run};
    EXPECT_EQ(run.Field(start, "hx"), "600");
    EXPECT_EQ(run.Field(start, "hy"), "2000");
    uint32_t land = 0;
    for (uint32_t f = start; f < 320 && land == 0; ++f) {
        if (lines.State(f) == 284) land = f;
    }
    ASSERT_NE(land, 0u) << "she lands";
    EXPECT_EQ(lines.State(land - 1) / 2, 280 / 2);
    EXPECT_EQ(lines.State(land + 4), 230);
    const int32_t ground = lines.Y(land);
    // The walk: 4 frames of its start, then 80 a frame.
    EXPECT_EQ(lines.State(321), 260);
    EXPECT_EQ(lines.State(325), 261);
    for (uint32_t f = 326; f <= 340; ++f) EXPECT_EQ(lines.X(f) - lines.X(f - 1), 80) << f;
    // The jump: 780 up and back, the landing row the frame after.
    EXPECT_EQ(lines.State(361), 270);
    EXPECT_EQ(ground - lines.Highest(361, 390), 780);
    EXPECT_EQ(lines.Y(389), ground);
    EXPECT_EQ(lines.State(390), 284);
    EXPECT_EQ(lines.State(411), 290);
    EXPECT_EQ(lines.State(415), 291);
    // The dash: 4 frames still, then 1995 across and 100 up in 20 frames.
    EXPECT_EQ(lines.State(431), 380);
    EXPECT_EQ(lines.X(434), lines.X(431));
    EXPECT_EQ(lines.State(435), 382);
    EXPECT_EQ(lines.X(454) - lines.X(434), 1995);
    EXPECT_EQ(lines.Y(434) - lines.Y(454), 100);
    EXPECT_EQ(lines.State(455), 384);
    EXPECT_EQ(lines.State(481), 430);
    EXPECT_EQ(lines.State(520), 430);
    EXPECT_EQ(lines.State(521), 230);
    for (uint32_t f = start; f <= 530; ++f) EXPECT_EQ(run.Field(f, "hhp"), "1250") << f;
}

// Luka in the plain's first stage: she drops to the ground, walks, makes a
// held and a short jump, strikes, holds her shot stream, rushes and rises.
TEST(PlayScreens, LukaMovesInThePlainsFirstStage) {
    std::string s = Press(kTitleDecide - 1, "Z") + Press(95, "Z");
    s += "320 Right down\n340 Right up\n";  // a walk
    s += "360 Z down\n385 Z up\n";          // a held jump from frame 361
    s += "430 Z down\n431 Z up\n";          // a short one from 431
    s += Press(470, "X");                     // a strike
    s += "500 C down\n560 C up\n";          // the shot stream, held
    s += "600 Right down\n600 C down\n602 C up\n604 Right up\n";  // the rush
    s += "660 Up down\n660 C down\n662 C up\n664 Up up\n";        // the rising strike
    GameRun run = RunScript(s, 700);
    const HeroineLines lines{run};
    EXPECT_EQ(run.Field(241, "hx"), "600");
    EXPECT_EQ(run.Field(241, "hy"), "2000");
    EXPECT_EQ(lines.State(242), 280);
    const int32_t ground = lines.Y(300);
    EXPECT_EQ(lines.State(300) / 2, 230 / 2);
    // The walk: 260, then 261 at 50 a frame.
    EXPECT_EQ(lines.State(321), 260);
    EXPECT_EQ(lines.State(326), 261);
    for (uint32_t f = 327; f <= 340; ++f) EXPECT_EQ(lines.X(f) - lines.X(f - 1), 50) << f;
    // Held: 1360 up; released at once: 60.
    EXPECT_EQ(lines.State(361), 270);
    EXPECT_EQ(ground - lines.Highest(361, 395), 1360);
    EXPECT_EQ(lines.State(396), 230);
    EXPECT_EQ(lines.State(431), 270);
    EXPECT_EQ(ground - lines.Highest(431, 438), 60);
    // The three slashes, one attack object.
    EXPECT_EQ(lines.State(471), 290);
    EXPECT_EQ(lines.State(473), 291);
    EXPECT_EQ(lines.State(476), 292);
    EXPECT_EQ(lines.Actors(473), lines.Actors(470) + 1);
    // The stream repeats 380-387 while C is held, with its shots.
    for (uint32_t f = 501; f <= 548; f += 16) EXPECT_EQ(lines.State(f), 380) << f;
    EXPECT_GT(lines.Actors(530), lines.Actors(500));
    EXPECT_EQ(lines.State(561), 230);
    // The rush: 390-392 across 2000, then down.
    EXPECT_EQ(lines.State(601), 390);
    EXPECT_EQ(lines.State(609), 391);
    EXPECT_EQ(lines.X(617) - lines.X(601), 2000);
    EXPECT_EQ(lines.State(617), 280);
    // The rising strike: 400-403, up about 1060.
    EXPECT_EQ(lines.State(661), 400);
    EXPECT_EQ(lines.State(668), 402);
    EXPECT_EQ(lines.State(674), 280);
    EXPECT_GT(ground - lines.Highest(661, 690), 1000);
    for (uint32_t f = 241; f <= 700; ++f) EXPECT_EQ(run.Field(f, "hhp"), "800") << f;
}

// Mimi in the plain's first stage: she drops to the ground, walks, jumps,
// strikes, throws her weapon forward and catches it, and bursts.
TEST(PlayScreens, MimiMovesInThePlainsFirstStage) {
    std::string s = Press(kTitleDecide - 1, "Z") + Press(80, "Right") + Press(86, "Right") + Press(95, "Z");
    s += "320 Right down\n340 Right up\n";  // a walk
    s += "360 Z down\n390 Z up\n";          // a jump from frame 361
    s += Press(440, "X");                     // a strike
    s += Press(480, "C");                     // the forward throw
    s += "580 Up down\n580 X down\n582 X up\n584 Up up\n";  // the burst
    GameRun run = RunScript(s, 640);
    const HeroineLines lines{run};
    EXPECT_EQ(run.Field(241, "heroine"), "3");
    EXPECT_EQ(run.Field(241, "hy"), "2000");
    const int32_t ground = lines.Y(300);
    EXPECT_EQ(lines.State(321), 260);
    EXPECT_EQ(lines.State(329), 261);
    // The jump: 1530 up and back.
    EXPECT_EQ(lines.State(361), 270);
    EXPECT_EQ(ground - lines.Highest(361, 400), 1530);
    EXPECT_EQ(lines.Y(400), ground);
    EXPECT_EQ(lines.State(441), 290);
    EXPECT_EQ(lines.State(447), 291);
    // The throw: 380, 381-382, then unarmed rows while the weapon flies
    // (the actor count up), armed again once she has caught it.
    EXPECT_EQ(lines.State(481), 380);
    EXPECT_EQ(lines.State(485), 381);
    EXPECT_EQ(lines.State(489), 382);
    EXPECT_GT(lines.Actors(490), lines.Actors(480));
    EXPECT_EQ(lines.State(501), 232);
    EXPECT_EQ(lines.State(513), 233);
    EXPECT_EQ(lines.State(533), 230);
    // The burst: 430, then 431-434 over and over, then 280.
    EXPECT_EQ(lines.State(581), 430);
    for (uint32_t f = 587; f <= 611; f += 8) EXPECT_EQ(lines.State(f), 431) << f;
    EXPECT_EQ(lines.State(593), 434);
    EXPECT_EQ(lines.State(617), 280);
    for (uint32_t f = 241; f <= 640; ++f) EXPECT_EQ(run.Field(f, "hhp"), "1000") << f;
}

TEST(PlayScreens, PauseMenuConfirmationsAndBackToTheTitle) {
    const uint32_t start = 96 + 145;  // the stage starts (Luka)
    std::string s = Press(kTitleDecide - 1, "Z") + Press(95, "Z");
    // Pause, the menu, Return to Title, answered no.
    s += Press(250, "P") + Press(260, "Z") + Press(290, "Up") + Press(296, "Up") + Press(305, "Z") + Press(350, "Z");
    // Restart from Stage Start Point, yes.
    s += Press(400, "Up") + Press(410, "Z") + Press(460, "Left") + Press(470, "Z");
    // Restart from Continue Point, yes.
    s += Press(480, "P") + Press(490, "Z");
    for (uint32_t f : {520u, 526u, 532u, 538u}) s += Press(f, "Up");
    s += Press(545, "Z") + Press(590, "Left") + Press(600, "Z");
    // Return to Title, yes.
    s += Press(610, "P") + Press(620, "Z") + Press(650, "Up") + Press(656, "Up") + Press(665, "Z") +
         Press(710, "Left") + Press(720, "Z");
    GameRun run = RunScript(s, 745);

    EXPECT_EQ(run.Field(start, "screens"), "6:2");
    // The banner: pushed with the pause key, active the frame after.
    EXPECT_EQ(run.Field(251, "gamestate"), "8");  // the pause state
    EXPECT_EQ(run.Field(251, "screens"), "6:5>7:1");
    EXPECT_EQ(run.Field(252, "screens"), "6:5>7:2");
    // The menu: pushed with jump, active 20 frames later.
    EXPECT_EQ(run.Field(261, "screens"), "6:5>7:5>8:1");
    EXPECT_EQ(run.Field(280, "screens"), "6:5>7:5>8:1");
    EXPECT_EQ(run.Field(281, "screens"), "6:5>7:5>8:2");
    // Return to Title asks first; no goes back to the menu after the
    // confirmation's fade-out and the menu's slide-in.
    EXPECT_EQ(run.Field(306, "screens"), "6:5>7:5>8:4>12:1");
    EXPECT_EQ(run.Field(346, "screens"), "6:5>7:5>8:5>12:2");
    EXPECT_EQ(run.Field(351, "screens"), "6:5>7:5>8:6>12:3");
    EXPECT_EQ(run.Field(371, "screens"), "6:5>7:5>8:6");
    EXPECT_EQ(run.Field(389, "screens"), "6:5>7:5>8:6");
    EXPECT_EQ(run.Field(390, "screens"), "6:5>7:5>8:2");
    EXPECT_EQ(run.Field(399, "gamestate"), "8");
    // Restart from Stage Start Point: play again with full continues.
    EXPECT_EQ(run.Field(470, "screens"), "6:5>7:5>8:5>11:2");
    EXPECT_EQ(run.Field(471, "screens"), "6:2");
    EXPECT_EQ(run.Field(471, "gamestate"), "6");
    EXPECT_EQ(run.Field(471, "continues"), "3");
    // Restart from Continue Point spends one.
    EXPECT_EQ(run.Field(600, "continues"), "3");
    EXPECT_EQ(run.Field(601, "screens"), "6:2");
    EXPECT_EQ(run.Field(601, "continues"), "2");
    // Return to Title.
    EXPECT_EQ(run.Field(720, "gamestate"), "8");
    EXPECT_EQ(run.Field(721, "gamestate"), "2");
    EXPECT_EQ(run.Field(721, "screens"), "0:1");
    EXPECT_EQ(run.Field(740, "screens"), "0:1");
    EXPECT_EQ(run.Field(741, "screens"), "0:2");
    // No sound opens or closes the pause; a decide sound for each decide.
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Decide),
              (std::vector<uint32_t>{31, 96, 261, 306, 351, 411, 471, 491, 546, 601, 621, 666, 721}));
    EXPECT_TRUE(run.SoundFrames(SoundEffectId::Refuse).empty());
}

TEST(PlayScreens, ThePauseKeyLeavesTheBannerInTheSameFrame) {
    std::string s = Press(kTitleDecide - 1, "Z") + Press(95, "Z") + Press(250, "P") + Press(260, "P");
    GameRun run = RunScript(s, 270);
    EXPECT_EQ(run.Field(260, "screens"), "6:5>7:2");
    EXPECT_EQ(run.Field(261, "screens"), "6:2");
    EXPECT_EQ(run.Field(261, "gamestate"), "6");
}

TEST(PlayScreens, ExitFadesToBlackAndEndsTheProgram) {
    // Up on Start selects Exit.
    GameRun run = RunScript(Press(24, "Up") + Press(30, "Z"), 400);
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Cursor), (std::vector<uint32_t>{25}));
    EXPECT_EQ(run.Field(31, "screens"), "0:3");
    EXPECT_EQ(run.Field(115, "fade"), "255");
    EXPECT_EQ(run.Field(115, "window"), "open");
    // The close goes out in the frame after the fade completes.
    EXPECT_EQ(run.result.frames, 116u);
}

}  // namespace
