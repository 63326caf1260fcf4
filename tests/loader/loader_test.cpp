#include <gtest/gtest.h>

#include <filesystem>

#include "engine/effect.h"
#include "engine/graphics.h"
#include "engine/my_input.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "game/game_state.h"
#include "game/game_state_controller.h"
#include "game/game_state_loading.h"
#include "game/loader_texture_list.h"
#include "platform/headless/headless.h"

namespace {

// The start-up as the main loop runs it, up to the first title frame.
TEST(Loader, LoadsEverySlotOnceAndDrawsOnlyBlackFrames) {
    headless::ResetAll();
    headless::SetNow(1000);
    char folder[] = "/tmp/tq2_loader_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    headless::SetFolder(folder);
    ASSERT_TRUE(CreateGameWindow(plat::CurrentInstance(), 1));
    ASSERT_TRUE(InitGraphics());
    GetMyInput().m_hWnd = g_hWnd;

    GetGameStateLoading().Draw();
    EXPECT_EQ(headless::PresentCount(), 1u);
    GetGameMain().Init();
    // One black frame at each new whole percent of the 593 loads.
    EXPECT_EQ(headless::PresentCount(), 101u);
    for (uint32_t pixel : headless::LastFrame()) ASSERT_EQ(pixel & 0xFFFFFFu, 0u);

    // Each slot was asked once by the list; the fonts, slot 0 and the two
    // sheets of the loader's own drawing were asked before as well.
    for (int slot = 0; slot < kLoaderTextureCount; ++slot) {
        int expected = 1;
        if (slot == 589 || slot == 590) expected = 3;
        if (slot == 0 || slot == 9 || slot == 10 || slot == 591 || slot == 592) expected = 2;
        EXPECT_EQ(g_textureRefCount[slot], expected) << slot;
        EXPECT_EQ(g_textureTable[slot].width, LoaderTextureList[slot].size) << slot;
    }
    EXPECT_EQ(g_textureTable[583].width, 512u);
    EXPECT_EQ(g_textureTable[590].width, 2048u);
    EXPECT_EQ(g_textureRefCount[kLoaderTextureCount], 0);

    // Then the title, whose first frame already shows its fade one step on.
    EXPECT_EQ(CGameStateController::GetInstance().GetCurrentId(), GameStateId::Title);
    EXPECT_EQ(CEffect::GetInstance().m_fadeLevel, 255);
    headless::Advance(17);
    GetGameMain().Frame();
    EXPECT_EQ(headless::PresentCount(), 102u);
    EXPECT_EQ(CEffect::GetInstance().m_fadeLevel, 245);

    // A second load counts its textures from 0 again against the grown
    // total: half of 1186, so one frame at each of 50 new whole percents.
    CGameStateLoading& loading = GetGameStateLoading();
    loading.LoadAll();
    EXPECT_EQ(loading.m_total, 2 * kLoaderTextureCount);
    EXPECT_EQ(loading.m_loaded, kLoaderTextureCount);
    EXPECT_EQ(headless::PresentCount(), 152u);
    ReleaseGraphics();
    std::filesystem::remove_all(folder);
}

}  // namespace
