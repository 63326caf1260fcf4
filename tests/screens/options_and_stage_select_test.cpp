// End-to-end runs of the options (from the title and from the pause menu)
// and of the stage selection.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/game_input_title_option.h"
#include "game/game_input_title_top.h"
#include "game/game_input_title_stage_select.h"
#include "game/save_data.h"
#include "tests/screens/screen_harness.h"

namespace {

std::string Press(uint32_t frame, const char* key) {
    return std::to_string(frame) + " " + key + " down\n" + std::to_string(frame + 2) + " " + key + " up\n";
}
std::string Presses(uint32_t first, uint32_t count, const char* key) {
    std::string s;
    for (uint32_t i = 0; i < count; ++i) s += Press(first + 6 * i, key);
    return s;
}

int32_t IntAt(const std::string& path, size_t offset) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < offset + 4) return -12345;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<int32_t>(v);
}

size_t FileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<size_t>(in.tellg()) : 0;
}

// A "save" beside the game with these clear words.
std::string FolderWithClears(int32_t plain, int32_t forest, int32_t fortress) {
    std::string folder = TempFolder();
    CSaveData save;
    save.SetInt(save_record::kClearFlags, plain);
    save.SetInt(save_record::kClearFlags + 4, forest);
    save.SetInt(save_record::kClearFlags + 8, fortress);
    std::ofstream(folder + "save", std::ios::binary).write(reinterpret_cast<const char*>(save.m_buffer), CSaveData::kSize);
    return folder;
}

// The title menu's Option entry decided at 41 (two Downs, then Z).
const std::string kToOptions = Press(24, "Down") + Press(30, "Down") + Press(40, "Z");
constexpr uint32_t kOptionDecide = 41;

TEST(OptionsScreen, FromTheTitleDifficultyAndARebindGoIntoBothFiles) {
    std::string s = kToOptions;
    s += Press(kOptionDecide + 30, "Right");  // still sliding: not seen
    // Left twice: Normal, Easy, then Hard (wrapping); Right: Easy; Left: Hard.
    s += Press(90, "Left") + Press(96, "Left") + Press(102, "Right") + Press(108, "Left");
    // Down to Jump's keyboard cell; decide with Z and keep it held, then V.
    s += Presses(120, 5, "Down");
    s += "160 Z down\n170 V down\n175 Z up\n176 V up\n";
    // Down to Back and decide with the new jump key.
    s += Presses(190, 4, "Down") + Press(220, "V");
    GameRun run = RunScript(s, 270);

    EXPECT_EQ(run.Field(kOptionDecide, "screens"), "0:4>3:1");
    EXPECT_EQ(run.Field(kOptionDecide + 40, "screens"), "0:5>3:2");
    EXPECT_EQ(run.Field(80, "difficulty"), "1");
    EXPECT_EQ(run.Field(91, "difficulty"), "0");
    EXPECT_EQ(run.Field(97, "difficulty"), "2");
    EXPECT_EQ(run.Field(103, "difficulty"), "0");
    EXPECT_EQ(run.Field(109, "difficulty"), "2");
    // The capture waits while Z, which opened it, is held; V is taken.
    EXPECT_EQ(run.Field(161, "screens"), "0:5>3:7");
    EXPECT_EQ(run.Field(170, "screens"), "0:5>3:7");
    EXPECT_EQ(run.Field(171, "screens"), "0:5>3:2");
    // Back: the options slide out, the title comes back.
    EXPECT_EQ(run.Field(221, "screens"), "0:6>3:3");
    EXPECT_EQ(run.Field(241, "screens"), "0:6");
    EXPECT_EQ(run.Field(260, "screens"), "0:2");
    // Sounds: no cursor sound for the Right while sliding in.
    const std::vector<uint32_t> cursor = run.SoundFrames(SoundEffectId::Cursor);
    ASSERT_GE(cursor.size(), 3u);
    EXPECT_EQ((std::vector<uint32_t>{cursor[0], cursor[1], cursor[2]}), (std::vector<uint32_t>{25, 31, 91}));
    // Back on the title, the pointer is on Option again.
    EXPECT_EQ(CGameInputTitleTop::GetInstance().GetCursor(), 2);
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Decide), (std::vector<uint32_t>{41, 161, 221}));

    ASSERT_EQ(FileSize(run.folder + "save"), CSaveData::kSize);
    ASSERT_EQ(FileSize(run.folder + "keyconfig"), CSaveData::kSize);
    EXPECT_EQ(IntAt(run.folder + "save", save_record::kDifficulty), 2);
    EXPECT_EQ(IntAt(run.folder + "keyconfig", keyconfig_record::kKeyBindings + 4 * 4), 86);  // Jump: V
    EXPECT_EQ(IntAt(run.folder + "keyconfig", keyconfig_record::kKeyBindings + 4 * 7), 90);  // swapped: Z
}

