// The stage base: the camera step, the scroll with parallax, the pit rule
// and the building of a stage's actors from its maps.
#include <gtest/gtest.h>

#include <vector>

#include "character/character_factory.h"
#include "stage/stage_data.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

class StageBase : public StageWorld {
protected:
    // The stage under test is a plain member, not the one the game's stage switch holds, and is
    // built anew for each test. Its sizes count map cells of 640 units: 100 columns leave the
    // camera 100 * 640 - 6400 = 57600 units of travel across, and 8 rows leave 8 * 640 - 4800 =
    // 320 down.
    void SetUp() override {
        StageWorld::SetUp();
        m_stage.m_width = 100;
        m_stage.m_height = 8;
    }
    CStageData m_stage;
};

// Positions are relative to the screen, so scrolling moves the actors. At x 3500 she is 300 past
// the middle 3200, so the scroll grows by 300 and she goes back to 3200. Where an end cuts the
// step she keeps the rest: from scroll 57500 just 100 are left, and she stays at 3400.
TEST_F(StageBase, TheCameraHoldsHerAtTheMiddleWithinTheStage) {
    struct Case {
        const char* what;
        int32_t width, x, y, facing, vx, scrollX, scrollY;
        int32_t wantScrollX, wantScrollY, wantX, wantY;
    } cases[] = {
        {"a step right", 100, 3500, 2400, 1, 0, 1000, 0, 1300, 0, 3200, 2400},
        {"cut at the right end", 100, 3500, 2400, 1, 0, 57500, 0, 57600, 0, 3400, 2400},
        {"cut at the left end", 100, 2000, 2400, 1, 0, 500, 0, 0, 0, 2500, 2400},
        {"down, cut at the bottom", 100, 3200, 3000, 1, 0, 0, 0, 0, 320, 3200, 2680},
        {"up, cut at the top", 100, 3200, 1000, 1, 0, 0, 200, 0, 0, 3200, 1200},
        {"facing left at the held point", 100, 3200, 2400, -1, -30, 8000, 100, 8000, 100, 3200, 2400},
        {"a room never scrolls across", 10, 6000, 2400, 1, 40, 0, 0, 0, 0, 6000, 2400},
        {"a room at its left", 10, 100, 4000, -1, -40, 0, 0, 0, 320, 100, 3680},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_stage.m_width = c.width;
        m_stage.m_scrollX = c.scrollX;
        m_stage.m_scrollY = c.scrollY;
        Heroine* her = AddHeroine(c.x, c.y);
        her->Facing = c.facing;
        her->Vx = c.vx;
        // A bystander, to show that the step reaches the other actors too: it must shift by the
        // same amount the opposite way, -300 in the first case.
        CCharacter* block = CreateCharacter(0x4010);
        List().AddTail(block);
        block->X = 1000;
        block->Y = 4000;
        m_stage.FollowPlayer();
        EXPECT_EQ(m_stage.m_scrollX, c.wantScrollX);
        EXPECT_EQ(m_stage.m_scrollY, c.wantScrollY);
        EXPECT_EQ(her->X, c.wantX);
        EXPECT_EQ(her->Y, c.wantY);
        EXPECT_EQ(block->X, 1000 - (c.wantScrollX - c.scrollX));
        EXPECT_EQ(block->Y, 4000 - (c.wantScrollY - c.scrollY));
        List().DeleteAll();
    }
}

TEST_F(StageBase, ScrollMovesBothListsAndParallaxLayersLoseNothing) {
    CCharacter* near = CreateCharacter(0x4010);
    CCharacter* sky = CreateCharacter(0x4010);
    CCharacter* second = CreateCharacter(0x4010);
    sky->ParallaxLayer = 2;  // an eighth of every step
    List().AddTail(near);
    List().AddTail(sky);
    Game().m_characters2.AddTail(second);
    int32_t total = 0;
    for (int i = 0; i < 200; ++i) {
        // The steps change sign, and nine in ten do not divide by 8. Each ten sum to 30, so the
        // total is 600 and the sky must end at -75. Dropping the remainder of each step would give
        // 3 per ten steps and leave it at -60.
        const int32_t step = (i % 2 ? -1 : 1) * (7 + 13 * (i % 5)) + 3;
        m_stage.Scroll(step, 0);
        total += step;
    }
    EXPECT_EQ(m_stage.m_scrollX, total);
    EXPECT_EQ(near->X, -total);
    EXPECT_EQ(second->X, -total);
    EXPECT_EQ(sky->X, -(total / 8));
    EXPECT_EQ(sky->ScrollRemainderX, total % 8);
}

