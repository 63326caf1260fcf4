/*
 * Checks the placement grids of the stages and returns each breach as a MapFailure. A stage with a
 * part inventory goes through Checker::Part, which tests cell formats, counts, floor, exits and
 * the seam to the part before; a room is compared cell by cell with a layout from ExpectedRoom.
 * Block heights are read from characters made by the factory, so the ground rules follow the
 * blocks' own solid boxes. Checks append to one shared list and go on after a failure. Format runs
 * first, because later rules read cells by fixed columns and rows.
 */
#include "tools/map_check.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "character/character_factory.h"
#include "tools/map_check_inventory.h"

namespace {

constexpr int32_t kRows = 18;
constexpr int32_t kPartColumns = 110;
constexpr int32_t kRoomColumns = 20;
// The column's centre is at x 105 * 640 - 2880 = 64320. With a reach of 321 the exit begins at
// 63999, one unit inside kRightEdge; with 320 the two would merely meet at 64000.
constexpr int32_t kExitColumn = 105;
constexpr int32_t kCell = 640;
// A heroine's body: x -120..120, y -200..289 around her position.
constexpr int32_t kBodyHalfWidth = 120, kBodyAbove = 200, kBodyBelow = 289;
constexpr int32_t kExitReach = 321;       // the exit's body box around its centre
constexpr int32_t kRightEdge = 64000;     // her body's right edge held at the stage's end (world x)
constexpr int32_t kBossFloorTop = 4200;   // the plain and forest boss rooms' floor

// %X takes an unsigned int, hence the cast; a negative value prints as its 32-bit pattern. The
// longest text, 0x and eight digits, takes 11 bytes with the terminator.
std::string Hex(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(v));
    return buf;
}

// Both ends belong to the range.
bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// --- the kinds of each layer ------------------------------------------------

bool IsBlockKind(int32_t k) {
    if (In(k, 0x4010, 0x4013) || In(k, 0x4020, 0x4026) || In(k, 0x4040, 0x4046) || In(k, 0x4050, 0x4056)) return true;
    // In this range the last hex digit runs from 0 to 9: 0x4149 is a block, 0x414A is not.
    if (In(k, 0x4100, 0x4179)) return (k & 0xF) <= 9;
    return In(k, 0x4900, 0x4905) || In(k, 0x4910, 0x4915);
}
bool IsExitKind(int32_t k) { return In(k, 0x4801, 0x4805) || In(k, 0x4811, 0x4815) || In(k, 0x4821, 0x4825); }
// The spikes 0x4920 and the exits are terrain but not blocks, so they never count as floor, ground
// or corridor in the checks below.
bool IsTerrainKind(int32_t k) { return IsBlockKind(k) || k == 0x4920 || k == 0x4921 || IsExitKind(k); }
bool IsSceneryKind(int32_t k) {
    static const std::set<int32_t> kinds = {0x8010, 0x8020, 0x8030, 0x8031, 0x8040, 0x8041, 0x8050, 0x8060, 0x8070,
                                            0x8080, 0x8090, 0x8100, 0x8111, 0x8112, 0x8120, 0x8130, 0x8131, 0x8132};
    return kinds.count(k) != 0;
}
// The enemies and traps that a map may place: the bosses and their parts are
// made by the stages, the pendulum's blade and the falling weight by their
// holders.
bool IsEnemyKind(int32_t k) {
    return In(k, 0x1001, 0x1004) || In(k, 0x1011, 0x1012) || In(k, 0x1031, 0x1036) || In(k, 0x1041, 0x1042) ||
           In(k, 0x1051, 0x1053) || In(k, 0x1061, 0x1063) || In(k, 0x1070, 0x1072) || In(k, 0x1081, 0x1082) ||
           In(k, 0x1091, 0x1092) || In(k, 0x1111, 0x1115) || In(k, 0x1121, 0x1125) || k == 0x1141 || k == 0x1142 ||
           k == 0x1151 || k == 0x1152;
}
// Families that stand on the ground: flowers, archers, frogs, lizardmen, huts and props.
bool IsGroundBound(int32_t k) {
    return In(k, 0x1001, 0x1004) || In(k, 0x1031, 0x1036) || In(k, 0x1041, 0x1042) || In(k, 0x1051, 0x1053) ||
           In(k, 0x1061, 0x1063) || In(k, 0x1070, 0x1072);
}
bool IsConveyor(int32_t k) { return In(k, 0x4900, 0x4905) || In(k, 0x4910, 0x4915); }

