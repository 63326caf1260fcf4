/*
 * Drives a hopping and a spitting enemy from one motion table, the kind choosing which rows are
 * entered. ChangeState sets the speed or makes the shot as a row is entered, and Behave then moves
 * the actor by its row each frame. Hop rows alternate rest and flight: a flight ends on landing, a
 * rest by the row's own advance.
 */
#include "enemy/character_frog.h"

#include "character/motion_tables.h"

const CMotionTable& CCharacterFrog::SharedMotionTable() {
    static const CMotionTable table(kFrogMotionSource);
    return table;
}

CCharacterFrog::CCharacterFrog() : CCharacterEnemy({0x1040, 100, 10, 1}, SharedMotionTable()) {}

void CCharacterFrog::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1041) DefaultState = 230;
    else if (kind == 0x1042) DefaultState = 240;
}

void CCharacterFrog::ChangeState(int32_t state) {
    if (RedirectRequest(state)) return;
    switch (state) {
        case STATE_DEFEAT:
            Vx = 0;
            Vy = -130;
            break;
        case 231:
        case 233:
        case 235:
            // Ever higher hops: -160, -180, -200.
            Vx = 20 * Facing;
            Vy = -160 - 10 * (state - 231);
            break;
        case 241:
            if (IsNearScreen()) SpawnShot(0x2000, 450, X + 200 * Facing, Y - 40, 20 * Facing, -60);
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterFrog::Behave() {
    if (InRange(State, 110, 113)) OnState110();
    else if (InRange(State, 230, 235)) OnStateHop();
    else if (InRange(State, 240, 241)) StandingBodyAttack();
}

void CCharacterFrog::OnStateHop() {
    ApplyGravity();
    if (BodyAttackCaptures(22, 100)) return;
    if (State % 2 == 0) {  // resting: 230, 232, 234
        FacePlayer();
        AccelerateXForward(0, 5);
    } else if (!IsInAir()) {  // a hop has landed
        Vx = 0;
        Vy = 0;
        // From a flight to the next rest, wrapping after the third: 231 gives 2 + 230 = 232, 235
        // gives 6 % 6 + 230 = 230.
        ChangeState((State - 229) % 6 + 230);
    }
}

void CCharacterFrog::OnState110() {
    ApplyGravityScaled(7, 1);
    if (FrameCounter == 0) Facing = -Facing;
    if (!IsNearScreen()) ChangeState(STATE_REMOVE);
    // Falling now: the falling pictures, with the timers running on.
    if ((State == 110 || State == 111) && Vy > 0) State += 2;
}
