#pragma once
// The tree's eyes, the only parts of the tree the heroine can hit, and their
// pupils (eyes too, attached to an eye). An eye passes every hit on to the
// trunk and shows the trunk's reaction: the screen shakes and both eyes
// ignore hits for a while. A pupil turns toward the heroine.
#include "enemy/character_enemy.h"

class CCharacterBossTreeEye : public CCharacterEnemy {
public:
    CCharacterBossTreeEye();

    void DoAction() override;
    // Passed on to the trunk (the parent) with this eye's damage cut; a
    // pupil, whose parent is an eye, takes nothing.
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    void ChangeState(int32_t state) override;
    // The trunk has taken a hit that it survives.
    virtual void OnParentHit(AttackType type, int32_t power, int32_t dir, CCharacter* attacker);

    // The eye's pupil, or none.
    CCharacter* Pupil() const;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override {}

private:
    void MakePupil();
};
