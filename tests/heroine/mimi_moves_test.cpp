// Mimi's moves: for each start and input, the states she enters and the
// update in which each is entered, over every check of her ground and air
// chains, her forms and every way out of her handlers.
#include "heroine/character_mimi.h"
#include "heroine_fixture.h"

namespace heroine_test {
namespace {

enum class Start { Ground, Air, GroundUnarmed, AirUnarmed };

class MimiMoves : public HeroineWorld {
protected:
    CCharacterMimi* Begin(Start start) {
        const bool ground = start == Start::Ground || start == Start::GroundUnarmed;
        auto* h = static_cast<CCharacterMimi*>(Spawn(3, 3200, ground ? kStandY : 1000));
        Frames(ground ? 10 : 3);
        if (start == Start::GroundUnarmed || start == Start::AirUnarmed) h->SetForm(0);
        return h;
    }
};

TEST_F(MimiMoves, ChainsFormsAndWaysOut) {
    struct Case {
        const char* name;
        Start start;
        std::vector<Key> keys;
        int updates;
        std::vector<Entered> expected;
    } cases[] = {
        // The ground chain from standing.
        // Held, the jump lands in R+37; released at once it is cut.
        {"held jump", Start::Ground, {{1, B1, true}}, 40, {{1, 270}, {38, 230}}},
        {"short jump", Start::Ground, Tap({B1}), 30, {{1, 270}, {14, 230}}},
        {"attack", Start::Ground, Tap({B2}), 16, {{1, 290}, {7, 291}, {15, 230}}},
        {"crouch attack", Start::Ground, Tap({D, B2}), 16, {{1, 300}, {7, 301}, {15, 230}}},
        // Her crouching strike ends in 230; with down still held she crouches
        // again in the same update.
        {"crouch attack held down",
         Start::Ground,
         {{1, D, true}, {1, B2, true}, {3, B2, false}},
         16,
         {{1, 300}, {7, 301}, {15, 240}}},
        // 6 still frames, 31 spin updates, then the fall and its landing.
        {"burst", Start::Ground, Tap({U, B2}), 40, {{1, 430}, {7, 431}, {37, 280}, {38, 230}}},
        // The throw ends unarmed: the weapon is still out.
        {"forward throw", Start::Ground, Tap({B3}), 24, {{1, 380}, {5, 381}, {21, 232}}},
        {"crouching throw", Start::Ground, {{1, D, true}, {1, B3, true}, {3, B3, false}}, 6, {{1, 380}, {5, 381}}},
        {"up throw", Start::Ground, Tap({U, B3}), 6, {{1, 400}, {5, 401}}},
        {"up and forward throw", Start::Ground, Tap({U, L, B3}), 6, {{1, 390}, {5, 391}}},
        // Standing, crouching and walking.
        {"walk", Start::Ground, {{1, R, true}, {10, R, false}}, 12, {{1, 260}, {10, 230}}},
        {"crouch", Start::Ground, {{1, D, true}, {5, D, false}}, 8, {{1, 240}, {5, 230}}},
        {"walk into a crouch", Start::Ground, {{1, R, true}, {7, D, true}}, 9, {{1, 260}, {7, 240}}},
        {"jump from a walk", Start::Ground, {{1, R, true}, {7, B1, true}}, 10, {{1, 260}, {7, 270}}},
        {"landing with a side held",
         Start::Ground,
         {{1, B1, true}, {3, B1, false}, {5, R, true}},
         40,
         {{1, 270}, {14, 260}}},
        // The air chain while falling.
        {"air attack", Start::Air, Tap({B2}), 40, {{1, 310}, {5, 311}, {13, 280}, {27, 230}}},
        {"air burst", Start::Air, Tap({U, B2}), 6, {{1, 430}}},
        // The air throws switch to their air rows in the entry's update.
        {"air down throw", Start::Air, Tap({D, B3}), 6, {{1, 420}, {5, 423}}},
        {"air down and forward throw", Start::Air, Tap({D, L, B3}), 6, {{1, 410}, {5, 413}}},
        {"air forward throw", Start::Air, Tap({B3}), 6, {{1, 380}, {5, 383}}},
        {"no jump in the air", Start::Air, Tap({B1}), 6, {}},
        // Unarmed.
        {"unarmed jump", Start::GroundUnarmed, {{1, B1, true}}, 40, {{1, 272}, {38, 232}}},
        {"unarmed walk", Start::GroundUnarmed, {{1, R, true}, {10, R, false}}, 12, {{1, 264}, {10, 232}}},
        {"unarmed crouch", Start::GroundUnarmed, {{1, D, true}, {5, D, false}}, 8, {{1, 242}, {5, 232}}},
        {"unarmed buttons", Start::GroundUnarmed, Tap({B2, B3}), 6, {}},
        {"unarmed burst", Start::GroundUnarmed, Tap({U, B2}), 6, {}},
        // Unarmed in 280 (the row stays) she can neither strike nor throw and
        // lands unarmed.
        {"unarmed air buttons", Start::AirUnarmed, Tap({B2, B3}), 40, {{27, 232}}},
    };
    for (Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterMimi* h = Begin(c.start);
        const std::vector<Entered> got = Run(h, c.keys, c.updates);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << Describe(got) << " expected " << Describe(c.expected);
        ReleaseAll();
    }
}

}  // namespace
}  // namespace heroine_test
