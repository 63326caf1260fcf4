#include "game/game_state_loading.h"

#include <iterator>
#include <vector>

#include "engine/graphics.h"
#include "game/game_main.h"
#include "game/loader_texture_list.h"
#include "platform/graphics_device.h"

CGameStateLoading& GetGameStateLoading() {
    static CGameStateLoading loading;
    return loading;
}

namespace {

// The loading object's own textures.
const TextureLoad kOwnTextures[] = {{9, 140, 256}, {10, 141, 256}, {589, 3492, 128}, {590, 3493, 2048}};

// Every image the start-up loads, in the order it loads them: the loading
// object's own, then the list (slot 0, the game's first, among them).
std::vector<TextureLoad> StartUpLoads() {
    std::vector<TextureLoad> loads(std::begin(kOwnTextures), std::end(kOwnTextures));
    for (const LoaderTextureEntry& entry : LoaderTextureList) loads.push_back({entry.slot, entry.resourceId, entry.size});
    return loads;
}

}  // namespace

CGameStateLoading::CGameStateLoading() {
    // The start-up's images are decoded on worker threads from here on, while
    // the sound starts and the list is walked; LoadAll ends it.
    m_preloader.Start(StartUpLoads(), CTexturePreloader::DefaultWorkers());
    for (const TextureLoad& load : kOwnTextures) LoadTexture(load.slot, load.id, load.size);
}

void CGameStateLoading::Draw() {
    plat::GraphicsDevice* device = g_pD3DDevice;
    if (device == nullptr) return;
    device->Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
    device->BeginScene();
    g_drawState.color = 0xFFFFFFFFu;
    g_drawState.blendMode = 0;
    device->EndScene();
    if (!device->Present()) RestoreLostDevice();
}

void CGameStateLoading::LoadAll() {
    CGameMain& game = GetGameMain();
    game.LoadSettings();
    m_total += kLoaderTextureCount;
    m_loaded = 0;
    if (!m_preloader.Running()) m_preloader.Start(StartUpLoads(), CTexturePreloader::DefaultWorkers());
    int32_t shown = 0;
    for (const LoaderTextureEntry& entry : LoaderTextureList) {
        LoadTexture(entry.slot, entry.resourceId, entry.size);
        ++m_loaded;
        // A black frame at every new whole percent.
        int32_t percent = m_loaded * 100 / m_total;
        if (percent != shown) {
            shown = percent;
            Draw();
        }
    }
    m_preloader.Finish();
    LoadMusicTracks();
}