// --- block geometry, read from the blocks themselves -------------------------

struct Shape {
    // Stays false for kinds that are not blocks and for blocks whose solid box has no width.
    bool solid = false;
    int32_t top = 0, bottom = 0;  // at the cell's centre, relative to the cell's centre
};

// Builds one character per block kind, reads its solid box and keeps the result for later cells of
// that kind. The half-cell bit is not part of the key: it is applied to a copy at the end, since a
// shift of the stored shape would add up from call to call.
Shape ShapeOf(int32_t cell) {
    static std::map<int32_t, Shape> shapes;
    const int32_t kind = cell & kCellKindMask;
    auto found = shapes.find(kind);
    if (found == shapes.end()) {
        Shape s;
        if (IsBlockKind(kind)) {
            // If the factory returns no character, the shape is stored as not solid.
            std::unique_ptr<CCharacter> block(CreateCharacter(kind));
            if (block) {
                const CCharacterMotion& r = block->CurrentRow();
                // Equal left and right edges mean a box without width. On a slope the heights at
                // the two sides differ, so their mean is the height at the cell's centre.
                s.solid = r.SolidLeft != r.SolidRight;
                s.top = (r.SolidTopLeft + r.SolidTopRight) / 2 + block->PendingMoveY;
                s.bottom = (r.SolidBottomLeft + r.SolidBottomRight) / 2 + block->PendingMoveY;
            }
        }
        found = shapes.emplace(kind, s).first;
    }
    Shape s = found->second;
    if (cell & kCellHalfLower) {
        // Half a cell is 320 units and y grows downwards, so a top at -320 moves to 0.
        s.top += kCell / 2;
        s.bottom += kCell / 2;
    }
    return s;
}

// World y of a row's centre: row 11 gives 11 * 640 - 2880 = 4160. RightEnd uses the same formula
// for the x of a column.
int32_t CellY(int32_t row) { return row * kCell - 2880; }

// Applies the rules to one stage. It holds references to the maps and to the failure list, so both
// must outlive it.
class Checker {
public:
    Checker(const StageMaps& maps, std::vector<MapFailure>& out) : m_maps(maps), m_out(out) {}

    // A c or r of -1 means that the failure has no single column or row.
    void Fail(const std::string& layer, const std::string& rule, int32_t c, int32_t r, const std::string& expected,
              const std::string& found) {
        m_out.push_back({m_maps.id, layer, rule, c, r, expected, found});
    }

    // 0, 1 and 2 stand for terrain, background and enemies. LayerName and the kind tests in Format
    // rely on the same order.
    const StagePlacementGrid& Layer(int i) const {
        return i == 0 ? m_maps.terrain : i == 1 ? m_maps.background : m_maps.enemies;
    }
    static const char* LayerName(int i) { return i == 0 ? "terrain" : i == 1 ? "background" : "enemies"; }

    // The kind at a cell without its half-cell bit; 0 means an empty cell.
    int32_t T(int32_t c, int32_t r) const { return m_maps.terrain.At(c, r) & kCellKindMask; }
    bool Block(int32_t c, int32_t r) const { return IsBlockKind(T(c, r)); }

