// The stand-in stage switch: what the heroine and the exits rely on of the
// stages (starts, enters, the area clear, the widths, the pit check).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"
#include "stage/stage_data_control.h"

namespace {

const CMotionTable& HeroineTable() {
    static const CMotionTable table = [] {
        CMotionTable t(240);
        const CCharacterMotion still(32, 32, -16, 15, -16, 15, -120, 120, -200, 289, 0, 0, 0, 0, 0, 0, 0, 0, -1, 999,
                                     -1, 999, 9);
        // The starting state 220, the pit's 120 and 130: the states these tests put her in.
        for (int32_t row : {120, 130, 220}) t.Write(row, still);
        return t;
    }();
    return table;
}

// A heroine-sized actor that counts its stage starts.
class Heroine : public CCharacter {
public:
    Heroine() {
        Hp = MaxHp = 100;
        ControlFlag = 1;
        MotionTable = CMotionTableRef(&HeroineTable());
        State = 220;
    }
    void OnStageStart() override { ++stageStarts; }
    void ChangeState(int32_t state) override {
        ++changes;
        CCharacter::ChangeState(state);
    }
    int stageStarts = 0, changes = 0;
};

class StageSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        headless::ResetAll();
        // The process id keeps test programs that run side by side out of each other's folder,
        // which teardown deletes.
        m_folder = std::filesystem::temp_directory_path() / ("tq2_stage_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        headless::SetFolder(m_folder.string());
        CEffect::GetInstance().Reset();
        Game().m_difficulty = 1;
        for (int32_t& word : Game().m_clearFlags) word = 0;
    }
    void TearDown() override {
        Game().m_characters.DeleteAll();
        Game().m_characters2.DeleteAll();
        Control().SetStage(0);
        Control().m_requestedStage = 0;
        // The observer is a global, so one left set would go on hearing the sounds of later tests.
        g_soundEffectObserver = nullptr;
        std::filesystem::remove_all(m_folder);
    }
    static CGameMain& Game() { return GetGameMain(); }
    static CStageDataControl& Control() { return Game().m_stageControl; }

    // A current stage with her in it, and others in both lists.
    Heroine* Stage(int32_t id, int32_t stageId) {
        // The switch's current stage and the game's stage id are set separately because they can
        // differ: inside a house the id stays that of the part outside.
        Control().SetStage(id);
        Game().m_stageId = Game().m_continuePointId = stageId;
        Game().m_areaStartId = AreaStartOf(stageId);
        auto* her = new Heroine;
        her->X = 3000;
        her->Y = 2500;
        Game().m_characters.AddTail(CreateCharacter(0x4010));
        Game().m_characters.AddTail(her);
        Game().m_characters.AddTail(CreateCharacter(0x4011));
        // The second list gets the same objects as the main list, not copies: her and the last
        // block, which is number 3 as positions count from 1. A switch therefore has to trim both
        // lists and still keep her in each.
        Game().m_characters2.AddTail(her);
        Game().m_characters2.AddTail(Game().m_characters.GetAt(3));
        Game().m_player = her;
        return her;
    }

    std::filesystem::path m_folder;
};

TEST_F(StageSwitch, WidthsOfThePartsAndRooms) {
    // With no stage current the width is 0, and so it is for id 6 below.
    EXPECT_EQ(Control().GetWidth(), 0);
    for (int32_t id : {1, 4, 17, 20, 33, 36}) {
        Control().SetStage(id);
        EXPECT_EQ(Control().GetWidth(), 100) << id;
    }
    for (int32_t id : {5, 21, 22, 23, 37, 38}) {
        Control().SetStage(id);
        EXPECT_EQ(Control().GetWidth(), 10) << id;
    }
    Control().SetStage(6);
    EXPECT_EQ(Control().GetWidth(), 0);
}

TEST_F(StageSwitch, StartEmptiesTheListsAndBuildsTheHeroine) {
    // Current stage 3 and stage id 2 both differ from 19, and so do their areas, so the ids
    // checked below must come from the stage that is started.
    Stage(3, 2);
    Game().m_heroine = 1;
    // The boss points at an actor in the list that Start empties, so the pointer has to be cleared
    // along with it.
    Game().m_boss = Game().m_characters.GetAt(1);
    Control().SetStage(19);
    Control().Start();
    EXPECT_EQ(PlayingMusicSlot(), 1);  // the forest's music
    EXPECT_EQ(Game().m_stageId, 19);
    EXPECT_EQ(Game().m_continuePointId, 19);
    EXPECT_EQ(Game().m_areaStartId, 17);
    EXPECT_EQ(Game().m_boss, nullptr);
    EXPECT_TRUE(Game().m_characters2.IsEmpty());
    // A trial build shows whether the factory knows this heroine. If it does not, Start must leave
    // no player and an empty list; otherwise she must be the one actor, at the start position.
    CCharacter* built = CreateCharacter(1);
    const bool heroineBuilt = built != nullptr;
    delete built;
    if (!heroineBuilt) {
        EXPECT_EQ(Game().m_player, nullptr);
        EXPECT_TRUE(Game().m_characters.IsEmpty());
        return;
    }
    ASSERT_NE(Game().m_player, nullptr);
    EXPECT_EQ(Game().m_characters.Count, 1);
    EXPECT_EQ(Game().m_characters.GetAt(1), Game().m_player);
    EXPECT_EQ(Game().m_player->X, 600);
    EXPECT_EQ(Game().m_player->Y, 2000);
}

