#pragma once
// A world for the stage tests: the game's lists and stage switch, a
// heroine-sized test actor standing in for a heroine whose class is not
// built, and the cells of a stage's maps that the factory builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "character/character.h"
#include "game/game_main.h"
#include "stage/stage_data_control.h"

namespace stagetest {

// Heroine-sized: body x -120..120, y -200..289; rows 20, 120, 130, 220, 230.
class Heroine : public CCharacter {
public:
    Heroine();
    void OnStageStart() override { ++stageStarts; }
    void DoAction() override;
    void ChangeState(int32_t state) override;
    int stageStarts = 0;
    std::vector<int32_t> requested;  // every state asked for
    std::function<void(Heroine&)> onUpdate;  // runs in her update
};

struct BuiltCell {
    int layer;  // 0 terrain, 1 background, 2 enemies
    int32_t column, row, cell;
};

// The cells of a stage's maps whose kinds the factory builds, in the order
// the stage builds them.
std::vector<BuiltCell> BuiltCells(int32_t stageId);

class StageWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static CGameMain& Game() { return GetGameMain(); }
    static CStageDataControl& Control() { return Game().m_stageControl; }
    static CCharacterList& List() { return Game().m_characters; }
    // A test heroine appended to the main list and made the player.
    Heroine* AddHeroine(int32_t x, int32_t y);

    std::filesystem::path m_folder;
};

}  // namespace stagetest
