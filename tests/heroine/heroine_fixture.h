#pragma once
// The heroines' world for the tests: a floor of blocks across a stage wider
// than the screen, keys fed through the input's own update every frame, a
// dummy target that records every hit it takes and a dummy attacker that
// strikes when asked. A test fails when any actor enters a row its table
// does not write.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "character/character_player.h"
#include "engine/my_input.h"
#include "game/game_main.h"

namespace heroine_test {

constexpr int32_t kFloorY = 4480;                 // the floor blocks' centre
constexpr int32_t kFloorTop = kFloorY - 320;      // where feet rest
constexpr int32_t kStandY = kFloorTop - 289;      // a heroine's y standing on it
constexpr int32_t kEnemyTeam = 2;

// A hit as the target saw it: the blow, the game frame, and the attacker's
// state and state timer at the moment.
struct Hit {
    int32_t type, power, frame, attackerState, attackerTimer;
};

// An enemy-side actor of one row: attack box +-200, hurt box +-110.
class DummyActor : public CCharacter {
public:
    DummyActor();
};

// Every hit is recorded, nothing else happens to it. It stands still, or
// keeps to the actor it follows.
class DummyTarget : public DummyActor {
public:
    void DoAction() override;
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    std::vector<Hit> hits;
    CCharacter* follow = nullptr;
};

// Strikes the heroine's side once with its attack box of +-200 around it
// in its next update after Arm().
class DummyAttacker : public DummyActor {
public:
    void Arm(AttackType type, int32_t power) {
        m_type = type;
        m_power = power;
        m_armed = true;
    }
    void DoAction() override;
    CCharacter* lastHit = nullptr;

private:
    AttackType m_type = 0;
    int32_t m_power = 0;
    bool m_armed = false;
};

// The least heroine on the shared rules, for the rules' own tests: Luka's
// values, a ground chain of the jump and the two ground attacks while she
// stands (230), rows that time out into standing, and the defeat scenes'
// particles in the states 10-13.
class TestHeroine : public CCharacterPlayer {
public:
    TestHeroine();
    void DoAction() override;
    void ChangeState(int32_t state) override;
    void OnState500() override;
    void OnState510() override;
    void RefillOnGround() { ++refills; }
    void RouteState();
    bool TryJump();
    bool TryAttack();
    bool TryCrouchAttack();
    int32_t refills = 0;
};

// A key change before update `at` (1 = the first update of a run).
struct Key {
    int at;
    InputRow row;
    bool down;
};

// A state entered in update `at` of a run.
struct Entered {
    int at;
    int32_t state;
    bool operator==(const Entered&) const = default;
};
std::string Describe(const std::vector<Entered>& list);

// A press of the buttons (with directions) at update 1, let go at update 3.
std::vector<Key> Tap(std::initializer_list<InputRow> rows);

constexpr InputRow U = InputRow::Up, D = InputRow::Down, L = InputRow::Left, R = InputRow::Right;
constexpr InputRow B1 = InputRow::Button1, B2 = InputRow::Button2, B3 = InputRow::Button3;

class HeroineWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static CGameMain& Game() { return GetGameMain(); }
    static CCharacterList& List() { return GetGameMain().m_characters; }
    // The heroine of the kind at (x, y), appended and made the player; kind
    // 0 is the test heroine.
    CCharacterPlayer* Spawn(int32_t kind, int32_t x, int32_t y = kStandY);
    DummyTarget* AddTarget(int32_t x, int32_t y);
    DummyAttacker* AddAttacker(int32_t x, int32_t y, int32_t facing);

    // Keys: held from the next frame on until released.
    void Hold(InputRow row, bool down = true);
    void Release(InputRow row) { Hold(row, false); }
    void ReleaseAll();
    // One frame: the input's update, then the main list.
    void Frame();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs the keys over `updates` updates; the states entered, each with the
    // update that entered it (a state change resets the state timer or
    // leaves an entry mark; a row switch within a state does neither).
    std::vector<Entered> Run(CCharacter* h, const std::vector<Key>& keys, int updates);
    int32_t FrameNumber() const { return static_cast<int32_t>(Game().m_frameCount); }
    // The actors of the main list of the given kind and state range.
    static int CountActors(CharacterKind kind, int32_t lo, int32_t hi);

    static std::vector<int> unwrittenRows;
    // Sound effects played since SetUp, in order.
    static std::vector<int32_t> sounds;
};

}  // namespace heroine_test
