/*
 * Runs three kinds of creature from one motion table. SetKind only picks the starting state; the
 * table times the states that follow, ChangeState adds what happens on entering one, such as a
 * shot or a new flyer, and Behave does each frame's work. The walker moves by Facing, so the turn
 * made in OnWait sets its first direction.
 */
#include "enemy/character_magic_creature.h"

#include "character/motion_tables.h"

const CMotionTable& CCharacterMagicCreature::SharedMotionTable() {
    static const CMotionTable table(kMagicCreatureMotionSource);
    return table;
}

CCharacterMagicCreature::CCharacterMagicCreature() : CCharacterEnemy({0x1110, 100, 10, 1}, SharedMotionTable()) {}

void CCharacterMagicCreature::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1111) DefaultState = 230;
    else if (kind == 0x1112) DefaultState = 240;
    else if (kind == 0x1115) DefaultState = 280;
}

void CCharacterMagicCreature::ChangeState(int32_t state) {
    // A redirected request ends here, so no entry effect below runs for it.
    if (RedirectRequest(state)) return;
    switch (state) {
        case STATE_DEFEAT: StopWithShake(0, 3); break;
        case STATE_DEFEAT + 1: StopWithParticle(); break;
        case 233:
        case 234:
            if (IsNearScreen()) {
                if (CCharacter* shot = SpawnRandomActor(this, 630, Facing, X, X, Y, Y, 0, 0)) {
                    shot->AimAt(Heroine(), 50);
                    // Read after AimAt has set the speed; a shot with Vx 0 gets -1.
                    shot->Facing = shot->Vx > 0 ? 1 : -1;
                }
            }
            break;
        case 283: SpawnWhileHeroineLives(0x1112); break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterMagicCreature::OnWait() {
    FacePlayer();
    CCharacterEnemy::OnWait();
}

void CCharacterMagicCreature::Behave() {
    if (InRange(State, 110, 113)) DieWithSparks();
    else if (InRange(State, 230, 235)) OnStateWalk();
    else if (InRange(State, 240, 241)) OnStateFly();
}

void CCharacterMagicCreature::OnStateWalk() {
    if (!IsNearScreen()) return;  // it drifts on at its last speed
    // The return above also stops this count, so frames away from the screen do not bring the turn
    // nearer.
    if (++LifeCounter > 120) {
        LifeCounter = 0;
        Facing = -Facing;
    }
    if (State <= 234) {
        Vx = 20 * Facing;
        Vy = 0;
    }
}

void CCharacterMagicCreature::OnStateFly() {
    FacePlayer();
    BodyAttack(33, 100);
    if (const CCharacter* h = Heroine()) TurnTowards(h, 20, 0.1);
}
