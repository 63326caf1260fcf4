/*
 * Draws the heroine and boss life bars and animates them. Each bar keeps its own shown value,
 * which Update moves toward the actor's hit points and Draw turns into a pixel length. The heroine
 * bars read the game's current heroine and a fixed maximum per row, while the boss bars read both
 * numbers from their target. Drawing changes the shared draw state and switches the screen offset
 * off, so BeginPanelDraw and EndPanelDraw must stay paired.
 */
#include "game/lifebar.h"

#include <algorithm>
#include <cstdio>

#include "character/character.h"
#include "engine/graphics.h"
#include "game/game_main.h"
#include "game/screen_art.h"

namespace {

constexpr int32_t kPanelAlpha = 224;
constexpr int32_t kHeroineStep = 10;
// Heroine panel at (1, 1), red bar at (60, 5); boss panel at (426, 0), the
// blue bar's right end at x 580.
constexpr int32_t kHeroinePanelX = 1, kHeroinePanelY = 1;
constexpr int32_t kRedBarX = kHeroinePanelX + LifebarArt::kHeroineBarInterior.x;
constexpr int32_t kRedBarY = kHeroinePanelY + LifebarArt::kHeroineBarInterior.y;
constexpr int32_t kBossPanelX = 426, kBossPanelY = 0;
constexpr int32_t kBlueBarEnd = LifebarArt::kBossBarInterior.x + LifebarArt::kBarLength;
// The continues counter's box.
constexpr int32_t kCounterX = 42, kCounterY = 29, kCounterBox = 50, kCounterAlign = 5;

enum HeroineRow { kLukaRow, kIronclawRow, kMimiRow };
enum BossRow { kTreeRow, kFountainRow, kElfLeaderRow };
// Indexed by HeroineRow, which is the heroine id minus 1.
constexpr int32_t kMaxHp[3] = {800, 1250, 1000};

}  // namespace

// The last step is cut to land on the target: 795 toward 800 by 10 reaches 805 and becomes 800.
// Without the cut the value would swing around the target.
void CLifebar::StepToward(int32_t& shown, int32_t target, int32_t step) {
    if (shown > target) {
        shown -= step;
        if (shown < target) shown = target;
    }
    if (shown < target) {
        shown += step;
        if (shown > target) shown = target;
    }
}

// Scales to 150 pixels: 400 of 800 gives 400 * 150 / 800 = 75. The product is taken in 64 bits so
// that it can't overflow, and the clamp keeps negative or excessive values inside the panel. A
// maximum of 0 or less gives an empty bar instead of a division by zero.
int32_t CLifebar::BarLength(int32_t shown, int32_t maximum) {
    if (maximum <= 0) return 0;
    int64_t length = static_cast<int64_t>(shown) * LifebarArt::kBarLength / maximum;
    return static_cast<int32_t>(std::clamp<int64_t>(length, 0, LifebarArt::kBarLength));
}

void CLifebar::Update() {
    // Without a heroine actor the bar stands still.
    const CCharacter* player = GetGameMain().m_player;
    if (player == nullptr) return;
    StepToward(m_displayHp, player->Hp, kHeroineStep);
}

void CLifebar::BeginPanelDraw() {
    g_drawState.flip = 1.0f;
    g_drawState.angle = 0.0f;
    g_drawState.pivotX = g_drawState.pivotY = 0.0f;
    g_drawState.scaleX = g_drawState.scaleY = 1.0f;
    // The alpha goes in the top byte over white: 224 gives 0xE0FFFFFF.
    g_drawState.color = (static_cast<uint32_t>(GetAlpha()) << 24) | 0xFFFFFFu;
    g_drawState.blendMode = 0;
    g_applyScreenOffset = 0;
}

void CLifebar::EndPanelDraw() { g_applyScreenOffset = 1; }

void CLifebar::DrawHeroinePanel(int32_t row) {
    const CGameMain& game = GetGameMain();
    // With no heroine actor the bar shows full.
    int32_t length = game.m_player != nullptr ? BarLength(m_displayHp, m_maxHp) : LifebarArt::kBarLength;
    BeginPanelDraw();
    const ArtRect panel = LifebarArt::HeroinePanel(row);
    DrawSprite(kHeroinePanelX, kHeroinePanelY, ScreenArt::kHeroinePanels.slot, panel.x, panel.y, panel.w, panel.h);
    const ArtRect band = LifebarArt::kRedBand;
    DrawSprite(kRedBarX, kRedBarY, ScreenArt::kBarBands.slot, band.x, band.y, length, band.h);
    // The value 999 means unlimited continues, so no counter is drawn for it.
    if (game.m_continues != kUnlimitedContinues) {
        char text[16];
        std::snprintf(text, sizeof text, "x%d", static_cast<int>(game.m_continues));
        DrawTextAt(kCounterX, kCounterY, kCounterBox, kCounterBox, kCounterAlign, text);
    }
    EndPanelDraw();
}

