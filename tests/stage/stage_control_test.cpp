// The stage switch and the eighteen stages: starts, leaves, enters, clears
// and what follows the clear banner, run through the switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "stage/event.h"
#include "stage/stage_data_table.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

CCharacterList& List() { return GetGameMain().m_characters; }

// Asks the factory whether it makes this kind at all and deletes the trial actor at once. The
// start test uses the answer to decide whether to expect a heroine or a boss.
bool Builds(CharacterKind kind) {
    std::unique_ptr<CCharacter> actor(CreateCharacter(kind));
    return actor != nullptr;
}

// From position `first` on, the actors built from map cells are exactly the
// stage's built cells, in order (actors that a built actor made at once in its
// first update stand between them, without a cell).
int32_t ExpectBuiltFrom(int32_t stageId, int32_t first) {
    const auto cells = BuiltCells(stageId);
    size_t next = 0;
    int32_t others = 0;
    // List positions count from 1, so Count itself is a valid position.
    for (int32_t i = first; i <= List().Count; ++i) {
        const CCharacter* a = List().GetAt(i);
        // A negative MapCellX marks an actor that came from no map cell. It is counted and passed
        // over without using up an expected cell.
        if (a->MapCellX < 0) {
            ++others;
            continue;
        }
        // Stops before cells is read past its end when more placed actors follow than the stage
        // has cells.
        if (next == cells.size()) break;
        EXPECT_EQ(a->MapCellX, cells[next].column) << "actor " << next;
        EXPECT_EQ(a->MapCellY, cells[next].row) << "actor " << next;
        // After the first mismatch the rest would be shifted too, so the walk ends with one report
        // instead of one for each later actor.
        if (a->MapCellX != cells[next].column || a->MapCellY != cells[next].row) break;
        ++next;
    }
    // Catches a list that ended early, where the loop had no actor left to compare.
    EXPECT_EQ(next, cells.size());
    return others;
}

// Actors without a map cell in the main list.
int32_t Unplaced() {
    int32_t n = 0;
    // The comparison adds 1 for an actor without a cell and 0 for one with a cell.
    for (int32_t i = 1; i <= List().Count; ++i) n += List().GetAt(i)->MapCellX < 0;
    return n;
}

using StageControl = StageWorld;

TEST_F(StageControl, SetStageMakesTheStagesOfTheTableAndNoneForOtherIds) {
    EXPECT_EQ(Control().GetCurrentStage(), nullptr);
    EXPECT_EQ(Control().GetWidth(), 0);
    EXPECT_EQ(Control().GetScrollX(), 0);
    EXPECT_EQ(Control().GetScrollY(), 0);
    Control().SetStage(0);  // none, and none before: nothing changes
    EXPECT_EQ(Control().GetCurrentStage(), nullptr);
    for (int32_t id : {1, 2, 3, 4, 5, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38}) {
        SCOPED_TRACE(id);
        Control().SetStage(id);
        const auto* stage = dynamic_cast<const CStageDataTable*>(Control().GetCurrentStage());
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->Info().id, id);
        EXPECT_EQ(Control().GetCurrentStageId(), id);
        // The first four ids of each block of 16 are the wide parts: 20 gives 19 % 16 = 3 and a
        // width of 100, while 21 gives 20 % 16 = 4 and a width of 10.
        const bool part = (id - 1) % 16 < 4;
        EXPECT_EQ(Control().GetWidth(), part ? 100 : 10);
        EXPECT_EQ(stage->m_height, 8);
        EXPECT_NE(stage->m_terrainGrid, nullptr);
        EXPECT_EQ(stage->m_cameraLeft, 3200);
        EXPECT_EQ(stage->m_cameraBottom, 2400);
    }
    for (int32_t id : {6, 16, 24, 32, 39, -1, 0x4802}) {
        // A real stage is set first, so the null afterwards shows that an unknown id drops the old
        // stage and does not merely fail to set a new one.
        Control().SetStage(2);
        Control().SetStage(id);
        EXPECT_EQ(Control().GetCurrentStage(), nullptr) << id;
        EXPECT_EQ(Control().GetWidth(), 0);
        Control().Update();  // without a stage: nothing
        Control().Next();
    }
}

