// The start-up's texture loading, piece by piece: decoding every image of the
// loader's list (by family of its generator), and loading the whole list into
// textures the way the loader does.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/graphics.h"
#include "engine/win_main.h"
#include "game/loader_texture_list.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/resources.h"

namespace {

// The PNG resources of the list, bitmaps left out.
std::vector<plat::ResourceBytes> ListPngs() {
    std::vector<plat::ResourceBytes> pngs;
    for (const LoaderTextureEntry& entry : LoaderTextureList) {
        // An id that exists as a bitmap is passed over before the raw data is looked up, and an id
        // found as neither adds nothing, so the result can be shorter than the list.
        if (plat::FindResource(plat::ResourceType::Bitmap, entry.resourceId)) continue;
        plat::ResourceBytes raw = plat::FindResource(plat::ResourceType::RawData, entry.resourceId);
        if (raw) pngs.push_back(raw);
    }
    return pngs;
}

void BM_DecodeListImages(benchmark::State& state) {
    // Gathered ahead of the loop, so the resource lookups stay out of the timing.
    std::vector<plat::ResourceBytes> pngs = ListPngs();
    size_t bytes = 0, pixels = 0;
    for (auto _ : state) {
        // Zeroed on each pass, so the counters describe one pass over the images however many
        // iterations run.
        bytes = pixels = 0;
        for (const plat::ResourceBytes& png : pngs) {
            plat::Image image;
            if (!plat::DecodePng(png.data, png.size, image)) state.SkipWithError("undecodable image");
            bytes += png.size;
            pixels += image.pixels.size();
            // Keeps the compiler from dropping a decode whose pixels are otherwise unused.
            benchmark::DoNotOptimize(image.pixels.data());
        }
    }
    state.counters["images"] = static_cast<double>(pngs.size());
    // Millions, not mebibytes: 2,500,000 bytes show as 2.5.
    state.counters["png_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6;
}

void BM_LoadListTextures(benchmark::State& state) {
    headless::ResetAll();
    if (!CreateGameWindow(plat::CurrentInstance(), 1) || !InitGraphics()) {
        state.SkipWithError("no graphics");
        return;
    }
    for (auto _ : state) {
        for (const LoaderTextureEntry& entry : LoaderTextureList) LoadTexture(entry.slot, entry.resourceId, entry.size);
        // Emptying the table is untimed, and it lets every pass start with no textures held.
        state.PauseTiming();
        for (int i = 0; i < kTextureSlots; ++i) {
            delete g_textureTable[i].texture;
            // Without the null, a slot not filled again would be deleted twice on the next pass;
            // deleting a null one does nothing.
            g_textureTable[i].texture = nullptr;
            g_textureRefCount[i] = 0;
        }
        state.ResumeTiming();
    }
    // Undoes the set-up in reverse, graphics before window, then clears the global handle so it
    // doesn't name a destroyed window.
    ReleaseGraphics();
    plat::DestroyMainWindow(g_hWnd);
    g_hWnd = 0;
}

}  // namespace

BENCHMARK(BM_DecodeListImages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadListTextures)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
