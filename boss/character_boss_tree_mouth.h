#pragma once
// The tree's mouth: an attached part that only moves; it cannot be hit.
#include "enemy/character_enemy.h"

class CCharacterBossTreeMouth : public CCharacterEnemy {
public:
    CCharacterBossTreeMouth();

    void DoAction() override;
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override {}
};
