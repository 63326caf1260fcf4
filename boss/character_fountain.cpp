/*
 * Drives a flying boss through a cycle of waiting, surfacing, attacking and sinking, with states
 * numbered like the rows of its motion table. ChangeState does the work of entering a state: it
 * places the boss, makes shots and sends orders to earlier ones. Behave steers it each frame and
 * ends the phases that depend on height or position, while the rows' timers end the others. Shots
 * that need later orders go through Minion into m_minions and are addressed there by place, so
 * each attack must empty that list before the next one counts from 1 again.
 */
#include "boss/character_fountain.h"

#include <cmath>

#include "boss/boss_rules.h"
#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "game/lifebar_controller.h"
#include "platform/random.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr CharacterKind kKindAttackEffect = 0x2000;
constexpr int32_t kBossMusic = 3;
constexpr int32_t kBottom = 5440;      // surfacing and sinking height
constexpr int32_t kTop = 2880;         // the attacks' hovering height
constexpr int32_t kCourseSpeed = 80;   // rising and sinking
constexpr int32_t kDiveLow = 4480;
constexpr int32_t kDiveHigh = 960;
constexpr int32_t kCaptureState = 810;  // the heroine's capture in the second house

void SetHeroineControl(uint8_t flag) {
    if (CCharacter* h = GetGameMain().m_player) h->ControlFlag = flag;
}

}  // namespace

const CMotionTable& CCharacterFountain::SharedMotionTable() {
    static const CMotionTable table(kFountainMotionSource);
    return table;
}

CCharacterFountain::CCharacterFountain() : CCharacterBoss({0x1100, 5000, 7, 1}, SharedMotionTable()) {
    HoverMax = 10;
    HoverNum = 2;
    HoverDen = 2;
}

void CCharacterFountain::ChangeState(int32_t state) {
    switch (state) {
        case 221:
            // The wait's end only chooses: the state stays 220 until a choice.
            ChooseAttack();
            return;
        case 120:
            SpawnBossDebris(*this);
            [[fallthrough]];
        case 110:
            Vx = 0;
            Vy = 0;
            RemoveMinions();
            // Defeat can come in the middle of the dive, when UpdateRotation has tilted the
            // picture.
            Rotation = 0.0;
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
            break;
        case 113: GetGameMain().m_stageControl.Clear(); break;
        case 123: {
            CEffect& e = CEffect::GetInstance();
            e.m_fadeLevel = 0;
            // From 0 to 255 in steps of 5 is 51 steps; row 123 lasts 60 frames before 124 follows.
            e.m_fadeTarget = 255;
            e.m_fadeStep = 5;
            break;
        }
        case 124:
            CLifebarController::GetInstance().SetBossBar(nullptr);
            if (CCharacter* h = GetGameMain().m_player) h->ChangeState(kCaptureState);
            break;
        case 230:
            ResetHover();
            SetHeroineControl(0);
            break;
        case 240:
        case 260:
        case 280:
        case 300:
        case 320: Surface(); break;
        case 242:
        case 262:
        case 282:
        case 302:
        case 322: ResetHover(); break;
        // attack 240: three pillars; the outer two burst, then the middle one
        case 243:
            Minion(480, 1600, kBottom);
            Minion(480, 3200, kBottom);
            Minion(480, 4800, kBottom);
            break;
        case 245: Command({1, 3}, 488); break;
        case 247:
            Command({2}, 489);
            // The pillars have had their last order. Dropping them from the list makes the next
            // attack's first shot place 1, which its Command calls rely on.
            m_minions.RemoveAll();
            break;
        // attack 260: two orbs that fly at her by turns
        case 263:
        case 267: Minion(560, X, Y - 480); break;
        case 265: Command({1}, 564); break;
        case 269: Command({1, 2}, 564); break;
        case 273:
            Command({1, 2}, 568);
            m_minions.RemoveAll();
            break;
        // attack 280: one homing orb
        case 283: Minion(520, X, Y - 640); break;
        case 285:
            Command({1}, 532);
            m_minions.RemoveAll();
            break;
        // attack 300: turning shots one by one; 320: six at once
        case 303: TurningShot(-1, 50); break;
        case 305: TurningShot(1, 50); break;
        case 307: TurningShot(-3, 50); break;
        case 309: TurningShot(3, 50); break;
        case 311: TurningShot(-5, 50); break;
        case 313: TurningShot(5, 50); break;
        case 323:
            for (int32_t k : {-5, -3, -1, 1, 3, 5}) TurningShot(k, 100);
            break;
        case 340:
            SetWorldY(kBottom);
            Vx = 0;
            Vy = -kCourseSpeed;
            // The dive starts at one side and faces the other. This Facing later gives the
            // direction of the crossing and tells which edge ends it, so the dive never turns
            // toward the heroine.
            if (plat::Random() % 2 == 0) {
                SetWorldX(6080);
                Facing = -1;
            } else {
                SetWorldX(320);
                Facing = 1;
            }
            break;
        case 380: Rotation = 0.0; break;
        case 385:
            SpawnShot(kKindAttackEffect, 610, X, Y, 60 * Facing, 0);
            break;
        default: break;
    }
    CCharacterBoss::ChangeState(state);
}

