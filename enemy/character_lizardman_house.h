#pragma once
// The lizardman house. 0x1061 is the hut of the stage maps: while it stands
// near the screen and the heroine lives it lets a lizardman out of its door
// every 140 frames; it takes blows with a shake and a short invulnerability
// but no reaction, and its destruction scatters debris and leaves one last
// lizardman in the door of its ruins. The other kinds are scenery of the
// heroine's scenes in the houses: the hut she shakes (0x1062) and props that
// cannot be hit (0x1063, 0x1070-0x1072). All of them stand on the ground.
#include "enemy/character_enemy.h"

class CCharacterLizardmanHouse : public CCharacterEnemy {
public:
    CCharacterLizardmanHouse();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;

private:
    // The debris, the last lizardman in its door, the shake.
    void Destroy();
    // A lizardman of the variant drawn (0 B, 1 C, 2 A) at (x, own y), at
    // rest, in its walk or (door) in its door row, dropped to the ground.
    CCharacter* Lizardman(int32_t variant, bool door, int32_t x);
};
