#pragma once
// Every shot, thrown object, slash picture and boss attack piece. The state
// says what the object is: 230-374 the heroines' attack objects, 380-670 the
// enemies' and bosses' shots. A heroine's object reads its owner from element
// 1 of its first child list; an object whose owner is gone removes itself.
#include "character/character.h"

class CCharacterAttackEffect : public CCharacter {
public:
    CCharacterAttackEffect();

    void DoAction() override;
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    void ChangeState(int32_t state) override;
    void OnStateEntered() override;

    static const CMotionTable& SharedMotionTable();

private:
    CCharacter* Owner() const;
    void RunHandler();
    void HeroineObject(CCharacter& owner);
    void ThrownWeapon(CCharacter& owner);
    void Shot();
    void HomingDrop();
    void BigOrb();
    void SeedAndThorn();
    void BranchArm();

    // Request-time work that spawns other objects.
    void Shatter();
    void Burst(const double (&angles)[4], const int32_t (&facings)[4]);
    void SproutThorn();
    void GrowStalk();

    // Shared pieces of the shots.
    CCharacter* Hit(AttackType type, int32_t power);
    bool HitAndVanish(AttackType type, int32_t power);
    void RemoveOffScreen();
    void SparkTrail();
    void WaterTrail();
    void SpinBlur(double turn, double fan, int32_t rampCount);
    void AimAtHeroine(int32_t speed);
    void Follow(const CCharacter& owner);
};
