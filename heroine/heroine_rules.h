#pragma once
// What the three heroines share on top of the player base: the constructor
// values, the per-frame update, reading the buttons and directions, the
// command checks that have one rule for all, the common state-change rules,
// the strike with its hit feedback and the defeat-scene particles.
//
// These are routines the heroine classes call; each class keeps its own
// operations and derives straight from CCharacterPlayer.
#include <cstdint>
#include <initializer_list>

#include "character/character_player.h"
#include "engine/my_input.h"

// The heroine ids, which are also their character kinds.
enum HeroineId : int32_t {
    HEROINE_LUKA = 1,
    HEROINE_IRONCLAW = 2,
    HEROINE_MIMI = 3,
};

// Heroine states that the shared rules name.
enum : int32_t {
    HSTATE_START = 220,
    HSTATE_STAND = 230,
    HSTATE_CROUCH = 240,
    HSTATE_WALK_START = 260,
    HSTATE_JUMP = 270,
    HSTATE_FALL = 280,
    HSTATE_LAND = 282,  // Luka and Mimi: turned at once into 260 or 230
    HSTATE_ATTACK = 290,
    HSTATE_CROUCH_ATTACK = 300,
    HSTATE_AIR_ATTACK = 310,
};

// The values that differ between the three.
struct HeroineValues {
    int32_t hitPoints;
    int32_t jumpFallCap;
    int32_t frictionStep;
};
const HeroineValues& ValuesOf(HeroineId id);

// The constructor pattern: the fields every heroine sets after the player
// base's constructor, the state 220 stored without a state change. Her own
// counters and motion table are hers to set.
void SetUpHeroine(CCharacterPlayer& h, HeroineId id);

// --- input ---
// Clears the input's valid flag for the length of her update while her
// control flag is 0, and sets it back on every way out of the update.
class HeroineInputGate {
public:
    explicit HeroineInputGate(const CCharacter& h);
    ~HeroineInputGate();
    HeroineInputGate(const HeroineInputGate&) = delete;
    HeroineInputGate& operator=(const HeroineInputGate&) = delete;

private:
    bool m_cleared;
};

inline bool UpActive() { return GetMyInput().m_upActive != 0; }  // raw: no valid test
inline bool DownActive() { return GetMyInput().IsDownActive(); }
inline bool LeftActive() { return GetMyInput().IsLeftActive(); }
inline bool RightActive() { return GetMyInput().IsRightActive(); }
// No direction at all (up read raw).
inline bool NoDirection() { return !UpActive() && !DownActive() && !LeftActive() && !RightActive(); }
// The side she faces is held.
bool FacedSideActive(const CCharacter& h);
// Facing +1 while right is active, -1 while left is; unchanged otherwise.
void FaceActiveSide(CCharacter& h);
// Eats a press: it cannot trigger again until the button is released.
inline void EatPress(InputRow row) { GetMyInput().Consume(row); }

// --- the per-frame update ---
// The update shared by the three. The class gives RefillOnGround (her
// counters, when she stands on the ground) and RouteState (the player
// base's states to its handlers, hers from 220 up to her own).
template <class Heroine>
void HeroineFrame(Heroine& h) {
    HeroineInputGate gate(h);
    h.AdvanceMotion();
    h.OnStateEntered();
    if (!h.IsInAir()) h.RefillOnGround();
    h.RouteState();
    h.Move(h.Vx, h.Vy);
    h.ClampToStage();
}

// A handler's command checks in their order: the first that acts ends the
// chain. True when one acted.
template <class Heroine>
bool RunChecks(Heroine& h, std::initializer_list<bool (Heroine::*)()> checks) {
    for (auto check : checks) {
        if ((h.*check)()) return true;
    }
    return false;
}

// --- the shared command checks (each class calls them from its own) ---
bool CheckJump(CCharacter& h);         // Button1: 270
bool CheckAttack(CCharacter& h);       // ground, not down, Button2: 290
bool CheckCrouchAttack(CCharacter& h); // ground, down, Button2: 300
bool CheckAirAttack(CCharacter& h);    // Button2: 310

// --- state changes ---
// In the air the fall (280) is requested, and the answer is true.
bool FallWhenInAir(CCharacter& h);
// What a request of 220 becomes: 230 on the ground, 280 in the air.
int32_t StandOrFall(CCharacter& h);
// What Luka's and Mimi's landing request 282 becomes: 260 facing the active
// side, else 230.
int32_t LandingState(CCharacter& h);
void StartLandingShake();
// Standing: down crouches (turned to the side held), a side starts a walk
// that way (left first when both are held). True when a walk starts.
bool SteerFromStand(CCharacter& h);
// Crouching: she stands when down is let go, and turns to the side held.
void SteerFromCrouch(CCharacter& h);

// --- strikes ---
// Hits every other side under her attack box; the last actor hit, or null.
CCharacter* Strike(CCharacter& h, AttackType type, int32_t power);
// The ordinary hit feedback: two frames of hit-stop and a short shake.
void HitFeedback(CCharacter& h);
// A strike that gives the ordinary feedback when it lands.
CCharacter* StrikeWithFeedback(CCharacter& h, AttackType type, int32_t power);

// --- attack objects and particles ---
// An attack object (kind 0x2000) in the given state that follows her: an
// owner list holding her, appended to the main list, her position, facing
// and parallax layer, drawn just above her. Null when none could be made.
CCharacter* SpawnAttackObject(CCharacter& h, int32_t state);
// The two particles of a defeat-scene step at (x, y): the first thrown
// forwards, the second backwards, both up at 40.
void ThrowParticlePair(CCharacter& h, int32_t first, int32_t second, int32_t x, int32_t y);

// --- the defeat scenes 500 and 510 ---
// In the scene's first two rows (first, first + 1), one particle at each of
// the state timers 60, 120, ... of the given effect states, at her position,
// flying off alternately backwards and forwards.
void DefeatSceneParticles(CCharacter& h, int32_t first, std::initializer_list<int32_t> effectStates);
