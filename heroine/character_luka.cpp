/*
 * Runs a fighter with a steerable jump, a stream of shots, a rush and a rising strike, as a state
 * machine keyed on the number in State. RouteState picks the handler for the frame; the handlers
 * move her, strike and, in the normal moves, try the commands that start the next state.
 * OnStateEntered sets the starting speeds and spawns the attack objects. The rush and the rise
 * share AirSpecialFlag: both need it to be nonzero and both use it up, while the shots ignore it.
 */
#include "heroine/character_luka.h"

#include <cstdlib>

#include "character/motion_tables.h"
#include "character/character_list.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "heroine/heroine_rules.h"

namespace {

bool In(int32_t s, int32_t lo, int32_t hi) { return s >= lo && s <= hi; }

// Her states beyond the shared ones.
enum : int32_t {
    S_SHOT = 380,
    S_RUSH_START = 390,
    S_RUSH = 391,
    S_RUSH_BRAKE = 392,
    S_RISE_START = 400,
    S_RISE = 401,
    S_RISE_FAST = 402,
    S_RISE_END = 403,
};

enum : int32_t {
    SOUND_SLASH = 0,
    SOUND_RUSH = 8,
    SOUND_RISE = 9,
    SOUND_SCENE = 18,
};

// The attack objects: the slashes of her three strikes, the four shot
// images and the rising strike's streak.
constexpr int32_t kSlashGround = 230, kSlashCrouch = 240, kSlashAir = 250;
constexpr int32_t kShotImages[] = {260, 270, 280, 290};
constexpr int32_t kRiseStreak = 300;

constexpr int32_t kJumpVy = -170;
constexpr int32_t kShortHopVy = -30;
constexpr int32_t kWalkSpeed = 50;
constexpr int32_t kRushSpeed = 640;

}  // namespace

const CMotionTable& CCharacterLuka::SharedMotionTable() {
    // One table serves all her objects; the first call builds it.
    static const CMotionTable table = BuildHeroineMotionTable(HEROINE_LUKA, nullptr, &kLukaMotionSource);
    return table;
}

