// The in-game screen: the skip label's blink and the life bars that stand
// still under the pause banner.
#include <gtest/gtest.h>

#include <map>

#include "character/character.h"
#include "character/character_factory.h"
#include "engine/graphics.h"
#include "game/game_input_main.h"
#include "game/game_main.h"
#include "game/lifebar.h"
#include "platform/keys.h"
#include "tests/screens/screen_harness.h"

namespace {

constexpr TextureSlotId kLargeFontSheet = 591;
int g_labelGlyphs = 0;

void CountLabel(int32_t, int32_t, TextureSlotId slot, int32_t, int32_t, int32_t, int32_t) {
    if (slot == kLargeFontSheet) ++g_labelGlyphs;
}

// A floor under the whole screen, so that the heroine outlasts the run.
void AddFloor() {
    for (int32_t c = 0; c < 10; ++c) {
        CCharacter* block = CreateCharacter(0x4010);
        block->X = 320 + 640 * c;
        block->Y = 4480;
        GetGameMain().m_characters.AddTail(block);
    }
}

TEST(InGameScreen, TheSkipLabelIsHiddenUntilShownAndThenBlinksEvery30Frames) {
    std::map<uint32_t, int> glyphs;
    FrameActions run;
    run.actions[30] = [] {
        GetGameMain().StartStage(1);
        AddFloor();
    };
    run.actions[100] = [] { CGameInputMain::GetInstance().GetSkipLabel().SetVisible(true); };
    run.after = [&](uint32_t frame) {
        glyphs[frame] = g_labelGlyphs;
        g_labelGlyphs = 0;
    };
    g_drawSpriteObserver = CountLabel;
    RunWithActions(run, 250);
    g_drawSpriteObserver = nullptr;
    for (uint32_t f = 32; f <= 100; ++f) EXPECT_EQ(glyphs[f], 0) << f;
    for (uint32_t f = 101; f <= 250; ++f) EXPECT_EQ(glyphs[f] > 0, f % 60 < 30) << f;
}

TEST(InGameScreen, LifeBarsStandStillUnderThePauseAndGoOnAfterIt) {
    CCharacter luka;
    luka.Hp = luka.MaxHp = 800;
    std::map<uint32_t, int32_t> shown;
    FrameActions run;
    run.actions[30] = [] { GetGameMain().StartStage(1); };
    run.actions[31] = [&] { GetGameMain().m_player = &luka; };
    run.actions[50] = [&] {
        luka.Hp = 500;
        KeyDown(key::P);  // the pause opens at 51
    };
    run.actions[52] = [] { KeyUp(key::P); };
    run.actions[70] = [] { KeyDown(key::P); };  // and closes at 71
    run.actions[72] = [] { KeyUp(key::P); };
    run.actions[120] = [] { GetGameMain().m_player = nullptr; };
    run.after = [&](uint32_t frame) { shown[frame] = CLifebarLuka::GetInstance().m_displayHp; };
    RunWithActions(run, 121);
    // From 0 the bar walks up to 800 (80 frames: it is still walking).
    EXPECT_EQ(shown[32] + 10, shown[33]);
    const int32_t atPause = shown[51];
    for (uint32_t f = 52; f <= 71; ++f) EXPECT_EQ(shown[f], atPause) << f;
    // The frame after the banner leaves, the bar moves again.
    EXPECT_NE(shown[72], atPause);
}

}  // namespace
