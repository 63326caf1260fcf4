/*
 * Runs a ground boss as a state machine whose states share their numbers with the rows of its
 * motion table. The rows' timers ask for the next state; ChangeState does what happens once on
 * entry (launch speeds, shots, scenes), and Behave does what repeats each frame (turning, gravity,
 * landing tests). The wait 220 ends in a request for 222, which ChooseAttack turns into an
 * attack's first state, and the attacks lead back to 220. AimedShot and Lob both build on Shoot
 * and then correct the shot's speed.
 */
#include "boss/character_elf_leader.h"

#include <cmath>

#include "boss/boss_rules.h"
#include "character/motion_tables.h"
#include "game/game_main.h"
#include "platform/random.h"
#include "stage/event.h"

namespace {

constexpr int32_t kStraightShot = 650;  // attack type 41, no gravity
constexpr int32_t kFallingShot = 660;   // the same, falling at 10/1
constexpr int32_t kSceneDefeated = 5;   // the conversation, then the clear
constexpr int32_t kSceneSpecial = 6;    // the conversation, then the special stage
constexpr int32_t kSoundSecondLeader = 16;

// The hurt requests it ignores: 10, 20, ... 100.
bool IsHurtRequest(int32_t state) { return state >= 10 && state <= 100 && state % 10 == 0; }

}  // namespace

const CMotionTable& CCharacterElfLeader::SharedMotionTable() {
    static const CMotionTable table(kElfLeaderMotionSource);
    return table;
}

CCharacterElfLeader::CCharacterElfLeader()
    : CCharacterBoss({0x1130, 5000, 7, 1, 10, 168, 230}, SharedMotionTable()) {
    HoverMax = 10;
    HoverNum = 2;
    HoverDen = 2;
}

// Speeds set in Behave count in the same frame because Move follows it; the clamp comes last, as
// Move may have passed the stage's edge.
void CCharacterElfLeader::DoAction() {
    AdvanceMotion();
    OnStateEntered();
    Behave();
    Move(Vx, Vy);
    ClampToStage();
}

void CCharacterElfLeader::Behave() {
    const int32_t s = State;
    if (InRange(s, 110, 115) || InRange(s, 120, 125) || InRange(s, 140, 141)) {
        OnState110();
    } else if (InRange(s, 220, 221)) {
        FacePlayer();
        ApplyGravity();
        AccelerateXForward(0, 10);
    } else if (InRange(s, 230, 231)) {
        FacePlayer();
    } else if (InRange(s, 232, 233)) {
        FacePlayer();
        AccelerateXForward(0, 10);
        ApplyGravity();
    } else if (InRange(s, 240, 250)) {
        OnStateAttack240();
    } else if (InRange(s, 260, 279)) {
        OnStateAttack260();
    } else if (InRange(s, 280, 290)) {
        OnStateAttack280();
    } else if (InRange(s, 300, 318)) {
        OnStateAttack300();
    } else if (InRange(s, 320, 338)) {
        OnStateAttack320();
    }
    // Anything else (the scene poses 126-139 and 142-147 among them): nothing.
}

