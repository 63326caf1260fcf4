// The lizardman house: the releases on its cycle, its own damage rule (the
// invulnerability by attack type, the sound, the shake and the spark), the
// destruction from inside an attack walk, the scene hut's shaking and the
// props on the ground.
#include <map>

#include "enemy/character_lizardman_house.h"
#include "enemy_fixture.h"
#include "engine/effect.h"

namespace enemytest {
namespace {

// Checks the hut and the props frame by frame in a small world with a flat floor. The fixture
// records the numbers of the sounds played in this list. Its SetUp empties the list and prepares
// the world, so the table tests call it again for each case. Blows come either straight from
// Damage or from a Striker put in the actor list, which attacks during the frame's own update.
// Frame numbers count from the moment the hut is added, so the short Frames calls ahead of a loop
// are part of the sums.
std::vector<int32_t> g_sounds;

// A heroine-side actor whose every update hits what lies under its wide
// attack box with a blow of type 1.
class Striker : public CCharacter {
public:
    explicit Striker(int32_t power) : m_power(power) {
        static const CMotionTable table = [] {
            CMotionTable t(221);
            // The box reaches 5000 to each side and 2000 up and down, so one striker at 4000
            // covers huts at 3000 and 5000 in the same update.
            t.Write(220, CCharacterMotion(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5000, 5000, -2000, 2000, 0, 0, 0, 0, -1, 999,
                                          -1, 999, 1));
            return t;
        }();
        // The table is static because the actor keeps a reference to it; it is built once and
        // outlives the strikers that share it.
        MotionTable = CMotionTableRef(&table);
        State = 220;
        TeamMask = TEAM_HEROINE;
    }
    void DoAction() override { AttackTargets(nullptr, TEAM_ENEMY, 1, m_power); }

private:
    int32_t m_power;
};

class House : public EnemyWorld {
protected:
    static constexpr int32_t kHutY = kFloorTop - 640;
    void SetUp() override {
        EnemyWorld::SetUp();
        Floor(-640, 7040);
        heroine->X = 500;
        g_sounds.clear();
        g_soundEffectObserver = [](int32_t id) { g_sounds.push_back(id); };
    }
    void TearDown() override {
        // The observer is global, so it is unhooked here or it would go on recording after this
        // test.
        g_soundEffectObserver = nullptr;
        EnemyWorld::TearDown();
    }
    // The result keeps the order of the actor list, which the destruction test uses to pair each
    // last lizardman with its hut.
    std::vector<CCharacter*> Lizardmen() const {
        std::vector<CCharacter*> found;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();)
            if (a->Kind >= 0x1051 && a->Kind <= 0x1053) found.push_back(a);
        return found;
    }
};

// The first frame starts the cycle and a release falls 100 frames into each stretch of 140: 1 +
// 100 = 101, then 241, 381 and 521.
TEST_F(House, TheHutReleasesEvery140FramesNearTheScreenWhileTheHeroineLives) {
    struct Case {
        const char* what;
        int32_t heroineHp, x;
        std::vector<int> releases;
    } const kCases[] = {
        {"near", 1000, 4000, {101, 241, 381, 521}},
        {"heroine at 0", 0, 4000, {}},
        {"off the screen", 1000, 4000 + 9000, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetUp();
        heroine->Hp = c.heroineHp;
        CCharacter* hut = Add(0x1061, 4000, 0);
        Frames(1);
        ASSERT_EQ(hut->State, 230);
        EXPECT_EQ(hut->DrawLayer, 56);
        EXPECT_EQ(hut->ScaleX, 2.0);
        Frames(1);
        EXPECT_EQ(hut->Y, kHutY);  // on the ground
        // The hut is added at 4000 in all three cases; the far one scrolls by -9000 instead, after
        // the hut has started its cycle and dropped to the ground.
        if (c.x != 4000) ScrollBy(4000 - c.x, 0);
        std::vector<int> releases;
        // Counting starts at 3 because two frames have already run.
        for (int frame = 3; frame <= 600; ++frame) {
            for (CCharacter* a : FramesSpawning(1)) {
                if (a->Kind < 0x1051 || a->Kind > 0x1053) continue;
                releases.push_back(frame);
                EXPECT_EQ(a->X - a->Vx, hut->X);  // and its first step
                EXPECT_EQ(a->Y, kStandY);  // dropped to the ground
                // its walk, or A's and C's back-off when she is near
                const int32_t walk[] = {230, 250, 270};
                const int32_t s = walk[a->Kind - 0x1051];
                EXPECT_TRUE(a->State == s || a->State == s + 2) << a->State;
                a->ChangeState(STATE_REMOVE);  // out of the way of the next
            }
        }
        EXPECT_EQ(releases, c.releases);
        // The cycle has three stretches of 140 frames with two rows each, the second row from
        // frame 100 on. After 600 frames: 599 % 420 = 179, 179 / 140 = 1 gives 232, and 599 % 140
        // = 39 is below 100, so the state is 232.
        EXPECT_EQ(hut->State, 230 + (600 - 1) % 420 / 140 * 2 + ((600 - 1) % 140 >= 100));
    }
}

TEST_F(House, ABlowThatLeavesItStandingSetsItsInvulnerabilityByType) {
    const struct {
        AttackType type;
        int32_t frames;
    } kCases[] = {{2, 1}, {5, 3}, {6, 18}, {8, 2}, {11, 2}, {12, 6}, {13, 6}, {14, 22}, {1, 12}, {7, 12}, {15, 12}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        SetUp();
        CCharacter* hut = Add(0x1061, 4000, kHutY);
        Frames(3);
        // Cleared so that the 5 read below can come only from this blow.
        CEffect::GetInstance().m_shakeFrames = 0;
        const int before = Count();
        hut->Damage(c.type, 100, -1, heroine);
        EXPECT_EQ(hut->Hp, 700);  // no cut for any type
        EXPECT_EQ(hut->InvincibleTimer, c.frames);
        EXPECT_EQ(g_sounds, std::vector<int32_t>{17});
        EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 5);
        EXPECT_EQ(hut->State, 230);
        EXPECT_EQ(hut->HitStop, 0);
        EXPECT_EQ(hut->Vx, 0);
        ASSERT_EQ(Count(), before + 1);
        // Positions in the list count from 1, so Count is the tail, where the new spark was
        // appended. With the heroine at 500 and the hut at 4000 its X is 2250.
        const CCharacter* spark = List().GetAt(List().Count);
        EXPECT_EQ(spark->X, (heroine->X + hut->X) / 2);
        EXPECT_EQ(spark->Y, (heroine->Y + hut->Y) / 2);
    }
}

// The requests of the hurt states are turned into invulnerability and the hut keeps its row. All
// of them go to one hut with no frame between, so a later, shorter time replaces a longer one: 30
// sets 22, then 40 sets 4.
TEST_F(House, AHurtRequestOnlyKeepsItFromBeingHit) {
    const int32_t kFrames[][2] = {{10, 12}, {20, 17}, {30, 22}, {40, 4}, {50, 4}, {60, 4}};
    CCharacter* hut = Add(0x1061, 4000, kHutY);
    Frames(3);
    for (const auto& c : kFrames) {
        hut->ChangeState(c[0]);
        EXPECT_EQ(hut->State, 230);
        EXPECT_EQ(hut->InvincibleTimer, c[1]) << c[0];
    }
}

// 800 is the hut's full hit points, so both huts fall in the same update while the striker is
// still going through its targets and the list is growing.
TEST_F(House, OneBlowOf800FromInsideAnAttackWalkLeavesRuinsDebrisAndALastLizardman) {
    CCharacter* huts[] = {Add(0x1061, 3000, kHutY), Add(0x1061, 5000, kHutY)};
    Frames(3);
    Striker* striker = new Striker(800);
    striker->X = 4000;
    striker->Y = kHutY;
    List().AddTail(striker);
    const std::vector<CCharacter*> made = FramesSpawning(1);
    // Each hut makes 120 pieces of debris and one lizardman.
    EXPECT_EQ(made.size(), 2u * 121);  // no sparks
    EXPECT_EQ(g_sounds, (std::vector<int32_t>{19, 19}));
    EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 60);
    std::map<int32_t, int> debris;
    for (CCharacter* p : made) {
        if (p->Kind >= 0x1051 && p->Kind <= 0x1053) continue;
        ++debris[p->State];
        EXPECT_TRUE(p->Facing == 1 || p->Facing == -1);
        if (p->State == 420 || p->State == 421) {
            EXPECT_EQ(p->ScaleX, 2.0);
            const int32_t d = p->CurrentRow().StateDuration;
            EXPECT_TRUE(d >= 18 && d <= 38) << d;
        }
    }
    // The counts cover both huts: 20 + 20 + 40 + 20 + 20 = 120 pieces from each.
    EXPECT_EQ(debris, (std::map<int32_t, int>{{410, 40}, {411, 40}, {412, 80}, {420, 40}, {421, 40}}));
    const std::vector<CCharacter*> last = Lizardmen();
    ASSERT_EQ(last.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        CCharacter* hut = huts[i];
        EXPECT_EQ(hut->State, 110);
        EXPECT_EQ(hut->Hp, 0);
        EXPECT_EQ(hut->HitStop, 20);
        CCharacter* a = last[i];
        // These are the door rows of the three variants, since any of them may come out.
        EXPECT_TRUE(a->State == 238 || a->State == 255 || a->State == 281) << a->State;
        EXPECT_EQ(a->X, hut->X - 480 * hut->Facing);
        EXPECT_EQ(a->Y, kStandY);
        EXPECT_EQ(a->DrawLayer, 55);
    }
    // The ruins stay and cannot be hit.
    delete striker;  // before it meets the last lizardmen
    Frames(200);
    // The probe stays out of the list, so it never attacks by itself; its box is only asked
    // whether it would hit.
    Striker probe(800);
    probe.X = 4000;
    probe.Y = kHutY;
    for (CCharacter* hut : huts) {
        EXPECT_TRUE(List().Contains(hut));
        EXPECT_EQ(hut->State, 110);
        EXPECT_EQ(hut->Y, kHutY);
        EXPECT_FALSE(probe.AttackHits(hut));
    }
}

