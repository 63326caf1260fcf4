#pragma once
// The traps, three hazards placed by the maps that cannot be destroyed once
// running:
// - the pendulum (0x1141, placed as 0x1142): a pivot whose rod swings a
//   blade (0x1140, an invisible hit box that follows the rod's end);
// - the falling weight (0x1151, placed as 0x1152): an anchor whose weight
//   (0x1150) drops, rests, climbs back on its rope and drops again while the
//   heroine lives;
// - the spikes (0x4920, placed as 0x4921): a strip whose touch is lethal.
// Their hits push the heroine back against the way she faces.
#include "enemy/character_enemy.h"

class CCharacterTrap : public CCharacterEnemy {
public:
    CCharacterTrap();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;

private:
    // The pivot keeps its swing speed, in steps of 0.002 radians a frame, in
    // AirVx; the blade and the weight name their placed trap in link 0.
    void OnStatePendulum();
    void OnStateWeight();
    void OnStateHazard();
    // A hit facing against the heroine's facing, then facing +1 again.
    CCharacter* TouchAttack(AttackType type, int32_t power);
    // Makes the blade or the weight: linked to this trap, facing -1, on the
    // layer above it, in `state`, appended to the main list.
    void MakeChild(int32_t state);
    // The weight's rope: its rows' sprite top reaches up to the anchor, but
    // never above the top of the sheet.
    void UpdateRope();
};
