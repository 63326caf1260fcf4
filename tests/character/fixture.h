#pragma once
// A small world for the character tests: the game's main list, a test actor
// class with its own table, and helpers that build blocks and actors.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "character/character.h"
#include "character/character_factory.h"
#include "character/character_player.h"
#include "engine/my_input.h"
#include "character/stage_view.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace fixture {

// Rows of the test actor (heroine-sized body).
enum : int32_t {
    ROW_STAND = 220,
    ROW_ATTACK = 230,
    ROW_CYCLE_A = 300,  // 300 <-> 301 every 2 ticks; 5 ticks after entry: 310
    ROW_CYCLE_B = 301,
    ROW_AFTER = 310,
    ROW_STEP_A = 320,  // 320 -> 321 after 1 tick; 321 lasts 1 tick as a state: 322
    ROW_STEP_B = 321,
    ROW_STEP_C = 322,
    ROW_THIN = 330,  // a body box with y1 = y2
    ROW_NO_BODY = 331,
    ROW_UNWRITTEN = 399,
};

const CMotionTable& TestTable();

class TestActor : public CCharacter {
public:
    TestActor();
    void DoAction() override;
    void OnStateEntered() override;

    std::vector<int32_t> entered;        // entry marks consumed, in order
    std::function<void(TestActor&)> onUpdate;  // runs in the handler step
    int32_t updates = 0;
};

class World : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static CCharacterList& List() { return GetGameMain().m_characters; }
    static CGameMain& Game() { return GetGameMain(); }
    TestActor* AddActor(int32_t x, int32_t y, int32_t state = ROW_STAND);
    CCharacter* Add(CharacterKind kind, int32_t x, int32_t y);
    // Runs n frames of the main list.
    void Frames(int n);

    // The heroine of the kind (1 Luka, 2 Ironclaw, 3 Mimi) at (x, y),
    // appended and made the game's player.
    CCharacterPlayer* AddHeroine(int32_t kind, int32_t x, int32_t y);
    // A block of the map cell: kind in the low 16 bits, bit 0x10000 half a
    // cell lower, 0x20000 half a cell to the right; placed at the cell's
    // centre as a stage builds it, and updated once.
    static CCharacter* AddCell(int32_t cell, int32_t column, int32_t row);
    // Makes the stage current without starting it (for its width).
    static void UseStage(int32_t id);
    // The floor of a stage as its map would place it: row 11 of 0x4020 half
    // a cell lower (top y 4200) in the parts and the plain's boss room, of
    // 0x4050 (top 4200) in the forest's boss room, of 0x4040 (top 3880) in
    // the houses, for a stage made current without its map.
    static void StageFloor(int32_t id);
    // n play frames as the play state runs them: input, screens, both
    // lists, the stage switch with its pit check, the scene runner and the
    // screen effects.
    void PlayFrames(int n);
    // Holds an input row's key down (or lets it go) from the next frame on.
    static void Hold(InputRow row, bool down);
    // True while the continue screen is the screen chain.
    static bool ContinueScreenUp();

    static std::vector<int> unwrittenRows;
    // Sound effects played since SetUp, in order.
    static std::vector<int32_t> sounds;
};

}  // namespace fixture
