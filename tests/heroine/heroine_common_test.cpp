// The rules the three heroines share, run for each heroine built so far:
// the trigger window of a press, an eaten press, the control gate, the
// first update and the defeat scenes' particles.
#include <map>

#include "heroine_fixture.h"

namespace heroine_test {
namespace {

// The heroines under test (0 the fixture's test heroine) with the particle
// states of their defeat scenes 500 and 510, one at each of the state
// timers 60, 120, ...
const std::map<int32_t, std::vector<int32_t>> kSceneParticles = {
    {0, {10, 11, 12, 13}},
    {1, {10, 11, 12, 13}},
    {2, {60, 61, 62, 63, 64}},
    {3, {110, 111, 112, 113}},
};

class HeroineCommon : public HeroineWorld, public ::testing::WithParamInterface<int32_t> {
protected:
    // A fresh world with the heroine standing at (3200, her standing y).
    CCharacterPlayer* Standing() {
        TearDown();
        SetUp();
        CCharacterPlayer* h = Spawn(GetParam(), 3200);
        Frame();
        return h;
    }
};

TEST_P(HeroineCommon, APressTriggersInItsFrameAndTheNineAfter) {
    // The hurt row 20 lasts 15 frames; in its last the row's end stands her
    // up and her ground chain runs at once. A press made k frames before
    // that frame and held since attacks for k = 0..9.
    for (int k = 0; k <= 11; ++k) {
        CCharacterPlayer* h = Standing();
        ASSERT_EQ(h->State, 230);
        h->ChangeState(20);
        for (int update = 1; update <= 15; ++update) {
            if (update == 15 - k) Hold(InputRow::Button2);
            Frame();
            if (update < 15) {
                ASSERT_EQ(h->State, 20) << "k " << k << " update " << update;
            }
        }
        EXPECT_EQ(h->State, k <= 9 ? 290 : 230) << "pressed " << k << " frames before";
        ReleaseAll();
    }
}

TEST_P(HeroineCommon, AnEatenPressActsAgainOnlyAfterARelease) {
    CCharacterPlayer* h = Standing();
    Hold(InputRow::Button2);
    Frame();
    EXPECT_EQ(h->State, 290);
    int attacks = 0;
    for (int i = 0; i < 40; ++i) {
        const int32_t before = h->State;
        Frame();
        if (h->State == 290 && before != 290) ++attacks;
    }
    EXPECT_EQ(attacks, 0) << "a held, eaten press attacked again";
    EXPECT_EQ(h->State / 10, 23);
    Release(InputRow::Button2);
    Frame();
    Hold(InputRow::Button2);
    Frame();
    EXPECT_EQ(h->State, 290);
}

TEST_P(HeroineCommon, WithoutControlNothingCountsButLaterReadersSeeTheButtons) {
    CCharacterPlayer* h = Standing();
    h->ControlFlag = 0;
    const int32_t x = h->X;
    for (InputRow row : {InputRow::Right, InputRow::Button1, InputRow::Button2, InputRow::Button3}) Hold(row);
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_EQ(h->State / 10, 23) << "frame " << i;
        EXPECT_EQ(GetMyInput().m_valid, 1);
        EXPECT_TRUE(GetMyInput().IsButton3Held());
        if (i == 0) {
            EXPECT_TRUE(GetMyInput().IsButton3Triggered());
        }
    }
    EXPECT_EQ(h->X, x);
    EXPECT_EQ(h->Facing, 1);
    // Control back: a new press acts.
    h->ControlFlag = 1;
    ReleaseAll();
    Frame();
    Hold(InputRow::Button2);
    Frame();
    EXPECT_EQ(h->State, 290);
}

TEST_P(HeroineCommon, TheFirstUpdateStandsOrFalls) {
    struct Case {
        int32_t y, state;
    } cases[] = {{kStandY, 230}, {1000, 280}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterPlayer* h = Spawn(GetParam(), 3200, c.y);
        EXPECT_EQ(h->State, 220);
        Frame();
        EXPECT_EQ(h->State, c.state) << "from y " << c.y;
    }
}

TEST_P(HeroineCommon, DefeatScenesThrowOffOneParticleAtEachTime) {
    const std::vector<int32_t>& states = kSceneParticles.at(GetParam());
    for (int32_t first : {500, 510}) {
        for (int32_t facing : {1, -1}) {
            CCharacterPlayer* h = Standing();
            h->Facing = facing;
            h->ChangeState(first);
            struct Spawned {
                int32_t timer, state, vx, vy;
            };
            std::vector<Spawned> spawned;
            for (int i = 0; i < 700; ++i) {
                Frame();
                // A particle appended in this frame has had its first update.
                for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
                    if (a->Kind == 0x3000 && a->State >= states.front() && a->State <= states.back() &&
                        a->StateTimer == 1)
                        spawned.push_back({h->StateTimer, a->State, a->Vx, a->Vy});
                }
                if (h->State != first && h->State != first + 1) {
                    EXPECT_EQ(spawned.size(), states.size());
                }
            }
            ASSERT_EQ(spawned.size(), states.size()) << "scene " << first;
            for (size_t i = 0; i < states.size(); ++i) {
                EXPECT_EQ(spawned[i].timer, 60 * static_cast<int32_t>(i + 1));
                EXPECT_EQ(spawned[i].state, states[i]);
                EXPECT_EQ(spawned[i].vx, (i % 2 == 0 ? -10 : 10) * facing);
                EXPECT_EQ(spawned[i].vy, -50 + 5) << "thrown up at 50, then one step of its gravity 10/2";
            }
        }
    }
}

std::string HeroineName(const ::testing::TestParamInfo<int32_t>& info) {
    const char* names[] = {"TestHeroine", "Luka", "Ironclaw", "Mimi"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Heroines, HeroineCommon, ::testing::Values(0, 1, 2, 3), HeroineName);

}  // namespace
}  // namespace heroine_test
