/*
 * Runs visual actors through two chains of state tests. ChangeState loads the fall values, draw
 * layer, blend mode or alpha of the new state, then hands over to the base class. DoAction makes
 * the base animation and state-entry calls, applies the state's own gravity, scaling, fading or
 * rotation, and ends in one Move by Vx and Vy. Particles that land, shrink away, fade out or drift
 * off go to state 0. The chains group states differently, so check both when adding one.
 */
#include "character/character_effect.h"

#include "character/motion_tables.h"

namespace {

bool In(int32_t s, int32_t lo, int32_t hi) { return s >= lo && s <= hi; }

// The heroines' three groups of pieces start at 0, 50 and 100 above these.
bool HeroineGroup(int32_t s, int32_t lo, int32_t hi) {
    // Both ends are included: 20 to 23 also accepts 70 to 73 and 120 to 123.
    return In(s, lo, hi) || In(s, lo + 50, hi + 50) || In(s, lo + 100, hi + 100);
}

}  // namespace

const CMotionTable& CCharacterEffect::SharedMotionTable() {
    static const CMotionTable table(kEffectMotionSource);
    return table;
}

CCharacterEffect::CCharacterEffect() {
    Kind = 0x3000;
    Hp = MaxHp = 1;
    State = 0;
    JumpFallCap = 1;
    GravityNum = 1;
    GravityDen = 1;
    DrawLayer = 120;
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

void CCharacterEffect::SetParameter(int32_t v) { UserValues[1] = v; }
int32_t CCharacterEffect::GetParameter() const { return UserValues[1]; }
void CCharacterEffect::Spare122(int32_t, int32_t, int32_t) {}

void CCharacterEffect::ChangeState(int32_t s) {
    auto falls = [this](int32_t maxFall, int32_t num, int32_t den, int32_t layer) {
        MaxFall = maxFall;
        GravityNum = num;
        GravityDen = den;
        DrawLayer = layer;
    };
    // The group offsets 50 and 100 are even, so the parity test picks matching pieces in each
    // group. The odd resting states match no branch below and keep their layer and fall values
    // here.
    const bool evenFragment = HeroineGroup(s, 30, 40) && s % 2 == 0;
    if (In(s, 10, 13) || In(s, 60, 64) || In(s, 110, 113)) {
        falls(100, 10, 2, 184);
    } else if (HeroineGroup(s, 20, 23) || s == 180 || s == 190 || s == 210 || s == 220 || s == 250) {
        DrawLayer = 184;
    } else if (evenFragment || s == 200 || s == 230 || (In(s, 260, 370) && s % 10 == 0) || In(s, 410, 413)) {
        falls(150, 10, 1, 184);
    } else if (s == 50 || s == 100 || s == 150) {
        falls(150, 10, 1, 152);
    } else if (s == 170) {
        BlendMode = 2;
        DrawLayer = 184;
        ColorA = 128;
    } else if (s == 420 || s == 421) {
        DrawLayer = 185;
        ColorA = 128;
    } else if (s == 430 || s == 440 || s == 450) {
        ColorA = 196;
        DrawLayer = 184;
    }
    CCharacter::ChangeState(s);
}

void CCharacterEffect::Shrink(double step) {
    ScaleX -= step;
    ScaleY -= step;
    if (ScaleX <= 0.0 || ScaleY <= 0.0) ChangeState(0);
}

void CCharacterEffect::Flutter() {
    if (StateTimer % 10 == 0) Facing = -Facing;
}

void CCharacterEffect::LandAndVanish() {
    // IsInAir counts Vy < 0 as airborne, so a piece thrown up from the ground is not ended before
    // it rises.
    if (!ApplyGravity() && Vy >= 0) ChangeState(0);
}

void CCharacterEffect::RemoveOffScreen() {
    if (!IsNearScreen()) ChangeState(0);
}

void CCharacterEffect::DoAction() {
    AdvanceMotion();
    CCharacter::OnStateEntered();
    // A copy, so a ChangeState inside one branch cannot start another in the same call; the Move
    // at the end still runs.
    const int32_t s = State;
    if (In(s, 10, 13) || In(s, 60, 64) || In(s, 110, 113)) {
        LandAndVanish();
        RemoveOffScreen();
    } else if (HeroineGroup(s, 20, 23) || s == 210) {
        Shrink(0.03);
        Flutter();
    } else if (HeroineGroup(s, 30, 41)) {
        // Even fragments fall and come to rest as the odd state after them.
        if (s % 2 == 0 && !ApplyGravity()) {
            // 40 becomes 41, so this range runs to 41 while ChangeState stops at 40. The cleared
            // speed keeps the final Move from shifting the resting piece.
            ChangeState(s + 1);
            Vx = 0;
            Vy = 0;
        }
    } else if (HeroineGroup(s, 50, 55)) {
        ApplyGravity();
        AccelerateXForward(0, 10);
    } else if (s == 160) {
        ColorA -= FadeStep;
        ScaleX += ScaleStepX;
        ScaleY += ScaleStepY;
        if (ColorA <= 0) {
            ColorA = 0;
            ChangeState(0);
        }
    } else if (s == 180 || s == 190 || s == 220) {
        Flutter();
    } else if (s == 200 || s == 230) {
        ApplyGravity();
        Rotation -= 0.4 * Facing;
    } else if (s == 250) {
        Shrink(0.01);
        Flutter();
    } else if ((In(s, 260, 310) && s % 10 == 0) || In(s, 410, 413)) {
        Rotation += 0.2;
        LandAndVanish();
        RemoveOffScreen();
    } else if (s == 320 || s == 330 || s == 350 || s == 360) {
        UpdateRotation();
        LandAndVanish();
        RemoveOffScreen();
    } else if (s == 340 || s == 370) {
        UpdateRotation();
        RemoveOffScreen();
    }
    Move(Vx, Vy);
}
