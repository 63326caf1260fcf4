/*
 * Builds a small world on the game's own global objects and steps it frame by frame. SetUp first
 * clears what an earlier run left, then fixes the random seed, hooks the observers and gives the
 * input a focused window. The add helpers place actors and append them to the main list, which
 * TearDown empties. Frames steps that list alone, while PlayFrames runs the wider chain from input
 * to effects, which stage switches and screens need. Test actors share one motion table whose rows
 * give short, known timings.
 */
#include "fixture.h"

#include <cstring>

#include "engine/effect.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "game/game_input.h"
#include "game/game_input_continue.h"
#include "game/game_input_controller.h"
#include "stage/event.h"

namespace fixture {

// Static because the hooks set in SetUp are lambdas without captures and have no World object to
// write to.
std::vector<int> World::unwrittenRows;
std::vector<int32_t> World::sounds;

namespace {

// body x1 x2 y1 y2, attack, hurt
CCharacterMotion Row(int32_t nextMotion, int32_t ticks, int32_t nextState, int32_t duration, bool body = true,
                     bool attack = false) {
    // With body or attack false the whole box becomes zeros. The last four parameters pair a next
    // row with its ticks, then a next state with its duration.
    CCharacterMotion m(32, 32, -16, 15, -16, 15, body ? -120 : 0, body ? 120 : 0, body ? -200 : 0, body ? 289 : 0,
                       attack ? -300 : 0, attack ? 300 : 0, attack ? -200 : 0, attack ? 200 : 0, -100, 100, -200, 200,
                       nextMotion, ticks, nextState, duration, 9);
    return m;
}

}  // namespace

const CMotionTable& TestTable() {
    // Built once and kept for the whole run, because test actors refer to it by address.
    static const CMotionTable table = [] {
        // Valid rows are 0 to 399. ROW_UNWRITTEN, the last, is deliberately never written below.
        CMotionTable t(400);
        t.Write(0, Row(0, 1, 0, 1));
        // A hurt lasts 20 ticks and then goes to state 220, which is ROW_STAND.
        for (int32_t hurt : {10, 20, 30, 40, 50, 60}) t.Write(hurt, Row(-1, 999, 220, 20));
        t.Write(41, Row(-1, 999, 220, 20));
        for (int32_t defeat : {110, 130, 140}) t.Write(defeat, Row(-1, 999, 0, 30));
        t.Write(ROW_STAND, Row(-1, 999, -1, 999));
        t.Write(ROW_ATTACK, Row(-1, 999, -1, 999, true, true));
        t.Write(ROW_CYCLE_A, Row(ROW_CYCLE_B, 2, ROW_AFTER, 5));
        t.Write(ROW_CYCLE_B, Row(ROW_CYCLE_A, 2, ROW_AFTER, 5));
        t.Write(ROW_AFTER, Row(-1, 999, -1, 999));
        t.Write(ROW_STEP_A, Row(ROW_STEP_B, 1, ROW_STAND, 999));
        t.Write(ROW_STEP_B, Row(-1, 999, ROW_STEP_C, 1));
        t.Write(ROW_STEP_C, Row(-1, 999, -1, 999));
        CCharacterMotion thin = Row(-1, 999, -1, 999);
        // Entries 2 and 3 are y1 and y2, so both become -200: the box keeps its width of -120 to
        // 120 but has no height.
        thin.BodyBox[3] = thin.BodyBox[2];
        t.Write(ROW_THIN, thin);
        t.Write(ROW_NO_BODY, Row(-1, 999, -1, 999, false));
        return t;
    }();
    return table;
}

TestActor::TestActor() {
    Hp = MaxHp = 1000;
    GravityNum = 10;
    GravityDen = 1;
    MaxFall = 150;
    FrictionStep = 5;
    DrawLayer = 152;
    MotionTable = CMotionTableRef(&TestTable());
    State = ROW_STAND;
}

void TestActor::OnStateEntered() {
    // The mark is noted before the base class handles the entry; -1 means there is none to note.
    if (EntryMark != -1) entered.push_back(EntryMark);
    CCharacter::OnStateEntered();
}

void TestActor::DoAction() {
    ++updates;
    AdvanceMotion();
    OnStateEntered();
    // Dividing by ten sends a whole group to one handler: states 40 and 41 both reach OnState40.
    switch (State / 10) {
        case 1: OnState10(); break;
        case 2: OnState20(); break;
        case 3: OnState30(); break;
        case 4: OnState40(); break;
        case 5: OnState50(); break;
        case 6: OnState60(); break;
        default: break;
    }
    // The hook runs after the state handlers and before Move, so a speed it sets already counts in
    // this frame.
    if (onUpdate) onUpdate(*this);
    Move(Vx, Vy);
}

void World::SetUp() {
    // Tests call SetUp again between cases, so it must start from an empty world. The call is
    // virtual: a derived fixture's TearDown runs here too, before its own SetUp has finished.
    TearDown();
    unwrittenRows.clear();
    SetUnwrittenRowHandler([](int row) { unwrittenRows.push_back(row); });
    plat::SeedRandom(12345);
    Game().m_frameCount = 0;
    sounds.clear();
    g_soundEffectObserver = [](int32_t id) { sounds.push_back(id); };
    CGameInputController::GetInstance().Start(ScreenId::Main);
    CEffect::GetInstance().Reset();
    CEvent::GetInstance().Clear();
    // The input of a window that has the focus.
    static const plat::WindowHandle window = [] {
        plat::WindowClass windowClass;
        windowClass.name = "CharacterTest";
        windowClass.procedure = plat::DefaultProcedure;
        plat::RegisterWindowClass(windowClass);
        return plat::CreateMainWindow("CharacterTest", "CharacterTest", 645, 505);
    }();
    GetMyInput() = CMyInput{};
    // This must follow the reset above, which would wipe the handle.
    GetMyInput().m_hWnd = window;
    headless::SetForeground(true);
}

void World::TearDown() {
    Game().m_characters.DeleteAll();
    Game().m_characters2.DeleteAll();
    // The lists have just been emptied, so these pointers must not outlive them.
    Game().m_player = nullptr;
    Game().m_boss = nullptr;
    Game().m_stageControl.m_requestedStage = 0;
    Game().m_stageControl.SetStage(0);
    g_soundEffectObserver = nullptr;
}

TestActor* World::AddActor(int32_t x, int32_t y, int32_t state) {
    TestActor* a = new TestActor;
    a->State = state;
    a->X = x;
    a->Y = y;
    List().AddTail(a);
    return a;
}

CCharacter* World::Add(CharacterKind kind, int32_t x, int32_t y) {
    CCharacter* a = CreateCharacter(kind);
    if (!a) return nullptr;
    a->X = x;
    a->Y = y;
    List().AddTail(a);
    return a;
}

void World::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        List().UpdateAll();
        // The counter rises after the update here but before it in PlayFrames: from a fresh SetUp
        // the first frame sees 0 here and 1 there.
        ++Game().m_frameCount;
    }
}