// --- the heroine bars ---------------------------------------------------------

CLifebarHeroine::CLifebarHeroine(int32_t panelRow) : m_panelRow(panelRow) {
    // Alpha 224, her maximum, and the counter drawn with the glyph grid of
    // the panel sheet.
    SetAlpha(kPanelAlpha);
    m_maxHp = kMaxHp[panelRow];
    SetFontSpec(LifebarArt::kCounterGridX, LifebarArt::kCounterGridY, ScreenArt::kHeroinePanels.slot,
                LifebarArt::kCounterCellW, LifebarArt::kCounterCellH, 1);
}

// Starting from 0 makes the bar fill again: at 10 a frame, 800 hit points take 80 updates.
void CLifebarHeroine::Reset() {
    m_displayHp = 0;
    m_maxHp = kMaxHp[m_panelRow];
}

void CLifebarHeroine::Draw() { DrawHeroinePanel(m_panelRow); }

CLifebarLuka& CLifebarLuka::GetInstance() {
    static CLifebarLuka bar;
    return bar;
}
CLifebarLuka::CLifebarLuka() : CLifebarHeroine(kLukaRow) {}

CLifebarIronclaw& CLifebarIronclaw::GetInstance() {
    static CLifebarIronclaw bar;
    return bar;
}
CLifebarIronclaw::CLifebarIronclaw() : CLifebarHeroine(kIronclawRow) {}

CLifebarMimi& CLifebarMimi::GetInstance() {
    static CLifebarMimi bar;
    return bar;
}
CLifebarMimi::CLifebarMimi() : CLifebarHeroine(kMimiRow) {}

// --- the boss bars ------------------------------------------------------------

CLifebarEnemy::CLifebarEnemy(int32_t panelRow) {
    const ArtRect panel = LifebarArt::BossPanel(panelRow);
    const WidgetFrameRect record{ScreenArt::kBossPanels.slot, panel.x, panel.y, panel.w, panel.h};
    // The same picture serves as all three image records, and CWidget::Draw later paints the panel
    // from them.
    SetImages(nullptr, kBossPanelX, kBossPanelY, panel.w, panel.h, record, record, record, 1.0f);
}

// The bars are shared objects that outlive a fight, so the shown value left by an earlier target
// is cleared here.
void CLifebarEnemy::SetTarget(CCharacter* target) {
    m_target = target;
    m_displayHp = 0;
    SetAlpha(kPanelAlpha);
}

// Keeps the target, so the next Update starts filling toward the same boss.
void CLifebarEnemy::Reset() {
    m_displayHp = 0;
    SetAlpha(kPanelAlpha);
}

void CLifebarEnemy::Update() {
    if (m_target == nullptr) return;
    // About 150 frames from empty to full, whatever the maximum.
    StepToward(m_displayHp, m_target->Hp, m_target->MaxHp / LifebarArt::kBarLength);
}

void CLifebarEnemy::Draw() {
    // Without a target the panel is still drawn, with an empty bar.
    const int32_t length = m_target != nullptr ? BarLength(m_displayHp, m_target->MaxHp) : 0;
    BeginPanelDraw();
    CWidget::Draw();
    const ArtRect band = LifebarArt::kBlueBand;
    // The right end is fixed and the left end moves: a length of 75 starts at 426 + 154 - 75 = 505
    // and ends at 580.
    DrawSprite(GetX() + kBlueBarEnd - length, GetY() + LifebarArt::kBossBarInterior.y, ScreenArt::kBarBands.slot,
               band.x, band.y, length, band.h);
    EndPanelDraw();
}

CLifebarBossTree& CLifebarBossTree::GetInstance() {
    static CLifebarBossTree bar;
    return bar;
}
CLifebarBossTree::CLifebarBossTree() : CLifebarEnemy(kTreeRow) {}

CLifebarFountain& CLifebarFountain::GetInstance() {
    static CLifebarFountain bar;
    return bar;
}
CLifebarFountain::CLifebarFountain() : CLifebarEnemy(kFountainRow) {}

CLifebarElfLeader& CLifebarElfLeader::GetInstance() {
    static CLifebarElfLeader bar;
    return bar;
}
CLifebarElfLeader::CLifebarElfLeader() : CLifebarEnemy(kElfLeaderRow) {}