TEST_F(StageControl, ARequestSwitchesOnceInItsFrame) {
    Control().SetStage(1);
    Control().Start();
    Heroine* her = AddHeroine(6280, 3591);
    // Scrolled far to the right, so that the 0 expected after the switch can only come from the
    // new part.
    Control().GetCurrentStage()->m_scrollX = 57600;
    Control().RequestStage(3);
    Control().RequestStage(2);  // the last request of a frame wins
    Control().Update();
    // Zero means no request is waiting, which keeps the next Update from switching again.
    EXPECT_EQ(Control().m_requestedStage, 0);
    EXPECT_EQ(Control().GetCurrentStageId(), 2);
    EXPECT_EQ(Game().m_stageId, 2);
    EXPECT_EQ(Game().m_continuePointId, 2);
    EXPECT_EQ(Game().m_areaStartId, 1);
    EXPECT_EQ(Control().GetScrollX(), 0);
    EXPECT_EQ(her->X, 0);
    // She was added after Start, so this one call comes from the switch.
    EXPECT_EQ(her->stageStarts, 1);
    EXPECT_EQ(Game().m_player, her);
    // She keeps position 1 and the new part's actors follow from position 2.
    ExpectBuiltFrom(2, 2);
    EXPECT_EQ(List().Count, static_cast<int32_t>(BuiltCells(2).size()) + Unplaced());
    // Remembered by address: if one of the next four updates rebuilt the part, another actor would
    // normally stand here and her start count would rise.
    CCharacter* firstBuilt = List().GetAt(2);
    for (int frame = 0; frame < 4; ++frame) Control().Update();
    EXPECT_EQ(her->stageStarts, 1);
    EXPECT_EQ(List().GetAt(2), firstBuilt);
}

TEST_F(StageControl, APendingSwitchIsConsumedOnceAndTheNewPartUpdatesInTheSameFrame) {
    Control().SetStage(1);
    Control().Start();
    Heroine* her = AddHeroine(6280, 2680);
    Control().GetCurrentStage()->m_scrollY = 320;
    Control().RequestStage(2);
    Control().Update();
    // She left at 2680 with the scroll at 320: 3000 in the new part at scroll
    // 0, and the camera step of the same frame shows her at 2680 again.
    EXPECT_EQ(her->X, 0);
    EXPECT_EQ(Control().GetScrollY(), 320);
    EXPECT_EQ(her->Y, 2680);
    EXPECT_EQ(her->stageStarts, 1);
    // Taken after the switch, so a second build in the next Update would show as a changed count.
    const int32_t count = List().Count;
    Control().Update();  // nothing pending: the same part
    EXPECT_EQ(her->stageStarts, 1);
    EXPECT_EQ(List().Count, count);
}