// The parts play their area's music from the start, the boss rooms none.
TEST_F(StageSwitch, StartMusic) {
    struct Case {
        int32_t stage, music;
    } cases[] = {{1, 0}, {4, 0}, {17, 1}, {33, 2}, {36, 2}, {5, -1}, {21, -1}, {37, -1}};
    for (const Case& c : cases) {
        // No case expects slot 3, so music left over from before Start cannot pass for the right
        // result. A result of -1 means that nothing plays.
        PlayMusic(3);
        Control().SetStage(c.stage);
        Control().Start();
        EXPECT_EQ(PlayingMusicSlot(), c.music) << c.stage;
    }
}

TEST_F(StageSwitch, EnteringAPartOrABossRoomKeepsOnlyHer) {
    struct Case {
        int32_t target, areaStart;
    } cases[] = {{2, 1}, {20, 17}, {5, 1}, {21, 17}, {37, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // She comes from the stage just before the target, 4 for boss room 5 or 20 for 21, so the
        // area stays the same.
        Heroine* her = Stage(c.target - 1, c.target - 1);
        // Area starts 1, 17 and 33 divided by 16 give the music slots 0, 1 and 2.
        PlayMusic(AreaStartOf(c.target) / 16);
        Control().RequestStage(c.target);
        Control().RequestStage(c.target);  // the later request of a frame wins; one switch
        Control().Update();
        EXPECT_EQ(Control().GetCurrentStageId(), c.target);
        EXPECT_EQ(Control().m_requestedStage, 0);
        EXPECT_EQ(Game().m_stageId, c.target);
        EXPECT_EQ(Game().m_continuePointId, c.target);
        EXPECT_EQ(Game().m_areaStartId, c.areaStart);
        EXPECT_EQ(Game().m_player, her);
        EXPECT_EQ(Game().m_characters.Count, 1);
        EXPECT_EQ(Game().m_characters2.Count, 1);
        // Entering puts her at the left edge but keeps her height of 2500, and her stage start
        // runs once although the stage was requested twice.
        EXPECT_EQ(her->X, 0);
        EXPECT_EQ(her->Y, 2500);
        EXPECT_EQ(her->stageStarts, 1);
        // The parts' music goes on; a boss room is silent.
        EXPECT_EQ(PlayingMusicSlot(), IsBossRoom(c.target) ? -1 : AreaStartOf(c.target) / 16);
        Control().Update();  // nothing pending: no second switch
        EXPECT_EQ(her->stageStarts, 1);
        Game().m_characters.DeleteAll();
        Game().m_characters2.RemoveAll();
    }
}

TEST_F(StageSwitch, EnteringAHouseFadesInAndKeepsTheStageIds) {
    for (int32_t house : {22, 23}) {
        SCOPED_TRACE(house);
        Heroine* her = Stage(19, 19);
        PlayMusic(1);
        // The switch is made by hand instead of through a request. Leave comes first, while 19 is
        // still the current stage.
        Control().Leave();
        Control().SetStage(house);
        Control().Enter();
        const CEffect& effect = CEffect::GetInstance();
        // The fade starts at full level and falls by 5 a step, so it reaches 0 after 255 / 5 = 51
        // steps.
        EXPECT_EQ(effect.m_fadeLevel, 255);
        EXPECT_EQ(effect.m_fadeTarget, 0);
        EXPECT_EQ(effect.m_fadeStep, -5);
        EXPECT_EQ(Control().GetCurrentStageId(), house);
        // A house does not become the stage to continue from: both ids stay at 19. Her stage start
        // does not run either, unlike on entering a part.
        EXPECT_EQ(Game().m_stageId, 19);
        EXPECT_EQ(Game().m_continuePointId, 19);
        EXPECT_EQ(Game().m_characters.Count, 1);
        EXPECT_EQ(Game().m_characters2.Count, 1);
        EXPECT_EQ(her->X, 0);
        EXPECT_EQ(her->stageStarts, 0);
        EXPECT_EQ(PlayingMusicSlot(), 1);
        Game().m_characters.DeleteAll();
        Game().m_characters2.RemoveAll();
    }
}

TEST_F(StageSwitch, TheRoomsClearTheArea) {
    // Each area has a flag word, and a clear sets the bit 1 << difficulty in it while keeping the
    // others: 1 with difficulty 1 becomes 1 | 2 = 3. Setting a bit twice changes nothing, as 2
    // stays 2 for stage 23. Difficulty 3 records nothing.
    struct Case {
        int32_t stage, word, difficulty, before, after;
    } cases[] = {{5, 0, 1, 1, 3}, {21, 1, 0, 0, 1}, {22, 1, 2, 0, 4}, {23, 1, 1, 2, 2}, {37, 2, 1, 0, 2},
                 {38, 2, 0, 0, 1}, {21, 1, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Heroine* her = Stage(c.stage, c.stage);
        Game().m_difficulty = c.difficulty;
        Game().m_clearFlags[c.word] = c.before;
        // Begins each case from the main screen, so the stage-clear screen on top can only come
        // from this Clear.
        CGameInputController::GetInstance().Start(ScreenId::Main);
        Control().Clear();
        EXPECT_EQ(her->ControlFlag, 0);
        EXPECT_EQ(PlayingMusicSlot(), 5);  // the stage-clear music
        EXPECT_EQ(Game().m_clearFlags[c.word], c.after);
        EXPECT_EQ(CGameInputController::GetInstance().GetTopmost(), CGameInput::ScreenObject(ScreenId::StageClear));
        Game().m_characters.DeleteAll();
        Game().m_characters2.RemoveAll();
    }
    // The settings are written.
    EXPECT_FALSE(std::filesystem::is_empty(m_folder));
    // A part has no clear.
    Heroine* her = Stage(2, 2);
    // The loop left the stage-clear screen on top; without this restart the check below could not
    // tell that a part leaves the screen alone.
    CGameInputController::GetInstance().Start(ScreenId::Main);
    Control().Clear();
    EXPECT_EQ(her->ControlFlag, 1);
    EXPECT_EQ(CGameInputController::GetInstance().GetTopmost(), CGameInput::ScreenObject(ScreenId::Main));
}

TEST_F(StageSwitch, ThePitTakesHerHitPointsOnceAndPinsHer) {
    Heroine* her = Stage(2, 2);
    her->Y = 6399;
    Control().Update();
    EXPECT_EQ(her->Hp, 100);
    EXPECT_EQ(her->changes, 0);
    her->Y = 6400;
    // Static because the observer is a plain function pointer, so its lambda cannot capture a
    // local. It is emptied first since it would keep entries if the test ran again in the same
    // process.
    static std::vector<int32_t> sounds;
    sounds.clear();
    g_soundEffectObserver = [](int32_t id) { sounds.push_back(id); };
    Control().Update();
    EXPECT_EQ(sounds, std::vector<int32_t>{18});
    EXPECT_EQ(her->Hp, 0);
    EXPECT_EQ(her->State, STATE_PIT);
    EXPECT_EQ(her->Y, 6400);
    EXPECT_EQ(her->changes, 1);
    her->Y = 6500;
    Control().Update();  // already in the pit states: only pinned
    EXPECT_EQ(her->changes, 1);
    EXPECT_EQ(her->Y, 6400);
    // Without hit points in another state: sent to 120.
    her->ChangeState(130);
    // The direct change to 130 was counted as well, so the count restarts to show just the one
    // made by the pit check.
    her->changes = 0;
    her->Y = 7000;
    Control().Update();
    EXPECT_EQ(her->State, STATE_PIT);
    EXPECT_EQ(her->changes, 1);
    EXPECT_EQ(sounds, std::vector<int32_t>{18});  // no sound without hit points
    g_soundEffectObserver = nullptr;
}

TEST_F(StageSwitch, ThePitCheckFollowsAPendingSwitch) {
    Heroine* her = Stage(2, 2);
    // Entering keeps her height, so she arrives in stage 3 still below 6400. The pit check of the
    // same Update must then catch her, with no frame in between.
    her->Y = 6600;
    Control().RequestStage(3);
    Control().Update();
    EXPECT_EQ(Game().m_stageId, 3);
    EXPECT_EQ(her->Hp, 0);
    EXPECT_EQ(her->State, STATE_PIT);
    EXPECT_EQ(her->Y, 6400);
}

TEST_F(StageSwitch, WithoutHerNothingBreaks) {
    Control().SetStage(2);
    // From a part into a house and back out to a part, each without a player to move or keep.
    Control().RequestStage(22);
    Control().Update();
    Control().RequestStage(3);
    Control().Update();
    // Stage 5 is chosen because a boss room has a clear; in a part Clear would do nothing and
    // prove nothing about a missing player.
    Control().SetStage(5);
    Control().Clear();
    EXPECT_EQ(Game().m_player, nullptr);
}

}  // namespace