TEST(OptionsScreen, TheCellsShowTheBuiltInAssignments) {
    GameRun run = RunScript(kToOptions, 90);
    CGameInputTitleOption& options = CGameInputTitleOption::GetInstance();
    const int32_t keys[8] = {38, 40, 37, 39, 90, 88, 67, 80};
    for (int32_t row = 1; row <= 8; ++row) {
        EXPECT_EQ(options.KeyCell(row, 0).m_code, keys[row - 1]) << row;
        EXPECT_EQ(options.KeyCell(row, 1).IsEnabled(), row >= 5) << row;
    }
    EXPECT_EQ(options.KeyCell(5, 1).m_code, 1);
    EXPECT_EQ(options.KeyCell(6, 1).m_code, 0);
    EXPECT_EQ(options.KeyCell(7, 1).m_code, 2);
    EXPECT_EQ(options.KeyCell(8, 1).m_code, 9);
}

TEST(OptionsScreen, AControllerCellWithoutAControllerIsRefusedAndCancelWritesTheFiles) {
    // Down to Jump, Right to its controller cell, decide: refused. Then the
    // cursor moves on as usual, and X leaves without a sound.
    std::string s = kToOptions + Presses(90, 5, "Down") + Press(125, "Right") + Press(131, "Z") + Press(140, "Up") +
                    Press(150, "X");
    GameRun run = RunScript(s, 200);
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Refuse), (std::vector<uint32_t>{132}));
    EXPECT_EQ(run.Field(132, "screens"), "0:5>3:2");
    // Up from the controller cell of Jump goes to Up's keyboard cell.
    EXPECT_EQ(CGameInputTitleOption::GetInstance().GetRow(), 4);
    EXPECT_EQ(CGameInputTitleOption::GetInstance().GetColumn(), 0);
    EXPECT_EQ(run.Field(151, "screens"), "0:6>3:3");
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Decide), (std::vector<uint32_t>{41}));
    EXPECT_EQ(FileSize(run.folder + "keyconfig"), CSaveData::kSize);
}

TEST(OptionsScreen, FromThePauseMenuItOpensOnBackAndKeepsOffTheDifficulty) {
    // Luka's stage, pause, the menu, Key Config (Up from Close Menu).
    std::string s = Press(30, "Z") + Press(95, "Z") + Press(250, "P") + Press(260, "Z") + Press(290, "Up") +
                    Press(300, "Z");
    // Options open at 301 on Back: Down goes to row 1, Up back to Back.
    s += Press(350, "Down") + Press(356, "Up") + Press(362, "Up") + Press(370, "X");
    GameRun run = RunScript(s, 420);
    CGameInputTitleOption& options = CGameInputTitleOption::GetInstance();
    EXPECT_EQ(run.Field(301, "screens"), "6:5>7:5>8:4>9:1");
    EXPECT_EQ(run.Field(341, "screens"), "6:5>7:5>8:5>9:2");
    EXPECT_EQ(options.GetMode(), CGameInputTitleOption::kPauseMode);
    EXPECT_EQ(options.GetRow(), 8);  // 9, 1, 9, 8
    EXPECT_EQ(run.Field(371, "screens"), "6:5>7:5>8:6>9:3");
    EXPECT_EQ(run.Field(391, "screens"), "6:5>7:5>8:6");
    EXPECT_EQ(run.Field(410, "screens"), "6:5>7:5>8:2");
    EXPECT_EQ(FileSize(run.folder + "save"), CSaveData::kSize);
}

