/*
 * Alternates a still hang (230) with a curved glide (231). The table ends the hang after 20
 * frames, ChangeState draws the glide's speeds, and OnStateGlide bends the path until it asks for
 * the hang again.
 */
#include "enemy/character_momonga.h"

#include "character/motion_tables.h"
#include "platform/random.h"

const CMotionTable& CCharacterMomonga::SharedMotionTable() {
    static const CMotionTable table(kMomongaMotionSource);
    return table;
}

CCharacterMomonga::CCharacterMomonga() : CCharacterEnemy({0x1090, 10, 10, 1}, SharedMotionTable()) {}

void CCharacterMomonga::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1091) DefaultState = 230;
}

void CCharacterMomonga::ChangeState(int32_t state) {
    if (RedirectRequest(state)) return;
    switch (state) {
        case STATE_DEFEAT:
            Vx = -120 * Facing;
            Vy = -200;
            break;
        case 230:
            Vx = 0;
            Vy = 0;
            break;
        case 231:
            Vx = (plat::Random() % 40 + 20) * Facing;
            Vy = plat::Random() % 100 + 60;
            GlideStartSpeed = Vy;
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterMomonga::Behave() {
    if (InRange(State, 110, 113)) OnState110();
    else if (InRange(State, 230, 235)) OnStateGlide();
}

void CCharacterMomonga::OnStateGlide() {
    if (State == 230) {
        FacePlayer();
        Vx = 0;
        Vy = 0;
    } else if (State == 231) {
        // Vy falls by 6 a frame until the climb about matches the drawn speed, so it ends near its
        // starting height: from 100 it reaches -98 on frame 33, and 98 >= 97 ends the glide.
        Vy -= 6;
        BodyAttack(26, 100);
        if (-Vy >= GlideStartSpeed - 3) ChangeState(230);
    }
}

void CCharacterMomonga::OnState110() {
    ApplyGravityScaled(10, 1);
    // The defeat rows have no body box to land with, so leaving the screen ends the fall.
    if (!IsNearScreen()) ChangeState(STATE_REMOVE);
    Rotation += 0.9 * Facing;
}
