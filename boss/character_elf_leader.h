#pragma once
// The elf leader, the fortress's boss. It fights on the ground: it stands
// facing the heroine, and after 16 frames it picks one of five attacks (a
// straight shot; a jump at or toward her with three aimed shots; a lob timed
// to land at her; a volley of eight lobs; a jump straight up with a hanging
// volley of fifteen aimed shots). Only its shots hurt. Hurt-state requests
// are ignored (10, 20, ... 100), it takes damage by the bosses' rule, falls
// under its gravity and stays inside the stage every frame.
//
// The fortress boss room builds it in 230 and its scenes drive it: the
// scene before the fight poses it in 230 and 231 and starts the fight with
// 220; its defeat sequences end in 112 (starting scene 5) or 122 (scene 6,
// for the killing blows of types 2, 5, 12 and 13); the scenes pose it in
// 113/114, 123/124, 129/130 and, as the second elf leader of the special
// stage, 132, 136, 140, 142, 144, 146. The rows 110-147 and 231/232 cannot be
// hit.
#include "boss/character_boss.h"

class CCharacterElfLeader : public CCharacterBoss {
public:
    CCharacterElfLeader();

    void DoAction() override;
    void ChangeState(int32_t state) override;
    void OnState110() override;

    // r = rand() % 80; with the heroine at 0 hit points (or none) nothing
    // more, else 0-9 240, 10-49 260, 50-59 280, 60-69 300, 70-79 320.
    void ChooseAttack();

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;

private:
    void OnStateAttack240();
    void OnStateAttack260();
    void OnStateAttack280();
    void OnStateAttack300();
    void OnStateAttack320();

    // A shot of attack-effect state `state` at (x, y) with the speed 120
    // ahead, appended to the main list.
    CCharacter* Shoot(int32_t state, int32_t x, int32_t y);
    // A shot from 100 below at the heroine at `speed` (it keeps its launch
    // speed without her).
    CCharacter* AimedShot(int32_t speed);
    // A falling shot from 200 ahead and 200 below, thrown up at `vy` with
    // the x speed that brings it back to its launch height at her x (by its
    // own gravity, not counting its fall cap).
    CCharacter* Lob(int32_t vy);
};