void CCharacterElfLeader::ChangeState(int32_t state) {
    if (IsHurtRequest(state)) return;  // its state, row and timers stay
    switch (state) {
        case 110:
        case 120:
            if (state == 120) SpawnBossDebris(*this);
            Vx = 0;
            Vy = 0;
            RemoveMinions();
            break;
        case 111:
        case 121:
            Vx = -10 * Facing;
            Vy = -80;
            break;
        case 112:
        case 122:
            Vx = 0;
            Vy = 0;
            CEvent::GetInstance().SetEvent(state == 112 ? kSceneDefeated : kSceneSpecial);
            FacePlayer();
            break;
        // Returning here keeps the base call below from overwriting the attack that ChooseAttack
        // has just entered through a nested ChangeState.
        case 222: ChooseAttack(); return;  // the state stays 220
        case 230:
            ResetHover();
            if (CCharacter* h = Heroine()) h->ControlFlag = 0;
            break;
        case 242: Shoot(kStraightShot, X + 200 * Facing, Y + 30); break;
        case 260:
            // The turn comes first because the random leap goes 10 to 59 units a frame along
            // Facing, and Vy is set before the aimed leap reads it. With gravity 10/1 the rise
            // would take 210 * 1 / 10 = 21 frames, so 420 units to her would give Vx 20.
            FacePlayer();
            Vy = -210;
            if (plat::Random() % 2 != 0) {
                Vx = (plat::Random() % 50 + 10) * Facing;
            } else if (const CCharacter* h = Heroine()) {
                // Above her x at the top of the jump: the frames it rises.
                Vx = (h->X - X) / (Vy * GravityDen / -GravityNum);
            }
            break;
        case 264:
        case 267:
        case 270: AimedShot(130); break;
        case 282: Lob(-230); break;
        case 320:
            FacePlayer();
            Vx = 0;
            Vy = -210;
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

// The tests build on each other and must stay in rising order: r = 55 fails the first two, passes
// r < 60 and gives 280.
void CCharacterElfLeader::ChooseAttack() {
    const int32_t r = plat::Random() % 80;
    if (HeroineHp() == 0) return;
    if (r < 10) ChangeState(240);
    else if (r < 50) ChangeState(260);
    else if (r < 60) ChangeState(280);
    else if (r < 70) ChangeState(300);
    else ChangeState(320);
}

void CCharacterElfLeader::OnState110() {
    switch (State) {
        case 111:
        case 121:
            ApplyGravityScaled(20, 4);
            if (!IsInAir()) ChangeState(State + 1);
            break;
        case 140:
        case 141:
            ApplyGravity();
            if (GetGameMain().m_frameCount % 60 == 0) PlaySoundEffect(kSoundSecondLeader);
            break;
        case 110:
        case 120: break;
        default: ApplyGravity(); break;  // 112-115, 122-125
    }
}

void CCharacterElfLeader::OnStateAttack240() {
    ApplyGravity();
    AccelerateXForward(0, 10);
}

void CCharacterElfLeader::OnStateAttack260() {
    ApplyGravity();
    // Landing is tested only in the loop 271-272, which has no time limit; the rows before it move
    // on by their timers, shots included.
    if (InRange(State, 271, 272) && !IsInAir()) {
        ChangeState(220);
        Vx = 0;
        Vy = 0;
    }
}

void CCharacterElfLeader::OnStateAttack280() {
    FacePlayer();
    ApplyGravity();
    AccelerateXForward(0, 10);
}

void CCharacterElfLeader::OnStateAttack300() {
    FacePlayer();
    AccelerateXForward(0, 10);
    ApplyGravity();
    // Row 302 comes round every 6 frames (three rows of 2), so the 45 frames hold starts at 0, 6,
    // ... 42, which makes eight. FrameCounter keeps it to one lob per start.
    if (State == 302 && FrameCounter == 0) {
        CCharacter* shot = Lob(-250);
        // Each lob aimed anew, with its own error.
        if (shot && Heroine()) shot->Vx += (plat::Random() % 60 - 30) * Facing;
    }
}

void CCharacterElfLeader::OnStateAttack320() {
    FacePlayer();
    AccelerateXForward(0, 10);
    if (InRange(State, 320, 321)) {
        ApplyGravity();
        if (Vy >= 0) {
            Vy = 0;
            ChangeState(322);
        }
    } else if (InRange(State, 322, 323)) {
        // The hang: with both speeds at zero and no gravity until 327, it keeps its height through
        // the 8 + 30 + 90 frames of 322-326.
        Vx = 0;
        Vy = 0;
    } else if (State == 324 && FrameCounter == 0) {
        CCharacter* shot = AimedShot(100);
        if (shot && Heroine()) {
            // A heading error of -0.099 to +0.100 radians.
            const double h = std::atan2(static_cast<double>(shot->Vx), static_cast<double>(shot->Vy)) +
                             (100 - plat::Random() % 200) / 1000.0;
            // As atan2 took x before y, the heading counts from straight down: sine gives x back,
            // cosine y. At speed 100 a heading of 0.1 becomes Vx 9, Vy 99.
            shot->Vx = static_cast<int32_t>(100 * std::sin(h));
            shot->Vy = static_cast<int32_t>(100 * std::cos(h));
        }
    } else if (InRange(State, 327, 328)) {
        ApplyGravity();
        if (!IsInAir()) ChangeState(220);
    }
}

CCharacter* CCharacterElfLeader::Shoot(int32_t state, int32_t x, int32_t y) {
    return SpawnRandomActor(this, state, Facing, x, x, y, y, 120 * Facing, 120 * Facing);
}

CCharacter* CCharacterElfLeader::AimedShot(int32_t speed) {
    CCharacter* shot = Shoot(kStraightShot, X, Y + 100);
    if (shot) shot->AimAt(Heroine(), speed);
    return shot;
}

CCharacter* CCharacterElfLeader::Lob(int32_t vy) {
    CCharacter* shot = Shoot(kFallingShot, X + 200 * Facing, Y + 200);
    if (!shot) return nullptr;
    shot->Vy = vy;
    const CCharacter* h = Heroine();
    if (h && shot->GravityNum > 0) {
        // Twice the frames it rises at its own gravity.
        const int32_t frames = -(shot->GravityDen * vy / shot->GravityNum) * 2;
        // For vy -230 at gravity 10/1 the rise is 23 frames and the flight 46, so 920 units to her
        // give Vx 20; integer division turns distances under 46 into 0.
        shot->Vx = (h->X - shot->X) / frames;
    }
    return shot;
}
