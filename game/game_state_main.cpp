/*
 * Runs and draws the play field, and freezes it while paused. In play, a frame updates the
 * screens, both actor lists, the stage, the events and the effects, and only then reads the
 * function and pause keys. Pause updates the screens and reads the function keys, yet draws the
 * same scene, so the field stays visible but still.
 */
#include "game/game_state_main.h"

#include "engine/effect.h"
#include "engine/my_input.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_main.h"
#include "game/game_state_controller.h"
#include "stage/event.h"

namespace {

constexpr int32_t kSoundRefuse = 23;

// F10 retries (when a continue is left), F11 restarts the area, F12 returns
// to the title; the first key pushed this frame is acted on. True when one
// was.
bool HandleFunctionKeys() {
    CMyInput& input = GetMyInput();
    CGameMain& game = GetGameMain();
    if (input.IsPushed(InputRow::F10)) {
        // With no continue left the key only sounds the refusal, but it still counts as handled,
        // so F11 and F12 are not looked at in this frame.
        if (game.m_continues != 0) game.RetryStage();
        else PlaySoundEffect(kSoundRefuse);
        return true;
    }
    if (input.IsPushed(InputRow::F11)) {
        game.RestartArea();
        return true;
    }
    if (input.IsPushed(InputRow::F12)) {
        game.GoToTitle();
        return true;
    }
    return false;
}

}  // namespace

CGameStateMain& GetGameStateMain() {
    static CGameStateMain state;
    return state;
}

CGameStateMainNormal& GetGameStateMainNormal() {
    static CGameStateMainNormal state;
    return state;
}

CGameStateMainPause& GetGameStateMainPause() {
    static CGameStateMainPause state;
    return state;
}

void DrawGameScene() {
    GetGameMain().m_characters.DrawAll();
    CEffect::GetInstance().Draw();
}

void CGameStateMainNormal::DoAction() {
    CGameMain& game = GetGameMain();
    CGameInputController::GetInstance().DoAction();
    game.m_characters2.UpdateAll();
    game.m_characters.UpdateAll();
    game.m_stageControl.Update();
    CEvent::GetInstance().DoAction();
    CEffect::GetInstance().Update();
    // A handled function key may already have left play or restarted the stage, so the pause key
    // must not be acted on in the same frame.
    if (HandleFunctionKeys()) return;
    if (GetMyInput().IsPushed(InputRow::Pause)) CGameStateController::GetInstance().ChangeState(GameStateId::MainPause);
}

void CGameStateMainNormal::Draw() {
    DrawGameScene();
    CGameInputController::GetInstance().Draw();
}

// The pause screen is pushed here; DoAction then only has to run the screen controller.
void CGameStateMainPause::Enter() { CGameInputController::GetInstance().Push(ScreenId::Pause); }

void CGameStateMainPause::DoAction() {
    CGameInputController::GetInstance().DoAction();
    HandleFunctionKeys();
}

void CGameStateMainPause::Draw() {
    DrawGameScene();
    CGameInputController::GetInstance().Draw();
}