    // Grid sizes, the cell format and the kinds each layer may hold.
    void Format(int32_t columns) {
        for (int i = 0; i < 3; ++i) {
            const StagePlacementGrid& g = Layer(i);
            if (g.columns != columns || g.rows != kRows) {
                Fail(LayerName(i), "grid size", -1, -1, std::to_string(columns) + "x18",
                     std::to_string(g.columns) + "x" + std::to_string(g.rows));
                // A grid of another size is not walked, because the loops below go by the wanted
                // columns and rows.
                continue;
            }
            for (int32_t r = 0; r < kRows; ++r) {
                for (int32_t c = 0; c < columns; ++c) {
                    const int32_t cell = g.At(c, r);
                    if (cell == 0) continue;
                    const int32_t kind = cell & kCellKindMask;
                    // The bits outside the kind. kCellHalfLower is the one allowed among them, and
                    // in the terrain alone. The kind is tested even when these bits are wrong, so
                    // one cell can give two failures.
                    const int32_t high = cell & ~kCellKindMask;
                    if (high & ~kCellHalfLower) Fail(LayerName(i), "cell bits", c, r, "bits 0-16 only", Hex(cell));
                    else if ((high & kCellHalfLower) && i != 0) Fail(LayerName(i), "half-cell bit outside the terrain", c, r, "0", Hex(cell));
                    const bool ok = i == 0 ? IsTerrainKind(kind) : i == 1 ? IsSceneryKind(kind) : IsEnemyKind(kind);
                    if (!ok) Fail(LayerName(i), "kind of another layer or none", c, r, std::string("a ") + LayerName(i) + " kind", Hex(kind));
                }
            }
        }
    }

    // Tallies a layer by kind and compares it with the inventory. With withoutExits the exits are
    // missing from the tallies by kind but still enter the total, so inv.terrainTotal has to
    // include them.
    void Counts(int i, const std::vector<KindCount>& want, int32_t total, bool withoutExits) {
        std::map<int32_t, std::pair<int32_t, int32_t>> got;  // kind -> count, half-lower count
        int32_t all = 0;
        const StagePlacementGrid& g = Layer(i);
        for (int32_t r = 0; r < g.rows; ++r) {
            for (int32_t c = 0; c < g.columns; ++c) {
                const int32_t cell = g.At(c, r);
                if (cell == 0) continue;
                ++all;
                const int32_t kind = cell & kCellKindMask;
                if (withoutExits && IsExitKind(kind)) continue;
                got[kind].first++;
                if (cell & kCellHalfLower) got[kind].second++;
            }
        }
        std::map<int32_t, std::pair<int32_t, int32_t>> expected;
        for (const KindCount& k : want) expected[k.kind] = {k.count, k.halfLower};
        // The kinds of both sides are joined, so a kind missing from the grid and a kind unknown
        // to the inventory are both compared, with a count of 0 on the side that lacks it.
        std::set<int32_t> kinds;
        for (auto& [k, v] : got) kinds.insert(k);
        for (auto& [k, v] : expected) kinds.insert(k);
        for (int32_t k : kinds) {
            const auto e = expected.count(k) ? expected[k] : std::pair<int32_t, int32_t>{0, 0};
            const auto f = got.count(k) ? got[k] : std::pair<int32_t, int32_t>{0, 0};
            if (e.first != f.first) Fail(LayerName(i), "count of " + Hex(k), -1, -1, std::to_string(e.first), std::to_string(f.first));
            if (e.second != f.second) {
                Fail(LayerName(i), "half-cell count of " + Hex(k), -1, -1, std::to_string(e.second), std::to_string(f.second));
            }
        }
        if (all != total) Fail(LayerName(i), "total", -1, -1, std::to_string(total), std::to_string(all));
    }

    void Part(const PartInventory& inv, const StageMaps* previous) {
        Format(kPartColumns);
        // The rules below read the terrain up to column 109, so a terrain of another width ends
        // the check with what Format reported.
        if (m_maps.terrain.columns != kPartColumns) return;
        Counts(0, inv.terrain, inv.terrainTotal, true);
        Counts(1, inv.background, inv.backgroundTotal, false);
        Counts(2, inv.enemies, inv.enemyTotal, false);
        Spans(inv);
        Exits(inv);
        Floor(inv);
        Start();
        RightEnd(inv);
        if (previous) Seam(*previous);
        Conveyors();
        Enemies();
    }

