/*
 * Runs three kinds of hazard through one class, told apart by state: the 230s swing, the 240s drop
 * and climb, the 260s only test for touch. SetKind picks the starting state, and entering 230 or
 * 240 makes a second object through MakeChild. That child finds its maker in Links[0] and runs its
 * own states, 231 or 241 to 243, beside it.
 */
#include "enemy/character_trap.h"

#include <algorithm>

#include "character/character_factory.h"
#include "character/motion_tables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr CharacterKind kKindBlade = 0x1140;
constexpr CharacterKind kKindWeight = 0x1150;

}  // namespace

const CMotionTable& CCharacterTrap::SharedMotionTable() {
    static const CMotionTable table(kTrapMotionSource);
    return table;
}

CCharacterTrap::CCharacterTrap() : CCharacterEnemy({0x1110, 10, 10, 1}, SharedMotionTable()) {}

void CCharacterTrap::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1141) {
        DefaultState = 230;
        ChangeState(230);  // the pendulum never waits
    } else if (kind == 0x1151) {
        DefaultState = 240;
    } else if (kind == 0x4920) {
        DefaultState = 260;
    }
}

void CCharacterTrap::MakeChild(int32_t state) {
    CCharacter* child = CreateCharacter(state == 231 ? kKindBlade : kKindWeight);
    if (!child) return;
    child->SetLink(0, this);
    child->Facing = -1;
    child->DrawLayer = 137;
    MainCharacterList().AddTail(child);
    if (state == 231) {
        child->AttachOffset[0] = 0;
        child->AttachOffset[1] = -960;
    } else {
        child->X = X;
        child->Y = Y;
    }
    // 231 and 241 have no case in ChangeState, so a child never makes a child of its own.
    child->ChangeState(state);
}

void CCharacterTrap::ChangeState(int32_t state) {
    if (RedirectRequest(state, false)) return;
    switch (state) {
        case 230:
            ScaleX = 2.0;
            ScaleY = 2.0;
            DrawLayer = 136;
            // 112.5 degrees, which is 67.5 short of hanging straight down.
            Rotation = 5.0 * kPi / 8.0;
            MakeChild(231);
            break;
        case 240:
            DrawLayer = 136;
            MakeChild(241);
            break;
        case 260: DrawLayer = 120; break;
        case STATE_DEFEAT: StopWithShake(0, 10); break;
        case STATE_DEFEAT + 1:
            StopWithShake(10, 0);
            StopWithParticle();
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterTrap::Behave() {
    if (InRange(State, 110, 113)) DieWithSparks();
    else if (InRange(State, 230, 235)) OnStatePendulum();
    else if (InRange(State, 240, 249)) OnStateWeight();
    else if (InRange(State, 260, 269)) OnStateHazard();
}

CCharacter* CCharacterTrap::TouchAttack(AttackType type, int32_t power) {
    if (const CCharacter* h = Heroine()) Facing = -h->Facing;
    CCharacter* hit = BodyAttack(type, power);
    // Facing ends at 1 whatever it was before, so the -1 from MakeChild lasts only until the first
    // touch test.
    Facing = 1;
    return hit;
}

void CCharacterTrap::OnStatePendulum() {
    if (State == 230) {
        // A constant pull toward hanging straight down (pi).
        AirVx += Rotation >= kPi ? -1 : 1;
        // The speed changes before the angle moves, so n frames from rest turn it by 0.002 * n(n +
        // 1) / 2. The 3/8 pi (about 1.178) down to the lowest point takes 34 frames: 595 steps,
        // 1.19 radians.
        Rotation += AirVx * 0.002;
    } else if (State == 231) {
        FollowParent();
        TouchAttack(37, 200);
    }
}

void CCharacterTrap::OnStateWeight() {
    if (!IsNearScreen()) return;  // it stands still, rope and all
    const CCharacter* anchor = Links[0];
    switch (State) {
        case 241:
            TouchAttack(38, 200);
            Move(0, 200);
            // 242 needs no case here: its motion row leads to 243 after 60 frames.
            if (!IsInAir()) ChangeState(242);
            break;
        case 243:
            // A step of 30 is smaller than the margin of 50, so the climb stops below the anchor:
            // from 70 under it, one step leaves 40 and the next frame may drop it again.
            if (anchor && Y > anchor->Y + 50) Move(0, -30);
            else if (HeroineHp() > 0) ChangeState(241);
            break;
        default: break;
    }
    if (InRange(State, 241, 243)) UpdateRope();
}

void CCharacterTrap::UpdateRope() {
    const CCharacter* anchor = Links[0];
    if (!anchor) return;
    const int32_t k = (anchor->Y - Y - Vy) / 10;
    // All three rows get the new top, so a change of state shows no stale rope. With the anchor
    // 2000 units above, Vy 0 and scale 1, k is -200 and the top -196; at 3000 units, -296 is held
    // at -224, the row's SheetY.
    for (int32_t row = 241; row <= 243; ++row) {
        CCharacterMotion& r = OwnRow(row);
        r.SpriteTop = std::max(static_cast<int32_t>(k / ScaleY) + 4, -r.SheetY);
    }
}

void CCharacterTrap::OnStateHazard() {
    Captures(TouchAttack(39, 9999));
}
