#pragma once
// Terrain: one map cell with a solid shape and a sprite. Plain and sloped
// cells draw at their own size, decorative tiles and conveyor tiles at double
// size; conveyor tiles all show one global phase and push a heroine standing
// on them.
#include "character/character.h"

class CCharacterBlock : public CCharacter {
public:
    CCharacterBlock();

    void DoAction() override;
    void ChangeState(int32_t state) override;
    virtual void Spare122();

    static const CMotionTable& SharedMotionTable();
};
