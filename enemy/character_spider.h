#pragma once
// The spider (0x1081) on its thread: it lowers itself one map cell, pauses
// and shoots a web at the heroine, climbs back, pauses and shoots again. It
// never hurts by touch; only its webs do. Almost any hit kills it.
#include "enemy/character_enemy.h"

class CCharacterSpider : public CCharacterEnemy {
public:
    CCharacterSpider();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;
    void OnState110() override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;

private:
    void OnStateThread();
};
