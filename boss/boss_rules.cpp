/*
 * Turns a hit on a boss into its consequences. BossDamage lowers the hit points and then takes one
 * of two paths: a survivor gets the sound, shake and timers of BossSurvivedHit plus a spark, while
 * a killing blow starts the defeat effects and sends the boss into a defeat state. The helpers
 * keep no data of their own; they write to the boss passed in, the CEffect singleton and the main
 * character list.
 */
#include "boss/boss_rules.h"

#include <algorithm>

#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

constexpr int32_t kSoundHit = 12;
constexpr int32_t kSoundDefeat = 18;
constexpr CharacterKind kKindEffect = 0x3000;
constexpr CharacterKind kKindHitSpark = 0x3002;
constexpr int32_t kDebrisState = 250;
constexpr int32_t kDebrisCount = 21;
constexpr int32_t kDefeatHitStop = 20;
constexpr int32_t kDefeatFlashes = 10;

struct TimerRow {
    AttackType type;
    BossHitTimers timers;
};

// Attack type -> invulnerability and damage cut; any type not listed: 12.
constexpr TimerRow kHitTimers[] = {
    {2, {1, -1}},   {5, {1, 11}},  {6, {18, -1}}, {8, {2, -1}},  {9, {2, -1}},
    {10, {2, -1}},  {11, {2, -1}}, {12, {6, 16}}, {13, {6, -1}}, {14, {22, -1}},
};
constexpr BossHitTimers kOtherHitTimers = {12, -1};

}  // namespace

void StartWhiteFlash(int32_t repeats, int32_t hold, int32_t fall, int32_t gap) {
    CEffect& e = CEffect::GetInstance();
    e.m_flashLevel = 0;
    e.m_flashRed = e.m_flashGreen = e.m_flashBlue = 255;
    e.m_flashPeak = 255;
    e.m_flashCount = repeats;
    // A rise equal to the peak takes the level from 0 to 255 in one step.
    e.m_flashRise = 255;
    e.m_flashHold = hold;
    e.m_flashFall = fall;
    e.m_flashGap = gap;
    e.m_flashTimer = 0;
    e.m_flashDone = 0;
    e.m_flashState = 1;
}

BossHitTimers BossHitTimersFor(AttackType type) {
    for (const TimerRow& row : kHitTimers) {
        if (row.type == type) return row.timers;
    }
    // For example, type 5 finds {1, 11}, while type 3 has no row and gets {12, -1}.
    return kOtherHitTimers;
}

void ApplyBossHitTimers(CCharacter& boss, AttackType type) {
    const BossHitTimers t = BossHitTimersFor(type);
    boss.InvincibleTimer = t.invincible;
    // The sign is the test, so a cut of 0 would be written and would clear the timer; only a
    // negative one keeps the old value.
    if (t.damageCut >= 0) boss.DamageCutTimer = t.damageCut;
}

void BossSurvivedHit(CCharacter& boss, AttackType type) {
    PlaySoundEffect(kSoundHit);
    CEffect::GetInstance().StartDecayingShake(5, 5, 0, 5);
    ApplyBossHitTimers(boss, type);
}

void StartBossDefeatEffects() {
    StopMusic();
    CEffect::GetInstance().StartShake(0, 2, 0, 0, 2, 0, 30);
    StartWhiteFlash(kDefeatFlashes, 0, 255, 0);
}

bool IsSecondCourseBlow(AttackType type) { return type == 2 || type == 5 || type == 12 || type == 13; }

void BossDamage(CCharacter& boss, AttackType type, int32_t power, const CCharacter* attacker) {
    // Exactly 0 hit points counts as defeated, since survival needs more than 0.
    boss.Hp -= boss.AdjustDamage(type, power);
    if (boss.Hp > 0) {
        BossSurvivedHit(boss, type);
        if (CCharacter* spark = CreateCharacter(kKindHitSpark)) {
            // Without an attacker the boss stands in for it, so the average below gives the boss's
            // own position. With an attacker at X 1000 and the boss at 3000 the spark lands at
            // 2000.
            const CCharacter& from = attacker ? *attacker : boss;
            MainCharacterList().AddTail(spark);
            spark->X = (from.X + boss.X) / 2;
            spark->Y = (from.Y + boss.Y) / 2;
            spark->Facing = boss.Facing;
        }
        return;
    }
    StartBossDefeatEffects();
    PlaySoundEffect(kSoundDefeat);
    // A blow stronger than the remaining hit points leaves a negative value, so it is set back to
    // 0 before the defeat state is entered.
    boss.Hp = 0;
    boss.HitStop = kDefeatHitStop;
    boss.ChangeState(IsSecondCourseBlow(type) ? STATE_PIT : STATE_DEFEAT);
}

void SpawnBossDebris(const CCharacter& boss) {
    int32_t sign = 1;
    // The sign flips in the loop header, so the pieces alternate facing even when a failed
    // creation skips one.
    for (int32_t i = 0; i < kDebrisCount; ++i, sign = -sign) {
        CCharacter* p = CreateCharacter(kKindEffect);
        if (!p) continue;
        MainCharacterList().AddTail(p);
        p->X = boss.X + plat::Random() % 300 - 150;
        p->Y = boss.Y + plat::Random() % 300 - 30;
        p->Vx = plat::Random() % 20 - 10;
        p->Vy = plat::Random() % 10 - 4;
        p->Facing = boss.Facing * sign;
        p->ChangeState(kDebrisState);
    }
}

void RemoveBossMinions(const CCharacter& boss, std::initializer_list<const CCharacter*> spared) {
    for (CCharacterList::Walk w(MainCharacterList()); CCharacter* a = w.Next();) {
        // Teams are compared for equality, so an actor whose mask merely overlaps the boss's
        // stays.
        if (a == &boss || a->TeamMask != boss.TeamMask) continue;
        if (std::find(spared.begin(), spared.end(), a) != spared.end()) continue;
        a->ChangeState(STATE_REMOVE);
    }
}
