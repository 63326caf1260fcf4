// A volley: 100 arrows in flight, each laying four glowing afterimages an
// update along its path, straight ones and lobbed ones, every arrow that
// leaves the screen shot again from its side. The benchmark reports the time
// per frame of the main list's update and the count of afterimages alive,
// which settles once the oldest glows fade as fast as new ones come.
#include <benchmark/benchmark.h>

#include "character/character.h"
#include "character/character_factory.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

constexpr int kArrows = 100;

void Shoot(CCharacterList& list, int i) {
    CCharacter* arrow = CreateCharacter(0x2000);
    const bool fromLeft = i % 2 == 0;
    arrow->Facing = fromLeft ? 1 : -1;
    arrow->X = fromLeft ? -1000 : 7400;
    arrow->Y = RandomInRange(400, 4000);
    arrow->Vx = arrow->Facing * RandomInRange(60, 120);
    arrow->Vy = i % 4 < 2 ? 0 : -RandomInRange(40, 120);
    arrow->TeamMask = TEAM_ENEMY;
    list.AddTail(arrow);
    arrow->ChangeState(i % 4 < 2 ? 430 : 440);
}

struct Census {
    int arrows = 0, afterimages = 0;
};

Census Count(CCharacterList& list) {
    Census c;
    for (CCharacterList::Walk w(list); CCharacter* a = w.Next();) {
        if (a->Kind == 0x2000 && a->State != 0) ++c.arrows;
        if (a->Kind == 0x3000) ++c.afterimages;
    }
    return c;
}

void BM_ArrowVolley(benchmark::State& state) {
    CCharacterList& list = GetGameMain().m_characters;
    list.DeleteAll();
    plat::SeedRandom(1);
    int shot = 0;
    auto refill = [&] {
        for (int n = Count(list).arrows; n < kArrows; ++n) Shoot(list, shot++);
    };
    refill();
    // Let the trails settle first.
    for (int i = 0; i < 200; ++i) {
        list.UpdateAll();
        refill();
    }
    for (auto _ : state) {
        list.UpdateAll();
        ++GetGameMain().m_frameCount;
        state.PauseTiming();
        refill();
        state.ResumeTiming();
    }
    const Census end = Count(list);
    state.counters["arrows"] = end.arrows;
    state.counters["afterimages"] = end.afterimages;
    state.counters["listed"] = list.Count;
    list.DeleteAll();
}

BENCHMARK(BM_ArrowVolley)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
