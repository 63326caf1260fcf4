/*
 * Maps numeric state ids to shared state objects and passes each frame's action and drawing to the
 * current one. A change leaves the old state before it enters the new one.
 */
#include "game/game_state_controller.h"

#include "game/game_state_loading.h"
#include "game/game_state_main.h"
#include "game/game_state_title.h"

CGameStateController& CGameStateController::GetInstance() {
    static CGameStateController controller;
    return controller;
}

CGameState* CGameStateController::GetState(int32_t id) {
    switch (id) {
        case GameStateId::Loading: return &GetGameStateLoading();
        case GameStateId::Title: return &GetGameStateTitleMain();
        case GameStateId::TitleLogo: return &GetGameStateTitleLogo();
        case GameStateId::TitleAgain: return &GetGameStateTitleMain();
        case GameStateId::Main: return &GetGameStateMain();
        case GameStateId::MainNormal: return &GetGameStateMainNormal();
        case GameStateId::MainPause: return &GetGameStateMainPause();
        default: return nullptr;
    }
}

// States are compared by object, not by id. Going from Title (2) to TitleAgain (4) finds the same
// object, so nothing runs and the current id stays 2.
void CGameStateController::ChangeState(int32_t id) {
    CGameState* next = GetState(id);
    if (next == nullptr || next == m_current) return;
    if (m_current != nullptr) m_current->Leave();
    // The new state is recorded before Enter, so GetCurrent already returns it while Enter runs.
    m_current = next;
    m_currentId = id;
    next->Enter();
    next->OnChanged(id);
}

void CGameStateController::DoAction() {
    if (m_current != nullptr) m_current->DoAction();
}

void CGameStateController::Draw() {
    if (m_current != nullptr) m_current->Draw();
}
