#pragma once
// The base of every enemy and boss.
//
// An enemy is built by the factory, stands in the wait state 220 until it
// comes near the screen and then enters its variant's DefaultState (set by
// the class's SetKind from the kind). What the enemy classes share is
// written here once as protected operations:
// - the constructor defaults (team 2, maximum fall 200, state stored
//   directly, the class's table);
// - the frame skeleton: row advance, entry, dispatch of the hurt rows, the
//   wait and the class's own states (Behave), then the move by the speed;
// - the state-request rules (RedirectRequest): the defeat and pit requests
//   120-200 become 110, a wait near the screen becomes the default state;
// - body hits against the other side, with the capture rule;
// - the shared handlers: face and settle, the standing body attack, dying
//   with sparks;
// - shots, particles and spawned enemies made through the factory, and the
//   questions asked of the heroine (none when there is no heroine).
#include "character/character.h"

class CCharacterEnemy : public CCharacter {
public:
    // The state left 220 for; 0 (removal) for a kind that has none.
    int32_t DefaultState = 0;

    // The skeleton; classes give their own states through Behave.
    void DoAction() override;

    // A class's table with a variant's own rows laid over it (the variants
    // that paint some rows in pictures of their own). The result remembers
    // the class's table as its source.
    static CMotionTable WithRows(const MotionTableSource& table, const MotionTableSource& variant);

protected:
    struct Defaults {
        CharacterKind kind;
        int32_t hp;
        int32_t gravityNum, gravityDen;
        int32_t frictionStep = 5;
        int32_t drawLayer = 168;
        int32_t state = STATE_NEUTRAL;
    };
    CCharacterEnemy(const Defaults& d, const CMotionTable& table);

    // The class's part of the frame: its defeat states and its own ranges
    // (the hurt rows 10-60 and the wait 220 are the skeleton's).
    virtual void Behave() = 0;
    // The wait in 220: near the screen, the default state.
    virtual void OnWait();

    // The request rules shared by the enemy classes, asked first by their
    // ChangeState: 120, 130, ... 200 become 110; 220 becomes DefaultState
    // near the screen (anywhere when screenTest is false). True when the
    // request was redirected, and the caller does nothing more with it. A
    // default state of 220 is left to the base (it would ask for itself).
    bool RedirectRequest(int32_t state, bool screenTest = true);

    // A hit on the other side with the current attack box; the last actor
    // hit, or null.
    CCharacter* BodyAttack(AttackType type, int32_t power);
    // The capture rule: when `hit` (the actor hit last) is left at 0 hit
    // points or less, the enemy removes itself and the caller does nothing
    // more this frame (true).
    bool Captures(const CCharacter* hit);
    // BodyAttack with the capture rule.
    bool BodyAttackCaptures(AttackType type, int32_t power) { return Captures(BodyAttack(type, power)); }

    // Face the heroine, fall, brake toward 0 by 5.
    void FaceAndSettle();
    // Face and settle, then a body hit of type 22, power 100, with capture;
    // true on a capture.
    bool StandingBodyAttack();
    // States 110 (a spark of state 440 and one of 450 every 6 frames within
    // 250 units) and 111 (fading by 16 a frame, then removal).
    void DieWithSparks();

    // A shot of kind `kind` at (x, y) with this enemy's facing and team,
    // appended to the main list; `state` (unless -1) is requested on it, then
    // it is given (vx, vy). Null when the kind is not built.
    CCharacter* SpawnShot(CharacterKind kind, int32_t state, int32_t x, int32_t y, int32_t vx, int32_t vy);
    // A new actor of `kind` at this enemy's place, appended to the main list
    // (it copies nothing else). Null when the kind is not built.
    CCharacter* SpawnAtOwnPlace(CharacterKind kind);
    // The spawners' release: SpawnAtOwnPlace(kind) near the screen while the
    // heroine has hit points.
    void SpawnWhileHeroineLives(CharacterKind kind);
    // The last defeat step of the floating enemies and the traps: the enemy
    // stops and leaves one particle of state 450 at its place.
    void StopWithParticle();
    // Their defeat's screen shake: 20 frames within +-horizontal and
    // +-vertical at speed 100 on the shaking axes; the enemy stops.
    void StopWithShake(int32_t horizontal, int32_t vertical);

    // The heroine (the game's player), or null.
    static CCharacter* Heroine();
    // Her hit points; 0 without her.
    static int32_t HeroineHp();
    // |own x - her x| < distance; false without her.
    bool HeroineWithinX(int32_t distance) const;
};

// lo <= state <= hi.
inline bool InRange(int32_t state, int32_t lo, int32_t hi) { return state >= lo && state <= hi; }

// True for 120, 130, ... 200: the requests the small enemies turn into 110.
inline bool IsDefeatRequest(int32_t state) { return state >= 120 && state <= 200 && state % 10 == 0; }

// The factory's makers of the enemy kinds: the class, then SetKind with the
// kind. The lower-half kinds are their upper kind, one less, moved half a
// cell (320 units) down at their first update; the parts that a placed
// enemy makes keep the constructor's kind.
template <class T>
CCharacter* MakeEnemy(CharacterKind kind) {
    CCharacter* a = new T;
    a->SetKind(kind);
    return a;
}

template <class T>
CCharacter* MakeEnemyLowerHalf(CharacterKind kind) {
    CCharacter* a = MakeEnemy<T>(kind - 1);
    a->PendingMoveY = 320;
    return a;
}

template <class T>
CCharacter* MakeEnemyPart(CharacterKind) {
    return new T;
}
