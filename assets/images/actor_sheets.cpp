// Sheets of the actor families (character/motion_tables.h). For every slot that a row
// names, each row's sprite rectangle is drawn where the row takes its picture
// from: the family's colour, an outline of the rectangle, a mark at the
// anchor and the state number. Terrain rows fill what lies under their solid
// shape's top, so a slope's picture runs where an actor stands on it; the
// fortress tiles carry their tile number and the conveyor strip its phase.
#include <algorithm>
#include <vector>

#include "assets/images/images.h"
#include "character/motion_tables.h"

namespace {

using Family = MotionFamily;
const auto& kFamilies = kMotionFamilies;

constexpr int kTileSlot = 575;      // the fortress tiles, tile n of 32 in an 8 x 4 grid
constexpr int kConveyorSlot = 537;  // the conveyor strip: tile k, phase p

uint32_t Shade(uint32_t c, int percent) {
    auto ch = [&](int shift) { return (((c >> shift) & 0xFF) * static_cast<uint32_t>(percent) / 100) << shift; };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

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
    constexpr int kTurnedUp[] = {434, 435, 441, 484};
    constexpr int kPointsRight = 483;
    const int band = std::max(2, std::min(w, h) / 5);
    for (int turned : kTurnedUp) {
        if (slot == turned) FillRect(p, x0, y0, w, band, 0xFFFFFFFFu);
    }
    if (slot == kPointsRight) FillRect(p, x0 + w - band, y0, band, h, 0xFFFFFFFFu);
}

// The solid shape's top (or bottom) at a pixel column of the sprite, in
// pixels below the anchor, with the game's own slope arithmetic.
int EdgeAt(const CCharacterMotion& r, int column, bool top) {
    const int lo = std::min(r.SolidLeft, r.SolidRight), hi = std::max(r.SolidLeft, r.SolidRight);
    const int left = top ? r.SolidTopLeft : r.SolidBottomLeft;
    const int right = top ? r.SolidTopRight : r.SolidBottomRight;
    const int p = column * 10;
    int units;
    if (p < lo) units = left;
    else if (p > hi) units = right;
    else units = left + (right - left) * (p - lo) / (hi - lo);
    return units >= 0 ? units / 10 : -((-units + 9) / 10);
}

struct Drawn {
    int x, y, w, h;
};

void PaintRow(Picture& p, int slot, int state, const CCharacterMotion& r, uint32_t colour, bool pointMark) {
    const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
    const int w = r.SpriteRight - r.SpriteLeft + 1, h = r.SpriteBottom - r.SpriteTop + 1;
    if (slot == kConveyorSlot) {
        // Chevrons that step one place per phase, end caps on tiles 0 and 2.
        const int tile = (state - 200) % 16, phase = (state - 200) / 16;
        FillRect(p, x0, y0, w, h, Shade(colour, 45));
        for (int x = 0; x < w; ++x) {
            if (((x + 32 * tile - 4 * phase) % 8 + 8) % 8 < 3) FillRect(p, x0 + x, y0 + 4, 1, h - 8, colour);
        }
        if (tile == 0) FillRect(p, x0, y0, 3, h, Shade(colour, 25));
        if (tile == 2) FillRect(p, x0 + w - 3, y0, 3, h, Shade(colour, 25));
        FillRect(p, x0, y0, w, 2, colour);
        DrawNumber(p, x0 + 4, y0 + 5, 1, static_cast<unsigned>(phase), 0xFFFFFFFFu);
        return;
    }
    if (slot == kTileSlot) {
        const int row = state - 136;
        const int tileNumber = 10 * (row / 16) + row % 16;
        FillRect(p, x0, y0, w, h, Shade(colour, 60 + 5 * (tileNumber % 8)));
        FillRect(p, x0, y0 + h / 2, w, 1, Shade(colour, 35));
        FillRect(p, x0 + w / 2, y0, 1, h / 2, Shade(colour, 35));
        Outline(p, x0, y0, w, h, Shade(colour, 30));
        DrawNumber(p, x0 + 3, y0 + 3, 1, static_cast<unsigned>(tileNumber), 0xFFFFFFFFu);
        return;
    }
    if (r.HasSolidShape()) {
        // Ground under the surface, the surface line itself brighter.
        for (int column = r.SpriteLeft; column <= r.SpriteRight; ++column) {
            const int top = std::max(EdgeAt(r, column, true), r.SpriteTop);
            const int bottom = std::min(EdgeAt(r, column, false), r.SpriteBottom);
            for (int y = top; y <= bottom; ++y) {
                uint32_t c = y - top < 3 ? Shade(colour, 100) : Shade(colour, 60 - 10 * (((y - top) / 8) % 2));
                Put(p, r.SheetX + column, r.SheetY + y, c);
            }
        }
    } else {
        FillRect(p, x0, y0, w, h, WithAlpha(colour, 0x60));
    }
    Outline(p, x0, y0, w, h, colour);
    if (pointMark) PointMark(p, slot, x0, y0, w, h);
    AnchorMark(p, r.SheetX, r.SheetY);
    if (w >= 14 && h >= 9) {
        FillRect(p, x0 + 1, y0 + 1, 13, 7, 0xFF202020u);
        DrawNumber(p, x0 + 2, y0 + 2, 1, static_cast<unsigned>(state), colour);
    }
}

// An 8-px fill, drawn wrapped over a whole cell: seamless, with one mortar
// line across and one down so the cell reads as bricks.
Picture SeamlessFill(const LoaderTextureEntry& e, uint32_t colour) {
    Picture p(e.size, e.size, Shade(colour, 70 + (e.slot % 3) * 10));
    FillRect(p, 0, e.size - 1, e.size, 1, Shade(colour, 40));
    FillRect(p, e.size / 2, 0, 1, e.size - 1, Shade(colour, 40));
    return p;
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
    const Family* family = FamilyOf(entry.slot);
    const uint32_t colour = family ? family->colour : kFamilies[0].colour;
    if (entry.size <= 8) return SeamlessFill(entry, colour);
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
            if (f.table == &kBackgroundMotionSource) PaintSceneryRow(p, entry.slot, src.row, r, f.colour);
            else PaintRow(p, entry.slot, src.row, r, f.colour, f.table == &kAttackEffectMotionSource);
            PaintEnemyExtras(p, f.table, src.row, r, f.colour);
        }
    }
    return p;
}
