#pragma once
// The imp: the dasher (0x1123) hovers facing the heroine, charges and
// dashes at where she was, with a speed that dies away, over and over; the
// spawner (0x1125) stands still, cannot be hit and releases a dasher every
// 150 frames while it is near the screen and she lives. Dashers hurt by
// touch. A defeated imp shakes the screen, sparks, and fades out.
#include "enemy/character_enemy.h"

class CCharacterImp : public CCharacterEnemy {
public:
    CCharacterImp();

    void SetKind(CharacterKind kind) override;
    void ChangeState(int32_t state) override;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;
    void OnWait() override;

private:
    // The dash keeps its start speed in AirVx and SpareSpeed.
    void OnStateDash();
};
