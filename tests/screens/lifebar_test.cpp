// The life bars: the shown value walking toward the hit points, the bar
// lengths drawn, the boss bar's kinds, and the continues counter.
#include <gtest/gtest.h>

#include <vector>

#include "character/character.h"
#include "engine/graphics.h"
#include "game/game_main.h"
#include "game/lifebar_controller.h"
#include "game/screen_art.h"

namespace {

// Steps the life bar controller by hand and checks the shown hit points and the sprites it draws.
// Tests set a heroine or boss bar and call Update, which moves the shown value toward the actor's
// hit points; Bands calls Draw and picks the bar bands out of what Observe stored in g_sprites.
// The controller and the game are shared by the tests, so SetUp resets the fields they use and
// TearDown takes out what pointed at a test's own characters.
struct Sprite {
    int32_t x, y, slot, srcX, srcY, w, h;
    uint8_t shaken;
};
std::vector<Sprite> g_sprites;

void Observe(int32_t x, int32_t y, TextureSlotId slot, int32_t srcX, int32_t srcY, int32_t w, int32_t h) {
    // The screen offset flag is stored as it is during the draw, which shows whether it was
    // switched off for this sprite.
    g_sprites.push_back({x, y, slot, srcX, srcY, w, h, g_applyScreenOffset});
}

class Lifebars : public ::testing::Test {
protected:
    void SetUp() override {
        g_drawSpriteObserver = Observe;
        bars.m_playerBar = nullptr;
        bars.m_bossBar = nullptr;
        game.m_player = nullptr;
        game.m_continues = 3;
    }
    void TearDown() override {
        g_drawSpriteObserver = nullptr;
        game.m_player = nullptr;
        bars.m_bossBar = nullptr;
    }
    // The bands drawn by one Draw of the controller: (x, width) of each.
    std::vector<Sprite> Bands() {
        g_sprites.clear();
        bars.Draw();
        std::vector<Sprite> bands;
        for (const Sprite& s : g_sprites)
            if (s.slot == ScreenArt::kBarBands.slot) bands.push_back(s);
        return bands;
    }
    CGameMain& game = GetGameMain();
    CLifebarController& bars = CLifebarController::GetInstance();
};

TEST_F(Lifebars, AHitDrainsTheHeroineBarTenAFrame) {
    CCharacter luka;
    luka.Hp = luka.MaxHp = 800;
    game.m_player = &luka;
    bars.SetPlayerBar(1);
    for (int i = 0; i < 100; ++i) bars.Update();
    ASSERT_EQ(bars.m_playerBar->m_displayHp, 800);
    luka.Hp = 775;
    std::vector<int32_t> widths;
    for (int i = 0; i < 4; ++i) {
        bars.Update();
        widths.push_back(Bands().at(0).w);
    }
    // The shown value goes 790, 780, 775, 775, and the width is 150 * shown / 800 cut to a whole
    // number: 780 gives 146.
    EXPECT_EQ(widths, (std::vector<int32_t>{148, 146, 145, 145}));
    EXPECT_EQ(Bands().at(0).x, 60);
    // Going up: 10 a frame, stopping on the hit points.
    luka.Hp = 800;
    bars.Update();
    bars.Update();
    bars.Update();
    EXPECT_EQ(bars.m_playerBar->m_displayHp, 800);
}

TEST_F(Lifebars, EachHeroineHasHerPanelRowAndMaximum) {
    const int32_t rows[3] = {0, 50, 100};
    const int32_t maxima[3] = {800, 1250, 1000};
    for (int heroine = 1; heroine <= 3; ++heroine) {
        bars.SetPlayerBar(heroine);
        EXPECT_EQ(bars.m_playerBar->m_maxHp, maxima[heroine - 1]);
        g_sprites.clear();
        bars.Draw();
        ASSERT_FALSE(g_sprites.empty());
        EXPECT_EQ(g_sprites[0].slot, ScreenArt::kHeroinePanels.slot);
        EXPECT_EQ(g_sprites[0].srcY, rows[heroine - 1]);
        EXPECT_EQ(g_sprites[0].x, 1);
    }
    // Any other id keeps the bar.
    CLifebar* mimi = bars.m_playerBar;
    bars.SetPlayerBar(0);
    bars.SetPlayerBar(4);
    // Ids run from 1 to 3; 0 and 4 change nothing, so the pointer is still the third heroine's
    // bar.
    EXPECT_EQ(bars.m_playerBar, mimi);
}

TEST_F(Lifebars, WithoutAHeroineActorTheBarShowsFullAndStandsStill) {
    bars.SetPlayerBar(2);
    const int32_t shown = bars.m_playerBar->m_displayHp;
    bars.Update();
    EXPECT_EQ(bars.m_playerBar->m_displayHp, shown);
    EXPECT_EQ(Bands().at(0).w, 150);
}

TEST_F(Lifebars, TheBossBarFillsFromEmptyTowardItsRightEnd) {
    CCharacter tree;
    tree.Kind = 0x1020;
    tree.Hp = tree.MaxHp = 8000;
    bars.SetPlayerBar(1);
    bars.SetBossBar(&tree);
    ASSERT_NE(bars.m_bossBar, nullptr);
    EXPECT_EQ(bars.m_bossBar->m_displayHp, 0);
    EXPECT_EQ(bars.m_bossBar->GetAlpha(), 224);
    bars.Update();
    // A step is 8000 / 150 = 53. 150 steps reach 7950, so it takes the 151st, cut to 50, to fill
    // the bar.
    EXPECT_EQ(bars.m_bossBar->m_displayHp, 53);
    for (int i = 0; i < 149; ++i) bars.Update();
    EXPECT_LT(bars.m_bossBar->m_displayHp, 8000);
    bars.Update();
    EXPECT_EQ(bars.m_bossBar->m_displayHp, 8000);
    tree.Hp = 4000;
    // 100 steps of 53 are more than the 4000 to go, so the bar has settled at half.
    for (int i = 0; i < 100; ++i) bars.Update();
    const Sprite blue = Bands().at(1);
    EXPECT_EQ(blue.srcY, 20);
    EXPECT_EQ(blue.w, 75);
    // The right end stays at 580, so the half bar starts at 505.
    EXPECT_EQ(blue.x + blue.w, 580);
    // Set again: from empty again.
    bars.SetBossBar(&tree);
    EXPECT_EQ(bars.m_bossBar->m_displayHp, 0);
}

TEST_F(Lifebars, BossKindsSelectTheirBarsAndOthersLeaveNone) {
    struct Case {
        int32_t kind;
        int32_t panelRow;  // -1: no bar
    };
    for (const Case c : {Case{0x1020, 0}, Case{0x1100, 50}, Case{0x1130, 100}, Case{0x1000, -1}}) {
        CCharacter boss;
        boss.Kind = c.kind;
        boss.Hp = boss.MaxHp = 5000;
        bars.SetPlayerBar(1);
        bars.SetBossBar(&boss);
        if (c.panelRow < 0) {
            EXPECT_EQ(bars.m_bossBar, nullptr) << c.kind;
            continue;
        }
        ASSERT_NE(bars.m_bossBar, nullptr) << c.kind;
        g_sprites.clear();
        bars.Draw();
        bool panel = false;
        for (const Sprite& s : g_sprites)
            if (s.slot == ScreenArt::kBossPanels.slot && s.srcY == c.panelRow && s.x == 426) panel = true;
        EXPECT_TRUE(panel) << c.kind;
        // The bar is taken out before boss, a local of the loop body, is destroyed.
        bars.SetBossBar(nullptr);
        EXPECT_EQ(bars.m_bossBar, nullptr);
    }
}

TEST_F(Lifebars, OddMaximaDrawEmptyBarsWithoutFault) {
    CCharacter boss;
    boss.Kind = 0x1100;
    bars.SetPlayerBar(1);
    // Neither maximum may break the arithmetic: 0 would be a divisor of the band's width, and 100
    // / 150 gives a step of 0, so the bar does not move.
    for (int32_t maximum : {0, 100}) {
        boss.Hp = boss.MaxHp = maximum;
        bars.SetBossBar(&boss);
        for (int i = 0; i < 10; ++i) bars.Update();
        EXPECT_EQ(bars.m_bossBar->m_displayHp, 0) << maximum;  // a step of 0 below 150
        EXPECT_EQ(Bands().at(1).w, 0) << maximum;
    }
    // Hit points past the maximum stay within the frame.
    boss.MaxHp = 1500;
    boss.Hp = 3000;
    bars.SetBossBar(&boss);
    // At 1500 / 150 = 10 a step, 300 updates are enough to reach 3000, where an unlimited band
    // would be 300 wide.
    for (int i = 0; i < 300; ++i) bars.Update();
    EXPECT_EQ(Bands().at(1).w, 150);
}

TEST_F(Lifebars, PanelsIgnoreTheShakeAndShowTheContinuesCounterExceptOnEasy) {
    bars.SetPlayerBar(1);
    g_applyScreenOffset = 1;
    auto counterGlyphs = [&] {
        g_sprites.clear();
        bars.Draw();
        int glyphs = 0;
        for (const Sprite& s : g_sprites) {
            EXPECT_EQ(s.shaken, 0);
            // The counter's glyphs share the sheet with the heroine panels and are told from them
            // by a source y of kCounterGridY or more.
            if (s.slot == ScreenArt::kHeroinePanels.slot && s.srcY >= LifebarArt::kCounterGridY) ++glyphs;
        }
        // The draw must put the offset flag back, or what is drawn after the panels would no
        // longer shake.
        EXPECT_EQ(g_applyScreenOffset, 1);
        return glyphs;
    };
    game.m_continues = 3;
    EXPECT_EQ(counterGlyphs(), 2);  // "x3"
    game.m_continues = kUnlimitedContinues;
    EXPECT_EQ(counterGlyphs(), 0);
}

}  // namespace