    void Spans(const PartInventory& inv) {
        // A terrain without cells keeps these start values, 18 and -1, which no real span can
        // have.
        int32_t first = kRows, last = -1;
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 0; c < kPartColumns; ++c) {
                if (T(c, r)) {
                    first = std::min(first, r);
                    last = std::max(last, r);
                }
            }
        }
        if (first != inv.rowFirst || last != inv.rowLast) {
            Fail("terrain", "row span", -1, -1, std::to_string(inv.rowFirst) + "-" + std::to_string(inv.rowLast),
                 std::to_string(first) + "-" + std::to_string(last));
        }
        first = kPartColumns, last = -1;
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 0; c < kPartColumns; ++c) {
                if (m_maps.enemies.At(c, r)) {
                    first = std::min(first, c);
                    last = std::max(last, c);
                }
            }
        }
        if (first != inv.enemyFirst || last != inv.enemyLast) {
            Fail("enemies", "column span", -1, -1, std::to_string(inv.enemyFirst) + "-" + std::to_string(inv.enemyLast),
                 std::to_string(first) + "-" + std::to_string(last));
        }
    }

    void Exits(const PartInventory& inv) {
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 0; c < kPartColumns; ++c) {
                const int32_t k = T(c, r);
                // The exit fills column 105 from exitFirst to exitLast. Each cell there must hold
                // exitKind, and an exit kind anywhere else is a failure. A wrong exit kind inside
                // these cells is caught by the second test, not the first.
                const bool wanted = c == kExitColumn && In(r, inv.exitFirst, inv.exitLast);
                if (IsExitKind(k) && !wanted) Fail("terrain", "exit outside its column and rows", c, r, "none", Hex(k));
                if (wanted && k != inv.exitKind) Fail("terrain", "exit", c, r, Hex(inv.exitKind), k ? Hex(k) : "none");
                // These three kinds are refused even in the exit's own cells, whatever the
                // inventory says.
                if (k == 0x4801 || k == 0x4811 || k == 0x4821) Fail("terrain", "exit to an area's first part", c, r, "none", Hex(k));
            }
        }
    }

    void Floor(const PartInventory& inv) {
        const std::set<int32_t> gaps(inv.gaps.begin(), inv.gaps.end());
        // A column is a gap when its rows 11 to 17 hold no block. Spikes are not blocks, so a
        // column with spikes in row 11 needs a block further down, or it counts as a gap.
        for (int32_t c = 5; c <= 104; ++c) {
            bool empty = true;
            for (int32_t r = 11; r < kRows; ++r) empty = empty && !Block(c, r);
            // The test works both ways: a gap that is not listed fails, and so does a listed gap
            // that is filled.
            if (empty != (gaps.count(c) != 0)) Fail("terrain", "floor gap", c, 11, gaps.count(c) ? "gap" : "floor", empty ? "gap" : "floor");
        }
        const std::set<int32_t> traps(inv.traps.begin(), inv.traps.end());
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 0; c < kPartColumns; ++c) {
                // Spikes belong in row 11 of the listed columns; any others are reported, as are
                // missing ones.
                const bool wanted = r == 11 && traps.count(c);
                const bool is = T(c, r) == 0x4920;
                if (wanted != is) Fail("terrain", "floor spikes", c, r, wanted ? "0x4920" : "none", T(c, r) ? Hex(T(c, r)) : "none");
            }
        }
        for (int32_t r : inv.corridorRows) {
            for (int32_t c = 0; c < kPartColumns; ++c) {
                if (!Block(c, r)) Fail("terrain", "corridor row", c, r, "a block", T(c, r) ? Hex(T(c, r)) : "none");
            }
        }
    }

    // Stricter than Block: a block kind whose solid box has no width does not hold her.
    bool Solid(int32_t c, int32_t r) const { return Block(c, r) && ShapeOf(m_maps.terrain.At(c, r)).solid; }

    // The highest standing place in a column at or below row `from`: the top
    // of the first solid block with a free cell above it.
    bool GroundTop(int32_t c, int32_t from, int32_t& top, int32_t& row) const {
        // Row 0 is left out because the test looks at the row above. Blocks inside a wall are
        // passed over until one has a free cell on top. A top of -320 in row 11 gives 4160 - 320 =
        // 3840. When the result is false, top and row are not set.
        for (int32_t r = std::max(from, 1); r < kRows; ++r) {
            const Shape s = ShapeOf(m_maps.terrain.At(c, r));
            if (Solid(c, r) && !Solid(c, r - 1)) {
                top = CellY(r) + s.top;
                row = r;
                return true;
            }
        }
        return false;
    }

    // The four cells at columns 5-6 and rows 7-8 must hold no terrain and no enemy; scenery may be
    // there. Both columns then need ground from row 9 down, so neither may be over a gap.
    void Start() {
        for (int32_t c : {5, 6}) {
            for (int32_t r : {7, 8}) {
                for (int i = 0; i < 3; ++i) {
                    if (Layer(i).At(c, r) && i != 1) Fail(LayerName(i), "start cell", c, r, "free", Hex(Layer(i).At(c, r) & kCellKindMask));
                }
            }
            int32_t top, row;
            if (!GroundTop(c, 9, top, row)) Fail("terrain", "ground under the start", c, 9, "a block", "none");
        }
    }

    // Her feet's height when she stands at the right end, or false.
    bool EndFeet(int32_t& feet) const {
        // Column 104 is the last one before the exit. The search begins at the exit's top row, so
        // that a block higher up is not taken for her ground.
        int32_t row;
        const PartInventory* inv = FindPartInventory(m_maps.id);
        return GroundTop(104, inv ? inv->exitFirst : 0, feet, row);
    }

    void RightEnd(const PartInventory& inv) {
        int32_t feet;
        if (!EndFeet(feet)) {
            Fail("terrain", "ground at the right end", 104, -1, "a block", "none");
            return;
        }
        // Her body with its right edge at the limit and her feet on the ground. For feet at 4160
        // it covers x 63760 to 64000 and y 4160 - 489 = 3671 to 4160.
        const int32_t x0 = kRightEdge - 2 * kBodyHalfWidth, x1 = kRightEdge;
        const int32_t y0 = feet - kBodyBelow - kBodyAbove, y1 = feet;
        bool touches = false;
        for (int32_t r = inv.exitFirst; r <= inv.exitLast; ++r) {
            const int32_t ex = kExitColumn * kCell - 2880, ey = CellY(r);
            // Contact with one cell of the exit is enough; the others may be out of her reach.
            touches = touches || (IntervalsOverlap(x0, x1, ex - kExitReach, ex + kExitReach) &&
                                  IntervalsOverlap(y0, y1, ey - kExitReach, ey + kExitReach));
        }
        if (!touches) Fail("terrain", "exit touched from the right end", 104, -1, "touched", "feet at y " + std::to_string(feet));
        // Parts 4 and 20 come right before rooms 5 and 21. As y grows downwards, the test refuses
        // an end ground that lies lower than the room's floor.
        if ((m_maps.id == 4 || m_maps.id == 20) && feet > kBossFloorTop) {
            Fail("terrain", "ground before the boss room", 104, -1, "top at most y 4200", std::to_string(feet));
        }
    }

    // She arrives at x 0 at the height she left: columns 5-6 are free from
    // the highest row of the previous part's exit down to a ground no higher
    // than the lowest height at which she touched that exit, over no gap or
    // spike.
    void Seam(const StageMaps& previous) {
        // This second checker is used for EndFeet alone, which reports nothing, so no failure of
        // the previous part is added here.
        Checker before(previous, m_out);
        int32_t prevFeet;
        const PartInventory* prevInv = FindPartInventory(previous.id);
        // A previous part without ground at its end is passed over; RightEnd reports it when that
        // part is checked itself.
        if (!prevInv || !before.EndFeet(prevFeet)) return;
        // The lowest feet with which her body still meets the lowest exit.
        const int32_t exitBottom = CellY(prevInv->exitLast) + kExitReach;
        // The smaller y is the higher place. For an exit ending in row 10, exitBottom is 3520 +
        // 321 = 3841, and her body, 489 high, still meets it with feet at 3841 + 488 = 4329. An
        // end ground at 4160 is higher, so lowest becomes 4160.
        const int32_t lowest = std::min(prevFeet, exitBottom + kBodyAbove + kBodyBelow - 1);
        for (int32_t c : {5, 6}) {
            int32_t top, row;
            if (!GroundTop(c, prevInv->exitFirst, top, row)) {
                Fail("terrain", "seam ground", c, -1, "a block", "none");
                continue;
            }
            // Any terrain kind blocks the way here, spikes and exits included.
            for (int32_t r = prevInv->exitFirst; r < row; ++r) {
                if (T(c, r)) Fail("terrain", "seam free from the top", c, r, "free", Hex(T(c, r)));
            }
            // A top with a smaller y than lowest is above her feet on arrival, so she would appear
            // inside the ground.
            if (top < lowest) Fail("terrain", "seam ground height", c, row, "top at y " + std::to_string(lowest) + " or lower", std::to_string(top));
            for (int32_t r = row - 1; r <= row; ++r) {
                if (r >= 0 && T(c, r) == 0x4920) Fail("terrain", "seam over spikes", c, r, "no spikes", Hex(0x4920));
            }
        }
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 13; c <= 16; ++c) {
                if (IsConveyor(T(c, r))) Fail("terrain", "conveyor where she is when the part is built", c, r, "none", Hex(T(c, r)));
            }
        }
    }

    // Each belt: its first kind, middles, its last kind, in one row.
    void Conveyors() {
        struct Family {
            int32_t first, middle, last;
        };
        static const Family families[] = {{0x4900, 0x4901, 0x4902}, {0x4903, 0x4904, 0x4905},
                                          {0x4910, 0x4911, 0x4912}, {0x4913, 0x4914, 0x4915}};
        for (int32_t r = 0; r < kRows; ++r) {
            // The belt being read, or null outside a belt. It starts as null in each row, so no
            // belt goes on into the next row.
            const Family* open = nullptr;
            // One step past the last column reads as empty, so a belt still open at the edge is
            // reported too.
            for (int32_t c = 0; c <= kPartColumns; ++c) {
                const int32_t k = c < kPartColumns ? T(c, r) : 0;
                if (open) {
                    if (k == open->middle) continue;
                    // The last kind may follow the first one directly; a belt needs no middle.
                    if (k == open->last) {
                        open = nullptr;
                        continue;
                    }
                    Fail("terrain", "conveyor strip", c, r, Hex(open->middle) + " or " + Hex(open->last), k ? Hex(k) : "none");
                    // The cell that broke the belt is looked at again as a possible start. After
                    // 0x4900, a 0x4903 gives one failure and opens a new belt, while a 0x4904
                    // gives two failures.
                    open = nullptr;
                }
                if (!IsConveyor(k)) continue;
                for (const Family& f : families) {
                    if (k == f.first) open = &f;
                }
                if (!open) Fail("terrain", "conveyor strip", c, r, "the first kind of a belt", Hex(k));
            }
        }
    }

    void Enemies() {
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 0; c < kPartColumns; ++c) {
                const int32_t k = m_maps.enemies.At(c, r) & kCellKindMask;
                if (!k) continue;
                if (T(c, r)) Fail("enemies", "enemy inside terrain", c, r, "free", Hex(T(c, r)));
                // The cell right below must hold a block kind; the block's solid box is not looked
                // at, unlike in GroundTop.
                if (IsGroundBound(k) && !Block(c, r + 1)) {
                    Fail("enemies", "ground under " + Hex(k), c, r + 1, "a block", T(c, r + 1) ? Hex(T(c, r + 1)) : "none");
                }
                if (In(c, 5, 8) && k != 0x1070 && k != 0x1072) Fail("enemies", "near the start", c, r, "0x1070 or 0x1072", Hex(k));
            }
        }
    }

    // A room cell by cell against the layout it must have.
    void Room(const StageMaps& expected) {
        Format(kRoomColumns);
        for (int i = 0; i < 3; ++i) {
            // The temporary Checker only picks the layer. The reference it returns points into
            // expected, which outlives it.
            const StagePlacementGrid &want = Checker(expected, m_out).Layer(i), &got = Layer(i);
            // Format has already reported a grid of the wrong size, and its cells cannot be
            // paired.
            if (got.columns != kRoomColumns || got.rows != kRows) continue;
            for (int32_t r = 0; r < kRows; ++r) {
                for (int32_t c = 0; c < kRoomColumns; ++c) {
                    // Whole cells are compared, so a wrong half-cell bit fails as well as a wrong
                    // kind.
                    if (want.At(c, r) != got.At(c, r)) Fail(LayerName(i), "room cell", c, r, Hex(want.At(c, r)), Hex(got.At(c, r)));
                }
            }
        }
    }

