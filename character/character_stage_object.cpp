/*
 * Sets up an exit actor and asks for its target stage when the player reaches it. Each update
 * advances the motion first, then tests for state 20, a living player and an overlap. A request
 * ends the update early; otherwise it finishes with Move(0, 0).
 */
#include "character/character_stage_object.h"

#include "character/motion_tables.h"
#include "game/game_main.h"

namespace {

constexpr int32_t kWaiting = 20;

}  // namespace

const CMotionTable& CCharacterStageObject::SharedMotionTable() {
    static const CMotionTable table(kStageObjectMotionSource);
    return table;
}

CCharacterStageObject::CCharacterStageObject() {
    Kind = 0x4800;
    Hp = MaxHp = 600;
    TeamMask = TEAM_ENEMY;
    NoReactionFlag = 1;
    GravityNum = 1;
    GravityDen = 1;
    DrawLayer = 136;
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

void CCharacterStageObject::DoAction() {
    AdvanceMotion();
    OnStateEntered();
    CGameMain& game = GetGameMain();
    const CCharacter* heroine = game.m_player;
    if (State == kWaiting && heroine && heroine->Hp > 0 && OverlapsBody(heroine)) {
        game.m_stageControl.RequestStage(m_targetStage);
        return;
    }
    Move(0, 0);
}
