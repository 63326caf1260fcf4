// Drawing a forest part's scenery every frame: its 44 large pieces (green
// sky, far forest, undergrowth and tree tops, 11 of each, 512-px sheets drawn
// at scale 2) and its 582 water strips (97 front, 485 behind), laid out as
// the stage's placement maps put them, through the headless device with the
// generated art. One benchmark at the part's start (scroll 0), one in its
// water (the strips on screen).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "character/character.h"
#include "character/character_factory.h"
#include "engine/graphics.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "game/loader_texture_list.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless.h"

namespace {

void Place(CharacterKind kind, int c, int r) {
    CCharacter* a = CreateCharacter(kind);
    a->X = c * 640 - 2880;
    a->Y = r * 640 - 2880;
    GetGameMain().m_characters.AddTail(a);
}

bool SetUpDevice() {
    static bool ready = false;
    if (ready) return true;
    headless::ResetAll();
    headless::SetFolder(std::filesystem::temp_directory_path().string());
    if (!CreateGameWindow(plat::CurrentInstance(), 1) || !InitGraphics()) return false;
    for (const LoaderTextureEntry& e : LoaderTextureList) {
        if (e.slot >= 548 && e.slot <= 565 && !LoadTexture(e.slot, e.resourceId, e.size)) return false;
    }
    ready = true;
    return true;
}

// The forest part's scenery: the four layers every 9 columns from column 5,
// the water along row 12 and under it in rows 13-17 from column 8.
void BuildForestScenery() {
    CCharacterList& list = GetGameMain().m_characters;
    list.DeleteAll();
    for (int k = 0; k < 11; ++k) {
        const int c = 5 + 9 * k;
        Place(0x8060, c, 0);
        Place(0x8070, c, 1);
        Place(0x8080, c, 2);
        Place(0x8090, c, 3);
    }
    for (int c = 8; c < 8 + 97; ++c) {
        Place(0x8111, c, 12);
        for (int r = 13; r < 18; ++r) Place(0x8112, c, r);
    }
}

void DrawFrames(benchmark::State& state, int32_t scrollX, int32_t scrollY) {
    if (!SetUpDevice()) {
        state.SkipWithError("no device");
        return;
    }
    BuildForestScenery();
    CCharacterList& list = GetGameMain().m_characters;
    for (CCharacterList::Walk w(list); CCharacter* a = w.Next();) a->ScrollBy(scrollX, scrollY);
    for (auto _ : state) {
        g_pD3DDevice->Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
        g_pD3DDevice->BeginScene();
        list.DrawAll();
        g_pD3DDevice->EndScene();
        g_pD3DDevice->Present();
    }
    state.counters["actors"] = list.Count;
    list.DeleteAll();
}

void BM_ForestSceneryAtTheStart(benchmark::State& state) { DrawFrames(state, 0, 0); }
void BM_ForestSceneryInTheWater(benchmark::State& state) { DrawFrames(state, 20000, 320); }

BENCHMARK(BM_ForestSceneryAtTheStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForestSceneryInTheWater)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