private:
    const StageMaps& m_maps;
    std::vector<MapFailure>& m_out;
};

// --- the six rooms as they must be ---------------------------------------------

struct RoomGrids {
    // Storage for the three layers, row after row. Finish points maps into these vectors, so the
    // object must live as long as the maps are used, and the vectors must keep their size.
    std::vector<int32_t> cells[3];
    StageMaps maps{};

    RoomGrids(int32_t id) {
        // 0 is an empty cell, so the builders below set just what a room contains.
        for (auto& layer : cells) layer.assign(kRoomColumns * kRows, 0);
        maps.id = id;
    }
    // Cell (3, 2) lies at 2 * 20 + 3 = 43. A later Set replaces an earlier one.
    void Set(int layer, int32_t c, int32_t r, int32_t cell) { cells[layer][r * kRoomColumns + c] = cell; }
    void Row(int layer, int32_t r, int32_t c0, int32_t c1, int32_t cell) {
        for (int32_t c = c0; c <= c1; ++c) Set(layer, c, r, cell);
    }
    const StageMaps& Finish() {
        maps.terrain = {kRoomColumns, kRows, cells[0].data()};
        maps.background = {kRoomColumns, kRows, cells[1].data()};
        maps.enemies = {kRoomColumns, kRows, cells[2].data()};
        return maps;
    }
};

