#pragma once
// Luka: she steers freely in the air and cuts a jump short when the jump
// button is let go, slashes on the ground, crouching and in the air, and has
// three specials on the special button: a stream of shots while it is held,
// a side rush and a rising strike (the last two once per air time).
#include "character/character_player.h"

class CCharacterLuka : public CCharacterPlayer {
public:
    CCharacterLuka();
    ~CCharacterLuka() override = default;

    void DoAction() override;
    void ChangeState(int32_t state) override;
    void OnStateEntered() override;
    void OnState500() override;
    void OnState510() override;

    virtual void OnStateStand();
    virtual void OnStateCrouch();
    virtual void OnStateWalk();
    virtual void OnStateJump();
    virtual void OnStateAttack();
    virtual void OnStateCrouchAttack();
    virtual void OnStateAirAttack();
    virtual void OnStateShotSpecial();
    virtual void OnStateSideSpecial();
    virtual void OnStateUpSpecial();
    virtual bool TryJump();
    virtual bool TryAttack();
    virtual bool TryCrouchAttack();
    virtual bool TryAirAttack();
    virtual bool TryShotSpecial();
    virtual bool TrySideSpecial();
    virtual bool TryUpSpecial();

    // For the shared update: her allowance on the ground, her own states.
    void RefillOnGround() { AirSpecialFlag = 1; }
    void RouteState();

    static const CMotionTable& SharedMotionTable();

    // Non-zero while a side rush or a rising strike may still start in this
    // air time.
    int32_t AirSpecialFlag = 1;

private:
    void SceneParticles(int32_t state);
    void AirControl();
    void CutShortHop();
    void StrikeWithSlash();
    bool GroundChain();
    bool AirChain();
};
