// The traps: the pendulum's swing and its blade, the weight on its rope,
// the spikes; and the defeats their hits choose for a heroine.
#include <cmath>

#include "enemy/character_trap.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

// Puts traps next to the heroine in the fixture's world, steps frames, then reads positions,
// states and the hits she recorded. The pendulum and the weight are each a pair of linked
// characters: a pivot or anchor, and the blade or weight that moves with it and strikes. List
// places count from 1, and the tests fetch the second part by its place. SetUp is called by hand
// where one test needs several fresh worlds.
constexpr double kPi = 3.14159265358979323846;

class Trap : public EnemyWorld {};

TEST_F(Trap, ThePivotSwingsAboutHangingStraightDownWithItsBladeOneFrameBehind) {
    CCharacter* pivot = Add(0x1142, 3000, 1000);
    // The three are the heroine, the blade and the pivot. Kind 0x1142 turns into 0x1141 with a
    // pending drop of 320, which takes the pivot from 1000 to 1320.
    ASSERT_EQ(Count(), 3);
    CCharacter* blade = List().GetAt(2);  // made inside the factory, before the pivot is appended
    EXPECT_EQ(List().GetAt(3), pivot);
    EXPECT_EQ(pivot->Kind, 0x1141);
    EXPECT_EQ(pivot->PendingMoveY, 320);
    EXPECT_EQ(pivot->State, 230);
    EXPECT_EQ(pivot->DrawLayer, 136);
    EXPECT_EQ(pivot->ScaleX, 2.0);
    EXPECT_EQ(pivot->Rotation, 5 * kPi / 8);
    EXPECT_EQ(blade->State, 231);
    EXPECT_EQ(blade->Links[0], pivot);
    EXPECT_EQ(pivot->BackLinks[0], blade);
    EXPECT_EQ(blade->Facing, -1);
    EXPECT_EQ(blade->DrawLayer, 137);

    int32_t peak = 0;
    double previous = pivot->Rotation;
    for (int frame = 1; frame <= 136; ++frame) {
        // Taken before the update, since the blade reads the pivot as the last frame left it; on
        // frame 1 that is still Y 1000, without the pending 320. At 5π/8 the blade is 1773 to the
        // right and 734 below, at π straight below by 1920.
        const int32_t px = pivot->X, py = pivot->Y + pivot->PendingMoveY * (frame == 1 ? 0 : 1);
        Frames(1);
        peak = std::max(peak, std::abs(pivot->AirVx));
        // The blade took the pivot's place before the pivot's own update.
        EXPECT_EQ(blade->X, px + static_cast<int32_t>(1920 * std::sin(previous))) << frame;
        EXPECT_EQ(blade->Y, py + static_cast<int32_t>(-1920 * std::cos(previous))) << frame;
        EXPECT_EQ(blade->Rotation, previous);
        previous = pivot->Rotation;
        // Half of the 136-frame period, the far end of the swing, where the speed is 0. The exact
        // mirror of the start would be 11π/8, about 4.32; the stepped motion turns a little short
        // of it.
        if (frame == 68) {
            EXPECT_NEAR(pivot->Rotation, 4.2755, 5e-5);
            EXPECT_EQ(pivot->AirVx, 0);
        }
    }
    EXPECT_EQ(pivot->Y, 1320);
    EXPECT_NEAR(pivot->Rotation, 5 * kPi / 8, 1e-9);
    EXPECT_EQ(peak, 34);
}

TEST_F(Trap, TheBladeAndTheWeightHitAgainstTheWayTheHeroineFaces) {
    for (int32_t facing : {1, -1}) {
        SCOPED_TRACE(facing);
        heroine->Facing = facing;
        CCharacter* pivot = Add(0x1141, 3000, 1000);
        pivot->Rotation = kPi;  // the blade hangs straight down, 1920 below
        pivot->AirVx = 0;
        heroine->X = 3000;
        heroine->Y = 1000 + 1920;
        Frames(2);
        ASSERT_FALSE(heroine->hits.empty());
        EXPECT_EQ(heroine->hits[0].type, 37);
        EXPECT_EQ(heroine->hits[0].power, 200);
        EXPECT_EQ(heroine->hits[0].dir, -facing);
        CCharacter* blade = List().GetAt(2);
        // The blade's own Facing is 1 on both passes, so the change in the hit's direction comes
        // from the heroine's facing.
        EXPECT_EQ(blade->Facing, 1);
        SetUp();

        heroine->Facing = facing;
        Floor(0, 6400);
        Add(0x1151, heroine->X, 1000);
        Frames(20);
        ASSERT_FALSE(heroine->hits.empty());
        EXPECT_EQ(heroine->hits[0].type, 38);
        EXPECT_EQ(heroine->hits[0].power, 200);
        EXPECT_EQ(heroine->hits[0].dir, -facing);
        SetUp();
    }
}

