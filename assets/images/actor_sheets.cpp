// Sheets of the actor families (character/motion_tables.h). For every slot that a row
// names, each row's sprite rectangle is drawn where the row takes its picture
// from: the family's colour, an outline of the rectangle, a mark at the
// anchor and the state number. The terrain's sheets are painted apart
// (terrain_sheets.cpp).
#include <algorithm>
#include <vector>

#include "assets/images/images.h"
#include "character/motion_tables.h"

namespace {

using Family = MotionFamily;
const auto& kFamilies = kMotionFamilies;

uint32_t WithAlpha(uint32_t c, uint32_t a) { return (c & 0x00FFFFFFu) | (a << 24); }

void Put(Picture& p, int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.At(x, y) = c;
}

void Outline(Picture& p, int x, int y, int w, int h, uint32_t c) {
    FillRect(p, x, y, w, 1, c);
    FillRect(p, x, y + h - 1, w, 1, c);
    FillRect(p, x, y, 1, h, c);
    FillRect(p, x + w - 1, y, 1, h, c);
}

void AnchorMark(Picture& p, int x, int y) {
    for (int d = -2; d <= 2; ++d) {
        Put(p, x + d, y, 0xFFFFFFFFu);
        Put(p, x, y + d, 0xFFFFFFFFu);
    }
    Put(p, x, y, 0xFF000000u);
}

// Shots that the game turns along their path point up in their pictures
// (rotation 0 is up): a white band marks the top edge. The straight arrow
// is only mirrored and points right: its mark is on the right edge.
void PointMark(Picture& p, int slot, int x0, int y0, int w, int h) {
    constexpr int kTurnedUp[] = {434, 435, 441, 484, 496};
    constexpr int kPointsRight = 483;
    const int band = std::max(2, std::min(w, h) / 5);
    for (int turned : kTurnedUp) {
        if (slot == turned) FillRect(p, x0, y0, w, band, 0xFFFFFFFFu);
    }
    if (slot == kPointsRight) FillRect(p, x0 + w - band, y0, band, h, 0xFFFFFFFFu);
}

struct Drawn {
    int x, y, w, h;
};

void PaintRow(Picture& p, int slot, int state, const CCharacterMotion& r, uint32_t colour, bool pointMark) {
    const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
    const int w = r.SpriteRight - r.SpriteLeft + 1, h = r.SpriteBottom - r.SpriteTop + 1;
    FillRect(p, x0, y0, w, h, WithAlpha(colour, 0x60));
    Outline(p, x0, y0, w, h, colour);
    if (pointMark) PointMark(p, slot, x0, y0, w, h);
    AnchorMark(p, r.SheetX, r.SheetY);
    if (w >= 14 && h >= 9) {
        FillRect(p, x0 + 1, y0 + 1, 13, 7, 0xFF202020u);
        DrawNumber(p, x0 + 2, y0 + 2, 1, static_cast<unsigned>(state), colour);
    }
}

// The family whose table first names the slot, or null.
const Family* FamilyOf(int slot) {
    for (const Family& f : kFamilies) {
        for (int i = 0; i < f.table->count; ++i) {
            if (f.table->rows[i].words[28] == slot) return &f;
        }
    }
    return nullptr;
}

}  // namespace

bool PaintsActorSheet(const LoaderTextureEntry& entry) {
    // Slot 0 and the blank slot 1 keep their fixed content.
    return entry.slot > 1 && FamilyOf(entry.slot) != nullptr;
}

Picture PaintActorSheet(const LoaderTextureEntry& entry) {
    Picture p(entry.size, entry.size, kTransparent);
    std::vector<Drawn> drawn;
    for (const Family& f : kFamilies) {
        for (int i = 0; i < f.table->count; ++i) {
            const MotionRowSource& src = f.table->rows[i];
            if (src.words[28] != entry.slot) continue;
            const CCharacterMotion r(src.words);
            const Drawn d{r.SheetX + r.SpriteLeft, r.SheetY + r.SpriteTop, r.SpriteRight - r.SpriteLeft + 1,
                          r.SpriteBottom - r.SpriteTop + 1};
            // Rows that share a picture (a hanging copy of a slope, the
            // frames of one cell) draw it once, numbered by the first.
            bool seen = false;
            for (const Drawn& o : drawn) seen = seen || (o.x == d.x && o.y == d.y && o.w == d.w && o.h == d.h);
            if (seen) continue;
            drawn.push_back(d);
            if (PaintFigureRow(p, f.table, src.row, r)) continue;
            PaintRow(p, entry.slot, src.row, r, f.colour, f.table == &kAttackEffectMotionSource);
            PaintEnemyExtras(p, f.table, src.row, r, f.colour);
        }
    }
    return p;
}
