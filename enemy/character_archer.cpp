/*
 * Runs an archer that fires on a timed cycle and has three defeat sequences. ChangeState does what
 * happens once on entering a state, such as setting speeds, shooting and throwing particles, and
 * then passes the state to the base. Behave does the repeated work, mostly gravity and the landing
 * tests that lead to the next state. The remaining changes come from the next states and durations
 * in the motion table.
 */
#include "enemy/character_archer.h"

#include "character/character_factory.h"
#include "character/character_list.h"
#include "character/motion_tables.h"
#include "game/game_main.h"
#include "platform/random.h"

const CMotionTable& CCharacterArcher::SharedMotionTable() {
    // Built on the first call and shared by all archers. The base constructor takes its address,
    // so it has to outlive them, which the static ensures.
    static const CMotionTable table(kArcherMotionSource);
    return table;
}

CCharacterArcher::CCharacterArcher() : CCharacterEnemy({0x1010, 100, 7, 1}, SharedMotionTable()) {}

void CCharacterArcher::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1031) DefaultState = 230;
    else if (kind == 0x1032) DefaultState = 240;
}

void CCharacterArcher::ChangeState(int32_t state) {
    // Each defeat request keeps its own sequence: only the wait is redirected.
    if (state == STATE_NEUTRAL && IsNearScreen()) {
        // The nested call does the whole change, so the return keeps the wait itself from reaching
        // the base. Away from the screen the wait goes through, and OnWait tries again later.
        ChangeState(DefaultState);
        return;
    }
    switch (state) {
        case 233: Shoot(430, 100, 20, 100, 0); break;
        case 243: Shoot(440, 240, -40, 10, -200); break;
        // The volley's speeds run (10, -200), (30, -170), (50, -140) and back to (30, -170), so
        // the second and fourth arrows share a case.
        case 247:
        case 255: Shoot(440, 240, -40, 30, -170); break;
        case 251: Shoot(440, 240, -40, 50, -140); break;
        case 110:
        case 115:
        case 135:
        case 143:
            Vx = 0;
            Vy = 0;
            break;
        case 112:
        case 132:
            Vx = -10 * Facing;
            Vy = -80;
            break;
        case 113:
        // A small bounce. Vx is left alone, so the backward slide from the fall goes on until the
        // lying state clears it.
        case 133: Vy = -20; break;
        case 130:
            Vx = 0;
            Vy = 0;
            for (int i = 0; i < 100; ++i) Dust(X, X + 30 * Facing, Y - 30, Y - 20, -20, 20, -140, -60, 11, 4);
            // One thrown backwards and up.
            SpawnRandomActor4(200, Facing, X, X, Y - 160, Y - 160, -30 * Facing, -30 * Facing, -130, -130);
            break;
        case 140:
            Vx = -10 * Facing;
            Vy = -100;
            for (int i = 0; i < 21; ++i) {
                CCharacter* p = CreateCharacter(0x3000);
                // A failed creation ends the burst early, but the defeat itself still goes ahead
                // below.
                if (!p) break;
                MainCharacterList().AddTail(p);
                p->X = X + plat::Random() % 300 - 150;
                p->Y = Y + plat::Random() % 300 - 30;
                p->Vx = plat::Random() % 20 - 10;
                p->Vy = plat::Random() % 10 - 4;
                p->Facing = i % 2 == 0 ? Facing : -Facing;
                p->ChangeState(210);
            }
            break;
        case 142:
            Vx = -10 * Facing;
            Vy = -30;
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterArcher::Behave() {
    if (InRange(State, 110, 115)) OnState110();
    else if (InRange(State, 130, 136)) OnState130();
    else if (InRange(State, 140, 142)) OnState140();
    else if (InRange(State, 230, 233) || InRange(State, 240, 255)) FaceAndSettle();
    // 143 and the scene poses: nothing.
}

void CCharacterArcher::OnState110() {
    switch (State) {
        case 112:
            if (!ApplyGravity()) ChangeState(113);
            break;
        case 113:
        // State 113 passes to 114 by its row after 8 frames, and the landing can come in either,
        // so both test for it.
        case 114:
            if (!ApplyGravity()) ChangeState(115);
            break;
        case 115: ApplyGravity(); break;
        default: break;
    }
}

void CCharacterArcher::OnState130() {
    switch (State) {
        case 132:
            if (!ApplyGravity()) ChangeState(133);
            break;
        case 133:
        case 134:
            if (!ApplyGravity()) ChangeState(135);
            break;
        case 135:
            ApplyGravity();
            // Each pass has a one in 20 chance of a puff, and the row forces one after 50 frames.
            // State 136 returns here after 6 frames, so the two alternate for good.
            if (plat::Random() % 20 == 0) ChangeState(136);
            break;
        case 136:
            ApplyGravity();
            for (int i = 0; i < 5; ++i)
                Dust(X - 30 * Facing, X - 20 * Facing, Y + 250, Y + 310, 10, -60 * Facing, -10, 10, 6, 2);
            break;
        default: break;
    }
}

void CCharacterArcher::OnState140() {
    // State 140 sets the throw's speed and its row leads on to 141, which has no entry case and so
    // keeps that speed until the landing.
    if (State == 141) {
        if (!ApplyGravity()) ChangeState(142);
    } else if (State == 142) {
        if (!ApplyGravity()) ChangeState(143);
    }
}

void CCharacterArcher::Shoot(int32_t state, int32_t dx, int32_t dy, int32_t vx, int32_t vy) {
    // Offsets and speeds are given as if facing is 1. With Facing -1, dx 100 and vx 100 place the
    // arrow at X - 100 with speed -100. The screen test sits here so that the cycle keeps its
    // timing while no arrow is made.
    if (IsNearScreen()) SpawnShot(0x2000, state, X + dx * Facing, Y + dy, vx * Facing, vy);
}

void CCharacterArcher::Dust(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t vx1, int32_t vx2, int32_t vy1,
                            int32_t vy2, int32_t spread, int32_t least) {
    CCharacter* p = SpawnRandomActor4(330, Facing, x1, x2, y1, y2, vx1, vx2, vy1, vy2);
    if (p) p->OwnRow(p->State).StateDuration = plat::Random() % spread + least;
}