// Rows 13 to 17 repeat one pattern, 0x4011 in seven columns and 0x4010 in the others, lowered by
// half a cell. Rooms 5 and 37 share it.
void PlainRoomFoundation(RoomGrids& g) {
    for (int32_t r = 13; r <= 17; ++r) {
        for (int32_t c = 0; c < kRoomColumns; ++c) {
            const bool stones = c == 1 || c == 3 || c == 6 || c == 8 || c == 10 || c == 12 || c == 14;
            g.Set(0, c, r, (stones ? 0x4011 : 0x4010) | kCellHalfLower);
        }
    }
}

void ForestSky(RoomGrids& g, int32_t a, int32_t b) {
    for (int32_t c : {a, b}) {
        // Steps through four kinds from the top down: 0x8060, 0x8070, 0x8080 and 0x8090 in rows 0
        // to 3.
        for (int32_t r = 0; r < 4; ++r) g.Set(1, c, r, 0x8060 + 0x10 * r);
    }
}

void Water(RoomGrids& g, int32_t c0, int32_t c1) {
    g.Row(1, 12, c0, c1, 0x8111);
    for (int32_t r = 13; r <= 17; ++r) g.Row(1, r, c0, c1, 0x8112);
}

// Builds the full layout of a room from its id. For any other id the result is null, which
// CheckStageMaps turns into an unknown stage.
std::unique_ptr<RoomGrids> ExpectedRoom(int32_t id) {
    auto g = std::make_unique<RoomGrids>(id);
    switch (id) {
        case 5:
            g->Row(0, 11, 0, 19, 0x4020 | kCellHalfLower);
            g->Row(0, 12, 0, 19, 0x4021 | kCellHalfLower);
            PlainRoomFoundation(*g);
            g->Set(1, 0, 0, 0x8020);
            g->Set(1, 0, 5, 0x8030);
            g->Set(1, 0, 7, 0x8031);
            g->Set(1, 0, 8, 0x8040);
            g->Set(1, 0, 9, 0x8041);
            g->Set(1, 5, 11, 0x8010);
            g->Set(1, 14, 11, 0x8010);
            break;
        case 21:
            g->Row(0, 11, 0, 19, 0x4050);
            for (int32_t r = 12; r <= 17; ++r) g->Row(0, r, 0, 19, 0x4041);
            ForestSky(*g, 3, 13);
            Water(*g, 4, 15);
            break;
        case 22:
        case 23: {
            // The two rooms differ in columns 0 to 9. In room 22 the ground runs through them; in
            // room 23 it begins at column 10, with water in columns 4 to 9 and columns 0 to 3
            // empty.
            const int32_t c0 = id == 22 ? 0 : 10;
            g->Row(0, 11, c0, 19, 0x4040);
            for (int32_t r = 12; r <= 17; ++r) g->Row(0, r, c0, 19, 0x4041);
            ForestSky(*g, 5, 15);
            if (id == 23) Water(*g, 4, 9);
            break;
        }
        case 37:
            g->Row(0, 5, 4, 15, 0x4114);
            g->Row(0, 12, 0, 19, 0x4106);
            PlainRoomFoundation(*g);
            g->Set(1, 2, 4, 0x8130);
            g->Set(1, 10, 4, 0x8130);
            break;
        case 38:
            // An outer frame of 0x4013 without its four corner cells, then an inner ring of other
            // kinds in rows 6 to 11 and columns 4 to 15. The terrain inside, columns 5 to 14 of
            // rows 7 to 10, stays empty.
            g->Row(0, 4, 4, 15, 0x4013);
            g->Row(0, 13, 4, 15, 0x4013);
            g->Row(0, 5, 3, 16, 0x4013);
            g->Row(0, 12, 3, 16, 0x4013);
            for (int32_t r = 6; r <= 11; ++r) {
                g->Set(0, 3, r, 0x4013);
                g->Set(0, 16, r, 0x4013);
            }
            g->Set(0, 4, 6, 0x4164);
            g->Row(0, 6, 5, 14, 0x4154);
            g->Set(0, 15, 6, 0x4160);
            for (int32_t r = 7; r <= 10; ++r) {
                g->Set(0, 4, r, 0x4151);
                g->Set(0, 15, r, 0x4149);
            }
            g->Set(0, 4, 11, 0x4158);
            g->Row(0, 11, 5, 14, 0x4146);
            g->Set(0, 15, 11, 0x4157);
            g->Set(1, 2, 4, 0x8132);
            g->Set(1, 10, 4, 0x8132);
            break;
        default: return nullptr;
    }
    return g;
}

}  // namespace

