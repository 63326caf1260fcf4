/*
 * Runs a dash aimed once and then slowed, and a stationary spawner, on one motion table.
 * ChangeState stores the start velocity in AirVx and SpareSpeed as row 264 or 265 is entered, and
 * OnStateDash derives each frame's speed from them, so they must stay untouched during a dash. The
 * spawner has no branch in Behave; its releases come from entering row 283.
 */
#include "enemy/character_imp.h"

#include "character/motion_tables.h"

const CMotionTable& CCharacterImp::SharedMotionTable() {
    static const CMotionTable table(kImpMotionSource);
    return table;
}

CCharacterImp::CCharacterImp() : CCharacterEnemy({0x1120, 50, 10, 1}, SharedMotionTable()) {}

void CCharacterImp::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1123) DefaultState = 260;
    else if (kind == 0x1125) DefaultState = 280;
}

void CCharacterImp::ChangeState(int32_t state) {
    if (RedirectRequest(state)) return;
    switch (state) {
        case STATE_DEFEAT: StopWithShake(0, 2); break;
        case STATE_DEFEAT + 1: StopWithParticle(); break;
        case 264:
        case 265:
            // Off the screen the last dash is repeated as it was.
            if (IsNearScreen()) {
                FacePlayer();
                AimAt(Heroine(), 100);
                AirVx = Vx;
                SpareSpeed = Vy;
            }
            // The stored speed is tested, not Vy, so a dash repeated off the screen also keeps its
            // upward row.
            if (SpareSpeed < 0) {
                CCharacter::ChangeState(state + 2);  // the upward dash rows
                return;
            }
            break;
        case 283: SpawnWhileHeroineLives(0x1123); break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterImp::OnWait() {
    FacePlayer();
    CCharacterEnemy::OnWait();
}

void CCharacterImp::Behave() {
    if (InRange(State, 110, 113)) DieWithSparks();
    else if (InRange(State, 260, 269)) OnStateDash();
}

void CCharacterImp::OnStateDash() {
    BodyAttack(35, 100);
    if (State <= 263) {  // hovering and charging
        Vx = 0;
        Vy = 0;
        FacePlayer();
    } else if (State <= 267) {
        // Full speed on the first frame, down to 1/30 on the last.
        const int32_t d = CurrentRow().StateDuration;
        // Multiplied before dividing to keep precision: with d 30, timer 15 and AirVx 100 this
        // gives 1500 / 30 = 50, while 100 / 30 first would give 45.
        Vx = (d - StateTimer) * AirVx / d;
        Vy = (d - StateTimer) * SpareSpeed / d;
    }
}
