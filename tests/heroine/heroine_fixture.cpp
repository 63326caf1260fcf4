/*
 * Runs heroines update by update in a headless world, with a plain test heroine, a target that
 * records hits and an attacker that strikes on demand. SetUp lays a floor and hooks the observers,
 * Spawn and the Add methods put actors on the list, and Hold sets keys for the next Frame to read.
 * Run plays a key script over many frames and returns the states entered. The observers' vectors
 * are shared between tests, so SetUp empties them.
 */
#include "heroine_fixture.h"

#include "character/character_factory.h"
#include "heroine/heroine_rules.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "platform/window.h"

namespace heroine_test {

// Static, so that the captureless lambdas installed in SetUp can reach them.
std::vector<int> HeroineWorld::unwrittenRows;
std::vector<int32_t> HeroineWorld::sounds;

namespace {

enum : int32_t { kDummyRow = 220 };

// Only rows 0 and kDummyRow are written. A dummy entering any other row is reported to the handler
// from SetUp and fails the test in TearDown.
const CMotionTable& DummyTable() {
    static const CMotionTable table = [] {
        CMotionTable t(240);
        t.Write(0, CCharacterMotion(32, 32, -32, 31, -32, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1));
        t.Write(kDummyRow, CCharacterMotion(32, 32, -32, 31, -32, 31, 0, 0, 0, 0, -200, 200, -200, 200, -110, 110,
                                            -110, 110, -1, 999, -1, 999, 1));
        return t;
    }();
    return table;
}

// The test heroine's own rows over the player base's: body and hurt boxes
// of a heroine, one picture.
CCharacterMotion HeroineRow(int32_t nextState, int32_t duration) {
    return CCharacterMotion(32, 32, -32, 31, -32, 31, -120, 120, -200, 289, 0, 0, 0, 0, -110, 110, -110, 110, -1,
                            999, nextState, duration, 1);
}

const CMotionTable& TestHeroineTable() {
    static const CMotionTable table = [] {
        CMotionTable t = BuildHeroineMotionTable(HEROINE_LUKA, nullptr, nullptr);
        // Row 20 leads to 220 rather than 230, so ChangeState chooses between standing and falling
        // when the hurt ends.
        t.Write(20, HeroineRow(220, 15));
        CCharacterMotion start = HeroineRow(220, 1);
        start.NextMotion = 220;
        start.TicksPerFrame = 1;
        t.Write(220, start);
        t.Write(230, HeroineRow(-1, 999));
        for (int32_t row : {270, 290, 300}) t.Write(row, HeroineRow(230, 8));
        t.Write(280, HeroineRow(-1, 999));
        return t;
    }();
    return table;
}

}  // namespace

TestHeroine::TestHeroine() {
    SetUpHeroine(*this, HEROINE_LUKA);
    // Set after SetUpHeroine so that these values stand whatever it writes.
    Kind = 0;
    MotionTable = CMotionTableRef(&TestHeroineTable());
}

void TestHeroine::DoAction() { HeroineFrame(*this); }

// The start state is never entered through here: StandOrFall names the state to take instead. It
// must not answer HSTATE_START, or the call would recurse without end.
void TestHeroine::ChangeState(int32_t state) {
    if (state == HSTATE_START) {
        ChangeState(StandOrFall(*this));
        return;
    }
    CCharacterPlayer::ChangeState(state);
}

// One particle state for each 60 ticks of the scene's timer: 10 at 60, 11 at 120, 12 at 180 and 13
// at 240.
void TestHeroine::OnState500() {
    DefeatSceneParticles(*this, 500, {10, 11, 12, 13});
    CCharacterPlayer::OnState500();
}

void TestHeroine::OnState510() {
    DefeatSceneParticles(*this, 510, {10, 11, 12, 13});
    CCharacterPlayer::OnState510();
}

// States the player base handles end at the first line. Standing looks for lost ground before
// reading any button, so she cannot attack in the update in which she starts to fall. ApplyGravity
// returning false ends the fall.
void TestHeroine::RouteState() {
    if (DispatchPlayerState()) return;
    if (State == HSTATE_STAND) {
        if (IsInAir()) {
            ChangeState(HSTATE_FALL);
            return;
        }
        RunChecks(*this, {&TestHeroine::TryJump, &TestHeroine::TryAttack, &TestHeroine::TryCrouchAttack});
        ApplyFriction(FrictionStep);
    } else if (State == HSTATE_FALL && !ApplyGravity()) {
        ChangeState(HSTATE_STAND);
    }
}

// These wrappers give the shared rules the member form that RunChecks takes.
bool TestHeroine::TryJump() { return CheckJump(*this); }
bool TestHeroine::TryAttack() { return CheckAttack(*this); }
bool TestHeroine::TryCrouchAttack() { return CheckCrouchAttack(*this); }

DummyActor::DummyActor() {
    TeamMask = kEnemyTeam;
    Hp = MaxHp = 1000000;
    MotionTable = CMotionTableRef(&DummyTable());
    State = kDummyRow;
}

// Copies the position of the moment; if the followed actor moves later in the same frame, the
// target trails it by one frame.
void DummyTarget::DoAction() {
    if (follow) {
        X = follow->X;
        Y = follow->Y;
    }
}

// Hp is left alone and the base is not called, so a hit neither wears the target down nor changes
// its state. Without an attacker, its state and timer are recorded as -1.
void DummyTarget::Damage(AttackType type, int32_t power, int32_t, CCharacter* attacker) {
    hits.push_back({type, power, static_cast<int32_t>(GetGameMain().m_frameCount), attacker ? attacker->State : -1,
                    attacker ? attacker->StateTimer : -1});
}

void DummyAttacker::DoAction() {
    if (!m_armed) return;
    // Disarmed before striking, so one arming gives one strike; lastHit keeps its result until the
    // next.
    m_armed = false;
    lastHit = AttackTargets(&GetGameMain().m_characters, ~TeamMask, m_type, m_power);
}

void HeroineWorld::SetUp() {
    headless::ResetAll();
    plat::WindowClass windowClass;
    windowClass.name = "HeroineTest";
    windowClass.procedure = plat::DefaultProcedure;
    plat::RegisterWindowClass(windowClass);
    GetMyInput() = CMyInput{};
    // Assigned after the input object is replaced, which would otherwise wipe the handle.
    GetMyInput().m_hWnd = plat::CreateMainWindow("HeroineTest", "HeroineTest", 645, 505);
    headless::SetForeground(true);
    TearDown();
    unwrittenRows.clear();
    SetUnwrittenRowHandler([](int row) { unwrittenRows.push_back(row); });
    sounds.clear();
    g_soundEffectObserver = [](int32_t id) { sounds.push_back(id); };
    plat::SeedRandom(12345);
    Game().m_frameCount = 0;
    Game().m_stageControl.SetStage(1);  // 100 cells wide
    // Thirteen blocks, from -640 to 7040, begin one step left of x 0 so that the floor does not
    // end at the stage's edge.
    for (int32_t x = -640; x <= 7040; x += 640) {
        CCharacter* block = CreateCharacter(0x4010);
        block->X = x;
        block->Y = kFloorY;
        List().AddTail(block);
    }
}

void HeroineWorld::TearDown() {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(unwrittenRows.empty()) << "an actor entered an unwritten row, the first " << unwrittenRows.front();
    unwrittenRows.clear();
    Game().m_characters.DeleteAll();
    Game().m_characters2.DeleteAll();
    Game().m_player = nullptr;
    Game().m_boss = nullptr;
    Game().m_stageControl.SetStage(0);
    g_soundEffectObserver = nullptr;
}

CCharacterPlayer* HeroineWorld::Spawn(int32_t kind, int32_t x, int32_t y) {
    // The cast is unchecked: any kind but 0 must be one the factory builds as a CCharacterPlayer.
    auto* h = kind == 0 ? new TestHeroine : static_cast<CCharacterPlayer*>(CreateCharacter(kind));
    h->X = x;
    h->Y = y;
    List().AddTail(h);
    Game().m_player = h;
    return h;
}

DummyTarget* HeroineWorld::AddTarget(int32_t x, int32_t y) {
    auto* t = new DummyTarget;
    t->X = x;
    t->Y = y;
    List().AddTail(t);
    return t;
}

DummyAttacker* HeroineWorld::AddAttacker(int32_t x, int32_t y, int32_t facing) {
    auto* a = new DummyAttacker;
    a->X = x;
    a->Y = y;
    a->Facing = facing;
    List().AddTail(a);
    return a;
}

void HeroineWorld::Hold(InputRow row, bool down) {
    const int32_t code = GetMyInput().m_keyBindings[static_cast<int>(row)];
    GetMyInput().m_keyTable[code] = down ? 1 : 0;
}

void HeroineWorld::ReleaseAll() {
    for (InputRow row : {InputRow::Up, InputRow::Down, InputRow::Left, InputRow::Right, InputRow::Button1,
                         InputRow::Button2, InputRow::Button3})
        Release(row);
}

// Entries {1, 290} and {9, 230} give "1:290 9:230 ", with the trailing space.
std::string Describe(const std::vector<Entered>& list) {
    std::string s;
    for (const Entered& e : list) s += std::to_string(e.at) + ":" + std::to_string(e.state) + " ";
    return s;
}

// All rows go down together before update 1 and up before update 3, so they are held for updates 1
// and 2.
std::vector<Key> Tap(std::initializer_list<InputRow> rows) {
    std::vector<Key> keys;
    for (InputRow r : rows) {
        keys.push_back({1, r, true});
        keys.push_back({3, r, false});
    }
    return keys;
}

std::vector<Entered> HeroineWorld::Run(CCharacter* h, const std::vector<Key>& keys, int updates) {
    std::vector<Entered> entered;
    for (int u = 1; u <= updates; ++u) {
        for (const Key& k : keys) {
            if (k.at == u) Hold(k.row, k.down);
        }
        const int32_t before = h->State;
        Frame();
        // The mark also catches a state entered again from itself, which comparing with before
        // would miss. Only the state left at the end of the frame is seen, so one passed through
        // within it is not listed.
        if (h->EntryMark == h->State || (h->StateTimer == 0 && h->State != before)) entered.push_back({u, h->State});
    }
    return entered;
}

// Input comes first so that actors see this frame's keys. The count rises last, so a hit in the
// first frame after SetUp is stamped 0, while Run numbers its updates from 1.
void HeroineWorld::Frame() {
    GetMyInput().Update();
    List().UpdateAll();
    ++Game().m_frameCount;
}

// Both ends of the range count, so lo equal to hi picks a single state.
int HeroineWorld::CountActors(CharacterKind kind, int32_t lo, int32_t hi) {
    int n = 0;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        if (a->Kind == kind && a->State >= lo && a->State <= hi) ++n;
    }
    return n;
}

}  // namespace heroine_test
