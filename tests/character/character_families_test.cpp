// The one list of the motion-table families: every actor the factory builds
// draws from a listed table, the listed tables are sound, and the check the
// image generator runs refuses what it must.
#include <set>

#include "character/motion_tables.h"
#include "fixture.h"

namespace fixture {
namespace {

class Families : public World {};

TEST_F(Families, EveryBuiltActorDrawsFromAListedTable) {
    std::set<const MotionTableSource*> listed;
    for (const MotionFamily& f : kMotionFamilies) listed.insert(f.table);
    EXPECT_EQ(listed.size(), static_cast<size_t>(kMotionFamilyCount));  // no family twice
    for (CharacterKind k = 0; k <= 0xFFFF; ++k) {
        CCharacter* a = CreateCharacter(k);
        if (!a) continue;
        const CMotionTable* table = a->MotionTable.Shared();
        EXPECT_TRUE(table && listed.count(table->Source())) << std::hex << k;
        delete a;
    }
}

TEST_F(Families, ListedTablesAreSound) {
    for (const std::string& fault : MotionFamilyFaults(kMotionFamilies, kMotionFamilyCount)) ADD_FAILURE() << fault;
}

// One row: sheet anchor, sprite rectangle around it, slot.
MotionRowSource Row(int32_t row, int32_t sheetX, int32_t sheetY, int32_t l, int32_t r, int32_t t, int32_t b,
                    int32_t slot) {
    MotionRowSource src{row, {}};
    const int32_t words[] = {sheetX, sheetY, l, r, t, b};
    for (int i = 0; i < 6; ++i) src.words[i] = words[i];
    src.words[24] = src.words[25] = -1;
    src.words[26] = src.words[27] = 999;
    src.words[28] = slot;
    return src;
}

TEST_F(Families, CheckRefusesStrayAndOverlappingRectangles) {
    // Slot 15 is a 64-px texture, slot 2 an 8-px fill drawn wrapped.
    const MotionRowSource a[] = {
        Row(10, 16, 16, -16, 15, -16, 15, 15),   // (0, 0) 32 x 32
        Row(11, 48, 16, -16, 16, -16, 15, 15),   // one column past the right edge
        Row(12, 32, 32, -32, 31, -32, 31, 2),   // over a tiled fill: allowed
        Row(13, 0, 0, 0, 63, 0, 63, 1),         // the blank slot: shared by all
        Row(14, 60, 2, 0, 0, -5, 0, 15),         // above the top edge
        Row(15, 16, 16, -16, 15, -16, 15, 600), // no such slot
    };
    const MotionRowSource b[] = {
        Row(20, 16, 16, -16, 15, -16, 15, 15),   // the same picture as a's row 10: shared
        Row(21, 40, 40, -10, 10, -10, 10, 15),   // (30, 30) overlaps a's row 10
        Row(22, 48, 48, -16, 15, -16, 15, 15),   // (32, 32): meets row 10 at a corner, no overlap
        Row(23, 0, 0, 0, 63, 0, 31, 1),
    };
    const MotionTableSource ta = {"a", 20, a, 6}, tb = {"b", 30, b, 4};
    const MotionFamily families[] = {{&ta, 0xFF000000u}, {&tb, 0xFF000000u}};
    const std::vector<std::string> faults = MotionFamilyFaults(families, 2);
    const std::vector<std::string> expected = {
        "a row 11: sprite (32, 0) 33 x 32 is outside slot 15's 64-px texture",
        "a row 14: sprite (60, -3) 1 x 6 is outside slot 15's 64-px texture",
        "a row 15: slot 600 is not a texture",
        "a row 11 and b row 21 overlap in slot 15",
        "a row 10 and b row 21 overlap in slot 15",
    };
    EXPECT_EQ(std::set<std::string>(faults.begin(), faults.end()),
              std::set<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(faults.size(), expected.size());
    // One family may draw over itself (frames of one cell).
    EXPECT_TRUE(MotionFamilyFaults(families, 1).size() == 3u);
}

}  // namespace
}  // namespace fixture
