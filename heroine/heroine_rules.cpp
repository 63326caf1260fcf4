/*
 * Holds the rules the heroines share: starting values, input tests, steering, landing, strikes and
 * spawned objects. The Check functions test a button and her position, then use up the press and
 * request a state, so a heroine's own Try methods need to add only their extra conditions. The
 * steering helpers change state and Facing directly, and a caller must stop its handler when
 * FallWhenInAir reports true. Input comes from one shared object, which HeroineInputGate can
 * switch off for the length of a scope.
 */
#include "heroine/heroine_rules.h"

#include "character/character_factory.h"
#include "character/character_list.h"
#include "engine/effect.h"
#include "game/game_main.h"

namespace {

// Luka, Ironclaw, Mimi.
const HeroineValues kValues[] = {
    {800, 170, 20},
    {1250, 130, 10},
    {1000, 180, 20},
};

}  // namespace

// The rows of kValues must follow the order of the ids starting at HEROINE_LUKA. The index is not
// checked, so only ids with a row may be passed.
const HeroineValues& ValuesOf(HeroineId id) { return kValues[id - HEROINE_LUKA]; }

void SetUpHeroine(CCharacterPlayer& h, HeroineId id) {
    const HeroineValues& v = ValuesOf(id);
    h.Kind = id;
    h.ControlFlag = 1;
    // The state is written without ChangeState, so nothing is entered yet during construction.
    h.State = HSTATE_START;
    h.DrawLayer = 152;
    h.Hp = h.MaxHp = v.hitPoints;
    h.JumpFallCap = v.jumpFallCap;
    h.MaxFall = 130;
    h.GravityNum = 10;
    h.GravityDen = 1;
    h.FrictionStep = v.frictionStep;
    h.TeamMask = TEAM_HEROINE;
    h.ColorR = h.ColorG = h.ColorB = 255;
}

// Works by scope: input is marked invalid while the gate lives and valid again when it is
// destroyed. m_cleared keeps the decision, so a change of ControlFlag in between cannot leave the
// input switched off.
HeroineInputGate::HeroineInputGate(const CCharacter& h) : m_cleared(h.ControlFlag == 0) {
    if (m_cleared) GetMyInput().m_valid = 0;
}

HeroineInputGate::~HeroineInputGate() {
    if (m_cleared) GetMyInput().m_valid = 1;
}

bool FacedSideActive(const CCharacter& h) { return h.Facing > 0 ? RightActive() : LeftActive(); }

// With no side active she keeps her facing; with both, right wins.
void FaceActiveSide(CCharacter& h) {
    if (RightActive()) h.Facing = 1;
    else if (LeftActive()) h.Facing = -1;
}

namespace {

// Returns true so that it can end an && chain. It runs only when every test before it has passed,
// so a failed check leaves the press for the next one.
bool Act(CCharacter& h, InputRow button, int32_t state) {
    EatPress(button);
    h.ChangeState(state);
    return true;
}

}  // namespace

bool CheckJump(CCharacter& h) {
    return GetMyInput().IsButton1Triggered() && Act(h, InputRow::Button1, HSTATE_JUMP);
}

bool CheckAttack(CCharacter& h) {
    return !h.IsInAir() && !DownActive() && GetMyInput().IsButton2Triggered() &&
           Act(h, InputRow::Button2, HSTATE_ATTACK);
}

bool CheckCrouchAttack(CCharacter& h) {
    return !h.IsInAir() && DownActive() && GetMyInput().IsButton2Triggered() &&
           Act(h, InputRow::Button2, HSTATE_CROUCH_ATTACK);
}

bool CheckAirAttack(CCharacter& h) {
    return GetMyInput().IsButton2Triggered() && Act(h, InputRow::Button2, HSTATE_AIR_ATTACK);
}

bool FallWhenInAir(CCharacter& h) {
    if (!h.IsInAir()) return false;
    h.ChangeState(HSTATE_FALL);
    return true;
}

