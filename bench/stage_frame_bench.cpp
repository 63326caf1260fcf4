// One play frame of the forest's second part, the stage with the most actors
// (its maps hold 1,490 cells), with the heroine walking right and jumping:
// both lists' updates and the stage switch's step (camera and pit), as the
// play state runs them, without the screens and the drawing. The actors'
// solid and contact walks go over the list, so the cost grows with it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/my_input.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"

namespace {

void StartStage18(int32_t heroine) {
    CGameMain& game = GetGameMain();
    game.m_heroine = heroine;
    game.m_stageControl.SetStage(18);
    game.m_stageControl.Start();
}

void PlayFrame(int frame) {
    CGameMain& game = GetGameMain();
    CMyInput& input = GetMyInput();
    for (int f = CMyInput::kHistory - 1; f > 0; --f) input.m_rows[4][f] = input.m_rows[4][f - 1];
    input.m_rows[4][0] = frame % 40 < 20 ? 1 : 0;  // a jump every 40 frames, held for 20
    input.m_valid = 1;
    input.m_rightActive = 1;
    game.m_characters2.UpdateAll();
    game.m_characters.UpdateAll();
    game.m_stageControl.Update();
    ++game.m_frameCount;
}

void BM_Stage18Frame(benchmark::State& state) {
    headless::ResetAll();
    headless::SetFolder(std::filesystem::temp_directory_path().string());
    StartStage18(static_cast<int32_t>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        PlayFrame(frame++);
        // Back to the start before she reaches the part's end.
        if (frame == 600) {
            state.PauseTiming();
            StartStage18(static_cast<int32_t>(state.range(0)));
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.counters["actors"] = GetGameMain().m_characters.Count;
    GetGameMain().m_characters.DeleteAll();
    GetGameMain().m_stageControl.SetStage(0);
}
BENCHMARK(BM_Stage18Frame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
