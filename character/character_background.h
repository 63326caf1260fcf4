#pragma once
// Scenery: skies, clouds, mountains, the forest's layers, trees, bushes,
// house and stone walls, the water and the sun. A piece never collides, hits
// or is hit; it only animates, and scrolls by its parallax layer. A request
// for a state sets up the state's look (character_background_looks.h); each
// request for the sun's state 21 sends out a halo.
#include "character/character.h"

class CCharacterBackground : public CCharacter {
public:
    CCharacterBackground();

    // The piece of a scenery kind in its state, or null for another kind.
    static CCharacter* Create(CharacterKind kind);

    void DoAction() override;
    void ChangeState(int32_t state) override;
    virtual void Spare122(int32_t a, int32_t b, int32_t c);

    static const CMotionTable& SharedMotionTable();
};
