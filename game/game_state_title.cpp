/*
 * Shows the title menu over a background that scrolls sideways. Entering it starts the fade and
 * the top screen, then tears down what play left behind: actors, heroine and boss pointers, and
 * music.
 */
#include "game/game_state_title.h"

#include "engine/effect.h"
#include "engine/graphics.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_main.h"

namespace {
constexpr TextureSlotId kTitleBackground = 582;  // a 128-pixel tile
constexpr int32_t kTileSize = 128;
}  // namespace

CGameStateTitleMain& GetGameStateTitleMain() {
    static CGameStateTitleMain state;
    return state;
}

CGameStateTitleLogo& GetGameStateTitleLogo() {
    static CGameStateTitleLogo state;
    return state;
}

void CGameStateTitleMain::Enter() {
    CEffect& effect = CEffect::GetInstance();
    effect.Reset();
    // Set after Reset, so these fade values stand whatever Reset does to them.
    effect.m_fadeLevel = 255;
    effect.m_fadeTarget = 0;
    effect.m_fadeStep = -10;
    CGameInputController::GetInstance().Start(ScreenId::TitleTop);
    m_scrollX = 0;
    m_scrollY = 0;
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAll();
    game.m_characters2.DeleteAll();
    // The lists own their actors, so both pointers would dangle after DeleteAll if they were kept.
    game.m_player = nullptr;
    game.m_boss = nullptr;
    StopMusic();
}

void CGameStateTitleMain::DoAction() {
    CGameInputController::GetInstance().DoAction();
    CEffect::GetInstance().Update();
    // Wraps at the tile size: 127 is followed by 0.
    m_scrollX = (m_scrollX + 1) % kTileSize;
}

void CGameStateTitleMain::Draw() {
    // A fresh draw state keeps settings left by earlier sprites off the background.
    g_drawState = SpriteDrawState{};
    DrawSprite(0, 0, kTitleBackground, m_scrollX, m_scrollY, 640, 480);
    GetGameMain().m_characters.DrawAll();
    CGameInputController::GetInstance().Draw();
    CEffect::GetInstance().Draw();
}
