/*
 * Fills the texture slots from the loader list in one blocking pass, with the settings read first
 * and the music tracks loaded last. Progress only decides when a black frame is presented.
 */
#include "game/game_state_loading.h"

#include "engine/graphics.h"
#include "game/game_main.h"
#include "game/loader_texture_list.h"
#include "platform/graphics_device.h"

CGameStateLoading& GetGameStateLoading() {
    static CGameStateLoading loading;
    return loading;
}

CGameStateLoading::CGameStateLoading() {
    LoadTexture(9, 140, 256);
    LoadTexture(10, 141, 256);
    LoadTexture(589, 3492, 128);
    LoadTexture(590, 3493, 2048);
}

void CGameStateLoading::Draw() {
    plat::GraphicsDevice* device = g_pD3DDevice;
    // Without a device the frame is skipped, and LoadAll simply carries on.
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
    int32_t shown = 0;
    for (const LoaderTextureEntry& entry : LoaderTextureList) {
        LoadTexture(entry.slot, entry.resourceId, entry.size);
        ++m_loaded;
        // A black frame at every new whole percent.
        int32_t percent = m_loaded * 100 / m_total;
        // Integer percent limits the redraws: with a total of 593, five textures give 500 / 593 =
        // 0 and the sixth gives 1, which presents the first frame.
        if (percent != shown) {
            shown = percent;
            Draw();
        }
    }
    LoadMusicTracks();
}
