/*
 * Puts the game's shared state into a known condition before each test and empties it afterwards,
 * and supplies a heroine that logs the states asked of her. The tests work on one global game
 * object, so actors left in its lists would reach the next test. Heroines join the main list,
 * which is cleared on teardown. A separate walk over a stage's maps gives the cells that a build
 * should turn into actors, in build order.
 */
#include "stage_fixture.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "character/character_factory.h"
#include "engine/effect.h"
#include "platform/headless/headless.h"
#include "stage/event.h"
#include "stage/stage_maps.h"

namespace stagetest {

namespace {

const CMotionTable& HeroineTable() {
    static const CMotionTable table = [] {
        CMotionTable t(240);
        const CCharacterMotion still(32, 32, -16, 15, -16, 15, -120, 120, -200, 289, 0, 0, 0, 0, 0, 0, 0, 0, -1, 999,
                                     -1, 999, 9);
        // Motion is written for these five states alone, so a test that sends her to another state
        // needs its row added here.
        for (int32_t row : {20, 120, 130, 220, 230}) t.Write(row, still);
        return t;
    }();
    return table;
}

}  // namespace

Heroine::Heroine() {
    Hp = MaxHp = 100;
    ControlFlag = 1;
    TeamMask = TEAM_HEROINE;
    GravityNum = 10;
    GravityDen = 1;
    MaxFall = 130;
    MotionTable = CMotionTableRef(&HeroineTable());
    State = 220;
}

void Heroine::DoAction() {
    AdvanceMotion();
    OnStateEntered();
    if (onUpdate) onUpdate(*this);
}

void Heroine::ChangeState(int32_t state) {
    // Logged before the base acts, so a request counts even when it names the state she is already
    // in.
    requested.push_back(state);
    CCharacter::ChangeState(state);
}

std::vector<BuiltCell> BuiltCells(int32_t stageId) {
    std::vector<BuiltCell> cells;
    const StageMaps* maps = FindStageMaps(stageId);
    if (!maps) return cells;
    const StagePlacementGrid* layers[3] = {&maps->terrain, &maps->background, &maps->enemies};
    for (int32_t c = 0; c < maps->terrain.columns; ++c) {
        for (int32_t r = maps->terrain.rows - 1; r >= 0; --r) {
            for (int layer = 0; layer < 3; ++layer) {
                const int32_t cell = layers[layer]->At(c, r);
                if (cell == 0) continue;
                // The factory is asked by building: an actor is made for each filled cell and
                // freed at once, and a null result means the kind is not built.
                std::unique_ptr<CCharacter> actor(CreateCharacter(cell & kCellKindMask));
                if (actor) cells.push_back({layer, c, r, cell});
            }
        }
    }
    return cells;
}

void StageWorld::SetUp() {
    headless::ResetAll();
    m_folder = std::filesystem::temp_directory_path() / ("tq2_stage_" + std::to_string(getpid()));
    std::filesystem::create_directories(m_folder);
    headless::SetFolder(m_folder.string());
    CEffect::GetInstance().Reset();
    CEvent::GetInstance().Clear();
    Game().m_difficulty = 1;
    Game().m_heroine = 1;
    for (int32_t& word : Game().m_clearFlags) word = 0;
}

void StageWorld::TearDown() {
    Game().m_characters.DeleteAll();
    Game().m_characters2.DeleteAll();
    Control().SetStage(0);
    Control().m_requestedStage = 0;
    CEvent::GetInstance().Clear();
    std::filesystem::remove_all(m_folder);
}

Heroine* StageWorld::AddHeroine(int32_t x, int32_t y) {
    auto* her = new Heroine;
    her->X = x;
    her->Y = y;
    List().AddTail(her);
    Game().m_player = her;
    return her;
}

}  // namespace stagetest
