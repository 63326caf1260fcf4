#pragma once
// Mimi: the weapon thrower. She holds one weapon, strikes with it, throws it
// in five directions and fights on unarmed until it flies back into her hand;
// unarmed she stands, crouches, walks, jumps and is hurt in rows of her own.
// Button2 with up starts her burst: a short pause, then a slowly falling spin
// that hits all around her, once per air time.
#include "character/character_player.h"

class CCharacterMimi : public CCharacterPlayer {
public:
    CCharacterMimi();
    ~CCharacterMimi() override = default;

    void DoAction() override;
    void OnStageStart() override;
    bool IsInBaseState() override;
    void ChangeState(int32_t state) override;
    // Her hits go through the player base's damage rule, whose requests pass
    // her ChangeState: a survived hit enters 21 while she is unarmed.
    void OnStateEntered() override;
    void OnState500() override;
    void OnState510() override;

    // Stores the flag; armed again in an unarmed row, the row turns into its
    // armed partner in place (timers and entry mark kept).
    void SetForm(int32_t flag) override;

    virtual void OnStateStand();
    virtual void OnStateCrouch();
    virtual void OnStateWalk();
    virtual void OnStateJump();
    virtual void OnStateAttack();
    virtual void OnStateCrouchAttack();
    virtual void OnStateAirAttack();
    virtual void OnStateThrow();
    virtual void OnStateBurstSpecial();
    virtual bool TryJump();
    virtual bool TryAttack();
    virtual bool TryCrouchAttack();
    virtual bool TryAirAttack();
    virtual bool TrySpecial380();  // forward throw
    virtual bool TrySpecial390();  // up and forward
    virtual bool TrySpecial400();  // up
    virtual bool TrySpecial410();  // down and forward
    virtual bool TrySpecial420();  // down
    virtual bool TrySpecial430();  // burst

    // For the shared update: her counter on the ground, her own states.
    void RefillOnGround() { BurstCounter = 1; }
    void RouteState();

    static const CMotionTable& SharedMotionTable();
    // The armed row of an unarmed one, the unarmed row of an armed one; the
    // state itself for a row without a partner.
    static int32_t ArmedPartner(int32_t state);
    static int32_t UnarmedPartner(int32_t state);

    int32_t BurstCounter = 1;  // bursts left in this air time
    uint8_t WeaponInHand = 1;

private:
    bool Throw(int32_t state, int32_t facing);
    void ThrowWeapon();
    void SceneParticles(int32_t state);
    void JumpCut();
    void AirControl();
    void AirControlWithoutTurning();
    void StrikeWithWeapon();
    bool GroundChain();
    bool AirChain();
};