CCharacterPlayer* World::AddHeroine(int32_t kind, int32_t x, int32_t y) {
    auto* heroine = dynamic_cast<CCharacterPlayer*>(CreateCharacter(kind));
    EXPECT_NE(heroine, nullptr) << kind;
    if (!heroine) return nullptr;
    heroine->X = x;
    heroine->Y = y;
    List().AddTail(heroine);
    Game().m_player = heroine;
    return heroine;
}

CCharacter* World::AddCell(int32_t cell, int32_t column, int32_t row) {
    CCharacter* a = CreateCharacter(cell & 0xFFFF);
    EXPECT_NE(a, nullptr) << std::hex << cell;
    if (!a) return nullptr;
    List().AddTail(a);
    // Column 3 gives -960 and column 11 gives 4160, or 4480 with the half-cell bit.
    a->X = column * 640 - 2880 + ((cell & 0x20000) ? 320 : 0);
    a->Y = row * 640 - 2880 + ((cell & 0x10000) ? 320 : 0);
    a->MapCellX = column;
    a->MapCellY = row;
    // Position and cell indexes are set first, so the block's only update here already sees them.
    a->Update();
    return a;
}

void World::UseStage(int32_t id) { Game().m_stageControl.SetStage(id); }

void World::StageFloor(int32_t id) {
    // 0x14020 is kind 0x4020 with the half-cell bit, which puts its centre at y 4480 in row 11;
    // the other two stay at 4160.
    const int32_t cell = id == 21 ? 0x4050 : id == 22 || id == 23 ? 0x4040 : 0x14020;
    for (int32_t column = 3; column < 16; ++column) AddCell(cell, column, 11);
}

void World::PlayFrames(int n) {
    CGameMain& game = Game();
    for (int i = 0; i < n; ++i) {
        ++game.m_frameCount;
        GetMyInput().Update();
        CGameInputController::GetInstance().DoAction();
        game.m_characters2.UpdateAll();
        game.m_characters.UpdateAll();
        // The stage control follows both lists, so a switch requested by an actor is carried out
        // in the same frame.
        game.m_stageControl.Update();
        CEvent::GetInstance().DoAction();
        CEffect::GetInstance().Update();
    }
}

void World::Hold(InputRow row, bool down) {
    CMyInput& input = GetMyInput();
    input.m_keyTable[input.m_keyBindings[static_cast<int>(row)] & 0xFF] = down ? 1 : 0;
}

bool World::ContinueScreenUp() {
    return CGameInputController::GetInstance().GetChild() == &CGameInputContinue::GetInstance();
}

}  // namespace fixture
