#pragma once
// The rules the three bosses share: the short invulnerability a hit gives by
// its attack type, the hit and defeat effects, the damage rule of the
// fountain and the elf leader (no hurt state, no knock-back; the killing
// blow's type picks one of two defeat courses), the debris of the second
// course and the removal of a boss's team mates at its defeat.
#include <cstdint>
#include <initializer_list>

#include "character/character.h"

// The timers a surviving hit gives; a damage cut of -1 leaves the timer as
// it is.
struct BossHitTimers {
    int32_t invincible;
    int32_t damageCut;
};

BossHitTimers BossHitTimersFor(AttackType type);

// Writes the timers of the type outright (not raised).
void ApplyBossHitTimers(CCharacter& boss, AttackType type);

// A hit that leaves hit points: sound 12, a short decaying shake, then the
// timers of the type.
void BossSurvivedHit(CCharacter& boss, AttackType type);

// A white flash that rises at once to full, holds, falls by `fall` a frame
// and waits `gap` frames, `repeats` times.
void StartWhiteFlash(int32_t repeats, int32_t hold, int32_t fall, int32_t gap);

// The killing blow's screen: the music stops, the screen shakes sideways for
// 30 frames and flashes white ten times.
void StartBossDefeatEffects();

// The blows that end in the second defeat course (state 120): 2, 5, 12, 13.
bool IsSecondCourseBlow(AttackType type);

// The fountain's and the elf leader's damage rule. The direction plays no
// part. A hit spark goes midway to the attacker (at the boss without one).
void BossDamage(CCharacter& boss, AttackType type, int32_t power, const CCharacter* attacker);

// The 21 particles of state 250 that fly off on entering 120; they belong to
// no team, so a removal of the boss's team leaves them.
void SpawnBossDebris(const CCharacter& boss);

// Requests removal (state 0) of every actor of the main list whose team is
// the boss's, but the boss and the spared ones. It walks with its own
// position and deletes nothing, so it is safe inside any walk.
void RemoveBossMinions(const CCharacter& boss, std::initializer_list<const CCharacter*> spared = {});