void CCharacterFountain::Surface() {
    Y = kBottom;
    Vy = -kCourseSpeed;
    if (plat::Random() % 2 == 0) {
        SetWorldX(5760);
        Facing = -1;
    } else {
        SetWorldX(640);
        Facing = 1;
    }
}

void CCharacterFountain::ChooseAttack() {
    const int32_t r = plat::Random() % 60;
    if (HeroineHp() == 0) return;
    // Integer division gives 0 to 5, an equal chance for each attack: r = 37 gives 3 and so state
    // 300.
    ChangeState(240 + 20 * (r / 10));
}

void CCharacterFountain::Behave() {
    const int32_t s = State;
    if (InRange(s, 110, 125)) {
        OnState110();
    } else if (InRange(s, 230, 234)) {
        Hover();
        SetHeroineControl(0);
    } else if (InRange(s, 235, 236)) {
        Vy += 5;
        // Control, held at 0 on every frame of 230-234, comes back only here, once the drop has
        // passed the bottom; the music and life bar start with it.
        if (Y > kBottom) {
            PlayMusic(kBossMusic);
            CLifebarController::GetInstance().SetBossBar(this);
            SetHeroineControl(1);
            ChangeState(STATE_NEUTRAL);
        }
    } else if (InRange(s, 240, 250)) {
        OnCourse(240, 249);
    } else if (InRange(s, 260, 278)) {
        OnCourse(260, 277);
    } else if (InRange(s, 280, 290)) {
        OnCourse(280, 287);
    } else if (InRange(s, 300, 318)) {
        OnCourse(300, 315);
    } else if (InRange(s, 320, 338)) {
        OnCourse(320, 327);
    } else if (InRange(s, 340, 349)) {
        OnStateAttack340();
    } else if (InRange(s, 380, 386)) {
        Vx = 0;
        Vy = 0;
    }
}

// The state number picks the phase. For first = 240 and sink = 249, 240-241 rise, 242-248 hover
// while the rows' timers fire the shots, and 249-250 sink. Height ends the first and last phases,
// as their rows have no time limit. The test for the top is strict: from 5440 at 80 a frame, 32
// steps reach exactly 2880 and the 33rd ends the rise.
void CCharacterFountain::OnCourse(int32_t first, int32_t sink) {
    FacePlayer();
    AccelerateXForward(0, 5);
    if (State <= first + 1) {
        if (GetWorldY() < kTop) ChangeState(first + 2);
    } else if (State < sink) {
        Vx = 0;
        Vy = 0;
        Hover();
    } else {
        Vy = kCourseSpeed;
        if (GetWorldY() > kBottom) ChangeState(STATE_NEUTRAL);
    }
}

