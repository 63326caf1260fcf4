/*
 * Selects which shared life bars are in use and forwards updates and drawing to them. The bars are
 * singletons that the controller only points to, and a boss bar in turn points to an actor it does
 * not own.
 */
#include "game/lifebar_controller.h"

#include "character/character.h"

CLifebarController& CLifebarController::GetInstance() {
    static CLifebarController controller;
    return controller;
}

void CLifebarController::Update() {
    if (m_playerBar != nullptr) m_playerBar->Update();
    if (m_bossBar != nullptr) m_bossBar->Update();
}

void CLifebarController::Draw() {
    if (m_playerBar != nullptr) m_playerBar->Draw();
    if (m_bossBar != nullptr) m_bossBar->Draw();
}

void CLifebarController::SetPlayerBar(int32_t heroine) {
    switch (heroine) {
        case 1: m_playerBar = &CLifebarLuka::GetInstance(); break;
        case 2: m_playerBar = &CLifebarIronclaw::GetInstance(); break;
        case 3: m_playerBar = &CLifebarMimi::GetInstance(); break;
        default: break;
    }
}

void CLifebarController::SetBossBar(CCharacter* boss) {
    // Cleared first, so a null boss or an unlisted kind leaves no bar from the previous fight.
    m_bossBar = nullptr;
    if (boss == nullptr) return;
    switch (boss->Kind) {
        case 0x1020: m_bossBar = &CLifebarBossTree::GetInstance(); break;
        case 0x1100: m_bossBar = &CLifebarFountain::GetInstance(); break;
        case 0x1130: m_bossBar = &CLifebarElfLeader::GetInstance(); break;
        default: return;
    }
    m_bossBar->SetTarget(boss);
}

void CLifebarController::ForgetActor(const CCharacter* actor) {
    GetInstance();
    // Checks all three boss bars, not just the selected one, because a deselected bar keeps its
    // old target pointer.
    for (CLifebarEnemy* bar : {static_cast<CLifebarEnemy*>(&CLifebarBossTree::GetInstance()),
                               static_cast<CLifebarEnemy*>(&CLifebarFountain::GetInstance()),
                               static_cast<CLifebarEnemy*>(&CLifebarElfLeader::GetInstance())}) {
        if (actor != nullptr && bar->m_target == actor) bar->m_target = nullptr;
    }
}
