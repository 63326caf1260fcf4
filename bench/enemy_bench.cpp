// The small enemies' cost per frame.
// - A stage part's terrain (about 1000 blocks) with 100 small enemies of
//   every placed variant near the screen, their shots and particles, against
//   a heroine who takes every hit and never falls.
// - 36 000 frames (ten minutes) of a spawner and a summoner near the screen:
//   their dashers and flyers are never limited, so the list grows; the cost
//   of a frame at its end, and the list's size.
// - A forest part's worth of the stage enemies on the same terrain: flowers,
//   archers and lizardmen, 9 releasing huts and 22 props that stand on the
//   ground by a drop every frame, near the screen; the cost of a frame, and
//   after 6 000 frames of releases the cost and the list's size.
#include <benchmark/benchmark.h>

#include "character/character.h"
#include "character/character_factory.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

const CMotionTable& HeroineTable() {
    static const CMotionTable table = [] {
        CMotionTable t(230);
        t.Write(220, CCharacterMotion(32, 32, -16, 15, -32, 31, -120, 120, -200, 289, 0, 0, 0, 0, -100, 100, -200,
                                      280, -1, 999, -1, 999, 1));
        return t;
    }();
    return table;
}

// Standing still on the ground; every hit is taken and costs nothing.
class Heroine : public CCharacter {
public:
    Heroine() {
        Hp = MaxHp = 1000;
        TeamMask = TEAM_HEROINE;
        MotionTable = CMotionTableRef(&HeroineTable());
        State = 220;
    }
    void DoAction() override {}
    void Damage(AttackType, int32_t, int32_t, CCharacter*) override {}
};

constexpr CharacterKind kVariants[] = {0x1011, 0x1012, 0x1041, 0x1042, 0x1081, 0x1091,
                                       0x1111, 0x1115, 0x1123, 0x1125, 0x1142, 0x1152, 0x4920};

void Add(CharacterKind kind, int32_t x, int32_t y) {
    CCharacter* a = CreateCharacter(kind);
    a->X = x;
    a->Y = y;
    GetGameMain().m_characters.AddTail(a);
}

// The terrain of a stage part: a ground three cells deep along 250 cells,
// steps and ledges, about 1000 blocks.
int kBlocks = 0;

void BuildPart() {
    const int before = GetGameMain().m_characters.Count;
    for (int32_t c = -10; c < 240; ++c) {
        const int32_t x = 320 + 640 * c;
        Add(0x4010, x, 4480);
        Add(0x4011, x, 5120);
        Add(0x4011, x, 5760);
        if (c % 3 == 0) Add(0x4010, x, 1280);
        if (c % 5 == 0) Add(0x4010, x, 3840);
        if (c % 4 == 1) Add(0x4012, x, 2560);
        if (c % 8 == 2) Add(0x4010, x, 1920);
        if (c % 10 == 3) Add(0x4010, x, 3200);
    }
    kBlocks = GetGameMain().m_characters.Count - before;
}

void PlaceHeroine() {
    Heroine* h = new Heroine;
    h->X = 3200;
    h->Y = 4160 - 289;
    GetGameMain().m_characters.AddTail(h);
    GetGameMain().m_player = h;
}

void Clear() {
    GetGameMain().m_characters.DeleteAll();
    GetGameMain().m_player = nullptr;
}

void BM_HundredEnemies(benchmark::State& state) {
    Clear();
    plat::SeedRandom(1);
    BuildPart();
    PlaceHeroine();
    for (int i = 0; i < 100; ++i) {
        const CharacterKind kind = kVariants[i % (sizeof kVariants / sizeof kVariants[0])];
        const bool ground = kind == 0x1041 || kind == 0x1042 || kind == 0x4920;
        Add(kind, RandomInRange(-1000, 7400), ground ? 4160 - 289 : RandomInRange(200, 3000));
    }
    for (int i = 0; i < 120; ++i) GetGameMain().m_characters.UpdateAll();
    for (auto _ : state) {
        GetGameMain().m_characters.UpdateAll();
        ++GetGameMain().m_frameCount;
    }
    state.counters["listed"] = GetGameMain().m_characters.Count;
    state.counters["blocks"] = kBlocks;
    Clear();
}

// The list after `frames` frames of a spawner and a summoner, then timed.
void BM_SpawnersAfter(benchmark::State& state) {
    Clear();
    plat::SeedRandom(1);
    BuildPart();
    PlaceHeroine();
    Add(0x1125, 2000, 2000);
    Add(0x1115, 4400, 2000);
    const int frames = static_cast<int>(state.range(0));
    for (int i = 0; i < frames; ++i) GetGameMain().m_characters.UpdateAll();
    for (auto _ : state) {
        GetGameMain().m_characters.UpdateAll();
        ++GetGameMain().m_frameCount;
    }
    state.counters["listed"] = GetGameMain().m_characters.Count;
    Clear();
}

// The stage enemies of a forest part, after `frames` frames.
void BM_ForestPartAfter(benchmark::State& state) {
    Clear();
    plat::SeedRandom(1);
    BuildPart();
    PlaceHeroine();
    constexpr CharacterKind kKinds[] = {0x1001, 0x1002, 0x1003, 0x1004, 0x1031, 0x1032, 0x1051, 0x1052, 0x1053};
    constexpr int32_t kStand = 4160 - 289;
    for (int i = 0; i < 45; ++i) Add(kKinds[i % 9], RandomInRange(-1000, 7400), kStand);
    for (int i = 0; i < 9; ++i) Add(0x1061, -800 + 1000 * i, 4160 - 640);
    constexpr CharacterKind kProps[] = {0x1070, 0x1072};
    for (int i = 0; i < 22; ++i) Add(kProps[i % 2], -1000 + 380 * i, 4160 - 320);
    const int frames = static_cast<int>(state.range(0));
    for (int i = 0; i < frames; ++i) GetGameMain().m_characters.UpdateAll();
    for (auto _ : state) {
        GetGameMain().m_characters.UpdateAll();
        ++GetGameMain().m_frameCount;
    }
    state.counters["listed"] = GetGameMain().m_characters.Count;
    state.counters["blocks"] = kBlocks;
    Clear();
}

BENCHMARK(BM_HundredEnemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpawnersAfter)->Arg(0)->Arg(9000)->Arg(36000)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_ForestPartAfter)->Arg(0)->Arg(6000)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
