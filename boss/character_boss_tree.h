#pragma once
// The plain area's boss: a giant tree whose trunk owns the fight. The boss
// room makes the trunk above the floor; it drops, grows two eyes and a mouth
// (attached parts that follow it), holds the heroine still until the fight
// begins, then pauses and attacks by turns: falling shots (a volley, aimed
// drops, bursts), ground shots (a row across the room, aimed ones, a spread
// around her) and an arm from the side, with extra shots once it is down to
// half its hit points. The trunk itself cannot be hit: only the eyes pass
// hits on to it. Its defeat sinks and sways it, then bursts it and clears
// the room.
#include <array>

#include "enemy/character_enemy.h"

class CCharacterBossTreeEye;
class CCharacterBossTreeMouth;

class CCharacterBossTree : public CCharacterEnemy {
public:
    CCharacterBossTree();

    // A hit passed on by an eye, its power already adjusted by the eye.
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    void OnState110() override;
    void ChangeState(int32_t state) override;
    // The shots of the attack row entered, then the base rule.
    void OnStateEntered() override;
    // Every other actor of the trunk's team goes; the trunk and its three
    // parts stay.
    void RemoveMinions() override;
    // The next attack, or another pause while the heroine has no hit points.
    virtual void ChooseAttack();

    // The parts, none before they are made and once they are gone.
    CCharacterBossTreeEye* LeftEye() const;
    CCharacterBossTreeEye* RightEye() const;
    CCharacterBossTreeMouth* MouthPart() const;

    // Where the heroine stood when some attacks began.
    int32_t TargetX = 0;

    static const CMotionTable& SharedMotionTable();

protected:
    void Behave() override;
    // The end of an attack chain leads straight into the next pause.
    void OnWait() override;

private:
    // The eyes and the mouth, none where a part is missing.
    std::array<CCharacter*, 3> Parts() const;
    bool IsWeak() const { return Hp <= MaxHp / 2; }
    void AttachPart(CharacterKind kind, int link, int32_t offsetX, int32_t offsetY, int32_t facing);
    void StartFight();
    void SpawnAttack(int32_t row);
    void FallingShot(int32_t x, int32_t y);
    // A falling shot within 3000 either side of the trunk, 3200 to 3800
    // above it.
    void DropShot();
    void GroundShot(int32_t x);
    void SideShot();
    void Defeat();
    void Sink();
    void Burst();
};
