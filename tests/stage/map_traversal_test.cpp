// The traversal check: every area part can be passed by every heroine, the
// simulation ends her runs where the terrain says, its near-terrain solid
// tests land where the whole part's do, and a part she cannot pass is
// reported with the places she reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editable_maps.h"
#include "stage_fixture.h"
#include "tools/map_traversal.h"

namespace stagetest {
namespace {

constexpr int32_t kLuka = 1, kIronclaw = 2, kMimi = 3;

int32_t CellX(int32_t column) { return column * 640 - 2880; }

// Walk `walk` frames to the side, then jump with the button held `hold`
// frames, the side still held.
std::vector<TraversalInput> WalkAndJump(int32_t side, int32_t walk, int32_t hold) {
    std::vector<TraversalInput> in(walk, TraversalInput{side, false});
    for (int32_t f = 0; f < hold; ++f) in.push_back({side, true});
    in.push_back({side, false});
    return in;
}

std::vector<TraversalInput> Hold(int32_t side, int32_t frames) {
    return std::vector<TraversalInput>(frames, TraversalInput{side, false});
}

class TraversalOfEveryPart : public StageWorld, public testing::WithParamInterface<int32_t> {};

TEST_P(TraversalOfEveryPart, FromItsStartAndFromEveryHeightSheArrivesAt) {
    const std::vector<TraversalReport> reports = TraverseAllParts(GetParam());
    ASSERT_EQ(reports.size(), 12u);
    std::string failures;
    for (const TraversalReport& r : reports) {
        SCOPED_TRACE(r.stage);
        if (!r.Passable()) failures += Describe(r);
        // Parts 2-4 are also tried from where the part before lets her out.
        const bool first = r.stage % 16 == 1;
        EXPECT_EQ(r.starts.size() > 1, !first) << Describe(r);
        EXPECT_FALSE(r.exitHeights.empty());
    }
    EXPECT_EQ(failures, "");
}

INSTANTIATE_TEST_SUITE_P(Heroines, TraversalOfEveryPart, testing::Values(kLuka, kIronclaw, kMimi),
                         [](const testing::TestParamInfo<int32_t>& p) {
                             return std::string(p.param == kLuka ? "Luka" : p.param == kIronclaw ? "Ironclaw" : "Mimi");
                         });

class Traversal : public StageWorld {};

TEST_F(Traversal, RunsEndWhereThePartEndsThem) {
    struct Case {
        const char* what;
        int32_t stage, heroine;
        TraversalPlace at;
        std::vector<TraversalInput> inputs;
        TraversalRun::End end;
        int32_t xFrom, xTo;  // where she ends
    } cases[] = {
        {"the first floor gap is the pit", 1, kLuka, {600, 2000}, Hold(1, 300), TraversalRun::Dead, CellX(19) - 320,
         CellX(19) + 320},
        {"a jump from a walk clears it", 1, kLuka, {8700, 3591}, WalkAndJump(1, 3, 20), TraversalRun::Settled,
         CellX(20), CellX(23)},
        {"spikes under a gap between stones", 35, kMimi, {CellX(71), 2000}, {}, TraversalRun::Dead, CellX(71) - 10,
         CellX(71) + 10},
        {"a belt to the left carries her", 36, kIronclaw, {CellX(19), 3000}, Hold(0, 30), TraversalRun::Settled,
         CellX(19) - 1000, CellX(19) - 400},
        {"the exit at the right end", 1, kIronclaw, {63700, 3591}, Hold(1, 30), TraversalRun::Exit, 63700, 64000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TraversalRun run = SimulateRun(*FindStageMaps(c.stage), c.heroine, c.at, c.inputs, 600);
        EXPECT_EQ(run.end, c.end);
        EXPECT_GE(run.place.x, c.xFrom);
        EXPECT_LE(run.place.x, c.xTo);
        EXPECT_FALSE(run.path.empty());
    }
}

// The check's solid tests see only the terrain near her; the game's see
// the whole part. A sample of jumps over every block kind of the parts
// must go the same way frame by frame.
TEST_F(Traversal, NearTerrainLandsWhereTheWholePartDoes) {
    struct Where {
        int32_t stage, column, row;  // she starts in the free cell (column, row)
    };
    std::map<int32_t, Where> firstOfKind;
    std::set<int32_t> kinds;  // every terrain kind of the parts between their margins
    for (int32_t stage : {1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36}) {
        const StagePlacementGrid& t = FindStageMaps(stage)->terrain;
        // A free cell under a free cell (nothing reaches into it from
        // above) over the kind, or else under it.
        auto freeCell = [&](int32_t c, int32_t r) {
            auto free = [&](int32_t row) { return t.At(c, row) == 0 && t.At(c, row - 1) == 0; };
            for (int32_t up = r - 1; up >= 6; --up) {
                if (free(up)) return up;
            }
            for (int32_t down = r + 2; down <= 12; ++down) {
                if (free(down)) return down;
            }
            return -1;
        };
        for (int32_t c = 6; c <= 103; ++c) {
            for (int32_t r = 0; r < t.rows; ++r) {
                const int32_t kind = t.At(c, r) & kCellKindMask;
                if (kind != 0) kinds.insert(kind);
                if (kind == 0 || firstOfKind.count(kind)) continue;
                if (const int32_t row = freeCell(c, r); row >= 0) firstOfKind.emplace(kind, Where{stage, c, row});
            }
        }
    }
    ASSERT_EQ(firstOfKind.size(), kinds.size());
    ASSERT_GT(kinds.size(), 40u);
    TraversalOptions whole;
    whole.nearTerrainOnly = false;
    std::vector<TraversalInput> airJump = WalkAndJump(1, 0, 1);
    airJump.insert(airJump.end(), 12, TraversalInput{1, false});
    airJump.push_back({-1, true});
    for (const auto& [kind, where] : firstOfKind) {
        SCOPED_TRACE(testing::Message() << std::hex << "kind 0x" << kind << std::dec << " stage " << where.stage
                                        << " column " << where.column << " row " << where.row);
        const StageMaps& maps = *FindStageMaps(where.stage);
        const TraversalPlace at{CellX(where.column), where.row * 640 - 2880};
        for (const auto& [heroine, inputs] : {std::make_pair(kLuka, WalkAndJump(1, 6, 20)),
                                              std::make_pair(kIronclaw, airJump)}) {
            SCOPED_TRACE(heroine);
            const TraversalRun near = SimulateRun(maps, heroine, at, inputs, 300);
            const TraversalRun all = SimulateRun(maps, heroine, at, inputs, 300, whole);
            EXPECT_EQ(near.end, all.end);
            for (size_t f = 0; f < std::min(near.path.size(), all.path.size()); ++f) {
                ASSERT_EQ(near.path[f].x, all.path[f].x) << "frame " << f;
                ASSERT_EQ(near.path[f].y, all.path[f].y) << "frame " << f;
            }
            EXPECT_EQ(near.path.size(), all.path.size());
        }
    }
}

TEST_F(Traversal, APartSheCannotPassIsReportedWithThePlacesSheReached) {
    // A wall of earth across the first part at column 10, up to its top row
    // (near the start: a search that finds no exit tries everything).
    EditableMaps walled(1);
    for (int32_t r = 5; r <= 10; ++r) walled.At(TERRAIN, 10, r) = 0x4021;
    for (int32_t heroine : {kLuka, kIronclaw, kMimi}) {
        SCOPED_TRACE(heroine);
        const TraversalReport r = TraversePart(walled.maps, heroine, {});
        EXPECT_FALSE(r.Passable());
        ASSERT_EQ(r.starts.size(), 1u);
        ASSERT_FALSE(r.starts[0].furthest.empty());
        const TraversalPlace last = r.starts[0].furthest.front();
        EXPECT_LE(last.x, CellX(10) - 320 - 119);
        EXPECT_GE(last.x, CellX(9) - 320);
        EXPECT_NE(Describe(r).find("no exit; furthest places reached (" + std::to_string(last.x)), std::string::npos)
            << Describe(r);
    }
}

// The first part with its first floor gap (column 19) widened to `cells`
// columns, the wider ones towards the start.
struct WideGap : EditableMaps {
    explicit WideGap(int32_t cells) : EditableMaps(1) {
        for (int32_t c = 20 - cells; c < 20; ++c) {
            for (int32_t r = 11; r < 18; ++r) At(TERRAIN, c, r) = 0;
        }
    }
};

TEST_F(Traversal, AJumpCountsOnlyWhenItWorksFromAHundredUnitsOfTakeOffPlaces) {
    // Three cells: Mimi clears them only from a few take-off places at the
    // edge, too few to count.
    WideGap gap(3);
    int32_t clears = 0;
    for (int32_t x = CellX(16) + 320 - 120; x <= CellX(16) + 320 + 119; x += 5) {
        const TraversalRun run = SimulateRun(gap.maps, kMimi, {x - 110, 3591}, WalkAndJump(1, 3, 20), 300);
        if (run.end == TraversalRun::Settled && run.place.x > CellX(20) - 320) ++clears;
    }
    EXPECT_GT(clears, 0);
    EXPECT_LT(clears * 5, 100);
    EXPECT_FALSE(TraversePart(gap.maps, kMimi, {}).Passable());
}

TEST_F(Traversal, GapsByTheHeroinesReach) {
    struct Case {
        int32_t cells;
        bool luka, ironclaw, mimi;
    } cases[] = {
        {3, false, true, false},   // Ironclaw jumps further
        {4, false, true, false},   // with her jump in the air
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        WideGap gap(c.cells);
        EXPECT_EQ(TraversePart(gap.maps, kLuka, {}).Passable(), c.luka);
        EXPECT_EQ(TraversePart(gap.maps, kIronclaw, {}).Passable(), c.ironclaw);
        EXPECT_EQ(TraversePart(gap.maps, kMimi, {}).Passable(), c.mimi);
    }
}

}  // namespace
}  // namespace stagetest
