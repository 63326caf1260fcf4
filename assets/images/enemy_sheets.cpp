// What the enemies' placeholder pictures show beyond the rectangle of each
// row (actor_sheets.cpp paints that first): the bird's carried bomb and the
// way its dive points, the spider's thread, the tree's trunk and its pupil
// (it points up), and the traps, whose pictures
// the game lays out on purpose: the pendulum's rod upward from its pivot
// with the blade at its end (the blade's own row is an invisible hit box),
// the rope column above the weight that the rope rule reaches into, the
// spikes' teeth.
#include <algorithm>

#include "assets/images/images.h"
#include "character/motion_tables.h"

namespace {

uint32_t Bright(uint32_t c) {
    auto ch = [&](int shift) { return std::min(0xFFu, ((c >> shift) & 0xFF) + 0x40) << shift; };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

uint32_t Dark(uint32_t c) {
    auto ch = [&](int shift) { return (((c >> shift) & 0xFF) / 2) << shift; };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// A filled diamond of radius r around (x, y).
void Diamond(Picture& p, int x, int y, int r, uint32_t c) {
    for (int dy = -r; dy <= r; ++dy) {
        const int half = r - std::abs(dy);
        FillRect(p, x - half, y + dy, 2 * half + 1, 1, c);
    }
}

void PaintTrap(Picture& p, int row, const CCharacterMotion& r, uint32_t colour) {
    const int ax = r.SheetX, ay = r.SheetY;
    switch (row) {
        case 230: {
            // The rod, the pivot, and the blade 96 px up (20 x 20: its hit
            // box of +-200 units at scale 2).
            FillRect(p, ax - 1, ay - 96, 3, 96, Dark(colour));
            FillRect(p, ax - 10, ay - 106, 20, 20, Bright(colour));
            Diamond(p, ax, ay - 96, 7, Dark(colour));
            Diamond(p, ax, ay, 4, Bright(colour));
            break;
        }
        case 240:
            FillRect(p, ax - 8, ay - 3, 16, 6, Dark(colour));
            Diamond(p, ax, ay, 3, Bright(colour));
            break;
        case 241:
            // The rope runs up to the image's top edge; the weight hangs
            // from it below the anchor.
            FillRect(p, ax - 1, 0, 3, ay + r.SpriteTop, Dark(colour));
            FillRect(p, ax + r.SpriteLeft + 1, ay + r.SpriteTop + 2, r.SpriteRight - r.SpriteLeft - 1,
                     r.SpriteBottom - r.SpriteTop - 2, Bright(colour));
            break;
        case 260:
            // Teeth pointing up along the strip's top.
            for (int x = r.SpriteLeft; x + 8 <= r.SpriteRight + 1; x += 8) {
                for (int dy = 0; dy < 8; ++dy) {
                    const int half = dy / 2;
                    FillRect(p, ax + x + 4 - half, ay + r.SpriteTop + dy, 2 * half + 1, 1, Bright(colour));
                }
            }
            FillRect(p, ax + r.SpriteLeft, ay + r.SpriteTop + 8, r.SpriteRight - r.SpriteLeft + 1, 4, Dark(colour));
            break;
        default: break;
    }
}

}  // namespace

void PaintEnemyExtras(Picture& p, const MotionTableSource* table, int row, const CCharacterMotion& r,
                      uint32_t colour) {
    const int x0 = r.SheetX + r.SpriteLeft, y0 = r.SheetY + r.SpriteTop;
    const int w = r.SpriteRight - r.SpriteLeft + 1, h = r.SpriteBottom - r.SpriteTop + 1;
    if (table == &kTrapMotionSource) {
        PaintTrap(p, row, r, colour);
    } else if (table == &kBirdMotionSource) {
        if (row >= 230 && row <= 233) Diamond(p, r.SheetX, y0 + h - 6, 5, 0xFF303030u);  // the carried bomb
        if (row == 243) FillRect(p, x0 + w - 3, y0, 3, h, 0xFFFFFFFFu);  // the dive points along +x
    } else if (table == &kSpiderMotionSource && (row == 230 || row == 231)) {
        FillRect(p, r.SheetX, y0, 1, 10, 0xFFFFFFFFu);  // the thread above it
    } else if (table == &kBossTreeMotionSource) {
        // The trunk in the middle of the crown, and the state number again
        // above the anchor: drawn at scale 2 the picture's top left lies
        // far above the screen.
        FillRect(p, r.SheetX - w / 6, y0 + h / 3, w / 3, h - h / 3, Dark(colour));
        FillRect(p, r.SheetX - 8, r.SheetY - 24, 17, 9, 0xFF202020u);
        DrawNumber(p, r.SheetX - 7, r.SheetY - 23, 1, static_cast<unsigned>(row), colour);
    } else if (table == &kBossTreeEyeMotionSource && row == 250) {
        // The pupil is turned toward the heroine with 0 as up: a dark dot
        // in the upper half and a white band along the top edge.
        Diamond(p, r.SheetX, y0 + h / 4, 6, 0xFF202020u);
        FillRect(p, x0, y0, w, 4, 0xFFFFFFFFu);
    }
}