CCharacterLuka::CCharacterLuka() {
    SetUpHeroine(*this, HEROINE_LUKA);
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

void CCharacterLuka::DoAction() { HeroineFrame(*this); }

void CCharacterLuka::RouteState() {
    if (DispatchPlayerState()) return;
    const int32_t s = State;
    if (s == 220 || In(s, 230, 231) || In(s, 250, 251)) OnStateStand();
    else if (In(s, 240, 241)) OnStateCrouch();
    else if (In(s, 260, 261)) OnStateWalk();
    else if (In(s, 270, 271) || In(s, 280, 281)) OnStateJump();
    else if (In(s, 290, 292)) OnStateAttack();
    else if (In(s, 300, 302)) OnStateCrouchAttack();
    else if (In(s, 310, 312)) OnStateAirAttack();
    else if (In(s, 380, 387)) OnStateShotSpecial();
    else if (In(s, 390, 392)) OnStateSideSpecial();
    else if (In(s, 400, 403)) OnStateUpSpecial();
}

// --- state change and entry ---

void CCharacterLuka::ChangeState(int32_t state) {
    // HSTATE_START and HSTATE_LAND are requests, not states she stays in: each is turned into a
    // real state and asked for again. StandOrFall and LandingState must therefore never answer
    // with either request in a way that leads back here without end.
    switch (state) {
        case HSTATE_START: ChangeState(StandOrFall(*this)); return;
        case HSTATE_LAND:
            StartLandingShake();
            ChangeState(LandingState(*this));
            return;
        case 529:
        case 554:
        case 558:
        case 559:
        case 570: SceneParticles(state); break;
        default: break;
    }
    CCharacterPlayer::ChangeState(state);
}

void CCharacterLuka::OnStateEntered() {
    const int32_t entered = EntryMark;
    switch (entered) {
        case HSTATE_JUMP: Vy = kJumpVy; break;  // vx kept: she leaves with the speed she had
        case HSTATE_ATTACK:
        case HSTATE_CROUCH_ATTACK:
        case HSTATE_AIR_ATTACK:
            PlaySoundEffect(SOUND_SLASH);
            SpawnAttackObject(*this, entered == HSTATE_ATTACK          ? kSlashGround
                                     : entered == HSTATE_CROUCH_ATTACK ? kSlashCrouch
                                                                       : kSlashAir);
            break;
        case 380:
        case 382:
        case 384:
        case 386:
            // The stream goes on while the special button stays down.
            if (GetMyInput().GetRow(InputRow::Button3) == 0 || GetMyInput().m_valid == 0) {
                CCharacterPlayer::OnStateEntered();
                ChangeState(HSTATE_START);
                return;
            }
            break;
        case 381:
        case 383:
        case 385:
        case 387:
            PlaySoundEffect(SOUND_SLASH);
            // The odd states pick the images in order: 381 gives index 0, 383 gives 1, 385 gives 2
            // and 387 gives 3.
            SpawnAttackObject(*this, kShotImages[(entered - 381) / 2]);
            break;
        case S_RUSH_START:
            // Counted down here and again when the rush itself begins, so a value of 2 goes to 1
            // and then to 0. The brake sets it to 0 in any case.
            --AirSpecialFlag;
            Vx = Vy = 0;
            break;
        case S_RUSH:
            PlaySoundEffect(SOUND_RUSH);
            Vx = kRushSpeed * Facing;
            --AirSpecialFlag;
            Vy = 0;
            // Lifted by one unit where there is room.
            if (!FindOverlappingSolid()) {
                --Y;
                if (FindOverlappingSolid()) ++Y;
            }
            break;
        case S_RISE_START:
            AirSpecialFlag = 0;
            Vx = Vy = 0;
            break;
        case S_RISE:
            PlaySoundEffect(SOUND_RISE);
            SpawnAttackObject(*this, kRiseStreak);
            break;
        case S_RISE_FAST:
            // Far above her other speeds because OnStateUpSpecial cuts it to a quarter on each
            // frame.
            Vy = -3200;
            AirSpecialFlag = 0;
            break;
        default: break;
    }
    CCharacterPlayer::OnStateEntered();
}

void CCharacterLuka::SceneParticles(int32_t state) {
    const int32_t f = Facing;
    switch (state) {
        case 529: {
            PlaySoundEffect(SOUND_SCENE);
            int32_t facing = 1;
            // Each particle has an exact height, a random place up to 100 units to either side and
            // a drift behind her. The facing flips from one to the next, across all the loops.
            auto particle = [&](int32_t effect, int32_t y) {
                SpawnRandomActor4(effect, facing, X - 100, X + 100, y, y, -20 * f, -5 * f, 0, 0);
                facing = -facing;
            };
            // The loops make 26 + 11 + 11 + 6 = 54 calls. They cover Y to Y + 250 and Y - 260 to Y
            // - 160, and leave the band between empty.
            for (int32_t i = 0; i <= 250; i += 10) particle(21, Y + i);
            for (int32_t i = 160; i <= 260; i += 10) particle(20, Y - i);
            for (int32_t i = 160; i <= 260; i += 10) particle(22, Y - i);
            for (int32_t i = 0; i <= 50; i += 10) particle(20, Y + i);
            break;
        }
        case 554: ThrowParticlePair(*this, 32, 30, X + 80 * f, Y - 100); break;
        case 558: ThrowParticlePair(*this, 36, 34, X + 110 * f, Y + 140); break;
        case 559: ThrowParticlePair(*this, 40, 38, X + 110 * f, Y + 220); break;
        case 570: SpawnRandomActor4(50, f, X, X, Y, Y, Vx, Vx, Vy, Vy); break;
        default: break;
    }
}

void CCharacterLuka::OnState500() {
    DefeatSceneParticles(*this, 500, {10, 11, 12, 13});
    CCharacterPlayer::OnState500();
}

void CCharacterLuka::OnState510() {
    DefeatSceneParticles(*this, 510, {10, 11, 12, 13});
    CCharacterPlayer::OnState510();
}

// --- command checks ---

bool CCharacterLuka::TryJump() { return CheckJump(*this); }
bool CCharacterLuka::TryAttack() { return CheckAttack(*this); }
bool CCharacterLuka::TryCrouchAttack() { return CheckCrouchAttack(*this); }
bool CCharacterLuka::TryAirAttack() { return CheckAirAttack(*this); }

bool CCharacterLuka::TryShotSpecial() {
    if (!GetMyInput().IsButton3Triggered()) return false;
    // Down always allows the shots, even with a side. Without down, a side or up is refused, which
    // leaves those presses for the rush and the rise further along the chain.
    if (!DownActive() && (UpActive() || LeftActive() || RightActive())) return false;
    EatPress(InputRow::Button3);
    // Softens the rise or fall she had: 80 becomes 20. OnStateShotSpecial then keeps her nearly
    // floating.
    Vy /= 4;
    ChangeState(S_SHOT);
    return true;
}

bool CCharacterLuka::TrySideSpecial() {
    if (AirSpecialFlag == 0 || UpActive() || DownActive() || !GetMyInput().IsButton3Triggered()) return false;
    // The side both turns her and is required. Without one the check fails before the press is
    // eaten.
    if (RightActive()) Facing = 1;
    else if (LeftActive()) Facing = -1;
    else return false;
    EatPress(InputRow::Button3);
    ChangeState(S_RUSH_START);
    return true;
}

bool CCharacterLuka::TryUpSpecial() {
    if (AirSpecialFlag == 0 || !UpActive() || !GetMyInput().IsButton3Triggered()) return false;
    EatPress(InputRow::Button3);
    // A side is optional here and only decides which way the rise leans.
    FaceActiveSide(*this);
    ChangeState(S_RISE_START);
    return true;
}

bool CCharacterLuka::GroundChain() {
    using C = CCharacterLuka;
    return RunChecks(*this, {&C::TryJump, &C::TryAttack, &C::TryCrouchAttack, &C::TryShotSpecial,
                             &C::TrySideSpecial, &C::TryUpSpecial});
}

bool CCharacterLuka::AirChain() {
    using C = CCharacterLuka;
    // There is no jump in this chain, so once in the air she has only strikes and specials.
    return RunChecks(*this, {&C::TryAttack, &C::TryCrouchAttack, &C::TryAirAttack, &C::TryShotSpecial,
                             &C::TrySideSpecial, &C::TryUpSpecial});
}

// --- normal moves ---

void CCharacterLuka::OnStateStand() {
    if (FallWhenInAir(*this)) return;
    SteerFromStand(*this);
    GroundChain();
    // The braking runs even when a check above has just changed the state.
    AccelerateXForward(0, 20);
}

void CCharacterLuka::OnStateCrouch() {
    if (FallWhenInAir(*this)) return;
    SteerFromCrouch(*this);
    GroundChain();
    AccelerateXForward(0, 20);
}

void CCharacterLuka::OnStateWalk() {
    if (FallWhenInAir(*this)) return;
    if (DownActive()) {
        ChangeState(HSTATE_CROUCH);
        FaceActiveSide(*this);
    } else {
        // Done before the turn, so on the frame when she changes sides the speed still works along
        // the old facing.
        AccelerateXForward(kWalkSpeed, 20);
        if (RightActive()) Facing = 1;
        else if (LeftActive()) Facing = -1;
        else ChangeState(HSTATE_STAND);
    }
    GroundChain();
}

// Her rising speed is cut while the jump button is up (or nothing counts).
void CCharacterLuka::CutShortHop() {
    const CMyInput& input = GetMyInput();
    // Releasing the button early in a jump turns -170 into -30 at once, which gives a short hop. A
    // speed of -20 is already slower and stays, as does any fall.
    if (Vy <= kShortHopVy && (input.GetRow(InputRow::Button1) == 0 || input.m_valid == 0)) Vy = kShortHopVy;
}

// She steers freely: the held side turns her and speeds her up to a walk.
void CCharacterLuka::AirControl() {
    if (RightActive()) {
        Facing = 1;
        AccelerateXForward(kWalkSpeed, 20);
    } else if (LeftActive()) {
        Facing = -1;
        AccelerateXForward(kWalkSpeed, 20);
    } else {
        AccelerateXForward(0, 20);
    }
}

void CCharacterLuka::OnStateJump() {
    if (In(State, 270, 271)) {
        ApplyGravity();
        // 270 becomes 280 and 271 becomes 281. The hop cut that follows cannot undo this, since it
        // acts only on speeds of -30 and below.
        if (Vy >= 0) State += 10;  // the fall's row, timers kept
        CutShortHop();
    } else if (!ApplyGravity()) {
        ChangeState(HSTATE_LAND);
        return;
    }
    AirControl();
    AirChain();
}

void CCharacterLuka::StrikeWithSlash() { StrikeWithFeedback(*this, 1, 100); }

void CCharacterLuka::OnStateAttack() {
    if (FallWhenInAir(*this)) return;
    AccelerateXForward(0, 20);
    // The first state shows the slash but does not hit; the blow is tried in the follow-on states.
    // The crouching and the air strike work the same way.
    if (State != HSTATE_ATTACK) StrikeWithSlash();
}

void CCharacterLuka::OnStateCrouchAttack() {
    if (FallWhenInAir(*this)) return;
    AccelerateXForward(0, 20);
    if (State != HSTATE_CROUCH_ATTACK) StrikeWithSlash();
}

void CCharacterLuka::OnStateAirAttack() {
    if (!ApplyGravity()) {
        ChangeState(HSTATE_LAND);
        return;
    }
    // The jump button still counts during the strike, so letting go of it cuts the rise here too.
    CutShortHop();
    // She drifts either way without turning.
    if (RightActive()) AccelerateXAbsolute(kWalkSpeed, 20);
    else if (LeftActive()) AccelerateXAbsolute(-kWalkSpeed, 20);
    else AccelerateXForward(0, 20);
    if (State != HSTATE_AIR_ATTACK) StrikeWithSlash();
}

// --- specials ---

void CCharacterLuka::OnStateShotSpecial() {
    // Gravity and the greatest fall speed are both an eighth of the normal ones, so she sinks
    // slowly while shooting.
    ApplyGravityCapped(GravityNum, GravityDen * 8, MaxFall / 8);
    AccelerateXForward(0, 5);
    SetupTrail(1, DrawLayer + 1, 30, 4);
    // The odd states are those whose entry spawned a shot image; the even ones between them only
    // test the button.
    if (State % 2 == 1 && Strike(*this, 2, 30)) {
        HitStop = 1;
        CEffect::GetInstance().StartShake(-4, 4, 0, 0, 2 * Facing, 0, 4);
    }
}

void CCharacterLuka::OnStateSideSpecial() {
    if (State == S_RUSH_START) return;  // she holds her place
    if (State == S_RUSH_BRAKE) {
        AirSpecialFlag = 0;
        // Brakes hard, in steps of 200 against a rush of 640, so she stops within a few frames.
        AccelerateXForward(0, 200);
    }
    const int32_t speed = std::abs(Vx);
    // The trail thins out as she slows: a speed of 640 passes 16 and 32, a speed of 40 only 1 and
    // 2.
    SetupTrailCounted(speed / 40, speed / 20, DrawLayer + 1, 40, 4);
    // The rush does not strike while its timer is still 0; the brake may strike on any of its
    // frames.
    if ((State == S_RUSH_BRAKE || StateTimer > 0) && Strike(*this, 3, 100))
        CEffect::GetInstance().StartShake(-4, 4, -4, 4, 4 * Facing, 4, 2);
}

void CCharacterLuka::OnStateUpSpecial() {
    if (State == S_RISE_START) return;  // she holds her place
    // Whole-number division wears the speed down quickly: -3200 gives -800, -200, -50, -12, -3 and
    // then 0. Most of the height is gained on the first frame.
    Vy /= 4;
    if (State == S_RISE_END) {
        AirSpecialFlag = 0;
        Vx = 10 * Facing;
        return;
    }
    Vx = 20 * Facing;
    // Uses the speed after the division, so the trail fades with the rise: 800 gives 40, 200 gives
    // 10, 50 gives 2 and 12 gives 0.
    SetupTrail(std::abs(Vy) / 20, DrawLayer + 1, 40, 4);
    if (StateTimer > 0 && Strike(*this, 4, 100)) CEffect::GetInstance().StartShake(-2, 2, -4, 4, 2 * Facing, 4, 2);
}
