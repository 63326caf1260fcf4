/*
 * Builds a fresh stage around the game's global lists for each test and steps it frame by frame.
 * SetUp clears the old world, fixes the random seed and installs a heroine who only records what
 * is done to her; tests then add actors, run frames and compare the list before and after. The
 * main list owns what is added, so tests hold plain pointers that die with the next SetUp or
 * TearDown. An actor entering a motion row that was never written fails the test at teardown.
 */
#include "enemy_fixture.h"

#include <set>

#include "engine/effect.h"
#include "platform/random.h"

namespace enemytest {

// Static because the handler lambda in SetUp captures nothing and cannot reach a fixture object.
std::vector<int> EnemyWorld::unwrittenRows;

namespace {

const CMotionTable& HeroineTable() {
    static const CMotionTable table = [] {
        CMotionTable t(230);
        const CCharacterMotion stand(32, 32, -16, 15, -32, 31, -120, 120, -200, 289, 0, 0, 0, 0, -100, 100, -200,
                                     280, -1, 999, -1, 999, 1);
        // The only row she needs: her ChangeState records the request and leaves State alone.
        t.Write(STATE_NEUTRAL, stand);
        return t;
    }();
    return table;
}

}  // namespace

RecordingHeroine::RecordingHeroine() {
    Hp = MaxHp = 1000;
    TeamMask = TEAM_HEROINE;
    GravityNum = 10;
    GravityDen = 1;
    MaxFall = 150;
    DrawLayer = 152;
    MotionTable = CMotionTableRef(&HeroineTable());
    State = STATE_NEUTRAL;
}

void RecordingHeroine::DoAction() {}

void RecordingHeroine::Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) {
    hits.push_back({type, power, dir});
    if (playerRule) CCharacterPlayer::Damage(type, power, dir, attacker);
    else Hp = Hp > power ? Hp - power : 0;
}

void RecordingHeroine::ChangeState(int32_t state) { requests.push_back(state); }

void EnemyWorld::SetUp() {
    // Lets a test call SetUp again between cases; the finished case's unwritten rows are checked
    // here too.
    TearDown();
    unwrittenRows.clear();
    SetUnwrittenRowHandler([](int row) { unwrittenRows.push_back(row); });
    plat::SeedRandom(12345);
    CEffect::GetInstance().Reset();
    CEffect::GetInstance().m_shakeFrames = 0;
    GetGameMain().m_frameCount = 0;
    heroine = new RecordingHeroine;
    heroine->X = 3200;
    heroine->Y = kStandY;
    List().AddTail(heroine);
    GetGameMain().m_player = heroine;
}

void EnemyWorld::TearDown() {
    // The message, and with it front(), is evaluated only on failure, when the vector is not
    // empty.
    EXPECT_TRUE(unwrittenRows.empty()) << "an actor entered an unwritten row, first " << unwrittenRows.front();
    GetGameMain().m_characters.DeleteAll();
    GetGameMain().m_characters2.DeleteAll();
    GetGameMain().m_player = nullptr;
    GetGameMain().m_boss = nullptr;
    heroine = nullptr;
    unwrittenRows.clear();
}

void EnemyWorld::Floor(int32_t x0, int32_t x1) {
    // Both ends are included: 0 to 6400 gives 11 blocks.
    for (int32_t x = x0; x <= x1; x += 640) Add(0x4010, x, kFloorTop + 320);
}

CCharacter* EnemyWorld::Add(CharacterKind kind, int32_t x, int32_t y) {
    CCharacter* a = CreateCharacter(kind);
    if (!a) return nullptr;
    a->X = x;
    a->Y = y;
    List().AddTail(a);
    return a;
}

void EnemyWorld::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        List().UpdateAll();
        ++GetGameMain().m_frameCount;
    }
}

std::vector<CCharacter*> EnemyWorld::FramesSpawning(int n) {
    std::set<CCharacter*> before;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) before.insert(a);
    Frames(n);
    std::vector<CCharacter*> added;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        // An actor both added and removed within the n frames is not reported.
        if (!before.count(a)) added.push_back(a);
    }
    return added;
}

void EnemyWorld::ScrollBy(int32_t dx, int32_t dy) {
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) a->ScrollBy(dx, dy);
}

std::vector<CCharacter*> EnemyWorld::InState(int32_t state) const {
    std::vector<CCharacter*> found;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        if (a != heroine && a->State == state) found.push_back(a);
    }
    return found;
}

}  // namespace enemytest
