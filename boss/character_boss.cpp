/*
 * Forwards hits and minion removal to the shared boss rules, sparing no team mates.
 */
#include "boss/character_boss.h"

#include "boss/boss_rules.h"

void CCharacterBoss::Damage(AttackType type, int32_t power, int32_t, CCharacter* attacker) {
    BossDamage(*this, type, power, attacker);
}

void CCharacterBoss::RemoveMinions() { RemoveBossMinions(*this); }