std::string Describe(const MapFailure& f) {
    std::string s = "stage " + std::to_string(f.stage);
    if (!f.layer.empty()) s += " " + f.layer;
    s += ": " + f.rule;
    // A failure of a whole layer has -1 twice and gets no place. With one coordinate known the
    // other prints as a dash: "stage 4 terrain: ground at the right end at (104, -): expected a
    // block, found none".
    if (f.column >= 0 || f.row >= 0) {
        s += " at (" + (f.column >= 0 ? std::to_string(f.column) : std::string("-")) + ", " +
             (f.row >= 0 ? std::to_string(f.row) : std::string("-")) + ")";
    }
    return s + ": expected " + f.expected + ", found " + f.found;
}

std::vector<MapFailure> CheckStageMaps(const StageMaps& maps, const StageMaps* previous) {
    std::vector<MapFailure> out;
    Checker check(maps, out);
    // The inventory is asked first, so an id that has one is checked as a part. A null previous
    // leaves out the seam, and rooms do not use previous.
    if (const PartInventory* inv = FindPartInventory(maps.id)) {
        check.Part(*inv, previous);
    } else if (auto room = ExpectedRoom(maps.id)) {
        // room owns the cells and lives to the end of this branch, so the grids from Finish stay
        // valid during the comparison.
        check.Room(room->Finish());
    } else {
        out.push_back({maps.id, "", "stage id", -1, -1, "a stage with maps", "unknown"});
    }
    return out;
}

std::vector<MapFailure> CheckAllStageMaps() {
    std::vector<MapFailure> out;
    std::set<int32_t> seen;
    for (const StageMaps& maps : AllStageMaps()) {
        seen.insert(maps.id);
        // Ids go in steps of 16 per area: 17 and 33 give part 1, 20 gives part 4. Part 1 has no
        // part before it, so it gets no seam check.
        const int32_t part = (maps.id - 1) % 16 + 1;
        const StageMaps* previous = FindPartInventory(maps.id) && part > 1 ? FindStageMaps(maps.id - 1) : nullptr;
        for (MapFailure& f : CheckStageMaps(maps, previous)) out.push_back(std::move(f));
    }
    // The loop above sees just the maps that are there, so a stage absent from AllStageMaps would
    // go unnoticed without this list. The id of a new stage has to be added here as well.
    for (int32_t id : {1, 2, 3, 4, 5, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38}) {
        if (!seen.count(id)) out.push_back({id, "", "maps", -1, -1, "present", "missing"});
    }
    return out;
}
