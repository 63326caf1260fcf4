/*
 * Moves the enemy down and up in a loop whose timing lives in the motion table: rows 230 to 235
 * hold the durations and next states, while Behave sets only the speed for the state it finds.
 * Shots leave from ChangeState, so one goes out for each entry into 232 or 235 near the screen,
 * not for each frame.
 */
#include "enemy/character_spider.h"

#include <cmath>

#include "character/motion_tables.h"

const CMotionTable& CCharacterSpider::SharedMotionTable() {
    static const CMotionTable table(kSpiderMotionSource);
    return table;
}

CCharacterSpider::CCharacterSpider() : CCharacterEnemy({0x1080, 10, 10, 1}, SharedMotionTable()) {}

void CCharacterSpider::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1081) DefaultState = 230;
}

void CCharacterSpider::ChangeState(int32_t state) {
    if (RedirectRequest(state)) return;
    switch (state) {
        case STATE_DEFEAT:
            Vx = 0;
            Vy = -130;
            break;
        case 232:
        case 235:
            if (IsNearScreen()) {
                // Speed 50 straight at her (down when she stands on it);
                // unaimed without her.
                int32_t vx = 0, vy = 0;
                if (const CCharacter* h = Heroine()) {
                    // X goes first, so the angle is measured from straight down and sin gives x,
                    // cos gives y: with her level and to the right, a is pi/2 and the shot flies
                    // at (50, 0).
                    const double a = std::atan2(static_cast<double>(h->X - X), static_cast<double>(h->Y - Y));
                    vx = static_cast<int32_t>(50 * std::sin(a));
                    vy = static_cast<int32_t>(50 * std::cos(a));
                }
                SpawnShot(0x2000, 470, X, Y, vx, vy);
            }
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterSpider::Behave() {
    if (InRange(State, 110, 113)) OnState110();
    else if (InRange(State, 230, 235)) OnStateThread();
}

void CCharacterSpider::OnStateThread() {
    Vx = 0;
    switch (State) {
        case 230:
        case 231:
            FacePlayer();
            // 10 a frame over the row's 64 frames makes 640 units; the climb must mirror it or the
            // loop drifts.
            Vy = 10;
            break;
        case 233:
        case 234:
            FacePlayer();
            Vy = -10;
            break;
        default: Vy = 0; break;
    }
}

void CCharacterSpider::OnState110() {
    ApplyGravityScaled(7, 1);
    if (!IsNearScreen()) ChangeState(STATE_REMOVE);
    if (FrameCounter == 0) Facing = -Facing;
    Rotation += 0.9 * Facing;
}
