// Luka's moves and specials: for each start and input, the states she enters
// and the update in which each is entered, over every check of her ground and
// air chains and every way out of her handlers.
#include <string>

#include "heroine/character_luka.h"
#include "heroine_fixture.h"

namespace heroine_test {
namespace {

enum class Start { Ground, Air };

// A key change before update `at` (1 = the first update of the case).
struct Key {
    int at;
    InputRow row;
    bool down;
};

struct Entered {
    int at;
    int32_t state;
    bool operator==(const Entered&) const = default;
};

std::string Describe(const std::vector<Entered>& list) {
    std::string s;
    for (const Entered& e : list) s += std::to_string(e.at) + ":" + std::to_string(e.state) + " ";
    return s;
}

class LukaMoves : public HeroineWorld {
protected:
    CCharacterLuka* Begin(Start start) {
        auto* h = static_cast<CCharacterLuka*>(Spawn(1, 3200, start == Start::Ground ? kStandY : 1000));
        Frames(start == Start::Ground ? 10 : 3);
        return h;
    }

    // Runs the keys over `updates` updates; the states entered, each with the
    // update that entered it (a state change resets the state timer or
    // leaves an entry mark; a row switch within a state does neither).
    std::vector<Entered> Run(CCharacterLuka* h, const std::vector<Key>& keys, int updates) {
        std::vector<Entered> entered;
        for (int u = 1; u <= updates; ++u) {
            for (const Key& k : keys) {
                if (k.at == u) Hold(k.row, k.down);
            }
            const int32_t before = h->State;
            Frame();
            if (h->EntryMark == h->State || (h->StateTimer == 0 && h->State != before))
                entered.push_back({u, h->State});
        }
        return entered;
    }
};

constexpr InputRow U = InputRow::Up, D = InputRow::Down, L = InputRow::Left, R = InputRow::Right;
constexpr InputRow B1 = InputRow::Button1, B2 = InputRow::Button2, B3 = InputRow::Button3;

// A press of the button (with directions) at update 1, let go at update 3.
std::vector<Key> Tap(std::initializer_list<InputRow> rows) {
    std::vector<Key> keys;
    for (InputRow r : rows) {
        keys.push_back({1, r, true});
        keys.push_back({3, r, false});
    }
    return keys;
}

// A press held from update 1 on, with directions.
std::vector<Key> Held(std::initializer_list<InputRow> rows) {
    std::vector<Key> keys;
    for (InputRow r : rows) keys.push_back({1, r, true});
    return keys;
}

// The shot stream's cycle while the button stays held: 381, 383, ... by the
// row timer (the hit checks), back to 380 after 16 frames.
const std::vector<Entered> kStream = {{1, 380},  {4, 381},  {5, 382},  {8, 383},  {9, 384}, {12, 385},
                                      {13, 386}, {16, 387}, {17, 380}, {20, 381}, {21, 382}};

TEST_F(LukaMoves, ChainsAndWaysOut) {
    struct Case {
        const char* name;
        Start start;
        std::vector<Key> keys;
        int updates;
        std::vector<Entered> expected;
    } cases[] = {
        // The ground chain from standing.
        {"held jump", Start::Ground, Held({B1}), 40, {{1, 270}, {36, 230}}},
        {"short jump", Start::Ground, Tap({B1}), 20, {{1, 270}, {14, 230}}},
        {"attack", Start::Ground, Tap({B2}), 12, {{1, 290}, {3, 291}, {6, 292}, {9, 230}}},
        {"crouch attack held down", Start::Ground, Held({D, B2}), 12, {{1, 300}, {3, 301}, {6, 302}, {9, 240}}},
        // 302 ends in 240, whose handler stands her up in the same update.
        {"crouch attack", Start::Ground, Tap({D, B2}), 12, {{1, 300}, {3, 301}, {6, 302}, {9, 230}}},
        {"stream let go", Start::Ground, Tap({B3}), 8, {{1, 380}, {4, 381}, {5, 230}}},
        {"stream let go at once", Start::Ground, {{1, B3, true}, {2, B3, false}}, 4, {{1, 380}, {2, 230}}},
        {"stream held", Start::Ground, Held({B3}), 21, kStream},
        {"stream with down", Start::Ground, Tap({D, B3}), 2, {{1, 380}}},
        {"stream with down and a side", Start::Ground, Tap({D, L, B3}), 2, {{1, 380}}},
        {"rush", Start::Ground, Tap({R, B3}), 20, {{1, 390}, {9, 391}, {11, 392}, {17, 280}, {18, 230}}},
        {"rising strike", Start::Ground, Tap({U, B3}), 16, {{1, 400}, {6, 401}, {8, 402}, {11, 403}, {14, 280}}},
        {"rising strike with a side", Start::Ground, Tap({U, L, B3}), 2, {{1, 400}}},
        {"strike before a special", Start::Ground, Tap({B2, B3}), 2, {{1, 290}}},
        // Standing, crouching and walking.
        {"walk", Start::Ground, {{1, R, true}, {10, R, false}}, 12, {{1, 260}, {10, 230}}},
        {"crouch", Start::Ground, {{1, D, true}, {5, D, false}}, 8, {{1, 240}, {5, 230}}},
        {"walk into a crouch", Start::Ground, {{1, R, true}, {7, D, true}}, 9, {{1, 260}, {7, 240}}},
        {"jump from a walk", Start::Ground, {{1, R, true}, {7, B1, true}}, 9, {{1, 260}, {7, 270}}},
        {"attack from a crouch", Start::Ground, {{1, D, true}, {4, B2, true}}, 14,
         {{1, 240}, {4, 300}, {6, 301}, {9, 302}, {12, 240}}},
        {"rush from a walk", Start::Ground, {{1, R, true}, {4, B3, true}}, 5, {{1, 260}, {4, 390}}},
        {"stream from a crouch", Start::Ground, {{1, D, true}, {4, B3, true}}, 5, {{1, 240}, {4, 380}}},
        // The attack press left uneaten by the jump starts an air strike in
        // the first frame of the air chain.
        {"jump and attack together", Start::Ground, Held({B1, B2}), 4, {{1, 270}, {2, 310}, {4, 311}}},
        // The air chain while falling.
        {"no air jump", Start::Air, Tap({B1}), 6, {}},
        {"air attack", Start::Air, Tap({B2}), 12, {{1, 310}, {3, 311}, {11, 280}}},
        {"air stream", Start::Air, Tap({B3}), 8, {{1, 380}, {4, 381}, {5, 280}}},
        {"air rush", Start::Air, Tap({L, B3}), 18, {{1, 390}, {9, 391}, {11, 392}, {17, 280}}},
        {"air rising strike", Start::Air, Tap({U, B3}), 15, {{1, 400}, {6, 401}, {8, 402}, {11, 403}, {14, 280}}},
        // One rush or rising strike per air time; the stream costs nothing.
        {"no second rush", Start::Air, {{1, R, true}, {1, B3, true}, {2, R, false}, {2, B3, false},
                                        {18, L, true}, {18, B3, true}},
         20, {{1, 390}, {9, 391}, {11, 392}, {17, 280}}},
        {"no rise after a rush", Start::Air, {{1, R, true}, {1, B3, true}, {2, R, false}, {2, B3, false},
                                              {18, U, true}, {18, B3, true}},
         20, {{1, 390}, {9, 391}, {11, 392}, {17, 280}}},
        {"no rush after a rise", Start::Air, {{1, U, true}, {1, B3, true}, {2, U, false}, {2, B3, false},
                                              {15, R, true}, {15, B3, true}},
         17, {{1, 400}, {6, 401}, {8, 402}, {11, 403}, {14, 280}}},
        {"a stream after a rush", Start::Air, {{1, R, true}, {1, B3, true}, {2, R, false}, {2, B3, false},
                                               {18, B3, true}},
         19, {{1, 390}, {9, 391}, {11, 392}, {17, 280}, {18, 380}}},
        // The landing.
        {"landing", Start::Air, {}, 30, {{27, 230}}},
        {"landing with a side held", Start::Air, Held({L}), 30, {{27, 260}}},
        {"landing from an air strike", Start::Air, {{20, B2, true}}, 30, {{20, 310}, {22, 311}, {27, 230}}},
    };
    for (Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterLuka* h = Begin(c.start);
        const std::vector<Entered> got = Run(h, c.keys, c.updates);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << Describe(got) << " expected " << Describe(c.expected);
        ReleaseAll();
    }
}

}  // namespace
}  // namespace heroine_test