TEST(StageSelectScreen, WithThePlainClearedItOpensAndStartsTheChosenStage) {
    // Plain on normal, forest on easy: 1-1..1-5, 2-1 and 3-1.
    std::string s = Press(24, "Down") + Press(30, "Z");
    // Left from 1-1 wraps to 3-1; Right goes back to 1-1; Down twice: 1-3.
    s += Press(80, "Left") + Press(86, "Right") + Press(92, "Down") + Press(98, "Down") + Press(110, "Z");
    // The heroine selection: Luka.
    s += Press(170, "Z");
    GameRun run = RunScript(s, 171 + 150, {}, FolderWithClears(2, 1, 0));
    CGameInputTitleStageSelect& select = CGameInputTitleStageSelect::GetInstance();

    EXPECT_EQ(run.Field(31, "screens"), "0:4>4:1");
    EXPECT_EQ(run.Field(71, "screens"), "0:5>4:2");
    EXPECT_EQ(select.GetColumnX(0), 160);
    EXPECT_EQ(select.GetColumnX(1), 260);
    EXPECT_EQ(select.GetColumnX(2), 360);
    for (int32_t i = 0; i < 5; ++i) EXPECT_TRUE(select.Cell(i).IsVisible()) << i;
    EXPECT_TRUE(select.Cell(5).IsVisible());
    for (int32_t i = 6; i < 10; ++i) EXPECT_FALSE(select.Cell(i).IsVisible()) << i;
    EXPECT_TRUE(select.Cell(10).IsVisible());
    for (int32_t i = 11; i < 18; ++i) EXPECT_FALSE(select.Cell(i).IsVisible()) << i;
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Cursor), (std::vector<uint32_t>{25, 81, 87, 93, 99}));
    EXPECT_EQ(run.Field(111, "stage"), "3");
    EXPECT_EQ(run.Field(111, "screens"), "0:5>4:4>5:1");
    EXPECT_EQ(run.Field(171 + 144, "gamestate"), "2");
    EXPECT_EQ(run.Field(171 + 145, "gamestate"), "6");
    EXPECT_EQ(run.Field(171 + 145, "stage"), "3");
    EXPECT_TRUE(select.Cell(2).IsSelected());
}

TEST(StageSelectScreen, PlainOnEasyOnlyShowsTwoFirstStagesAndUpDownGoToBack) {
    std::string s = Press(24, "Down") + Press(30, "Z") + Press(80, "Up") + Press(86, "Down") + Press(92, "Down") +
                    Press(98, "Right") + Press(104, "Right") + Press(110, "X");
    GameRun run = RunScript(s, 140, {}, FolderWithClears(1, 0, 0));
    CGameInputTitleStageSelect& select = CGameInputTitleStageSelect::GetInstance();
    EXPECT_EQ(select.GetColumnX(0), 210);
    EXPECT_EQ(select.GetColumnX(1), 310);
    EXPECT_EQ(run.Field(81, "screens"), "0:5>4:2");
    // Up on 1-1: Back; Down on Back: 1-1; Down: Back again; Right on Back
    // stays there; the cancel leaves with no sound.
    EXPECT_EQ(select.GetRow(), 9);
    EXPECT_TRUE(select.GetBack().IsSelected());
    EXPECT_EQ(run.Field(111, "screens"), "0:6>4:3");
    EXPECT_EQ(run.SoundFrames(SoundEffectId::Decide), (std::vector<uint32_t>{31}));
}

}  // namespace
