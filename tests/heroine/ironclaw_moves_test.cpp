// Ironclaw's moves: for each start and input, the states she enters and the
// update in which each is entered, over every check of her chains and every
// way out of her handlers.
#include "heroine/character_ironclaw.h"
#include "heroine_fixture.h"

namespace heroine_test {
namespace {

// Where a case begins. The same keys mean different moves in the two: down with B3 slides from the
// ground (410) but plunges in the air (400), so a case has to name its start.
enum class Start { Ground, Air };

// Adds only the start of a case to the shared world. Feeding the keys and recording the states
// entered is left to Run().
class IronclawMoves : public HeroineWorld {
protected:
    // Puts her into the world and lets her settle before any key goes down. The pointer belongs to
    // the current world, so a new one is needed after each TearDown() and SetUp().
    CCharacterIronclaw* Begin(Start start) {
        // The cast is unchecked and relies on Spawn() making a CCharacterIronclaw for kind 2. An
        // air start at y 1000 is 2871 above kStandY (3871), which leaves room for a whole air move
        // before the floor.
        auto* h = static_cast<CCharacterIronclaw*>(Spawn(2, 3200, start == Start::Ground ? kStandY : 1000));
        // These frames run before Run() starts counting, so update 1 of a case is the first one
        // that sees its keys. Changing 10 or 3 alters the state or height she starts from, and
        // with it the landing updates of the air cases.
        Frames(start == Start::Ground ? 10 : 3);
        return h;
    }
};

// Each case is played in a world of its own and its whole list of entered states is compared, so a
// missing, late or extra state fails it. A tapped jump reads as take-off 270 in update 1, rise 271
// in update 5, landing 284 in update 30 and standing 230 in update 34.
TEST_F(IronclawMoves, ChainsAndWaysOut) {
    struct Case {
        const char* name;
        Start start;
        std::vector<Key> keys;
        // The length of the run bounds what is checked. A case of 6 updates, such as the slide
        // with a side, proves only that the move starts; a longer one also covers the way out of
        // it.
        int updates;
        // Must hold every state entered within the run, in order. Lengthening a run therefore
        // means adding the states that follow.
        std::vector<Entered> expected;
    } cases[] = {
        // The ground chain from standing.
        {"jump", Start::Ground, Tap({B1}), 40, {{1, 270}, {5, 271}, {30, 284}, {34, 230}}},
        {"attack", Start::Ground, Tap({B2}), 12, {{1, 290}, {5, 291}, {9, 230}}},
        // 301 ends in 240, whose handler stands her up in the same update.
        {"crouch attack", Start::Ground, Tap({D, B2}), 12, {{1, 300}, {5, 301}, {9, 230}}},
        {"dash", Start::Ground, Tap({R, B3}), 40, {{1, 380}, {5, 382}, {25, 384}, {30, 284}, {34, 230}}},
        {"slide", Start::Ground, Tap({D, B3}), 32, {{1, 410}, {5, 411}, {25, 413}, {29, 230}}},
        {"slide held down", Start::Ground, {{1, D, true}, {1, B3, true}, {3, B3, false}}, 32,
         {{1, 410}, {5, 411}, {25, 413}, {29, 240}}},
        {"slide with a side", Start::Ground, Tap({D, L, B3}), 6, {{1, 410}, {5, 411}}},
        {"rise", Start::Ground, Tap({U, B3}), 50, {{1, 420}, {5, 421}, {22, 427}, {41, 284}, {45, 230}}},
        {"rise with a side", Start::Ground, Tap({U, R, B3}), 6, {{1, 420}, {5, 421}}},
        {"guard", Start::Ground, {{1, B3, true}, {10, B3, false}}, 14, {{1, 430}, {10, 230}}},
        // Standing, crouching and walking.
        {"walk", Start::Ground, {{1, R, true}, {10, R, false}}, 16, {{1, 260}, {5, 261}, {10, 264}, {14, 230}}},
        {"walk start let go", Start::Ground, {{1, R, true}, {3, R, false}}, 6, {{1, 260}, {3, 230}}},
        {"turn while walking", Start::Ground, {{1, R, true}, {8, R, false}, {8, L, true}}, 18,
         {{1, 260}, {5, 261}, {8, 260}, {16, 261}}},
        {"crouch", Start::Ground, {{1, D, true}, {5, D, false}}, 8, {{1, 240}, {5, 230}}},
        {"walk into a crouch", Start::Ground, {{1, R, true}, {7, D, true}}, 9, {{1, 260}, {5, 261}, {7, 240}}},
        {"jump from a walk", Start::Ground, {{1, R, true}, {7, B1, true}}, 12, {{1, 260}, {5, 261}, {7, 270}, {11, 271}}},
        {"attack from a crouch", Start::Ground, {{1, D, true}, {4, B2, true}}, 14,
         {{1, 240}, {4, 300}, {8, 301}, {12, 240}}},
        // The attack press left uneaten by the jump starts an air attack in
        // the first frame of the air chain.
        {"jump and attack together", Start::Ground, {{1, B1, true}, {1, B2, true}}, 6, {{1, 270}, {5, 310}}},
        // The air chain while falling.
        {"air jump", Start::Air, Tap({B1}), 6, {{1, 270}, {5, 271}}},
        {"air attack", Start::Air, Tap({B2}), 32, {{1, 310}, {27, 284}, {31, 230}}},
        {"air dash", Start::Air, Tap({L, B3}), 26, {{1, 381}, {5, 382}, {25, 384}}},
        {"dive", Start::Air, Tap({D, R, B3}), 38, {{1, 390}, {5, 391}, {33, 284}, {37, 230}}},
        {"plunge", Start::Air, Tap({D, B3}), 32, {{1, 400}, {5, 401}, {27, 284}, {31, 230}}},
        {"rise from the air", Start::Air, Tap({U, B3}), 6, {{1, 420}, {5, 421}}},
        {"air guard", Start::Air, {{1, B3, true}, {5, B3, false}}, 8, {{1, 431}, {5, 230}, {6, 280}}},
        {"air guard to the ground", Start::Air, {{1, B3, true}}, 40, {{1, 431}, {27, 430}}},
        // The cancel chains.
        {"dash take-off into a rise", Start::Ground, {{1, R, true}, {1, B3, true}, {2, R, false}, {2, B3, false},
                                                      {3, U, true}, {3, B3, true}},
         6, {{1, 380}, {3, 420}}},
        {"dash into a plunge", Start::Air, {{1, L, true}, {1, B3, true}, {2, L, false}, {2, B3, false},
                                            {8, D, true}, {8, B3, true}},
         10, {{1, 381}, {5, 382}, {8, 400}}},
        {"slide into a rise", Start::Ground, {{1, D, true}, {1, B3, true}, {2, D, false}, {2, B3, false},
                                              {8, U, true}, {8, B3, true}},
         10, {{1, 410}, {5, 411}, {8, 420}}},
        {"rise into an air dash", Start::Ground, {{1, U, true}, {1, B3, true}, {2, U, false}, {2, B3, false},
                                                  {10, R, true}, {10, B3, true}},
         16, {{1, 420}, {5, 421}, {10, 381}, {14, 382}}},
        {"falling rise into a dive", Start::Ground, {{1, U, true}, {1, B3, true}, {2, U, false}, {2, B3, false},
                                                     {24, D, true}, {24, L, true}, {24, B3, true}},
         30, {{1, 420}, {5, 421}, {22, 427}, {24, 390}, {28, 391}}},
        {"fall after a dash into a guard", Start::Air, {{1, L, true}, {1, B3, true}, {2, L, false}, {2, B3, false},
                                                        {27, B3, true}},
         28, {{1, 381}, {5, 382}, {25, 384}, {27, 431}}},
        // The landing chain.
        {"attack while landing", Start::Ground, {{1, B1, true}, {2, B1, false}, {31, B2, true}}, 33,
         {{1, 270}, {5, 271}, {30, 284}, {31, 290}}},
        {"jump pressed while landing", Start::Ground, {{1, B1, true}, {2, B1, false}, {31, B1, true}}, 36,
         {{1, 270}, {5, 271}, {30, 284}, {34, 270}}},
        {"walk on out of a landing", Start::Ground, {{1, B1, true}, {2, B1, false}, {31, R, true}}, 36,
         {{1, 270}, {5, 271}, {30, 284}, {33, 261}}},
    };
    // The first pass tears down the world the test framework has just set up, and the framework
    // tears down the last one. Every case in between starts without the actors of the one before.
    for (Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterIronclaw* h = Begin(c.start);
        const std::vector<Entered> got = Run(h, c.keys, c.updates);
        // The comparison is by value, over update and state together. Both lists are printed
        // because a shift of one update early in a chain usually moves the entries after it as
        // well.
        EXPECT_EQ(got, c.expected) << c.name << ": got " << Describe(got) << " expected " << Describe(c.expected);
        // Some cases end with keys still down, such as the walk into a crouch, which holds right
        // and down. They are let go here so that the next case begins with no key held.
        ReleaseAll();
    }
}

}  // namespace
}  // namespace heroine_test
