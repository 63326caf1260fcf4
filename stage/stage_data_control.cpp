#include "stage/stage_data_control.h"

#include "game/game_main.h"

bool IsStageId(int32_t id) {
    return (id >= 1 && id <= 5) || (id >= 17 && id <= 23) || (id >= 33 && id <= 38);
}

int32_t AreaStartOf(int32_t id) { return 16 * ((id - 1) / 16) + 1; }

void CStageDataControl::SetStage(int32_t id) { m_currentStageId = IsStageId(id) ? id : 0; }

// STAND-IN: a stage's start empties both lists and sets the stage ids; the
// heroine and the actors come later.
void CStageDataControl::Start() {
    if (m_currentStageId == 0) return;
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAll();
    game.m_characters2.DeleteAll();
    game.m_player = nullptr;
    game.m_boss = nullptr;
    game.m_stageId = m_currentStageId;
    game.m_continuePointId = m_currentStageId;
    game.m_areaStartId = AreaStartOf(m_currentStageId);
}

void CStageDataControl::Update() {
    if (m_requestedStage != 0) {
        Leave();
        SetStage(m_requestedStage);
        Enter();
        m_requestedStage = 0;
    }
}

void CStageDataControl::Leave() {}  // STAND-IN

// STAND-IN: a stage part's enter sets the stage ids.
void CStageDataControl::Enter() {
    if (m_currentStageId == 0) return;
    CGameMain& game = GetGameMain();
    game.m_stageId = m_currentStageId;
    game.m_continuePointId = m_currentStageId;
    game.m_areaStartId = AreaStartOf(m_currentStageId);
}

void CStageDataControl::Clear() {}  // STAND-IN
// STAND-IN: after a clear banner the next area starts (the plain leads to
// the forest, the forest to the fortress) and the fortress leads back to the
// title; the stages take this over.
void CStageDataControl::Next() {
    CGameMain& game = GetGameMain();
    switch (AreaStartOf(m_currentStageId)) {
        case 1: game.StartStage(17); break;
        case 17: game.StartStage(33); break;
        default: game.GoToTitle(); break;
    }
}

int32_t CStageDataControl::GetWidth() const { return 0; }    // STAND-IN
int32_t CStageDataControl::GetScrollX() const { return 0; }  // STAND-IN
int32_t CStageDataControl::GetScrollY() const { return 0; }  // STAND-IN
