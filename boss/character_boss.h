#pragma once
// The base of the bosses that share the boss damage rule (the fountain and
// the elf leader): short invulnerability by attack type in place of hurt
// states, and at the defeat the removal of every other actor of their team.
#include "enemy/character_enemy.h"

class CCharacterBoss : public CCharacterEnemy {
public:
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    void RemoveMinions() override;

protected:
    using CCharacterEnemy::CCharacterEnemy;
    // A boss has no near-screen wait: its 220 does nothing.
    void OnWait() override {}
};
