/*
 * Runs a close-range fighter as a state machine keyed on the number in State. HeroineFrame drives
 * the frame, and RouteState picks the handler that moves her, strikes and tries the commands that
 * may follow. A command that succeeds asks for a new state through ChangeState, and OnStateEntered
 * gives that state its starting speeds and sounds. AirVx carries her sideways speed through jumps
 * and falls, while AirJumpCounter and RisingCounter limit what she can do before she lands,
 * bounces or is hit.
 */
#include "heroine/character_ironclaw.h"

#include "character/character_factory.h"
#include "character/character_list.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "heroine/heroine_rules.h"

namespace {

bool In(int32_t s, int32_t lo, int32_t hi) { return s >= lo && s <= hi; }

// Her states beyond the shared ones.
enum : int32_t {
    // The number of a state decides its handler, because RouteState works by ranges. The ranges
    // also cover follow-on states without a name here, such as 383 or 412, so a new state must
    // take a number inside the range of its handler.
    S_WALK_STOP = 264,
    S_LANDING = 284,
    S_DASH_GROUND = 380,
    S_DASH_AIR = 381,
    S_DASH = 382,
    S_DIVE = 390,
    S_PLUNGE = 400,
    S_SLIDE_START = 410,
    S_SLIDE = 411,
    S_RISE_START = 420,
    S_RISE = 421,
    S_RISE_FALL = 427,
    S_GUARD = 430,
    S_GUARD_AIR = 431,
};

enum : int32_t {
    SOUND_SWING = 1,
    SOUND_RISE = 5,
    SOUND_DASH = 6,
    SOUND_SLIDE = 7,
    SOUND_GUARD = 11,
    SOUND_SCENE = 18,
};

constexpr int32_t kSwingEffect = 320;

}  // namespace

const CMotionTable& CCharacterIronclaw::SharedMotionTable() {
    // Built by the first call and kept until the program ends, so the address the constructor puts
    // in MotionTable stays valid for every object.
    static const CMotionTable table = BuildHeroineMotionTable(HEROINE_IRONCLAW, nullptr, &kIronclawMotionSource);
    return table;
}

