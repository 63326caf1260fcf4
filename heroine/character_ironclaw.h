#pragma once
// Ironclaw: the close-range fighter. A fixed-arc jump with one jump in the
// air, three strikes, five specials and a guard on the special button;
// landed dashes, dives, plunges and air strikes bounce her back up and
// refill her air jump and her rising special.
#include "character/character_player.h"

class CCharacterIronclaw : public CCharacterPlayer {
public:
    CCharacterIronclaw();
    ~CCharacterIronclaw() override = default;

    void DoAction() override;
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    bool IsInBaseState() override;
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
    virtual void OnStateDashSpecial();
    virtual void OnStateDiveSpecial();
    virtual void OnStatePlungeSpecial();
    virtual void OnStateLowSpecial();
    virtual void OnStateRisingSpecial();
    virtual void OnStateGuard();
    virtual bool TryJump();
    virtual bool TryAirJump();
    virtual bool TryAttack();
    virtual bool TryCrouchAttack();
    virtual bool TryAirAttack();
    virtual bool TryDashSpecial();
    virtual bool TryDiveSpecial();
    virtual bool TryPlungeSpecial();
    virtual bool TryLowSpecial();
    virtual bool TryRisingSpecial();
    virtual bool TryGuard();

    // For the shared update: her counters on the ground, her own states.
    void RefillOnGround();
    void RouteState();

    static const CMotionTable& SharedMotionTable();

    int32_t AirJumpCounter = 1;  // jumps left in this air time
    int32_t RisingCounter = 1;   // rising specials left in this air time

private:
    // The state change after the rising finish.
    void Request(int32_t state);
    void RisingFinish();
    void Bounce(int32_t vx);
    void SpawnSwing();
    void SceneParticles(int32_t state);
    void Trail(int32_t fadeStep);
    bool GroundChain();
    bool AirChain();
    bool LandingChain();
};
