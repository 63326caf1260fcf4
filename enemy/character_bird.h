#pragma once
// The bird: the bomber (0x1011) flies at the heroine's side and drops one
// bomb as it passes over her; the diver (0x1012) waits, rises for a second
// once she is within 2400 units and dives at her, faster every 5 frames,
// until it leaves the near-screen area. A defeated bird falls spinning and
// stays in the list until the stage part ends.
#include "enemy/character_enemy.h"

class CCharacterBird : public CCharacterEnemy {
public:
    CCharacterBird();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;

    static const CMotionTable& SharedMotionTable();

    // The dive's step (length 20 toward the heroine), added every 5 frames.
    int32_t DiveStepX = 0;
    int32_t DiveStepY = 0;

protected:
    void Behave() override;

private:
    void OnStateBomber();
    void OnStateDiver();
};