// The stages with a start, and what it leaves.
TEST_F(StageControl, EveryStartAsItsStageDoes) {
    // Expectations about her depend on whether the factory makes kind 1, so the test holds either
    // way.
    const bool heroineBuilt = Builds(1);
    for (int32_t id : {1, 2, 3, 4, 5, 17, 18, 19, 20, 21, 33, 34, 35, 36, 37}) {
        SCOPED_TRACE(id);
        const bool boss = id == 5 || id == 21 || id == 37;
        CEffect::GetInstance().Reset();
        CEvent::GetInstance().Clear();
        AddHeroine(100, 100);  // the last stage's heroine: deleted
        // Gives the second list something to lose, otherwise finding it empty after Start would
        // prove nothing.
        Game().m_characters2.AddTail(CreateCharacter(0x4010));
        Control().SetStage(id);
        Control().Start();
        EXPECT_EQ(Game().m_stageId, id);
        EXPECT_EQ(Game().m_continuePointId, id);
        // Integer division finds the area's first id: 20 gives 16 * (19 / 16) + 1 = 17, and 37
        // gives 16 * 2 + 1 = 33.
        EXPECT_EQ(Game().m_areaStartId, 16 * ((id - 1) / 16) + 1);
        EXPECT_TRUE(Game().m_characters2.IsEmpty());
        const CEffect& fx = CEffect::GetInstance();
        // Fade and wipe are read straight after Start, while both still stand at full level with 0
        // as their target.
        EXPECT_EQ(fx.m_fadeLevel, 255);
        EXPECT_EQ(fx.m_fadeTarget, 0);
        EXPECT_EQ(fx.m_fadeStep, -5);
        EXPECT_EQ(fx.m_wipeLevel, 255);
        EXPECT_EQ(fx.m_wipeTarget, 0);
        EXPECT_EQ(fx.m_wipeStep, -10);
        EXPECT_EQ(fx.m_wipeType, 1);
        EXPECT_EQ(CEvent::GetInstance().GetSceneId(), id == 37 ? 4 : 0);
        const int32_t built = static_cast<int32_t>(BuiltCells(id).size());
        CCharacter* her = Game().m_player;
        EXPECT_EQ(her != nullptr, heroineBuilt);
        if (!boss) {
            // She is first, then the part's actors by map cell.
            if (her) {
                EXPECT_EQ(List().GetAt(1), her);
                EXPECT_EQ(her->X, 600);
                EXPECT_EQ(her->Y, 2000);
            }
            ExpectBuiltFrom(id, her ? 2 : 1);
            // Together with the ordered walk above, this rules out placed actors beyond the part's
            // own cells.
            EXPECT_EQ(List().Count, built + Unplaced());
            EXPECT_EQ(Control().GetScrollX(), 0);
            EXPECT_EQ(Control().GetScrollY(), 0);
        } else {
            // The room's actors first, then she, then the boss.
            ExpectBuiltFrom(id, 1);
            if (her) {
                // The room's placed actors fill positions 1 to built, so she comes right after
                // them.
                EXPECT_EQ(List().GetAt(built + 1), her);
            }
            const CharacterKind bossKind = id == 5 ? 0x1020 : id == 21 ? 0x1100 : 0x1130;
            const int32_t bossCount = Builds(bossKind) ? 1 : 0;
            EXPECT_EQ(List().Count, built + Unplaced());
            // A lower bound only, because built actors may have added further ones without a cell
            // in their first update.
            EXPECT_GE(Unplaced(), (her ? 1 : 0) + bossCount);
            // Stage 5 leaves m_boss null even when its boss kind can be built; the other two rooms
            // set it to the actor added last.
            if (id == 5 || !bossCount) {
                EXPECT_EQ(Game().m_boss, nullptr);
            } else {
                EXPECT_EQ(Game().m_boss, List().GetAt(List().Count));
            }
            EXPECT_EQ(Control().GetScrollX(), 0);
            // The fortress room's camera step: she has dropped to its floor.
            if (id != 37 || !her) {
                EXPECT_EQ(Control().GetScrollY(), 0);
            }
        }
    }
}

