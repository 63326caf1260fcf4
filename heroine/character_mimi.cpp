/*
 * Runs Mimi by state number: RouteState picks a handler from State, and the handler moves her,
 * tries her commands and asks ChangeState for what comes next. ChangeState swaps in the unarmed
 * row while WeaponInHand is 0, and OnStateEntered gives an entered state its speed, sound or
 * attack object. ThrowWeapon clears WeaponInHand through SetForm, her strikes, throws and burst
 * refuse to start without it, and SetForm(1) brings the armed rows back. Handlers test number
 * ranges and add offsets to State, so a row can be renumbered only together with the partner
 * table, the ranges and the offsets.
 */
#include "heroine/character_mimi.h"

#include "character/character_list.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "heroine/heroine_rules.h"

namespace {

bool In(int32_t s, int32_t lo, int32_t hi) { return s >= lo && s <= hi; }

// Her states beyond the shared ones.
enum : int32_t {
    S_HURT_UNARMED = 21,
    S_THROW_FORWARD = 380,
    S_THROW_UP_FORWARD = 390,
    S_THROW_UP = 400,
    S_THROW_DOWN_FORWARD = 410,
    S_THROW_DOWN = 420,
    S_BURST = 430,
    S_SPIN = 431,
};

enum : int32_t {
    SOUND_SLASH = 0,
    SOUND_SPIN = 5,
    SOUND_SCENE = 18,
};

enum : int32_t {
    EFFECT_WEAPON = 361,
    EFFECT_BURST = 370,
};

// Armed rows and their unarmed partners.
struct Partner {
    int32_t armed, unarmed;
};
// The distance between partners differs by group (10 to 11, 230 to 232, 260 to 264), so a table is
// used and not one offset. Each number appears once in the whole table, which keeps both lookups
// unambiguous and leaves an already converted state unchanged.
constexpr Partner kPartners[] = {
    {10, 11},   {20, 21},   {30, 31},   {230, 232}, {231, 233}, {240, 242}, {241, 243}, {260, 264},
    {261, 265}, {262, 266}, {263, 267}, {270, 272}, {271, 273}, {280, 282}, {281, 283},
};

// A throw's weapon speed for facing +1.
struct ThrowSpeed {
    int32_t state, vx, vy;
};
// Negative vy is upward. The diagonals use 75 on each axis, a length of about 106, so they fly
// nearly as fast as the straight throws at 100.
constexpr ThrowSpeed kThrowSpeeds[] = {
    {S_THROW_FORWARD, 100, 0}, {S_THROW_UP_FORWARD, 75, -75}, {S_THROW_UP, 0, -100},
    {S_THROW_DOWN_FORWARD, 75, 75}, {S_THROW_DOWN, 0, 100},
};

// The throw a state belongs to (380, 390, ... 420), or 0.
int32_t ThrowOf(int32_t s) {
    // Only the last digits 0 to 4 are throw rows: 392 gives 390 and 424 gives 420, while 385 and
    // 395 give 0.
    if (!In(s, 380, 424) || s % 10 > 4) return 0;
    return s - s % 10;
}

// The side held with the special button: +1 right, -1 left, 0 none.
int32_t SideHeld() {
    if (RightActive()) return 1;
    if (LeftActive()) return -1;
    return 0;
}

}  // namespace

const CMotionTable& CCharacterMimi::SharedMotionTable() {
    // Built once, on the first call, and shared by every Mimi. It lives until the program ends, so
    // the reference each object stores in its constructor stays valid.
    static const CMotionTable table = BuildHeroineMotionTable(HEROINE_MIMI, nullptr, &kMimiMotionSource);
    return table;
}

int32_t CCharacterMimi::ArmedPartner(int32_t state) {
    for (const Partner& p : kPartners) {
        if (p.unarmed == state) return p.armed;
    }
    return state;
}

int32_t CCharacterMimi::UnarmedPartner(int32_t state) {
    for (const Partner& p : kPartners) {
        if (p.armed == state) return p.unarmed;
    }
    return state;
}