TEST_F(House, TheSceneHutShakesTenToEachSideAtThePaceOfItsRows) {
    for (int32_t row : {241, 243}) {
        SCOPED_TRACE(row);
        SetUp();
        CCharacter* hut = Add(0x1062, 3200, kHutY);
        Frames(2);
        ASSERT_EQ(hut->State, 240);
        hut->ChangeState(row);
        const int ticks = row == 241 ? 10 : 6;
        std::vector<int32_t> dx;
        // One frame more than two rows last, to see the shaking begin again. For row 243 that is
        // 13 frames: six at 10, six at 0 and one at 10.
        for (int frame = 0; frame < 2 * ticks + 1; ++frame) {
            Frames(1);
            dx.push_back(hut->X - 3200);
        }
        // Right on the first frame of each row, back on the first of the next.
        std::vector<int32_t> expected(static_cast<size_t>(2 * ticks + 1), 10);
        for (int i = ticks; i < 2 * ticks; ++i) expected[static_cast<size_t>(i)] = 0;
        EXPECT_EQ(dx, expected);
    }
}

TEST_F(House, ThePropsStandOnTheGroundAndCannotBeHit) {
    const struct {
        CharacterKind kind;
        int32_t state, layer;
        double scale;
        int32_t bottom;  // of the body box
    } kCases[] = {
        {0x1062, 240, 56, 2.0, 640}, {0x1063, 250, 136, 1.0, 289}, {0x1070, 280, 56, 2.0, 320},
        {0x1071, 260, 56, 2.0, 320}, {0x1072, 270, 56, 2.0, 320},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        SetUp();
        CCharacter* prop = Add(c.kind, 3200, 0);
        Frames(2);
        EXPECT_EQ(prop->State, c.state);
        EXPECT_EQ(prop->DrawLayer, c.layer);
        EXPECT_EQ(prop->ScaleY, c.scale);
        EXPECT_EQ(prop->Y, kFloorTop - c.bottom);
        // The striker stands at the prop's own place, well inside its reach, so untouched hit
        // points mean that the prop refuses the blow.
        Striker* striker = new Striker(100);
        striker->X = 3200;
        striker->Y = prop->Y;
        List().AddTail(striker);
        Frames(1);
        EXPECT_EQ(prop->Hp, 800);
    }
}

}  // namespace
}  // namespace enemytest
