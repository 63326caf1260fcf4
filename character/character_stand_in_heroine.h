#pragma once
// STAND-IN for Luka (kind 1) until her own class comes:
// the player base with a heroine's constructor values, her per-frame
// skeleton and routing, a standing state 230 with gravity and the hurt row
// 20. No moves; every row shows one figure in her first body slot.
#include "character/character_player.h"

class CCharacterStandInHeroine : public CCharacterPlayer {
public:
    // HeroineId 1, Luka.
    explicit CCharacterStandInHeroine(int32_t heroine);

    void DoAction() override;
    // A request for 220 stands her (230).
    void ChangeState(int32_t state) override;

    static const CMotionTable& SharedMotionTable(int32_t heroine);
};
