/*
 * Hands the per-frame action and drawing calls to the root screen, and does nothing while there is
 * none.
 */
#include "game/game_input_controller.h"

CGameInputController& CGameInputController::GetInstance() {
    static CGameInputController controller;
    return controller;
}

void CGameInputController::Draw() {
    if (m_child != nullptr) m_child->Draw();
}

void CGameInputController::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
}
