#pragma once
// The frog: the hopper (0x1041) hops toward the heroine in a cycle of three
// ever higher hops; the spitter (0x1042) stands facing her and spits every
// 60 frames while near the screen. Both hurt by touch, and a touch that
// leaves her without hit points ends the frog (the capture rule). A
// defeated frog pops up, turns about as it falls through the floor and is
// removed off the screen.
#include "enemy/character_enemy.h"

class CCharacterFrog : public CCharacterEnemy {
public:
    CCharacterFrog();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;
    void OnState110() override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;

private:
    void OnStateHop();
};