TEST_F(Trap, TheWeightFallsRestsClimbsOnItsRopeAndStaysUpAfterHerDefeat) {
    Floor(0, 6400);
    heroine->X = 6000;
    CCharacter* anchor = Add(0x1151, 3000, 2000);
    Frames(1);
    EXPECT_EQ(anchor->State, 240);
    EXPECT_EQ(anchor->DrawLayer, 136);
    ASSERT_EQ(Count(), 11 + 3);  // the floor, her, the anchor and its weight
    CCharacter* weight = List().GetAt(Count());
    EXPECT_EQ(weight->Links[0], anchor);
    EXPECT_EQ(weight->DrawLayer, 137);
    // The rope grows by 1 for every 10 units between anchor and weight: 1000 below gives -1000 /
    // 10 + 4 = -96. Taking the larger value keeps the row from starting above its sheet.
    auto ropeTop = [&] { return std::max((anchor->Y - weight->Y) / 10 + 4, -weight->CurrentRow().SheetY); };
    std::vector<int32_t> states;
    int restFrames = 0;
    for (int frame = 0; frame < 400 && states.size() < 7; ++frame) {
        if (states.empty() || states.back() != weight->State) states.push_back(weight->State);
        restFrames += weight->State == 242;
        EXPECT_EQ(weight->CurrentRow().SpriteTop, ropeTop()) << frame;
        Frames(1);
    }
    // The loop stops on entering the seventh state, so both 242 entries are complete and the 120
    // below is the sum of two rests.
    EXPECT_EQ(states, (std::vector<int32_t>{241, 242, 243, 241, 242, 243, 241}));
    EXPECT_EQ(restFrames, 120);
    // The rope reaches up to the anchor, and no further than the sheet's top.
    EXPECT_GE(weight->CurrentRow().SpriteTop, -weight->CurrentRow().SheetY);
    // Down it rests on the floor.
    while (weight->State != 242) Frames(1);
    EXPECT_EQ(weight->Y + 320, kFloorTop);
    EXPECT_EQ(weight->CurrentRow().SpriteTop, (2000 - weight->Y) / 10 + 4);
    heroine->Hp = 0;
    // Long enough for another fall to show: the loop above saw two whole cycles within 400 frames.
    for (int frame = 0; frame < 300; ++frame) Frames(1);
    EXPECT_EQ(weight->State, 243);
    EXPECT_LE(weight->Y, anchor->Y + 50);
    EXPECT_EQ(weight->CurrentRow().SpriteTop, (anchor->Y - weight->Y) / 10 + 4);
}

TEST_F(Trap, OverAPitTheWeightStopsJustBelowTheNearArea) {
    CCharacter* anchor = Add(0x1151, 3000, 1000);
    Frames(60);
    CCharacter* weight = List().GetAt(Count());
    // With no floor the weight does not come to rest in 242; it stays in 241, and the 30 further
    // frames show that its Y has settled.
    EXPECT_EQ(weight->State, 241);
    EXPECT_GT(weight->Y, 6080);
    EXPECT_LE(weight->Y, 6080 + 200);
    const int32_t y = weight->Y, top = weight->CurrentRow().SpriteTop;
    EXPECT_EQ(top, -weight->CurrentRow().SheetY);  // the whole rope the sheet holds
    Frames(30);
    EXPECT_EQ(weight->Y, y);
    EXPECT_EQ(anchor->Y, 1000);
}

TEST_F(Trap, TheSpikesTake9999AndLeaveWithHerDefeat) {
    CCharacter* spikes = Add(0x4921, heroine->X, heroine->Y - 100);
    EXPECT_EQ(spikes->Kind, 0x4920);
    EXPECT_EQ(spikes->PendingMoveY, 320);
    // Moves her along with the spikes' pending 320, so she is still 100 below them after the drop.
    heroine->Y += 320;
    Frames(1);
    EXPECT_EQ(spikes->State, 260);
    EXPECT_EQ(spikes->DrawLayer, 120);
    Frames(1);
    ASSERT_EQ(heroine->hits.size(), 1u);
    EXPECT_EQ(heroine->hits[0].type, 39);
    EXPECT_EQ(heroine->hits[0].power, 9999);
    EXPECT_EQ(heroine->Hp, 0);
    EXPECT_EQ(spikes->State, STATE_REMOVE);
    Frames(1);
    EXPECT_FALSE(List().Contains(spikes));
}

// Under the player base's damage rule: the blow that defeats her picks her
// defeat sequence, one that leaves her alive pushes her back against the way
// she faces.
TEST_F(Trap, TheirHitsChooseAHeroinesDefeatAndPushHerBackOtherwise) {
    struct Case {
        CharacterKind kind;
        // Brings the striking part to her: at -1920 the blade, hanging at π, is level with her.
        int32_t dy;  // the trap's place from hers
        int32_t defeat;
    } const kCases[] = {{0x1141, -1920, 570}, {0x1151, -200, 550}, {0x4920, -100, 580}, {0x1041, 0, 190}};
    for (const Case& c : kCases) {
        for (int32_t hp : {1, 1000}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " hp " << hp);
            Floor(0, 6400);
            heroine->playerRule = true;
            heroine->Hp = hp;
            heroine->Facing = 1;
            CCharacter* trap = Add(c.kind, heroine->X + (c.kind == 0x1041 ? 100 : 0), kStandY + c.dy);
            if (c.kind == 0x1141) trap->Rotation = kPi;
            Frames(3);
            ASSERT_FALSE(heroine->requests.empty());
            // With Hp 1 the first request is already the defeat. The spikes' power of 9999 is
            // lethal at 1000 as well, so no push is expected from them.
            if (hp == 1) {
                EXPECT_EQ(heroine->requests[0], c.defeat);
            } else if (c.kind != 0x4920) {
                EXPECT_EQ(heroine->requests[0], STATE_HURT_20);
                if (c.kind != 0x1041) {
                    EXPECT_EQ(heroine->Facing, 1);
                    EXPECT_EQ(heroine->Vx, -70);
                }
            }
            SetUp();
        }
    }
}

}  // namespace
}  // namespace enemytest
