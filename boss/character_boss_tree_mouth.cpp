/*
 * Keeps the mouth on the trunk: each frame it advances the motion, handles state entry, follows
 * the parent and then moves. Its empty Damage drops hits instead of passing them on.
 */
#include "boss/character_boss_tree_mouth.h"

#include "character/motion_tables.h"

const CMotionTable& CCharacterBossTreeMouth::SharedMotionTable() {
    static const CMotionTable table(kBossTreeMouthMotionSource);
    return table;
}

CCharacterBossTreeMouth::CCharacterBossTreeMouth()
    : CCharacterEnemy({0x1020, 65535, 7, 1, 5, 168, 230}, SharedMotionTable()) {
    ScaleX = ScaleY = 2.0;
}

void CCharacterBossTreeMouth::DoAction() {
    AdvanceMotion();
    OnStateEntered();
    FollowParent();
    Move(Vx, Vy);
}

void CCharacterBossTreeMouth::Damage(AttackType, int32_t, int32_t, CCharacter*) {}