void CCharacterFountain::OnStateAttack340() {
    switch (State) {
        case 340:
        case 341:
            if (GetWorldY() < kDiveLow) ChangeState(342);
            break;
        case 342:
        case 343:
            // Dropping comes before the height test, so an orb made on the leg's last frame is
            // still released with the others.
            DropOrb();
            if (GetWorldY() < kDiveHigh) {
                ReleaseOrbs();
                Vx = kCourseSpeed * Facing;
                Vy = 0;
                ChangeState(344);
            }
            break;
        case 344:
        case 345:
            DropOrb();
            if ((Facing == 1 && GetWorldX() > 6080) || (Facing == -1 && GetWorldX() < 320)) {
                ReleaseOrbs();
                Vx = 0;
                Vy = kCourseSpeed;
                ChangeState(346);
            }
            break;
        case 346:
        case 347:
            DropOrb();
            if (GetWorldY() > kDiveLow) {
                ReleaseOrbs();
                ChangeState(348);
            }
            break;
        default:  // 348-349
            if (GetWorldY() > kBottom) {
                Rotation = 0.0;
                SetWorldX(GetWorldX() < 3200 ? 640 : 5760);
                ChangeState(STATE_NEUTRAL);
                return;  // it leaves the dive upright
            }
            break;
    }
    UpdateRotation();
}

void CCharacterFountain::OnState110() {
    if (State != 111 && State != 121) return;
    // The hop ends by falling below the room's bottom, not by landing; then 111 goes on to 112 and
    // 121 to 122.
    ApplyGravityScaled(20, 4);
    if (GetWorldY() > kBottom) ChangeState(State + 1);
}

CCharacter* CCharacterFountain::Minion(int32_t state, int32_t x, int32_t y) {
    CCharacter* shot = CreateCharacter(kKindAttackEffect);
    if (!shot) return nullptr;
    shot->ChangeState(state);
    MainCharacterList().AddTail(shot);
    // The pillars take world coordinates, fixed in the room; other shots take the same X and Y as
    // the fountain that fires them.
    if (state == 480) {  // the pillars stand on the room's floor
        shot->SetWorldX(x);
        shot->SetWorldY(y);
    } else {
        shot->X = x;
        shot->Y = y;
    }
    shot->TeamMask = TeamMask;
    m_minions.Add(shot);
    return shot;
}

void CCharacterFountain::Command(std::initializer_list<int32_t> places, int32_t state) {
    for (int32_t n : places) {
        // A place that yields null is skipped and the numbers of the others stay as they are, so
        // an order for place 2 still reaches the second shot.
        if (CCharacter* minion = m_minions.GetAt(n)) minion->ChangeState(state);
    }
}

void CCharacterFountain::TurningShot(int32_t k, int32_t speed) {
    // Launched away from her (the offsets fan out, mirrored with the
    // facing); the shot then turns back toward her.
    double a = 0.0;
    if (const CCharacter* h = Heroine()) {
        a = std::atan2(static_cast<double>(h->X - X), static_cast<double>(h->Y - Y));
        if (h->X < X) a = -a;
    }
    // With Facing toward her, a runs from 0 (she is straight below) to pi (straight above). If she
    // is level on the right, a is pi/2, and k = 1 at speed 50 gives Vx -49 and Vy 9: away from her
    // and slightly down. Without her a stays 0 and the shots fan out upward.
    const double heading = a + k * kPi / 16;
    CCharacter* shot = CreateCharacter(kKindAttackEffect);
    if (!shot) return;
    shot->ChangeState(510);
    MainCharacterList().AddTail(shot);
    shot->X = X;
    shot->Y = Y;
    shot->Facing = Facing;
    shot->TeamMask = TeamMask;
    shot->Vx = static_cast<int32_t>(-speed * Facing * std::sin(heading));
    shot->Vy = static_cast<int32_t>(-speed * std::cos(heading));
}

void CCharacterFountain::DropOrb() {
    // Gives an orb at timer values 1, 11, 21 and so on.
    if (StateTimer % 10 == 1) Minion(580, X, Y);
}

void CCharacterFountain::ReleaseOrbs() {
    // The loop asks IsEmpty because TakeFirst may also return null for a place whose actor is
    // gone; stopping at that null would leave later orbs unreleased.
    while (!m_minions.IsEmpty()) {
        if (CCharacter* orb = m_minions.TakeFirst()) orb->ChangeState(588);
    }
}
