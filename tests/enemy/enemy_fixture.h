#pragma once
// A small stage for the enemy tests: the game's main list, a floor of blocks
// built from kinds, and a recording heroine set as the game's player.
#include <gtest/gtest.h>

#include <vector>

#include "character/character.h"
#include "character/character_factory.h"
#include "character/character_player.h"
#include "game/game_main.h"

namespace enemytest {

// The floor's top; an actor with the heroine's body stands on it at
// kStandY.
constexpr int32_t kFloorTop = 4000;
constexpr int32_t kStandY = kFloorTop - 289;

// A test double of a heroine: it stands still where it is put and records
// every hit it takes and every state requested on it (no request changes her
// state). Hits take hit points (not below 0) and change nothing else, or,
// with playerRule set, go through the player base's damage rule (hurt
// reaction, knock-back, the defeat of the attack type).
class RecordingHeroine : public CCharacterPlayer {
public:
    struct Hit {
        AttackType type;
        int32_t power;
        int32_t dir;
    };

    RecordingHeroine();
    void DoAction() override;
    void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) override;
    void ChangeState(int32_t state) override;

    std::vector<Hit> hits;
    std::vector<int32_t> requests;
    bool playerRule = false;
};

class EnemyWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static CCharacterList& List() { return GetGameMain().m_characters; }
    // Blocks 0x4010 with their tops at kFloorTop, from x0 to x1.
    void Floor(int32_t x0, int32_t x1);
    // A new actor of `kind` at (x, y) in the main list; null for a kind not
    // built.
    CCharacter* Add(CharacterKind kind, int32_t x, int32_t y);
    // Runs n frames of the main list.
    void Frames(int n);
    // The camera's step: every actor moved by -(dx, dy).
    void ScrollBy(int32_t dx, int32_t dy);
    // Actors of the list in `state` (or any state) other than the heroine.
    std::vector<CCharacter*> InState(int32_t state) const;
    // Runs n frames; the actors added to the list meanwhile that are still
    // in it.
    std::vector<CCharacter*> FramesSpawning(int n);
    int Count() const { return GetGameMain().m_characters.Count; }

    RecordingHeroine* heroine = nullptr;
    static std::vector<int> unwrittenRows;
};

}  // namespace enemytest
