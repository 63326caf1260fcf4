#pragma once
// The momonga (0x1091): it hangs in the air facing the heroine, then glides
// down and forward and back up on a curve of random size, hurting by touch,
// and hangs again. It ignores gravity and the ground while it hangs and
// glides; almost any hit kills it.
#include "enemy/character_enemy.h"

class CCharacterMomonga : public CCharacterEnemy {
public:
    CCharacterMomonga();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;
    void OnState110() override;

    static const CMotionTable& SharedMotionTable();

    // The downward speed drawn at the start of the glide.
    int32_t GlideStartSpeed = 0;

protected:
    void Behave() override;

private:
    void OnStateGlide();
};
