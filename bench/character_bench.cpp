// The per-frame update of the character list: 50, 100 and 300 walkers over a
// stage's blocks, each falling onto the ground, walking, turning at walls and
// hitting the other side with its attack box every frame. The attack query
// walks the whole list, so that part grows with the square of the actor
// count; the solid tests of movement walk only the blocks. The benchmark
// reports the time per frame and the fitted growth, with attacks
// (BM_UpdateFrame) and for movement alone (BM_MoveFrame).
#include <benchmark/benchmark.h>

#include "character/character.h"
#include "character/character_factory.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

const CMotionTable& WalkerTable() {
    static const CMotionTable table = [] {
        CMotionTable t(240);
        t.Write(0, CCharacterMotion(16, 16, -16, 15, -16, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1));
        const CCharacterMotion walk(16, 16, -16, 15, -16, 15, -120, 120, -200, 289, 0, 300, -100, 100, -100, 100,
                                    -100, 100, -1, 999, -1, 999, 9);
        t.Write(220, walk);
        for (int hurt : {10, 20, 30, 40, 50, 60}) {
            CCharacterMotion r = walk;
            r.NextState = 220;
            r.StateDuration = 20;
            t.Write(hurt, r);
        }
        return t;
    }();
    return table;
}

class Walker : public CCharacter {
public:
    explicit Walker(bool attacks) : m_attacks(attacks) {
        Hp = MaxHp = 1000000;
        GravityNum = 10;
        GravityDen = 1;
        MaxFall = 150;
        FrictionStep = 5;
        DrawLayer = 152;
        MotionTable = CMotionTableRef(&WalkerTable());
        State = 220;
    }
    void DoAction() override {
        AdvanceMotion();
        OnStateEntered();
        if (State == 220) {
            ApplyGravity();
            if (Vx == 0) Facing = -Facing;
            Vx = 40 * Facing;
            if (m_attacks) AttackTargets(nullptr, ~TeamMask, 7, 1);
        } else if (State >= 10 && State < 70) {
            OnState10();
        }
        Move(Vx, Vy);
    }

private:
    bool m_attacks;
};

// A stage screen: two rows of ground with steps and slopes, walls at both
// ends (about 60 blocks, the terrain of one screen and its neighbours).
void BuildStage() {
    CCharacterList& list = GetGameMain().m_characters;
    auto add = [&](CharacterKind kind, int32_t x, int32_t y) {
        CCharacter* b = CreateCharacter(kind);
        b->X = x;
        b->Y = y;
        list.AddTail(b);
    };
    for (int32_t c = -4; c < 24; ++c) {
        const int32_t x = 320 + 640 * c;
        add(c % 7 == 3 ? 0x4022 : (c % 7 == 4 ? 0x4023 : 0x4010), x, 4160);
        add(0x4011, x, 4800);
    }
    for (int32_t y = 0; y <= 4160; y += 640) {
        add(0x4010, 320 - 640 * 5, y);
        add(0x4010, 320 + 640 * 24, y);
    }
}

void RunFrames(benchmark::State& state, bool attacks) {
    const int actors = static_cast<int>(state.range(0));
    CCharacterList& list = GetGameMain().m_characters;
    list.DeleteAll();
    plat::SeedRandom(1);
    BuildStage();
    for (int i = 0; i < actors; ++i) {
        Walker* w = new Walker(attacks);
        w->X = RandomInRange(-2000, 14000);
        w->Y = RandomInRange(1000, 3000);
        w->TeamMask = i % 2 ? TEAM_HEROINE : TEAM_ENEMY;
        w->Facing = i % 3 ? 1 : -1;
        list.AddTail(w);
    }
    // Let them land first.
    for (int i = 0; i < 60; ++i) list.UpdateAll();
    for (auto _ : state) {
        list.UpdateAll();
        ++GetGameMain().m_frameCount;
    }
    state.counters["actors"] = actors;
    state.counters["listed"] = list.Count;
    state.SetComplexityN(actors);
    list.DeleteAll();
}

void BM_UpdateFrame(benchmark::State& state) { RunFrames(state, true); }
void BM_MoveFrame(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_UpdateFrame)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_MoveFrame)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
