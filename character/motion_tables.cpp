/*
 * Checks the rows of motion families against the texture list and against one another, and returns
 * the faults as text. MotionFamilyFaults first turns each row's raw words into a sprite rectangle
 * and tests its slot and bounds, then compares the rectangles it has collected in pairs. Nothing
 * is kept between calls.
 */
#include "character/motion_tables.h"

#include <algorithm>

#include "game/loader_texture_list.h"

namespace {

// The 8-px fills of the terrain, drawn wrapped over a whole cell; the tree's
// stalk, drawn 448 px down from its 32-px tile; the fortress's inner walls,
// drawn taller than their sheet.
constexpr int kTiledSlots[] = {2, 5, 7, 458, 563, 564, 565};

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};

// The sprite's edges are inclusive offsets from the sheet point, hence the + 1. Sheet x 16 with
// left -16 and right 15 gives x 0 and width 32.
Rect SpriteRect(const MotionRowSource& src) {
    const CCharacterMotion r(src.words);
    return {r.SheetX + r.SpriteLeft, r.SheetY + r.SpriteTop, r.SpriteRight - r.SpriteLeft + 1,
            r.SpriteBottom - r.SpriteTop + 1};
}

// The comparisons are strict, so rectangles that only touch do not overlap: x 0 with width 32 is
// clear of x 32.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

const LoaderTextureEntry* EntryOf(int slot) {
    if (slot < 0 || slot >= kLoaderTextureCount) return nullptr;
    return &LoaderTextureList[slot];
}

std::string RowName(const MotionTableSource& t, int row) { return std::string(t.family) + " row " + std::to_string(row); }

}  // namespace

bool IsTiledSlot(int slot) { return std::find(std::begin(kTiledSlots), std::end(kTiledSlots), slot) != std::end(kTiledSlots); }

std::vector<std::string> MotionFamilyFaults(const MotionFamily* families, int count) {
    std::vector<std::string> faults;
    struct Placed {
        int family, row, slot;
        Rect rect;
    };
    std::vector<Placed> placed;
    for (int f = 0; f < count; ++f) {
        const MotionTableSource& t = *families[f].table;
        for (int i = 0; i < t.count; ++i) {
            const MotionRowSource& src = t.rows[i];
            const int slot = src.words[28];
            const LoaderTextureEntry* e = EntryOf(slot);
            if (!e) {
                faults.push_back(RowName(t, src.row) + ": slot " + std::to_string(slot) + " is not a texture");
                // Without a texture there is no size to test against, so the row also stays out of
                // the overlap pass.
                continue;
            }
            const Rect r = SpriteRect(src);
            const bool inside = r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= e->size && r.y + r.h <= e->size;
            if (!inside && !IsTiledSlot(slot)) {
                faults.push_back(RowName(t, src.row) + ": sprite (" + std::to_string(r.x) + ", " + std::to_string(r.y) +
                                 ") " + std::to_string(r.w) + " x " + std::to_string(r.h) + " is outside slot " +
                                 std::to_string(slot) + "'s " + std::to_string(e->size) + "-px texture");
            }
            // A row that sticks out is still collected, so it can be reported a second time for an
            // overlap.
            if (slot > 1) placed.push_back({f, src.row, slot, r});
        }
    }
    for (size_t a = 0; a < placed.size(); ++a) {
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const Placed &p = placed[a], &q = placed[b];
            // Only a partial overlap between two families counts. Equal rectangles pass, but the
            // same picture shifted by one pixel is reported, once for each pair of rows.
            if (p.family == q.family || p.slot != q.slot || p.rect == q.rect || !Overlap(p.rect, q.rect)) continue;
            faults.push_back(RowName(*families[p.family].table, p.row) + " and " +
                             RowName(*families[q.family].table, q.row) + " overlap in slot " + std::to_string(p.slot));
        }
    }
    return faults;
}