CCharacterMimi::CCharacterMimi() {
    SetUpHeroine(*this, HEROINE_MIMI);
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

bool CCharacterMimi::IsInBaseState() { return State == 0 || State == 1; }

void CCharacterMimi::DoAction() { HeroineFrame(*this); }

void CCharacterMimi::OnStageStart() { SetForm(1); }

void CCharacterMimi::SetForm(int32_t flag) {
    WeaponInHand = flag != 0 ? 1 : 0;
    // State is written directly so that no entry runs again. Going through ChangeState, a rise in
    // 272 would enter 270 afresh and OnStateEntered would set Vy back to -180 in mid-air.
    // Disarming leaves State as it is; the next ChangeState picks the unarmed row.
    if (WeaponInHand) State = ArmedPartner(State);
}

void CCharacterMimi::RouteState() {
    // The shared states get the first chance, and the chain below sees only what they did not
    // take. Unarmed rows such as 11 and 21 run the same handlers as their armed partners.
    if (DispatchPlayerState()) return;
    const int32_t s = State;
    if (s == 11) OnState10();
    else if (s == 21) OnState20();
    else if (s == 31) OnState30();
    else if (s == 41) OnState40();
    else if (s == 51) OnState50();
    else if (In(s, 167, 169)) OnState160();
    else if (s == HSTATE_START || In(s, 230, 233) || In(s, 250, 251)) OnStateStand();
    else if (In(s, 240, 243)) OnStateCrouch();
    else if (In(s, 260, 267)) OnStateWalk();
    else if (In(s, 270, 273) || In(s, 280, 283)) OnStateJump();
    else if (In(s, 290, 291)) OnStateAttack();
    else if (In(s, 300, 301)) OnStateCrouchAttack();
    else if (In(s, 310, 312)) OnStateAirAttack();
    else if (ThrowOf(s) != 0) OnStateThrow();
    else if (In(s, 430, 434)) OnStateBurstSpecial();
}

// --- state change and entry ---

void CCharacterMimi::ChangeState(int32_t state) {
    // START and LAND are requests, not rows she stays in. Each is resolved to a real state and
    // sent through ChangeState again, so that state still gets its particles and its unarmed
    // partner.
    if (state == HSTATE_START) {
        ChangeState(StandOrFall(*this));
        return;
    }
    if (state == HSTATE_LAND) {
        StartLandingShake();
        ChangeState(LandingState(*this));
        return;
    }
    SceneParticles(state);
    // Callers can ask for the armed row without checking the weapon: a request for 260 becomes 264
    // when she is unarmed. States without a partner pass through unchanged.
    if (!WeaponInHand) state = UnarmedPartner(state);
    CCharacterPlayer::ChangeState(state);
}

void CCharacterMimi::OnStateEntered() {
    const int32_t e = EntryMark;
    // Entering a rising row is what launches the jump. The fall rows 280 to 283 are left out, so
    // walking off an edge gives no upward push.
    if (In(e, 270, 273)) {
        Vy = -180;
    } else if (e == HSTATE_ATTACK || e == HSTATE_CROUCH_ATTACK || e == HSTATE_AIR_ATTACK) {
        PlaySoundEffect(SOUND_SLASH);
        // The slash object's state lies as far from 330 as the entered attack lies from
        // HSTATE_ATTACK, so the two number series must keep the same spacing.
        SpawnAttackObject(*this, 330 + (e - HSTATE_ATTACK));
    } else if (ThrowOf(e) != 0 && e % 10 == 1) {
        // The weapon leaves her hand on entering the throw's second row, such as 391, and not on
        // the first, 390. The air rows 3 and 4 are reached by adding to State, so they cause no
        // second release.
        ThrowWeapon();
    } else if (e == S_BURST) {
        Vx = Vy = 0;
    } else if (e == S_SPIN) {
        if (IsInAir()) Vy = -30;
        PlaySoundEffect(SOUND_SLASH);
        SpawnAttackObject(*this, EFFECT_BURST);
    }
    CCharacterPlayer::OnStateEntered();
}

// The weapon flies off at the throw's speed; she is unarmed until it is back.
void CCharacterMimi::ThrowWeapon() {
    const int32_t throwState = ThrowOf(EntryMark);
    for (const ThrowSpeed& t : kThrowSpeeds) {
        if (t.state != throwState) continue;
        if (CCharacter* weapon = SpawnAttackObject(*this, EFFECT_WEAPON)) {
            // For an up and forward throw while facing left, 75 * -1 gives Vx -75, and Vy stays
            // -75. Speed and team are set here because SpawnAttackObject copies neither.
            weapon->Vx = t.vx * Facing;
            weapon->Vy = t.vy;
            weapon->TeamMask = TeamMask;
        }
    }
    SetForm(0);
}

void CCharacterMimi::SceneParticles(int32_t state) {
    const int32_t f = Facing;
    switch (state) {
        case 529: {
            PlaySoundEffect(SOUND_SCENE);
            int32_t facing = 1;
            // One particle with y drawn from y1..y2; the facing flips after each.
            auto burst = [&](int32_t effect, int32_t y1, int32_t y2) {
                SpawnRandomActor4(effect, facing, X - 100, X + 100, y1, y2, -20 * f, -5 * f, 0, 0);
                facing = -facing;
            };
            // The four loops place 11, 26, 26 and 6 particles, 69 in all. The first three fix the
            // height of each one, from 260 above her to 250 below; the last draws it from a band
            // 250 tall. The flip of facing carries on from loop to loop.
            for (int32_t k = 160; k <= 260; k += 10) burst(120, Y - k, Y - k);
            for (int32_t k = 0; k <= 250; k += 10) burst(121, Y + k, Y + k);
            for (int32_t k = 0; k <= 250; k += 10) burst(120, Y + k, Y + k);
            for (int32_t k = 0; k <= 50; k += 10) burst(121, Y + k, Y + 250 + k);
            ThrowParticlePair(*this, 132, 130, X + 80 * f, Y - 100);
            break;
        }
        case 554: ThrowParticlePair(*this, 132, 130, X + 80 * f, Y - 100); break;
        case 558: ThrowParticlePair(*this, 136, 134, X + 110 * f, Y + 140); break;
        case 559: ThrowParticlePair(*this, 140, 138, X + 110 * f, Y + 220); break;
        // Equal bounds leave nothing to chance: the particle starts at her position with her own
        // current velocity.
        case 570: SpawnRandomActor4(150, f, X, X, Y, Y, Vx, Vx, Vy, Vy); break;
        default: break;
    }
}

void CCharacterMimi::OnState500() {
    DefeatSceneParticles(*this, 500, {110, 111, 112, 113});
    CCharacterPlayer::OnState500();
}

void CCharacterMimi::OnState510() {
    DefeatSceneParticles(*this, 510, {110, 111, 112, 113});
    CCharacterPlayer::OnState510();
}

// --- command checks ---

bool CCharacterMimi::TryJump() { return CheckJump(*this); }
bool CCharacterMimi::TryAttack() { return WeaponInHand && CheckAttack(*this); }
bool CCharacterMimi::TryCrouchAttack() { return WeaponInHand && CheckCrouchAttack(*this); }
bool CCharacterMimi::TryAirAttack() { return WeaponInHand && IsInAir() && CheckAirAttack(*this); }

// A throw's success: the press eaten, her facing set, the state requested.
bool CCharacterMimi::Throw(int32_t state, int32_t facing) {
    EatPress(InputRow::Button3);
    // A facing of 0 keeps the present one. The turn has to be done before the weapon is released,
    // because ThrowWeapon multiplies its speed by Facing.
    if (facing != 0) Facing = facing;
    ChangeState(state);
    return true;
}

bool CCharacterMimi::TrySpecial380() {
    // Down blocks the forward throw only in the air, where the press is left for 410 and 420. On
    // the ground down with Button3 still throws forward, since this check comes before those two.
    if (!WeaponInHand || (IsInAir() && DownActive()) || UpActive()) return false;
    return GetMyInput().IsButton3Triggered() && Throw(S_THROW_FORWARD, 0);
}

bool CCharacterMimi::TrySpecial390() {
    if (!WeaponInHand || !UpActive()) return false;
    const int32_t side = SideHeld();
    return side != 0 && GetMyInput().IsButton3Triggered() && Throw(S_THROW_UP_FORWARD, side);
}

bool CCharacterMimi::TrySpecial400() {
    if (!WeaponInHand || !UpActive() || SideHeld() != 0) return false;
    return GetMyInput().IsButton3Triggered() && Throw(S_THROW_UP, 0);
}

bool CCharacterMimi::TrySpecial410() {
    if (!WeaponInHand || !DownActive()) return false;
    const int32_t side = SideHeld();
    return side != 0 && GetMyInput().IsButton3Triggered() && Throw(S_THROW_DOWN_FORWARD, side);
}

bool CCharacterMimi::TrySpecial420() {
    if (!WeaponInHand || !DownActive() || SideHeld() != 0) return false;
    return GetMyInput().IsButton3Triggered() && Throw(S_THROW_DOWN, 0);
}

bool CCharacterMimi::TrySpecial430() {
    // The counter and the press are spent only after every condition holds, so a refused burst
    // leaves Button2 for the attack checks.
    if (BurstCounter <= 0 || !WeaponInHand || !UpActive() || !GetMyInput().IsButton2Triggered()) return false;
    EatPress(InputRow::Button2);
    --BurstCounter;
    ChangeState(S_BURST);
    return true;
}

bool CCharacterMimi::GroundChain() {
    using C = CCharacterMimi;
    // The burst is tried before the attacks because Button2 with up also meets the conditions of
    // TryAttack, and in the air those of TryAirAttack.
    return RunChecks(*this, {&C::TryJump, &C::TrySpecial430, &C::TryAttack, &C::TryCrouchAttack, &C::TrySpecial380,
                             &C::TrySpecial390, &C::TrySpecial400, &C::TrySpecial410, &C::TrySpecial420});
}

bool CCharacterMimi::AirChain() {
    using C = CCharacterMimi;
    return RunChecks(*this, {&C::TrySpecial430, &C::TryAttack, &C::TryCrouchAttack, &C::TryAirAttack,
                             &C::TrySpecial380, &C::TrySpecial390, &C::TrySpecial400, &C::TrySpecial410,
                             &C::TrySpecial420});
}

// --- normal moves ---

void CCharacterMimi::OnStateStand() {
    // Once the fall has been requested the handler must stop, or the steering below would replace
    // it with a ground state.
    if (FallWhenInAir(*this)) return;
    SteerFromStand(*this);
    GroundChain();
    AccelerateXForward(0, 20);
}

void CCharacterMimi::OnStateCrouch() {
    if (FallWhenInAir(*this)) return;
    SteerFromCrouch(*this);
    GroundChain();
    AccelerateXForward(0, 20);
}

void CCharacterMimi::OnStateWalk() {
    if (FallWhenInAir(*this)) return;
    if (DownActive()) {
        ChangeState(HSTATE_CROUCH);
        FaceActiveSide(*this);
    } else {
        AccelerateXForward(50, 20);
        if (LeftActive() || RightActive()) FaceActiveSide(*this);
        else ChangeState(HSTATE_STAND);
    }
    GroundChain();
}

// Released jump button (or no input): a fast rise is cut to 30.
void CCharacterMimi::JumpCut() {
    // Upward speed is negative, so -120 becomes -30, while -20 is already slower and stays. The
    // air attack and the throws call this too, so letting go of the button shortens the jump
    // during those moves as well.
    if (Vy <= -30 && !GetMyInput().IsButton1Held()) Vy = -30;
}

void CCharacterMimi::AirControl() {
    const int32_t side = SideHeld();
    if (side != 0) Facing = side;
    AccelerateXForward(side != 0 ? 50 : 0, 20);
}

void CCharacterMimi::AirControlWithoutTurning() {
    const int32_t side = SideHeld();
    // Facing stays fixed here, so the speed is given as an absolute direction: holding left asks
    // for -50 even while she faces right.
    if (side != 0) AccelerateXAbsolute(50 * side, 20);
    else AccelerateXForward(0, 20);
}

void CCharacterMimi::OnStateJump() {
    if (In(State, 270, 273)) {
        ApplyGravity();
        // Adding 10 keeps her form: the armed 270 becomes 280 and the unarmed 272 becomes 282.
        // Landing is tested only in the fall rows.
        if (Vy >= 0) State += 10;  // the fall's row, timers kept
        JumpCut();
    } else if (In(State, 280, 283)) {
        if (!ApplyGravity()) {
            ChangeState(HSTATE_LAND);
            return;
        }
    } else {
        return;
    }
    AirControl();
    AirChain();
}

// Her strike: a hit freezes her, with no shake.
void CCharacterMimi::StrikeWithWeapon() {
    if (Strike(*this, 6, 150)) HitStop = 8;
}

void CCharacterMimi::OnStateAttack() {
    if (FallWhenInAir(*this)) return;
    AccelerateXForward(0, 20);
    // Only 291 can hit; 290 is the wind-up before it.
    if (State == 291) StrikeWithWeapon();
}

void CCharacterMimi::OnStateCrouchAttack() {
    if (FallWhenInAir(*this)) return;
    AccelerateXForward(0, 20);
    if (State == 301) StrikeWithWeapon();
}

void CCharacterMimi::OnStateAirAttack() {
    if (!ApplyGravity()) {
        ChangeState(HSTATE_LAND);
        return;
    }
    JumpCut();
    AirControlWithoutTurning();
    if (In(State, 311, 312)) StrikeWithWeapon();
}

// --- throws and the burst ---

void CCharacterMimi::OnStateThrow() {
    const int32_t d = ThrowOf(State);
    if (!ApplyGravity()) {
        AccelerateXForward(0, 5);
        // Each throw has ground rows at +1 and +2 and matching air rows at +3 and +4. Landing in
        // 393 turns it into 391, and leaving the ground in 391 turns it into 393. State is changed
        // in place, so the throw goes on from where it was.
        if (State == d + 3 || State == d + 4) State -= 2;
    } else {
        JumpCut();
        AirControlWithoutTurning();
        if (State == d + 1 || State == d + 2) State += 2;
    }
}

void CCharacterMimi::OnStateBurstSpecial() {
    if (State == S_BURST) return;  // she hangs still
    const bool rowStart = FrameCounter == 0;
    if (rowStart && (State == 431 || State == 433)) PlaySoundEffect(SOUND_SPIN);
    // The divisor is eight times larger, so with gravity 10 / 1 she falls at 10 / 8 per step. The
    // result is not used, so touching the ground does not end the spin.
    ApplyGravityScaled(GravityNum, GravityDen * 8);
    AirControlWithoutTurning();
    // One strike at the start of each row, not on every frame, gives the spin its separate hits.
    if (rowStart && Strike(*this, 12, 50)) {
        HitStop = 6;
        CEffect::GetInstance().StartShake(-1, 1, 0, 0, 1, 0, 4);
    }
    // The finishing strike has its own type and a longer freeze. She goes on to the fall whether
    // or not it hits.
    if (StateTimer >= 30) {
        if (Strike(*this, 13, 50)) {
            HitStop = 20;
            CEffect::GetInstance().StartShake(0, 4, 0, 0, 4, 0, 20);
        }
        ChangeState(HSTATE_FALL);
        return;
    }
    SetupTrail(4, DrawLayer + 1, 30, 3);
}