CCharacterIronclaw::CCharacterIronclaw() {
    SetUpHeroine(*this, HEROINE_IRONCLAW);
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

bool CCharacterIronclaw::IsInBaseState() { return State == 0 || State == 1; }

void CCharacterIronclaw::DoAction() { HeroineFrame(*this); }

// The counters are set to 1, not added to, so repeated calls on the ground cannot store up a
// second air jump or rise.
void CCharacterIronclaw::RefillOnGround() {
    AirVx = 0;
    AirJumpCounter = 1;
    RisingCounter = 1;
}

void CCharacterIronclaw::RouteState() {
    // A true result means the state has been dealt with, and none of the ranges below is tried. A
    // number outside all of them runs no handler.
    if (DispatchPlayerState()) return;
    const int32_t s = State;
    if (s == 220 || In(s, 230, 232) || In(s, 250, 251)) OnStateStand();
    else if (In(s, 240, 241)) OnStateCrouch();
    else if (In(s, 260, 264)) OnStateWalk();
    else if (In(s, 270, 272) || In(s, 280, 284)) OnStateJump();
    else if (In(s, 290, 291)) OnStateAttack();
    else if (In(s, 300, 301)) OnStateCrouchAttack();
    else if (In(s, 310, 311)) OnStateAirAttack();
    else if (In(s, 380, 385)) OnStateDashSpecial();
    else if (In(s, 390, 392)) OnStateDiveSpecial();
    else if (In(s, 400, 402)) OnStatePlungeSpecial();
    else if (In(s, 410, 413)) OnStateLowSpecial();
    else if (In(s, 420, 428)) OnStateRisingSpecial();
    else if (In(s, 430, 432)) OnStateGuard();
}

// --- state change and entry ---

void CCharacterIronclaw::ChangeState(int32_t state) {
    // Tests the state she is leaving, so it must come before the change is made. The start-up 420
    // and the fall 427 lie outside the range: leaving them gives no finishing blow.
    if (In(State, 421, 426)) RisingFinish();
    Request(state);
}

void CCharacterIronclaw::Request(int32_t state) {
    switch (state) {
        case HSTATE_START:
            // Made again without a second rising finish.
            Request(StandOrFall(*this));
            return;
        case HSTATE_FALL:
            // The air handlers copy AirVx into Vx on each frame, so a fall from elsewhere must
            // first take over her current speed: walking off an edge at 80 keeps 80. From 270 to
            // 279 AirVx already holds the speed of the arc and is left alone.
            if (State < 270 || State >= 280) AirVx = Vx;
            break;
        case S_LANDING:
            Vx = Vy = 0;
            StartLandingShake();
            break;
        case 529:
        case 554:
        case 558:
        case 559:
        // Thrown before the base class makes the change, from the position, facing and speed she
        // has at the request.
        case 570: SceneParticles(state); break;
        default: break;
    }
    CCharacterPlayer::ChangeState(state);
}

void CCharacterIronclaw::OnStateEntered() {
    // The speeds are written before the base class entry at the end, which runs for every state,
    // including those without a case here.
    switch (EntryMark) {
        case 261:
        case 262:
        // She enters the walk at once with 80, the same speed OnStateWalk then aims for.
        case 263: Vx = 80 * Facing; break;
        case HSTATE_JUMP:
        case S_LANDING:
        case S_DASH_GROUND:
        case S_DASH_AIR:
        case S_RISE_START:
        case S_GUARD: Vx = Vy = 0; break;
        case 271:
        case 272:
            // The lift comes here and not at the take-off, which zeroes both speeds, so the side
            // held at this moment decides the arc. Right gives 80, left gives -80 and no side a
            // jump straight up; with both held, right wins. OnStateJump keeps restoring this
            // AirVx, so she cannot steer afterwards.
            Vy = -130;
            if (RightActive()) {
                AirVx = Vx = 80;
                Facing = 1;
            } else if (LeftActive()) {
                AirVx = Vx = -80;
                Facing = -1;
            } else {
                AirVx = Vx = 0;
            }
            break;
        case HSTATE_ATTACK:
        case HSTATE_CROUCH_ATTACK:
            SpawnSwing();
            PlaySoundEffect(SOUND_SWING);
            break;
        case HSTATE_AIR_ATTACK: PlaySoundEffect(SOUND_SWING); break;
        case S_DASH:
            PlaySoundEffect(SOUND_DASH);
            // The highest speed comes on the first frame; OnStateDashSpecial then works it down
            // towards 0. The small negative Vy points slightly upwards.
            Vx = 300 * Facing;
            Vy = -5;
            break;
        case S_DIVE:
        case S_PLUNGE:
            PlaySoundEffect(SOUND_DASH);
            Vx = Vy = 0;
            break;
        case S_SLIDE:
            PlaySoundEffect(SOUND_SLIDE);
            Vx = 240 * Facing;
            break;
        // Negative is upwards, and this is stronger than the jump's -130. The rising strikes go on
        // until gravity has brought it to 0.
        case S_RISE: Vy = -180; break;
        default: break;
    }
    CCharacterPlayer::OnStateEntered();
}

// The swing picture follows her through the strike and goes with it.
void CCharacterIronclaw::SpawnSwing() { SpawnAttackObject(*this, kSwingEffect); }

void CCharacterIronclaw::SceneParticles(int32_t state) {
    const int32_t f = Facing;
    auto pair = [&](int32_t first, int32_t second, int32_t x, int32_t y) { ThrowParticlePair(*this, first, second, x, y); };
    switch (state) {
        case 529: {
            PlaySoundEffect(SOUND_SCENE);
            // Flipped after each particle and shared by all the loops below, so neighbours face
            // opposite ways whichever way she faces. Only the drift, from -20 * f to -5 * f,
            // depends on her: it goes behind her.
            int32_t facing = 1;
            // One burst: y1 and y2 the particle's height range.
            auto burst = [&](int32_t effect, int32_t y1, int32_t y2) {
                SpawnRandomActor4(effect, facing, X - 100, X + 100, y1, y2, -20 * f, -5 * f, 0, 0);
                facing = -facing;
            };
            // The five loops make 26 + 11 + 11 + 11 + 6 = 65 calls. The first three pass the same
            // height twice, which fixes it; the last two leave a range of 40 and 250 units.
            for (int32_t i = 0; i <= 250; i += 10) burst(72, Y + i, Y + i);
            for (int32_t k = 160; k <= 260; k += 10) burst(70, Y - k, Y - k);
            for (int32_t i = 0; i <= 100; i += 10) burst(70, Y + i, Y + i);
            for (int32_t i = 0; i <= 100; i += 10) burst(71, Y + i, Y + i + 40);
            for (int32_t i = 0; i <= 50; i += 10) burst(71, Y + i, Y + i + 250);
            pair(82, 80, X + 80 * f, Y - 100);
            break;
        }
        case 554: pair(82, 80, X + 80 * f, Y - 100); break;
        case 558: pair(86, 84, X + 110 * f, Y + 140); break;
        case 559: pair(90, 88, X + 110 * f, Y + 220); break;
        // Each range has equal ends, so nothing is random here: the particle starts at her
        // position with exactly her speed.
        case 570: SpawnRandomActor4(100, f, X, X, Y, Y, Vx, Vx, Vy, Vy); break;
        default: break;
    }
}

void CCharacterIronclaw::OnState500() {
    DefeatSceneParticles(*this, 500, {60, 61, 62, 63, 64});
    CCharacterPlayer::OnState500();
}

void CCharacterIronclaw::OnState510() {
    DefeatSceneParticles(*this, 510, {60, 61, 62, 63, 64});
    CCharacterPlayer::OnState510();
}

// --- command checks ---

bool CCharacterIronclaw::TryJump() { return CheckJump(*this); }
bool CCharacterIronclaw::TryAttack() { return CheckAttack(*this); }
bool CCharacterIronclaw::TryCrouchAttack() { return CheckCrouchAttack(*this); }
bool CCharacterIronclaw::TryAirAttack() { return CheckAirAttack(*this); }

bool CCharacterIronclaw::TryAirJump() {
    // With no jump left the press is not eaten. A successful one takes the counter from 1 to 0,
    // and she goes through the take-off again, so she can choose a new side for the second arc.
    if (!GetMyInput().IsButton1Triggered() || AirJumpCounter <= 0) return false;
    EatPress(InputRow::Button1);
    --AirJumpCounter;
    ChangeState(HSTATE_JUMP);
    return true;
}

namespace {

// The special button with a side: the facing that side gives, 0 for none.
int32_t SideWithSpecial() {
    const bool triggered = GetMyInput().IsButton3Triggered();
    // Right is tested first and wins when both sides are held. The callers read 0 as no command.
    if (RightActive() && triggered) return 1;
    if (LeftActive() && triggered) return -1;
    return 0;
}

}  // namespace

bool CCharacterIronclaw::TryDashSpecial() {
    // Up and down are refused because the dash is tried before the other specials in the chains;
    // without this test it would take the presses meant for the dive, the slide and the rise.
    if (UpActive() || DownActive()) return false;
    const int32_t side = SideWithSpecial();
    if (side == 0) return false;
    EatPress(InputRow::Button3);
    Facing = side;
    ChangeState(IsInAir() ? S_DASH_AIR : S_DASH_GROUND);
    return true;
}

bool CCharacterIronclaw::TryDiveSpecial() {
    // The dive needs down and a side, the plunge down without a side, so one press can never fit
    // both and their order in a chain does not matter.
    if (!IsInAir() || !DownActive()) return false;
    const int32_t side = SideWithSpecial();
    if (side == 0) return false;
    EatPress(InputRow::Button3);
    Facing = side;
    ChangeState(S_DIVE);
    return true;
}

bool CCharacterIronclaw::TryPlungeSpecial() {
    if (!IsInAir() || RightActive() || LeftActive() || !DownActive() || !GetMyInput().IsButton3Triggered())
        return false;
    EatPress(InputRow::Button3);
    ChangeState(S_PLUNGE);
    return true;
}

bool CCharacterIronclaw::TryLowSpecial() {
    // On the ground a side is optional and only turns her, so down with a side gives the slide
    // here and the dive in the air.
    if (IsInAir() || !DownActive() || !GetMyInput().IsButton3Triggered()) return false;
    EatPress(InputRow::Button3);
    FaceActiveSide(*this);
    ChangeState(S_SLIDE_START);
    return true;
}

bool CCharacterIronclaw::TryRisingSpecial() {
    // Without a rise left the press stays for a later check.
    if (!UpActive() || !GetMyInput().IsButton3Triggered() || RisingCounter <= 0) return false;
    EatPress(InputRow::Button3);
    --RisingCounter;
    FaceActiveSide(*this);
    ChangeState(S_RISE_START);
    return true;
}

bool CCharacterIronclaw::TryGuard() {
    // Each of the other specials needs at least one direction, so the button alone is free for the
    // guard.
    if (!NoDirection() || !GetMyInput().IsButton3Triggered()) return false;
    EatPress(InputRow::Button3);
    ChangeState(IsInAir() ? S_GUARD_AIR : S_GUARD);
    return true;
}

bool CCharacterIronclaw::GroundChain() {
    using C = CCharacterIronclaw;
    return RunChecks(*this, {&C::TryJump, &C::TryAttack, &C::TryCrouchAttack, &C::TryDashSpecial, &C::TryLowSpecial,
                             &C::TryRisingSpecial, &C::TryGuard});
}

// A successful air jump ends the expression, so no strike or special is checked on top of it.
// LandingChain has no jump of its own, which is why the landing cannot be cut short by one.
bool CCharacterIronclaw::AirChain() { return TryAirJump() || LandingChain(); }

bool CCharacterIronclaw::LandingChain() {
    using C = CCharacterIronclaw;
    // Holds ground and air checks together because it serves both the landing and, through
    // AirChain, the jump and the fall.
    return RunChecks(*this, {&C::TryAttack, &C::TryCrouchAttack, &C::TryAirAttack, &C::TryDashSpecial,
                             &C::TryDiveSpecial, &C::TryPlungeSpecial, &C::TryLowSpecial, &C::TryRisingSpecial,
                             &C::TryGuard});
}

// --- normal moves ---

void CCharacterIronclaw::OnStateStand() {
    if (FallWhenInAir(*this)) return;
    if (SteerFromStand(*this)) StateTimer = 4;  // the walk start from standing is half as long
    GroundChain();
    ApplyFriction(50);
}

void CCharacterIronclaw::OnStateCrouch() {
    if (FallWhenInAir(*this)) return;
    SteerFromCrouch(*this);
    GroundChain();
    ApplyFriction(50);
}

void CCharacterIronclaw::OnStateWalk() {
    if (FallWhenInAir(*this)) return;
    if (DownActive()) {
        ChangeState(HSTATE_CROUCH);
        FaceActiveSide(*this);
        GroundChain();
        return;
    }
    const bool otherSide = Facing > 0 ? LeftActive() : RightActive();
    // Starting and stopping share this branch. With no side held, the walk start gives way to
    // standing, while the stop is left to run on. Turning here only flips Facing; from the full
    // walk below it also goes back to the walk start.
    if (State == HSTATE_WALK_START || State == S_WALK_STOP) {
        if (!FacedSideActive(*this)) {
            if (otherSide) Facing = -Facing;
            else if (State == HSTATE_WALK_START) ChangeState(HSTATE_STAND);
        }
        ApplyFriction(10);
    } else {
        AccelerateXForward(80, 10);
        if (!FacedSideActive(*this)) {
            if (otherSide) {
                Facing = -Facing;
                ChangeState(HSTATE_WALK_START);
            } else {
                ChangeState(S_WALK_STOP);
            }
        }
    }
    GroundChain();
}

void CCharacterIronclaw::OnStateJump() {
    if (State == HSTATE_JUMP) return;  // take-off: she stands or hangs still
    if (In(State, 271, 272)) {
        // A fixed arc: the take-off speeds, gravity up to the jump's cap.
        Vx = AirVx;
        if (Vy < JumpFallCap) Vy += GravityStep();
        // 271 becomes 280 and 272 becomes 281. Written straight to State, this bypasses Request,
        // and AirVx keeps the speed of the arc.
        if (Vy >= 0) State += 9;  // the fall's row, timers kept
        AirChain();
        return;
    }
    if (State == S_LANDING) {
        // True only on the last frame of the landing: with a duration of 8, when the timer is 7.
        // Holding down keeps her from walking off.
        if (StateTimer == CurrentRow().StateDuration - 1 && !DownActive()) {
            // She walks on at once, without the walk start.
            if (RightActive()) {
                Facing = 1;
                ChangeState(261);
            } else if (LeftActive()) {
                Facing = -1;
                ChangeState(261);
            }
        }
        LandingChain();
        return;
    }
    Vx = AirVx;
    // A false result means that she has reached the ground. The strikes and specials in the air
    // read it the same way.
    if (!ApplyGravity()) {
        ChangeState(S_LANDING);
        return;
    }
    AirChain();
}

void CCharacterIronclaw::OnStateAttack() {
    if (FallWhenInAir(*this)) return;
    AccelerateXForward(0, 10);
    StrikeWithFeedback(*this, 7, 50);
}

void CCharacterIronclaw::OnStateCrouchAttack() { OnStateAttack(); }

void CCharacterIronclaw::OnStateAirAttack() {
    if (!ApplyGravity()) {
        ChangeState(S_LANDING);
        return;
    }
    Vx = AirVx;
    // Only a blow that lands bounces her, and -30 * Facing sends her back from the side she faces.
    if (StrikeWithFeedback(*this, 8, 100)) Bounce(-30 * Facing);
}

void CCharacterIronclaw::Bounce(int32_t vx) {
    // The speeds must be set before the change: on the way into the fall, Request copies Vx to
    // AirVx, which steers the whole bounce. Facing right with -30, she drifts back at 30 until she
    // lands. Without that copy the next frame would restore an older speed.
    Vx = vx;
    Vy = -90;
    AirJumpCounter = 1;
    RisingCounter = 1;
    ChangeState(HSTATE_FALL);
}

// --- specials ---

void CCharacterIronclaw::Trail(int32_t fadeStep) { SetupTrail(4, DrawLayer + 1, 30, fadeStep); }

void CCharacterIronclaw::OnStateDashSpecial() {
    using C = CCharacterIronclaw;
    // 382 and 383 are the striking part, 384 and 385 the recovery under normal gravity. The two
    // starting states 380 and 381 do nothing but the checks at the end.
    if (In(State, 382, 383)) {
        if (!ApplyGravityScaled(0, 10)) {
            ChangeState(S_LANDING);
        } else {
            AccelerateXForward(0, 21);
            Trail(3);
            if (StrikeWithFeedback(*this, 9, 100)) Bounce(-30 * Facing);
        }
    } else if (In(State, 384, 385)) {
        if (!ApplyGravity()) {
            ChangeState(S_LANDING);
        } else {
            ApplyFriction(5);
            if (TryGuard()) return;
        }
    }
    // Reached even after a landing or a bounce above, so a special can still replace that change
    // on the same frame. After a bounce the rise is available again, because Bounce has just
    // refilled its counter. Only a guard leaves earlier.
    RunChecks(*this, {&C::TryDiveSpecial, &C::TryPlungeSpecial, &C::TryRisingSpecial});
}

void CCharacterIronclaw::OnStateDiveSpecial() {
    if (State == S_DIVE) return;  // she hangs still
    if (!IsInAir()) {
        ChangeState(S_LANDING);
        return;
    }
    // Both speeds are written anew on each frame and no gravity is applied, so she moves at a
    // steady 45 degrees. The plunge does the same straight down at 130.
    Vx = 100 * Facing;
    Vy = 100;
    Trail(4);
    if (StrikeWithFeedback(*this, 10, 100)) Bounce(-30 * Facing);
}

void CCharacterIronclaw::OnStatePlungeSpecial() {
    if (State == S_PLUNGE) return;
    if (!IsInAir()) {
        ChangeState(S_LANDING);
        return;
    }
    Vx = 0;
    Vy = 130;
    Trail(4);
    // With 0 she goes straight back up, unlike the dive and the dash, which throw her backwards.
    if (StrikeWithFeedback(*this, 11, 100)) Bounce(0);
}

void CCharacterIronclaw::OnStateLowSpecial() {
    using C = CCharacterIronclaw;
    if (FallWhenInAir(*this)) return;
    if (In(State, 411, 412)) {
        AccelerateXForward(0, 20);
        Trail(4);
        // The result is not used: a slide that hits goes on along the ground without a bounce.
        StrikeWithFeedback(*this, 14, 100);
    } else if (State == 413) {
        ApplyFriction(5);
    }
    RunChecks(*this, {&C::TryDashSpecial, &C::TryDiveSpecial, &C::TryPlungeSpecial, &C::TryRisingSpecial});
}

void CCharacterIronclaw::OnStateRisingSpecial() {
    using C = CCharacterIronclaw;
    if (State == S_RISE_START) return;
    if (In(State, 421, 426)) {
        // Each of the six states from 421 to 426 tries its blow once, on its first frame, so the
        // rise can hit up to six times before the finish. The sound comes with every second state.
        const bool rowStart = FrameCounter == 0;
        if (rowStart && (State == 421 || State == 423 || State == 425)) PlaySoundEffect(SOUND_RISE);
        ApplyGravity();
        if (rowStart && Strike(*this, 12, 50)) {
            HitStop = 6;
            CEffect::GetInstance().StartShake(-1, 1, 0, 0, 1, 0, 4);
        }
        if (Vy >= 0) {
            // Goes through ChangeState while State is still in the rising range, so the finishing
            // blow is struck here too. The specials checked below end the rise in the same way.
            ChangeState(S_RISE_FALL);
            return;
        }
        Trail(3);
    } else if (!ApplyGravity()) {
        ChangeState(S_LANDING);
        return;
    }
    RunChecks(*this, {&C::TryDashSpecial, &C::TryDiveSpecial, &C::TryPlungeSpecial, &C::TryLowSpecial});
}

// Any change out of the rising strikes ends them with one heavier blow.
void CCharacterIronclaw::RisingFinish() {
    if (Strike(*this, 13, 50)) {
        HitStop = 20;
        CEffect::GetInstance().StartShake(0, 4, 0, 0, 4, 0, 20);
    }
}

void CCharacterIronclaw::OnStateGuard() {
    const bool held = GetMyInput().IsButton3Held();
    // The guard follows the ground in both directions: losing it gives the air guard, and reaching
    // it gives the ground guard, whose entry stops her.
    if (State == S_GUARD) {
        if (ApplyGravity()) {
            ChangeState(S_GUARD_AIR);
            return;
        }
        if (held) ApplyFriction(10);
        else ChangeState(HSTATE_STAND);
        return;
    }
    if (!ApplyGravity()) {
        ChangeState(S_GUARD);
        return;
    }
    // Standing is asked for even in the air; OnStateStand looks for the ground first and turns
    // this into a fall.
    if (!held) ChangeState(HSTATE_STAND);
}

// --- damage ---

// Guarding, a blow costs a quarter of its power and pushes her back; a
// quarter that reaches her hit points still defeats her.
void CCharacterIronclaw::Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) {
    if (In(State, 430, 432)) {
        // Whole-number division: a power of 30 costs 7, and anything below 4 costs nothing. With 8
        // hit points she keeps 1; with 7 the base class receives the 7 and deals with the defeat.
        const int32_t guarded = power / 4;
        if (guarded < Hp) {
            Hp -= guarded;
            PlaySoundEffect(SOUND_GUARD);
            // She turns towards the blow while Vx pushes her along its direction.
            Facing = -dir;
            Vx = dir * 50;
            Vy = 0;
            FlashTimer = 30;
        } else {
            CCharacterPlayer::Damage(type, guarded, dir, attacker);
        }
    } else {
        CCharacterPlayer::Damage(type, power, dir, attacker);
    }
    // Any hit, guarded or not, gives back her air jump and her rise.
    AirJumpCounter = 1;
    RisingCounter = 1;
}