int32_t StandOrFall(CCharacter& h) { return h.IsInAir() ? HSTATE_FALL : HSTATE_STAND; }

bool SteerFromStand(CCharacter& h) {
    // Down is tested before the sides, so down with a side crouches and only turns her. True is
    // returned for the start of a walk alone.
    if (DownActive()) {
        h.ChangeState(HSTATE_CROUCH);
        FaceActiveSide(h);
        return false;
    }
    if (!LeftActive() && !RightActive()) return false;
    h.ChangeState(HSTATE_WALK_START);
    h.Facing = LeftActive() ? -1 : 1;
    return true;
}

void SteerFromCrouch(CCharacter& h) {
    if (!DownActive()) h.ChangeState(HSTATE_STAND);
    FaceActiveSide(h);
}

// Besides choosing the state this turns her towards the held side, so she can land straight into a
// walk.
int32_t LandingState(CCharacter& h) {
    if (RightActive()) {
        h.Facing = 1;
        return HSTATE_WALK_START;
    }
    if (LeftActive()) {
        h.Facing = -1;
        return HSTATE_WALK_START;
    }
    return HSTATE_STAND;
}

void StartLandingShake() { CEffect::GetInstance().StartShake(0, 0, 0, 2, 0, 1, 4); }

CCharacter* Strike(CCharacter& h, AttackType type, int32_t power) {
    // The inverted mask aims at every team bit she does not carry herself.
    return h.AttackTargets(&GetGameMain().m_characters, ~h.TeamMask, type, power);
}

void HitFeedback(CCharacter& h) {
    h.HitStop = 2;
    CEffect::GetInstance().StartShake(-4, 4, 0, 0, 2 * h.Facing, 0, 4);
}

CCharacter* StrikeWithFeedback(CCharacter& h, AttackType type, int32_t power) {
    CCharacter* hit = Strike(h, type, power);
    if (hit) HitFeedback(h);
    return hit;
}

CCharacter* SpawnAttackObject(CCharacter& h, int32_t state) {
    CCharacter* object = CreateCharacter(0x2000);
    if (!object) return nullptr;
    // The object keeps a link to the heroine who spawned it in its own list 1.
    object->ChildList(1).AddTail(&h);
    GetGameMain().m_characters.AddTail(object);
    // The state is entered before position and facing are copied, so code that runs on entry
    // cannot rely on them yet. The caller sets speed and team afterwards.
    object->ChangeState(state);
    object->X = h.X;
    object->Y = h.Y;
    object->Facing = h.Facing;
    object->ParallaxLayer = h.ParallaxLayer;
    object->DrawLayer = h.DrawLayer + 1;
    return object;
}

void ThrowParticlePair(CCharacter& h, int32_t first, int32_t second, int32_t x, int32_t y) {
    const int32_t f = h.Facing;
    // The two particles rise at the same speed and part sideways, the first towards her facing and
    // the second away from it.
    SpawnRandomActor4(first, f, x, x, y, y, 10 * f, 10 * f, -40, -40);
    SpawnRandomActor4(second, f, x, x, y, y, -10 * f, -10 * f, -40, -40);
}

void DefeatSceneParticles(CCharacter& h, int32_t first, std::initializer_list<int32_t> effectStates) {
    if (h.State != first && h.State != first + 1) return;
    int32_t i = 0;
    for (int32_t effect : effectStates) {
        // Effect i appears when the timer equals 60 * (i + 1): a list of four fires at 60, 120,
        // 180 and 240. Facing right, their sideways speeds are -10, 10, -10 and 10.
        if (h.StateTimer == 60 * (i + 1)) {
            const int32_t vx = (i % 2 == 0 ? -10 : 10) * h.Facing;
            SpawnRandomActor4(effect, h.Facing, h.X, h.X, h.Y, h.Y, vx, vx, -50, -50);
        }
        ++i;
    }
}
