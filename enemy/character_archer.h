#pragma once
// The archer: a standing enemy that shoots at the heroine from where it was
// placed. 0x1031 shoots one straight arrow a cycle (every 60 frames), 0x1032
// lobs a volley of four arcing arrows a cycle (240 frames); no arrow is made
// off the screen. It never hurts by touch. The killing blow's attack type
// picks one of three defeats (knocked over; a burst of dust and a lying
// archer that puffs for good; thrown back with sparks); a defeated archer
// lies where it fell until the stage goes. The scenes pose 0x1031 archers in
// rows of their own, which cannot be hit.
#include "enemy/character_enemy.h"

class CCharacterArcher : public CCharacterEnemy {
public:
    CCharacterArcher();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;
    void OnState110() override;
    void OnState130() override;
    void OnState140() override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;

private:
    // An arrow in attack-effect state `state` at the offset (dx, dy) ahead,
    // with the speed (vx ahead, vy); only near the screen.
    void Shoot(int32_t state, int32_t dx, int32_t dy, int32_t vx, int32_t vy);
    // A dust particle of state 330 in the given ranges whose row lasts
    // Random() % spread + least frames.
    void Dust(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t vx1, int32_t vx2, int32_t vy1, int32_t vy2,
              int32_t spread, int32_t least);
};
