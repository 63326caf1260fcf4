// The tree boss's defeat in its room, frame by frame: from the killing blow
// through the 300 frames of sinking (21 pieces of debris a frame, which fall
// onto the floor) to the burst of 2001 pieces and the 100 frames after it.
// Each frame's update (the actor list and the screen effects) and drawing
// (every actor by layer and the effects, through the headless device with
// the generated art) are timed in the thread's processor time; the counters give the worst frame of each
// kind in milliseconds, the frame of the burst on its own, and the list's
// size at its largest. A frame has 17 ms. TQ2_BENCH_PICTURES=DIR writes the
// pictures of a few frames of the first run (the blow, the sinking, the
// burst) as DIR/tree-defeat-NNN.png, to look at.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/character.h"
#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "engine/graphics.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "game/loader_texture_list.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/random.h"

namespace {

// The thread's own processor time: a busy machine's other work does not
// count into a frame.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

constexpr int32_t kRoom = 5;

bool SetUpDevice() {
    static bool ready = false;
    if (ready) return true;
    headless::ResetAll();
    headless::SetFolder(std::filesystem::temp_directory_path().string());
    if (!CreateGameWindow(plat::CurrentInstance(), 1) || !InitGraphics()) return false;
    // Every sheet an actor table draws from, and the white of the effects'
    // veils (slot 8).
    for (const LoaderTextureEntry& e : LoaderTextureList) {
        bool used = e.slot == 1 || e.slot == 8;
        for (const MotionFamily& f : kMotionFamilies) {
            for (int i = 0; i < f.table->count && !used; ++i) used = f.table->rows[i].words[28] == e.slot;
        }
        if (used && !LoadTexture(e.slot, e.resourceId, e.size)) return false;
    }
    ready = true;
    return true;
}

CCharacter* Add(CharacterKind kind, int32_t x, int32_t y) {
    CCharacter* a = CreateCharacter(kind);
    if (!a) return nullptr;
    a->X = x;
    a->Y = y;
    GetGameMain().m_characters.AddTail(a);
    return a;
}

// The room: its floor (the top at 4200) across the screen, Ironclaw on it,
// the trunk where the room makes it; the intro run to the fight.
CCharacter* BuildRoom() {
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAll();
    game.m_stageControl.SetStage(kRoom);
    CEffect::GetInstance().Reset();
    plat::SeedRandom(1);
    // Map row 11, half a cell lower, as the room's map places it.
    for (int32_t column = 3; column < 16; ++column) Add(0x4020, column * 640 - 2880, 11 * 640 - 2880 + 320);
    game.m_player = Add(2, 1600, 4200 - 289);
    CCharacter* trunk = Add(0x1020, 3200, 0);
    for (int i = 0; i < 240; ++i) game.m_characters.UpdateAll();
    return trunk;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_TreeDefeat(benchmark::State& state) {
    if (!SetUpDevice()) {
        state.SkipWithError("no device");
        return;
    }
    CGameMain& game = GetGameMain();
    double worstUpdate = 0, worstDraw = 0, worstFrame = 0, burstUpdate = 0, burstDraw = 0;
    int largest = 0;
    const char* pictures = std::getenv("TQ2_BENCH_PICTURES");
    for (auto _ : state) {
        state.PauseTiming();
        CCharacter* trunk = BuildRoom();
        // The killing blow as an eye passes it on.
        trunk->Damage(1, trunk->Hp, 1, nullptr);
        state.ResumeTiming();
        for (int frame = 0; frame < 20 + 120 + 300 + 100; ++frame) {
            const bool beforeBurst = trunk->State != 113;
            const Clock::time_point t0 = Clock::now();
            game.m_characters.UpdateAll();
            CEffect::GetInstance().Update();
            const Clock::time_point t1 = Clock::now();
            g_pD3DDevice->Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
            g_pD3DDevice->BeginScene();
            game.m_characters.DrawAll();
            CEffect::GetInstance().Draw();
            g_pD3DDevice->EndScene();
            g_pD3DDevice->Present();
            const Clock::time_point t2 = Clock::now();
            ++game.m_frameCount;
            if (pictures && (frame == 1 || frame == 300 || frame == 440 || frame == 460)) {
                const std::string name = std::string(pictures) + "/tree-defeat-" + std::to_string(frame) + ".png";
                plat::WritePngFile(name, g_pD3DDevice->BackBuffer(), 640, 480);
            }
            worstUpdate = std::max(worstUpdate, Ms(t1 - t0));
            worstDraw = std::max(worstDraw, Ms(t2 - t1));
            worstFrame = std::max(worstFrame, Ms(t2 - t0));
            if (beforeBurst && trunk->State == 113) {
                burstUpdate = std::max(burstUpdate, Ms(t1 - t0));
                burstDraw = std::max(burstDraw, Ms(t2 - t1));
            }
            largest = std::max(largest, game.m_characters.Count);
        }
        pictures = nullptr;
    }
    state.counters["worst_update_ms"] = worstUpdate;
    state.counters["worst_draw_ms"] = worstDraw;
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["burst_update_ms"] = burstUpdate;
    state.counters["burst_draw_ms"] = burstDraw;
    state.counters["largest_list"] = largest;
    game.m_characters.DeleteAll();
    game.m_player = nullptr;
    game.m_stageControl.SetStage(0);
}

BENCHMARK(BM_TreeDefeat)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