TEST_F(StageBase, ThePitTakesHerHitPointsOnceThenOnlyPinsHer) {
    Heroine* her = AddHeroine(3200, 6399);
    EXPECT_FALSE(m_stage.CheckPit());
    EXPECT_EQ(her->Hp, 100);
    EXPECT_TRUE(her->requested.empty());

    her->Y = 6400;
    EXPECT_TRUE(m_stage.CheckPit());
    EXPECT_EQ(her->Hp, 0);
    EXPECT_EQ(her->State, STATE_PIT);
    EXPECT_EQ(her->requested, std::vector<int32_t>{STATE_PIT});
    // She is in the pit's state by now, so further checks put her back at 6400 without asking for
    // the state again.
    for (int i = 0; i < 3; ++i) {
        her->Y = 6500 + 100 * i;
        EXPECT_TRUE(m_stage.CheckPit());
        EXPECT_EQ(her->Y, 6400);
    }
    EXPECT_EQ(her->requested.size(), 1u);

    // Already without hit points in another state: sent to the pit's state.
    her->ChangeState(130);
    // The override has just recorded 130, which would spoil the comparison below.
    her->requested.clear();
    her->Y = 7000;
    m_stage.CheckPit();
    EXPECT_EQ(her->State, STATE_PIT);
    EXPECT_EQ(her->requested, std::vector<int32_t>{STATE_PIT});
    EXPECT_EQ(her->Hp, 0);

    // The update checks after the camera step: at the bottom of its range
    // the camera cannot lift her out.
    m_stage.m_scrollY = 320;
    her->Y = 6450;
    her->requested.clear();
    m_stage.Update();
    EXPECT_EQ(her->Y, 6400);
    EXPECT_TRUE(her->requested.empty());
    // Without a heroine nothing happens.
    List().DeleteAll();
    EXPECT_FALSE(m_stage.CheckPit());
    m_stage.Update();
}

TEST_F(StageBase, BuildActorsInMapOrderAtTheCellsWithOneUpdateForTerrain) {
    std::vector<int32_t> terrain(20 * 18, 0), background(20 * 18, 0), enemies(20 * 18, 0);
    auto at = [](std::vector<int32_t>& g, int32_t c, int32_t r) -> int32_t& { return g[r * 20 + c]; };
    at(terrain, 1, 17) = 0x4010;
    at(terrain, 2, 16) = 0x4010 | kCellHalfLower;
    at(terrain, 2, 15) = 0x4013;  // lowered by its own pending move
    at(background, 2, 15) = 0x4013;
    at(enemies, 2, 14) = 0x4010 | kCellHalfLower;
    at(enemies, 3, 10) = 0x1000;  // a kind the factory never builds
    at(terrain, 19, 0) = 0x4011 | kCellHalfRight;
    // The stage gets pointers to these grids, and they point into the vectors, so both must live
    // until BuildActors returns.
    const StagePlacementGrid t{20, 18, terrain.data()}, b{20, 18, background.data()}, e{20, 18, enemies.data()};
    m_stage.m_width = 10;
    m_stage.m_terrainGrid = &t;
    m_stage.m_backgroundGrid = &b;
    m_stage.m_enemyGrid = &e;
    Heroine* her = AddHeroine(600, 2000);
    m_stage.BuildActors();

    // The order is column by column from the left, each from its bottom row up, with terrain,
    // background and enemies in turn within a cell. An actor stands at 640 * index - 2880, so
    // column 1 gives -2240; a half flag adds 320.
    struct Want {
        int32_t column, row, x, y, stateTimer;
    } want[] = {
        {1, 17, 1 * 640 - 2880, 17 * 640 - 2880, 1},
        {2, 16, 2 * 640 - 2880, 16 * 640 - 2880 + 320, 1},
        {2, 15, 2 * 640 - 2880, 15 * 640 - 2880 + 320, 1},  // its pending move applied at once
        {2, 15, 2 * 640 - 2880, 15 * 640 - 2880, 0},        // scenery layer: no update yet
        {2, 14, 2 * 640 - 2880, 14 * 640 - 2880 + 320, 0},
        {19, 0, 19 * 640 - 2880 + 320, -2880, 1},
    };
    // Positions in the list count from 1 and the heroine was added first, so the built actors
    // start at 2. The 0x1000 cell yields none, which leaves 6 from 7 filled cells.
    ASSERT_EQ(List().Count, 1 + 6);
    EXPECT_EQ(List().GetAt(1), her);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const CCharacter* a = List().GetAt(2 + i);
        EXPECT_EQ(a->MapCellX, want[i].column);
        EXPECT_EQ(a->MapCellY, want[i].row);
        EXPECT_EQ(a->X, want[i].x);
        EXPECT_EQ(a->Y, want[i].y);
        EXPECT_EQ(a->StateTimer, want[i].stateTimer);
    }
}

TEST_F(StageBase, TheBaseStartAndEnterEmptyBothListsAndTheScroll) {
    for (bool enter : {false, true}) {
        AddHeroine(600, 2000);
        Game().m_characters2.AddTail(CreateCharacter(0x4010));
        // Set away from 0 so that the checks below notice a scroll that is not reset.
        m_stage.m_scrollX = 900;
        m_stage.m_scrollY = 100;
        if (enter) m_stage.Enter();
        else m_stage.Start();
        EXPECT_TRUE(List().IsEmpty());
        EXPECT_TRUE(Game().m_characters2.IsEmpty());
        EXPECT_EQ(Game().m_player, nullptr);
        EXPECT_EQ(m_stage.m_scrollX, 0);
        EXPECT_EQ(m_stage.m_scrollY, 0);
    }
}

}  // namespace
}  // namespace stagetest
