#pragma once
// The lizardman: a ground enemy in three variants. 0x1051 (A) keeps its
// distance and throws its weapon, 0x1052 (B) runs at the heroine and leaps
// with a thrust, 0x1053 (C) closes in and swings a long blade. All three hop
// over walls and gaps and capture a heroine their touch defeats. The houses
// release them and hide one in their door; the scenes pose them, and a pair
// of them carries out the capture in the second house (the holder, made by
// the heroine's scene, makes its partner and lifts her).
#include "enemy/character_enemy.h"

class CCharacterLizardman : public CCharacterEnemy {
public:
    CCharacterLizardman();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;
    void OnState110() override;
    void OnState130() override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;
    // Near the screen the default state; elsewhere it stands on the ground.
    void OnWait() override;

private:
    void OnStateVariantA();
    void OnStateVariantB();
    void OnStateVariantC();
    void OnStateGrab();

    // The steps the variants share, by their rows' roles. The approach
    // jumps when in the air or blocked, and B leaps at her within
    // `leapWithin` (0: never).
    void Approach(int32_t jump, int32_t leapWithin = 0);
    void BackOff(int32_t jump);
    void Jump(int32_t speed, int32_t landing);
    void Brake();
    void WaitInDoor();
    void JumpOut();
    // A trial move by the speed, undone: whether a wall stopped it.
    bool ProbeBlocked();
    // A variant's decision on entering its walk: away from the heroine
    // within `distance`, else toward her at `speed`. False when it turned
    // the request into the back-off.
    bool Decide(int32_t distance, int32_t speed, int32_t backOff);
    // The capture pair: the holder's partner and the three child lists.
    void MakePartner();
};
