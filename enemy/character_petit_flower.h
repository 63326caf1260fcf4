#pragma once
// The petit flower: a small flower that hurts by touch, in four ways of
// coming at the heroine. 0x1001 lies in ambush and jumps up as she passes,
// 0x1002 hops toward her, 0x1003 walks a cycle in the direction it chose at
// its start, 0x1004 chases her, speeding up slowly. A touch that leaves her
// at exactly 0 hit points makes the flower cling to her and play out her
// defeat (her states 151 and 152); it then hops off and stays. A defeated
// flower sheds its petals and falls spinning out of sight.
#include "enemy/character_enemy.h"

class CCharacterPetitFlower : public CCharacterEnemy {
public:
    CCharacterPetitFlower();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;
    void OnStateEntered() override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;

private:
    void OnStateAmbush();
    void OnStateHop();
    void OnStateWalker();
    void OnStateChaser();

    // The touch of type 15: true when it left the heroine at exactly 0 and
    // the flower asked for its attach state.
    bool Touch(int32_t power);
    // Its attach state: 240, 260, 280 or 300 by the variant.
    int32_t AttachState() const;
    // Placed on the heroine, facing her from 120 away.
    void StayOnHeroine();
    void Petals();
};
