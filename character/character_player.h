#pragma once
// The heroines' common base. It holds what the three share: the damage rule
// of a heroine (a surviving hit throws her into the hurt state, a lethal one
// starts the defeat sequence of the blow's attack type), the knock-down and
// defeat sequences with their handlers and entry actions, the scripted
// defeats of 500-589 with the stage switches into the lizardman houses, the
// capture scene of 810-835, and the continue screen at the end of each.
//
// A heroine class routes the base's states to the handlers here
// (DispatchPlayerState), ends her ChangeState and OnStateEntered in this
// class's, and sends hits to CCharacterPlayer::Damage.
#include "character/character.h"
#include "character/motion_tables.h"

// The shared rows whose picture each heroine gives: every row of the player
// base but the lizardman carrying her (500, 501, 510, 511), the inside of the
// hut (504-507) and the scene rows (810-835).
bool IsHeroinePictureRow(int32_t row);

// Takes the picture of `look` (sheet position, sprite rectangle, texture)
// into `row`.
void TakePicture(CCharacterMotion& row, const CCharacterMotion& look);

// A heroine's table: the player base's rows (for heroine 2, Ironclaw, her
// 360-frame grabs and her lying body of 112-115, y -10 to 10), the sprite and
// texture words that `pictures` gives the heroine-picture rows, then her own
// rows, which win where both write. Either source may be null.
CMotionTable BuildHeroineMotionTable(int32_t heroine, const MotionTableSource* pictures,
                                     const MotionTableSource* own);

class CCharacterPlayer : public CCharacter {
public:
    CCharacterPlayer();

    // Hit points less the adjusted damage; a survivor enters the hurt state
    // 20, a defeated heroine the sequence of the attack type.
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    // The base's entry action of the state, then the change itself. A request
    // for 813 enters 822 with more than half her hit points, else 832.
    void ChangeState(int32_t state) override;
    // The capture's switch into the second house on the entry of 810, then
    // the base behaviour.
    void OnStateEntered() override;

    // Knock-downs and defeats.
    void OnState110() override;  // 110-115
    void OnState150() override;  // 150-157
    void OnState160() override;  // 160-166
    void OnState170() override;  // 170-173
    void OnState190() override;  // 190-193
    void OnState200() override;  // 200-211

    // Scripted defeats and the capture scene.
    virtual void OnState500();  // 500-508, 820-828
    virtual void OnState510();  // 510-515, 830-835
    virtual void OnState520();  // 520-538
    virtual void OnState540();  // 540-549
    virtual void OnState550();  // 550-569
    virtual void OnState570();  // 570-579
    virtual void OnState580();  // 580-589

    // The continue screen, started when it is not already the screen chain.
    static void StartContinueScreen();

protected:
    // The handler step of a heroine's frame for the base's states (the hurt
    // states 10-50, 110-211, 500-589 and 820-835); false for any other state
    // (hers, and the states without a handler: 120, 121, 509, 539, 810-813,
    // 829).
    bool DispatchPlayerState();

private:
    struct Range {
        int32_t lo, hi;
    };
    // A particle's state duration: a range drawn by the timed spawner (the
    // row lasts d - 1), or rand() % modulo + offset drawn after the spawn and
    // written as drawn.
    struct Lasting {
        bool timed;
        int32_t a, b;
    };
    // One particle (kind 0x3000) with her facing.
    void Particle(int32_t state, Range x, Range y, Range vx, Range vy, Lasting d);

    // Entry actions by state: knock-downs here, scripted defeats and scenes
    // in character_player_scenes.cpp.
    void EnterDefeat(int32_t state);
    void EnterScene(int32_t state);
    void Stop();
    void ShakeAndFlash();
    void ScatterPieces();
    void ParticleBurst();       // 151
    void ParticleSpray();       // 152
    void ParticleDrip();        // 157
    void ParticleFountain();    // 170, 171
    void ParticleFountainLow(); // 173
    void ParticleStream();      // 531, 532
    void ParticleSplash();      // 535, 536
    void ParticleShower();      // 561
    void ParticlePool();        // 572
    void ParticleSpurt();       // 580
    // Quarter gravity: her own fraction with four times the denominator.
    bool ApplyQuarterGravity();
    // rand() % 20 == 0: the row after the current one.
    void MaybeShowNext(int32_t row);

    // The lizardman houses.
    void EnterFirstHouse(bool withLizardmen);
    void ThrownOut();
    void StandBetweenLizardmen();
    void EnterCaptureHouse();
    void WalkTo(int32_t x, int32_t next);
    // Ends the capture on a jump press (not eaten: the clear takes her
    // control, so the press is seen once).
    void ClearOnJump();
    // A new, empty second child list; the old one is emptied and released.
    CCharacterList& NewSecondList();
    // The second list's first actor, or null.
    CCharacter* FirstOfSecondList();
    // Kind, appended to the main list, then state, position and facing;
    // dropped to the ground when asked. Null for a kind not built.
    CCharacter* PlaceActor(CharacterKind kind, int32_t state, int32_t x, int32_t y, int32_t facing, bool drop);
};
