// The stage maps pass their check, and each rule of the check catches the
// fault it is there for.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editable_maps.h"
#include "tools/map_check.h"

namespace {

TEST(StageMaps, EveryMapPassesItsCheck) {
    std::string report;
    for (const MapFailure& f : CheckAllStageMaps()) report += Describe(f) + "\n";
    // The joined text is compared instead of a count, so a failing run prints each failure in
    // full.
    EXPECT_EQ(report, "");
    // Three areas make up the 18: ids 1 to 5, 17 to 23 and 33 to 38, so 5 + 7 + 6.
    EXPECT_EQ(AllStageMaps().size(), 18u);
}

using stagetest::EditableMaps;
using stagetest::TERRAIN;
using stagetest::BACKGROUND;
using stagetest::ENEMIES;

// One deliberate fault and the failure it must cause. The column and row are matched separately,
// so 104 with row -1 accepts a failure in column 104 at whatever row.
struct BrokenMap {
    const char* what;
    int32_t stage;
    std::function<void(EditableMaps&)> breakIt;
    const char* rule;  // a failure of this rule must be reported
    int32_t column, row;  // at this cell (-1: any)
};

TEST(StageMaps, EachRuleCatchesItsFault) {
    const BrokenMap cases[] = {
        {"bit 17 in the terrain", 1, [](EditableMaps& m) { m.At(TERRAIN, 40, 14) |= 0x20000; }, "cell bits", 40, 14},
        {"half-cell bit in the scenery", 1, [](EditableMaps& m) { m.At(BACKGROUND, 0, 0) |= 0x10000; },
         "half-cell bit outside the terrain", 0, 0},
        {"an enemy kind in the terrain", 1, [](EditableMaps& m) { m.At(TERRAIN, 40, 16) = 0x1001; },
         "kind of another layer or none", 40, 16},
        {"a block taken away", 2, [](EditableMaps& m) { m.At(TERRAIN, 40, 17) = 0; }, "count of 0x4021", -1, -1},
        {"a block taken away, the total", 2, [](EditableMaps& m) { m.At(TERRAIN, 40, 17) = 0; }, "total", -1, -1},
        {"a half-cell flag dropped", 4, [](EditableMaps& m) {
             // Only the first matching cell, searched column by column, loses its flag, which puts
             // the count off by one. If the stage had no such cell the map would stay whole and
             // the case would fail as not caught.
             for (int32_t c = 0; c < 110; ++c) {
                 for (int32_t r = 0; r < 18; ++r) {
                     if (m.At(TERRAIN, c, r) == (0x4020 | 0x10000)) {
                         m.At(TERRAIN, c, r) = 0x4020;
                         return;
                     }
                 }
             }
         }, "half-cell count of 0x4020", -1, -1},
        {"a block above the terrain's rows", 1, [](EditableMaps& m) { m.At(TERRAIN, 50, 4) = 0x4020; }, "row span", -1, -1},
        {"an enemy beyond its columns", 1, [](EditableMaps& m) { m.At(ENEMIES, 103, 10) = 0x1012; }, "column span", -1, -1},
        {"an exit before the exit column", 1, [](EditableMaps& m) { m.At(TERRAIN, 104, 8) = 0x4802; },
         "exit outside its column and rows", 104, 8},
        {"an exit to a first part", 2, [](EditableMaps& m) { m.At(TERRAIN, 105, 6) = 0x4801; },
         "exit to an area's first part", 105, 6},
        {"an exit missing", 17, [](EditableMaps& m) { m.At(TERRAIN, 105, 3) = 0; }, "exit", 105, 3},
        {"a floor gap filled", 1, [](EditableMaps& m) { m.At(TERRAIN, 19, 15) = 0x4010; }, "floor gap", 19, 11},
        {"spikes missing", 33, [](EditableMaps& m) { m.At(TERRAIN, 20, 11) = 0; }, "floor spikes", 20, 11},
        {"a hole in a corridor row", 34, [](EditableMaps& m) { m.At(TERRAIN, 60, 13) = 0; }, "corridor row", 60, 13},
        {"a block in the start cells", 1, [](EditableMaps& m) { m.At(TERRAIN, 6, 8) = 0x4020; }, "start cell", 6, 8},
        {"the right end too low to touch the exit", 1, [](EditableMaps& m) { m.At(TERRAIN, 104, 11) = 0; },
         "exit touched from the right end", 104, -1},
        {"spikes across the seam", 2, [](EditableMaps& m) { m.At(TERRAIN, 6, 9) = 0x4920; }, "seam free from the top", 6, 9},
        {"a ledge over the seam", 2, [](EditableMaps& m) { m.At(TERRAIN, 5, 9) = 0x4020; }, "seam ground height", 5, 9},
        {"the seam's ground higher than she arrives", 18, [](EditableMaps& m) {
             // Both cells stand in column 5, one on the other, and the failure is expected at the
             // upper one, row 10.
             m.At(TERRAIN, 5, 10) = 0x4040;
             m.At(TERRAIN, 5, 11) = 0x4041;
         }, "seam ground height", 5, 10},
        {"a belt where she is while the part is built", 36, [](EditableMaps& m) {
             m.At(TERRAIN, 13, 9) = 0x4900;
             m.At(TERRAIN, 14, 9) = 0x4902;
         }, "conveyor where she is when the part is built", 13, 9},
        {"a belt without its end", 35, [](EditableMaps& m) { m.At(TERRAIN, 25, 10) = 0; }, "conveyor strip", 25, 10},
        {"a belt starting with a middle", 35, [](EditableMaps& m) { m.At(TERRAIN, 19, 10) = 0x4901; }, "conveyor strip", 19, 10},
        {"an enemy inside a block", 1, [](EditableMaps& m) { m.At(ENEMIES, 40, 13) = 0x1001; }, "enemy inside terrain", 40, 13},
        {"a flower in the air", 1, [](EditableMaps& m) { m.At(ENEMIES, 45, 6) = 0x1001; }, "ground under 0x1001", 45, 7},
        {"an enemy at the start", 17, [](EditableMaps& m) { m.At(ENEMIES, 6, 10) = 0x1041; }, "near the start", 6, 10},
        {"a room's cell changed", 38, [](EditableMaps& m) { m.At(TERRAIN, 8, 11) = 0x4106; }, "room cell", 8, 11},
        {"a room's scenery moved", 5, [](EditableMaps& m) { m.At(BACKGROUND, 5, 11) = 0; }, "room cell", 5, 11},
    };
    for (const BrokenMap& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new copy, so the faults of earlier cases do not add up.
        EditableMaps maps(c.stage);
        c.breakIt(maps);
        // Only parts 2 to 4 of an area are checked against the part before them: stage 18 gives 18
        // % 16 = 2 and gets stage 17. Stage 17 gives 1, stage 5 gives 5 and stage 38 gives 6, so
        // these get null.
        const StageMaps* previous = c.stage % 16 > 1 && c.stage % 16 < 5 ? FindStageMaps(c.stage - 1) : nullptr;
        bool caught = false;
        std::string report;
        for (const MapFailure& f : CheckStageMaps(maps.maps, previous)) {
            report += Describe(f) + "\n";
            // Other failures may stand beside the expected one, since one edit can break several
            // rules: the block removed at (40, 17) in stage 2 must show up both as a wrong kind
            // count and as a wrong total.
            caught = caught || (f.rule == c.rule && (c.column < 0 || f.column == c.column) && (c.row < 0 || f.row == c.row));
        }
        // When the expected failure is absent, the report shows what the check found instead.
        EXPECT_TRUE(caught) << report;
    }
}

// Pins the exact wording of a failure: stage, layer, rule, cell, then the expected and the found
// value in hex.
TEST(StageMaps, FailuresNameTheCellAndBothValues) {
    EditableMaps maps(1);
    // Still an exit in the right cell, but 0x4803 where stage 1 has 0x4802, so the rule has two
    // values to name.
    maps.At(TERRAIN, 105, 7) = 0x4803;
    const auto failures = CheckStageMaps(maps.maps, nullptr);
    // front() on an empty result would be undefined, so the test has to stop here if nothing was
    // reported.
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(Describe(failures.front()), "stage 1 terrain: exit at (105, 7): expected 0x4802, found 0x4803");
}

}  // namespace
