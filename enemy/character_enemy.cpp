/*
 * Gives enemies their common frame step and a set of helpers for attacking, spawning, stopping and
 * dying. DoAction advances the motion, dispatches on the state and then moves by the resulting
 * speed. States it does not name go to the subclass's Behave. The spawn helpers add new actors to
 * the main character list, and the heroine tests accept that there may be no heroine.
 */
#include "enemy/character_enemy.h"

#include <cstdlib>

#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_main.h"

CCharacterEnemy::CCharacterEnemy(const Defaults& d, const CMotionTable& table) {
    Kind = d.kind;
    Hp = MaxHp = d.hp;
    State = d.state;
    MaxFall = 200;
    GravityNum = d.gravityNum;
    GravityDen = d.gravityDen;
    FrictionStep = d.frictionStep;
    DrawLayer = d.drawLayer;
    TeamMask = TEAM_ENEMY;
    // Only the table's address is handed over, so the table must outlive the enemy.
    MotionTable = CMotionTableRef(&table);
}

void CCharacterEnemy::DoAction() {
    // The motion goes first because it can change State, and the switch below has to act on the
    // new one.
    AdvanceMotion();
    OnStateEntered();
    switch (State) {
        case STATE_HURT_10: OnState10(); break;
        case STATE_HURT_20: OnState20(); break;
        case STATE_HURT_30: OnState30(); break;
        case STATE_LAUNCH: OnState40(); break;
        case STATE_BOUNCE: OnState50(); break;
        case STATE_HURT_60: OnState60(); break;
        case STATE_NEUTRAL: OnWait(); break;
        default: Behave(); break;
    }
    Move(Vx, Vy);
}

void CCharacterEnemy::OnWait() {
    if (IsNearScreen()) ChangeState(DefaultState);
}

// A true result means the change has already been made and the caller must stop. With screenTest
// false, a wait is redirected even off the screen. A DefaultState equal to STATE_NEUTRAL is left
// alone, since redirecting it would recurse without end.
bool CCharacterEnemy::RedirectRequest(int32_t state, bool screenTest) {
    if (IsDefeatRequest(state)) {
        ChangeState(STATE_DEFEAT);
        return true;
    }
    if (state == STATE_NEUTRAL && DefaultState != STATE_NEUTRAL && (!screenTest || IsNearScreen())) {
        ChangeState(DefaultState);
        return true;
    }
    return false;
}

CCharacter* CCharacterEnemy::BodyAttack(AttackType type, int32_t power) {
    return AttackTargets(&MainCharacterList(), ~TeamMask, type, power);
}

// Takes the result of an attack. Null or a target with Hp left gives false; a target at zero Hp or
// below makes this enemy remove itself.
bool CCharacterEnemy::Captures(const CCharacter* hit) {
    if (!hit || hit->Hp > 0) return false;
    ChangeState(STATE_REMOVE);
    return true;
}

void CCharacterEnemy::FaceAndSettle() {
    FacePlayer();
    ApplyGravity();
    AccelerateXForward(0, 5);
}

bool CCharacterEnemy::StandingBodyAttack() {
    FaceAndSettle();
    return BodyAttackCaptures(22, 100);
}

void CCharacterEnemy::DieWithSparks() {
    if (State == STATE_DEFEAT) {
        // Phases 1 and 4 put the sparks three ticks apart and alternate their states: 440 at timer
        // 1, 450 at 4, 440 at 7.
        const int32_t phase = StateTimer % 6;
        if (phase == 1 || phase == 4) {
            SpawnRandomActor4(phase == 1 ? 440 : 450, Facing, X - 250, X + 250, Y - 250, Y + 250, 0, 0, 0, 0);
        }
    } else if (State == STATE_DEFEAT + 1) {
        // From 255 the fade takes 16 calls: 15 remain after the fifteenth, and the next one goes
        // below zero and removes the enemy.
        ColorA -= 16;
        if (ColorA <= 0) ChangeState(STATE_REMOVE);
    }
}

CCharacter* CCharacterEnemy::SpawnShot(CharacterKind kind, int32_t state, int32_t x, int32_t y, int32_t vx,
                                       int32_t vy) {
    CCharacter* shot = CreateCharacter(kind);
    if (!shot) return nullptr;
    shot->X = x;
    shot->Y = y;
    shot->Facing = Facing;
    shot->TeamMask = TeamMask;
    MainCharacterList().AddTail(shot);
    if (state != -1) shot->ChangeState(state);
    // Set after ChangeState, whose entry code may set speeds of its own, so that the caller's
    // values win.
    shot->Vx = vx;
    shot->Vy = vy;
    return shot;
}

// Unlike SpawnShot, this leaves the new actor's Facing and TeamMask as the factory made them.
CCharacter* CCharacterEnemy::SpawnAtOwnPlace(CharacterKind kind) {
    CCharacter* a = CreateCharacter(kind);
    if (!a) return nullptr;
    a->X = X;
    a->Y = Y;
    MainCharacterList().AddTail(a);
    return a;
}

void CCharacterEnemy::SpawnWhileHeroineLives(CharacterKind kind) {
    // A missing heroine counts as 0 Hp, so nothing is spawned then either.
    if (IsNearScreen() && HeroineHp() > 0) SpawnAtOwnPlace(kind);
}

void CCharacterEnemy::StopWithParticle() {
    Vx = 0;
    Vy = 0;
    SpawnRandomActor4(450, Facing, X, X, Y, Y, 0, 0, 0, 0);
}

void CCharacterEnemy::StopWithShake(int32_t horizontal, int32_t vertical) {
    // An axis with no shake passes 0 in place of 100: (0, 30) gives the ranges 0 to 0 and -30 to
    // 30.
    CEffect::GetInstance().StartShake(-horizontal, horizontal, -vertical, vertical, horizontal ? 100 : 0,
                                      vertical ? 100 : 0, 20);
    Vx = 0;
    Vy = 0;
}

CMotionTable CCharacterEnemy::WithRows(const MotionTableSource& table, const MotionTableSource& variant) {
    // The variant's rows are written over a copy, so the order matters and the source table stays
    // unchanged.
    CMotionTable t(table);
    t.Write(variant.rows, variant.count);
    return t;
}

CCharacter* CCharacterEnemy::Heroine() { return GetGameMain().m_player; }

int32_t CCharacterEnemy::HeroineHp() {
    const CCharacter* h = Heroine();
    return h ? h->Hp : 0;
}

bool CCharacterEnemy::HeroineWithinX(int32_t distance) const {
    const CCharacter* h = Heroine();
    // Only the horizontal distance counts and the limit is excluded: for 100, a gap of 99 passes
    // and 100 does not.
    return h && std::abs(X - h->X) < distance;
}
