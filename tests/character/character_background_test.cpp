// Scenery: the 18 kinds and their looks, the animations, the sun's halos and
// scrolling by parallax layer.
#include "character/character_background.h"
#include "fixture.h"

namespace fixture {
namespace {

using Scenery = World;

TEST_F(Scenery, TheKindsAndTheirLooks) {
    struct Case {
        CharacterKind kind;
        int32_t state, layer, parallax;
        double scale;
        int32_t alpha, blend, texture;
    } cases[] = {
        {0x8010, 10, 56, 0, 2.0, 255, 0, 548},   {0x8050, 20, 36, 9, 1.0, 255, 2, 553},
        {0x8020, 30, 24, 2, 2.0, 255, 0, 550},   {0x8030, 40, 40, 3, 2.0, 192, 0, 551},
        {0x8031, 50, 40, 2, 2.0, 160, 0, 551},   {0x8040, 60, 41, 4, 2.0, 255, 0, 552},
        {0x8041, 70, 42, 4, 2.0, 255, 0, 552},   {0x8060, 80, 24, 2, 2.0, 255, 0, 554},
        {0x8070, 90, 39, 3, 2.0, 255, 0, 555},   {0x8080, 100, 40, 5, 2.0, 255, 0, 556},
        {0x8090, 110, 41, 0, 2.0, 255, 0, 557},  {0x8100, 120, 120, 0, 1.0, 255, 0, 558},
        {0x8111, 130, 200, 0, 1.0, 192, 0, 561}, {0x8112, 140, 120, 0, 1.0, 255, 0, 561},
        {0x8120, 150, 42, 0, 2.0, 255, 0, 562},  {0x8130, 160, 40, 0, 2.0, 255, 0, 563},
        {0x8131, 170, 40, 0, 2.0, 255, 0, 564},  {0x8132, 180, 40, 0, 2.0, 255, 0, 565},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        CCharacter* a = CreateCharacter(c.kind);
        ASSERT_NE(dynamic_cast<CCharacterBackground*>(a), nullptr);
        EXPECT_EQ(a->Kind, 0x4000);
        EXPECT_EQ(a->State, c.state);
        EXPECT_EQ(a->DrawLayer, c.layer);
        EXPECT_EQ(a->ParallaxLayer, c.parallax);
        EXPECT_EQ(a->ScaleX, c.scale);
        EXPECT_EQ(a->ScaleY, c.scale);
        EXPECT_EQ(a->ColorA, c.alpha);
        EXPECT_EQ(a->BlendMode, c.blend);
        EXPECT_EQ(a->CurrentRow().Texture, c.texture);
        EXPECT_EQ(a->Hp, 1);
        EXPECT_EQ(a->TeamMask, TEAM_NOBODY);
        delete a;
    }
    for (CharacterKind k : {0x8000, 0x8011, 0x8032, 0x8110, 0x8113, 0x8133}) {
        EXPECT_EQ(CreateCharacter(k), nullptr) << std::hex << k;
    }
    EXPECT_TRUE(unwrittenRows.empty());
}

// The rows a piece shows over its first updates, as (row, updates) runs.
std::vector<std::pair<int32_t, int>> Runs(CCharacter* a, int updates) {
    std::vector<std::pair<int32_t, int>> runs;
    for (int i = 0; i < updates; ++i) {
        a->Update();
        if (runs.empty() || runs.back().first != a->State) runs.emplace_back(a->State, 0);
        ++runs.back().second;
    }
    return runs;
}

TEST_F(Scenery, TheTreeAndTheWaterAnimate) {
    CCharacter* tree = Add(0x8010, 3200, 4000);
    using Runs_ = std::vector<std::pair<int32_t, int>>;
    // Row 10 is current for its 60 updates from the start: the 60th moves on.
    EXPECT_EQ(Runs(tree, 60 + 8 + 8 + 8 + 60),
              (Runs_{{10, 59}, {11, 8}, {12, 8}, {13, 8}, {10, 60}, {11, 1}}));
    CCharacter* water = Add(0x8111, 3200, 4000);
    const Runs_ runs = Runs(water, 8 * 30 + 1);
    ASSERT_EQ(runs.size(), 9u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(runs[k].first, 130 + k);
        EXPECT_EQ(water->MotionTable.Row(130 + k).SheetX, water->MotionTable.Row(130).SheetX + 4 * k);
    }
    EXPECT_EQ(runs[8].first, 130);
    EXPECT_EQ(water->DrawLayer, 200);  // the later rows keep the set-up
    EXPECT_EQ(water->ColorA, 192);
    CCharacter* back = Add(0x8112, 3200, 4000);
    EXPECT_EQ(Runs(back, 30).back().first, 141);
}

int Halos() {
    int n = 0;
    for (CCharacterList::Walk w(GetGameMain().m_characters); CCharacter* a = w.Next();) {
        n += a->Kind == 0x3000 && a->State == 160;
    }
    return n;
}

TEST_F(Scenery, TheSunSendsOutAHaloEveryFortyUpdates) {
    CCharacter* sun = Add(0x8050, 1200, 800);
    Frames(1);
    EXPECT_EQ(sun->State, 21);  // 20 lasts one update
    ASSERT_EQ(Halos(), 1);
    CCharacter* halo = List().GetAt(2);
    EXPECT_EQ(halo->X, 1200);
    EXPECT_EQ(halo->Y, 800);
    EXPECT_EQ(halo->DrawLayer, 37);
    EXPECT_EQ(halo->ColorA, 80);
    EXPECT_EQ(halo->BlendMode, 0);
    EXPECT_EQ(halo->CurrentRow().Texture, 553);
    Frames(10);
    // Eleven updates: it was updated in the frame that made it too.
    EXPECT_EQ(halo->ColorA, 80);  // no fading
    EXPECT_NEAR(halo->ScaleX, 1.0 + 11 * 0.003, 1e-9);
    EXPECT_NEAR(halo->ScaleY, 1.0 + 11 * 0.003, 1e-9);
    // Over the next frames: 21 for 39 updates, 20 for one, a halo each time;
    // from the third halo on, three after every frame but one in 40 (two).
    int inTwenty = 0, twos = 0, threes = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        inTwenty += sun->State == 20;
        if (i < 100) continue;
        twos += Halos() == 2;
        threes += Halos() == 3;
    }
    EXPECT_EQ(inTwenty, 7);  // frames 40, 80, ..., 280
    EXPECT_EQ(sun->DrawLayer, 36);  // the set-up again on each return to 20
    EXPECT_EQ(twos, 5);
    EXPECT_EQ(threes, 195);
}

TEST_F(Scenery, ScrollingMovesEachPieceByItsLayer) {
    CCharacter* sun = Add(0x8050, 1200, 800);
    CCharacter* bush = Add(0x8100, 3000, 4000);  // layer 0, like the blocks
    CCharacter* block = Add(0x4010, 3200, 4160);
    CCharacter* sky = Add(0x8020, -2880, -2880);  // 1/8
    CCharacter* clouds = Add(0x8030, 0, 320);      // 1/4
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) a->ScrollBy(800, 80);
    EXPECT_EQ(sun->X, 1200);
    EXPECT_EQ(sun->Y, 800);
    EXPECT_EQ(bush->X, 2200);
    EXPECT_EQ(bush->Y, 3920);
    EXPECT_EQ(block->X, 2400);
    EXPECT_EQ(sky->X, -2980);
    EXPECT_EQ(sky->Y, -2890);
    EXPECT_EQ(clouds->X, -200);
    EXPECT_EQ(clouds->Y, 300);
}

}  // namespace
}  // namespace fixture
