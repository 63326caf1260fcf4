#pragma once
// The magic creature: the walker (0x1111) drifts left and right, turning
// every 121 frames, and fires a shot aimed at the heroine every 128 frames;
// the summoner (0x1115) stands still, cannot be hit and releases a homing
// flyer (0x1112) every 150 frames while near the screen and she lives; the
// flyer keeps turning toward her at a steady speed and hurts by touch. The
// imp's twin in its set-up and its defeat.
#include "enemy/character_enemy.h"

class CCharacterMagicCreature : public CCharacterEnemy {
public:
    CCharacterMagicCreature();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;
    void OnWait() override;

private:
    // The walker counts toward its next turn in LifeCounter.
    void OnStateWalk();
    void OnStateFly();
};