TEST_F(StageControl, EveryEnterAsItsStageDoes) {
    struct Case {
        int32_t from, id;
        // The flags say what Enter changes: the stage and continue ids, the wipe, the fade, and
        // whether her stage start runs. Stages 22, 23 and 38 keep the ids of the stage she came
        // from.
        bool ids, wipe, fade, onStageStart;
        int32_t x;  // -1: she stays where she was
    } cases[] = {
        {1, 2, true, true, false, true, 0},     {3, 4, true, true, false, true, 0},
        {17, 18, true, true, false, true, 0},   {35, 36, true, true, false, true, 0},
        {4, 5, true, true, false, true, 0},     {20, 21, true, true, false, true, 0},
        {36, 37, true, true, false, true, 600}, {19, 22, false, false, true, false, 0},
        {21, 23, false, false, true, false, 0}, {37, 38, false, false, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CEffect::GetInstance().Reset();
        CEvent::GetInstance().Clear();
        Control().SetStage(c.from);
        // SetStage and Enter are called directly here, so the ids of the stage being left are put
        // in by hand. A case with ids false must find them unchanged.
        Game().m_stageId = Game().m_continuePointId = c.from;
        Game().m_areaStartId = 16 * ((c.from - 1) / 16) + 1;
        Heroine* her = AddHeroine(6280, 2500);
        Game().m_characters2.AddTail(CreateCharacter(0x4010));
        // Leave has to come while the old stage is still the current one, and Enter once the new
        // one is.
        Control().Leave();
        Control().SetStage(c.id);
        Control().Enter();
        EXPECT_EQ(Game().m_player, her);
        EXPECT_EQ(List().GetAt(1), her);
        EXPECT_EQ(Game().m_stageId, c.ids ? c.id : c.from);
        EXPECT_EQ(Game().m_continuePointId, c.ids ? c.id : c.from);
        const CEffect& fx = CEffect::GetInstance();
        // Entering uses wipe type 5, where a start uses type 1; after Reset, 0 means that no wipe
        // was begun.
        EXPECT_EQ(fx.m_wipeType, c.wipe ? 5 : 0);
        EXPECT_EQ(fx.m_wipeLevel, c.wipe ? 255 : 0);
        EXPECT_EQ(fx.m_fadeLevel, c.fade ? 255 : 0);
        EXPECT_EQ(her->stageStarts, c.onStageStart ? 1 : 0);
        EXPECT_EQ(her->X, c.x < 0 ? 6280 : c.x);
        // Row 12 is centred at 12 * 640 - 2880 = 4800 and its top lies 320 above that. Standing,
        // her Y is 289 above the ground, which gives 4191.
        if (c.id == 37) {
            // Dropped to the room's floor (row 12, its top at 4480), standing, still.
            EXPECT_EQ(her->Y, 4480 - 289);
            EXPECT_EQ(her->State, 230);
            EXPECT_EQ(CEvent::GetInstance().GetSceneId(), 4);
        } else {
            EXPECT_EQ(her->Y, 2500);
            EXPECT_EQ(CEvent::GetInstance().GetSceneId(), 0);
        }
        EXPECT_TRUE(Game().m_characters2.IsEmpty());
        ExpectBuiltFrom(c.id, 2);
        EXPECT_EQ(Control().GetScrollX(), 0);
        EXPECT_EQ(Control().GetScrollY(), 0);
        // The next case expects its own heroine at position 1, so nothing may be left in the list.
        List().DeleteAll();
    }
}

// Enter on a first part leaves no actors and no player, unlike on parts 2 to 4; the stage's actors
// come from Start.
TEST_F(StageControl, AnAreasFirstPartEnteredEmptiesTheLists) {
    Control().SetStage(1);
    AddHeroine(600, 2000);
    Control().Enter();
    EXPECT_TRUE(List().IsEmpty());
    EXPECT_EQ(Game().m_player, nullptr);
}

TEST_F(StageControl, TheClearSetsTheDifficultysBitAndSavesBothFiles) {
    struct Case {
        // word picks the area's entry in m_clearFlags, and the bit is 1 shifted by the difficulty:
        // difficulty 1 turns 1 into 1 | 2 = 3, and a 3 stays 3. Difficulties 3 and -1 have no bit
        // and leave the word alone.
        int32_t stage, word, difficulty, before, after;
    } cases[] = {{5, 0, 1, 1, 3}, {5, 0, 1, 3, 3}, {21, 1, 0, 0, 1}, {22, 1, 2, 0, 4}, {23, 1, 1, 2, 2},
                 {37, 2, 1, 0, 2}, {38, 2, 0, 0, 1}, {21, 1, 3, 0, 0}, {37, 2, -1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // An emptied folder for each case, so the two files found below were written by this
        // Clear.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Control().SetStage(c.stage);
        Heroine* her = AddHeroine(3200, 2000);
        Game().m_difficulty = c.difficulty;
        Game().m_clearFlags[c.word] = c.before;
        // Main is put on top first, so finding StageClear there afterwards is the work of Clear.
        CGameInputController::GetInstance().Start(ScreenId::Main);
        Control().Clear();
        EXPECT_EQ(her->ControlFlag, 0);
        EXPECT_EQ(Game().m_clearFlags[c.word], c.after);
        EXPECT_EQ(CGameInputController::GetInstance().GetTopmost(), CGameInput::ScreenObject(ScreenId::StageClear));
        EXPECT_TRUE(std::filesystem::exists(m_folder / "save"));
        EXPECT_TRUE(std::filesystem::exists(m_folder / "keyconfig"));
        List().DeleteAll();
    }
    // An area's part has no clear.
    Control().SetStage(2);
    Heroine* her = AddHeroine(3200, 2000);
    CGameInputController::GetInstance().Start(ScreenId::Main);
    Control().Clear();
    // She keeps control and the Main screen stays on top, the opposite of what a clear does.
    EXPECT_EQ(her->ControlFlag, 1);
    EXPECT_EQ(CGameInputController::GetInstance().GetTopmost(), CGameInput::ScreenObject(ScreenId::Main));
}

TEST_F(StageControl, NextStartsTheNextAreaOrTheTitleAndReplacesTheRunningStage) {
    struct Case {
        // The houses 22 and 23 lead on to 33 just as their area's boss room 21 does. A next of 0
        // means the title, with no stage current.
        int32_t stage, next;
    } cases[] = {{5, 17}, {21, 33}, {22, 33}, {23, 33}, {37, 0}, {38, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Control().SetStage(c.stage);
        Control().Next();  // the old stage is deleted once its Next has returned
        EXPECT_EQ(Control().GetCurrentStageId(), c.next);
        EXPECT_EQ(Game().m_stageId, c.next);
    }
    for (int32_t part : {1, 2, 20, 36}) {
        Control().SetStage(part);
        // Set by hand because Start, which would set it, is not called; Next must leave it as it
        // is.
        Game().m_stageId = part;
        Control().Next();
        EXPECT_EQ(Control().GetCurrentStageId(), part);
        EXPECT_EQ(Game().m_stageId, part);
    }
}

TEST_F(StageControl, AHouseEnteredInsideHerUpdateKeepsTheWalkGoing) {
    Control().SetStage(19);
    Game().m_stageId = Game().m_continuePointId = 19;
    Control().Start();
    Heroine* her = AddHeroine(3000, 2000);
    List().Remove(her);
    // At the head of the list she updates first, so the switch happens with the rest of the walk
    // still ahead and the actors there being replaced.
    List().AddHead(her);
    const int32_t built = static_cast<int32_t>(BuiltCells(22).size());
    int updates = 0;
    her->onUpdate = [&](Heroine&) {
        // The switch is made only in her first update; a second one would enter the house again.
        if (updates++ > 0) return;
        Control().Leave();
        Control().SetStage(22);
        Control().Enter();
    };
    List().UpdateAll();
    EXPECT_EQ(Control().GetCurrentStageId(), 22);
    // A house does not become the stage of record, so the game still holds part 19.
    EXPECT_EQ(Game().m_stageId, 19);
    // Must hold before the loop, which uses the list position to index the house's built cells.
    ASSERT_EQ(List().Count, 1 + built);
    EXPECT_EQ(List().GetAt(1), her);
    // The house's terrain ran its immediate update and then the walk's.
    for (int32_t i = 2; i <= List().Count; ++i) {
        const CCharacter* a = List().GetAt(i);
        // Position 2 is built cell 0, hence i - 2. The layer is tested as well because an actor of
        // another layer can share its cell with terrain.
        const bool terrain = FindStageMaps(22)->terrain.At(a->MapCellX, a->MapCellY) != 0 &&
                             BuiltCells(22)[i - 2].layer == 0;
        // Terrain counts 2, from its update when built and from this walk; the other actors count
        // 1, from the walk alone. A walk that broke off or visited an actor twice would change
        // these numbers.
        EXPECT_EQ(a->StateTimer, terrain ? 2 : 1) << i;
    }
}

}  // namespace
}  // namespace stagetest
