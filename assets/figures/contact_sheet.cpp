// Contact sheets: every row of a motion-table family on one PNG, for looking
// at and for review. Each cell shows the row's picture enlarged over a checker
// (the sprite rectangle outlined in grey, anything painted past it in the
// margin), the anchor as a small cross, and the row's boxes as thin lines:
// body green, attack red, hurt blue. Above the cell: the row number and its
// texture slot. Rows without a pose show their rectangle hatched; rows that
// draw the blank picture say so.
//
// usage: tq2_contact_sheet FAMILY OUT.png [ZOOM [FIRST LAST]]  (rows FIRST to LAST only)
// With OUT.png "-" it prints instead, for each posed row, the box of what
// its picture paints (px from the anchor, ends included) and whether the
// anchor texel is covered, for fitting poses to their rectangles.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/figures/figure_families.h"
#include "character/motion_tables.h"

namespace {

constexpr int kMargin = 8;       // picture px shown past the rectangle
constexpr int kLabel = 14;       // label strip height, sheet px
constexpr int kGap = 6;
constexpr int kMaxWidth = 1800;  // sheet px per line of cells

const Rgba kBody = Col(40, 220, 80), kAttack = Col(240, 50, 50), kHurt = Col(60, 120, 255);

void Line(Canvas& c, int x0, int y0, int x1, int y1, Rgba col) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) c.Blend(x, y, col, 1.0f);
}

void Frame(Canvas& c, int x0, int y0, int x1, int y1, Rgba col) {
    Line(c, x0, y0, x1, y0, col);
    Line(c, x0, y1, x1, y1, col);
    Line(c, x0, y0, x0, y1, col);
    Line(c, x1, y0, x1, y1, col);
}

struct Cell {
    int row;
    CCharacterMotion r;
    int w, h;  // sheet px, label included
    int x = 0, y = 0;
};

void DrawCell(Canvas& sheet, const MotionTableSource& table, const Cell& cell, int zoom) {
    const CCharacterMotion& r = cell.r;
    const int pw = r.SpriteRight - r.SpriteLeft + 1 + 2 * kMargin, ph = r.SpriteBottom - r.SpriteTop + 1 + 2 * kMargin;
    const int ox = cell.x, oy = cell.y + kLabel;
    for (int y = 0; y < ph * zoom; ++y)
        for (int x = 0; x < pw * zoom; ++x) {
            const bool dark = ((x / (4 * zoom)) + (y / (4 * zoom))) % 2 == 0;
            sheet.Blend(ox + x, oy + y, dark ? Col(92, 96, 104) : Col(120, 124, 132), 1.0f);
        }
    const bool blank = r.Texture == 1;
    const bool fig = figure::PaintsRow(&table, cell.row);
    if (fig) {
        const Canvas pic = figure::PaintRowCanvas(&table, cell.row, r, kMargin);
        for (int y = 0; y < ph * zoom; ++y)
            for (int x = 0; x < pw * zoom; ++x) {
                const Rgba& p = pic.At(x / zoom, y / zoom);
                sheet.Blend(ox + x, oy + y, {p.r, p.g, p.b, 1.0f}, p.a);
            }
    } else if (!blank) {
        for (int y = kMargin * zoom; y < (ph - kMargin) * zoom; ++y)
            for (int x = kMargin * zoom; x < (pw - kMargin) * zoom; ++x)
                if ((x + y) % 12 < 2) sheet.Blend(ox + x, oy + y, Col(230, 200, 60), 0.8f);
    }
    Frame(sheet, ox + kMargin * zoom - 1, oy + kMargin * zoom - 1, ox + (pw - kMargin) * zoom,
          oy + (ph - kMargin) * zoom, Col(200, 200, 200, 0.8f));
    // The anchor and the boxes (units of a tenth of a pixel from the anchor).
    const float ax = static_cast<float>(ox + (kMargin - r.SpriteLeft) * zoom);
    const float ay = static_cast<float>(oy + (kMargin - r.SpriteTop) * zoom);
    auto box = [&](const int32_t (&b)[4], Rgba col) {
        if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) return;
        const auto px = [&](int32_t u, float base) { return static_cast<int>(base + static_cast<float>(u) * zoom / 10.0f); };
        Frame(sheet, px(b[0], ax), px(b[2], ay), px(b[1], ax), px(b[3], ay), col);
    };
    box(r.BodyBox, kBody);
    box(r.HurtBox, kHurt);
    box(r.AttackBox, kAttack);
    Line(sheet, static_cast<int>(ax) - 3, static_cast<int>(ay), static_cast<int>(ax) + 3, static_cast<int>(ay), Col(255, 255, 255));
    Line(sheet, static_cast<int>(ax), static_cast<int>(ay) - 3, static_cast<int>(ax), static_cast<int>(ay) + 3, Col(255, 255, 255));
    std::string label = std::to_string(cell.row) + (blank ? " blank" : "  s" + std::to_string(r.Texture));
    if (!fig && !blank) label += " no pose";
    LabelStyle st = WhiteLabel(11);
    st.align = -1;
    st.outlineWidth = 1;
    st.shadow = {};
    DrawLabel(sheet, cell.x, cell.y, cell.w, kLabel, label, st);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: tq2_contact_sheet FAMILY OUT.png [ZOOM [FIRST LAST]]\n");
        return 2;
    }
    const std::string name = argv[1];
    const int zoom = argc >= 4 ? std::clamp(std::atoi(argv[3]), 1, 8) : 2;
    const MotionTableSource* table = nullptr;
    for (const MotionFamily& f : kMotionFamilies) {
        if (name == f.table->family) table = f.table;
    }
    if (!table) {
        std::fprintf(stderr, "tq2_contact_sheet: no family %s; the families:", name.c_str());
        for (const MotionFamily& f : kMotionFamilies) std::fprintf(stderr, " %s", f.table->family);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const int first = argc == 6 ? std::atoi(argv[4]) : 0, last = argc == 6 ? std::atoi(argv[5]) : 1 << 30;
    if (std::string(argv[2]) == "-") {
        for (int i = 0; i < table->count; ++i) {
            const int row = table->rows[i].row;
            if (!figure::PaintsRow(table, row) || row < first || row > last) continue;
            const CCharacterMotion r(table->rows[i].words);
            const Canvas pic = figure::PaintRowCanvas(table, row, r, kMargin);
            int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
            for (int y = 0; y < pic.H(); ++y)
                for (int x = 0; x < pic.W(); ++x)
                    if (pic.At(x, y).a > 0) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            const int ax = kMargin - r.SpriteLeft, ay = kMargin - r.SpriteTop;
            std::printf("%d %d %d %d %d rect %d %d %d %d anchor %d\n", row, x0 - ax, x1 - ax, y0 - ay, y1 - ay, r.SpriteLeft,
                        r.SpriteRight, r.SpriteTop, r.SpriteBottom, pic.At(ax, ay).a > 0.5f ? 1 : 0);
        }
        return 0;
    }
    std::vector<Cell> cells;
    for (int i = 0; i < table->count; ++i) {
        if (table->rows[i].row < first || table->rows[i].row > last) continue;
        const CCharacterMotion r(table->rows[i].words);
        const int w = std::max(90, (r.SpriteRight - r.SpriteLeft + 1 + 2 * kMargin) * zoom);
        const int h = (r.SpriteBottom - r.SpriteTop + 1 + 2 * kMargin) * zoom + kLabel;
        cells.push_back({table->rows[i].row, r, w, h});
    }
    int x = kGap, y = kGap, lineHeight = 0, width = 0;
    for (Cell& c : cells) {
        if (x > kGap && x + c.w > kMaxWidth) {
            x = kGap;
            y += lineHeight + kGap;
            lineHeight = 0;
        }
        c.x = x;
        c.y = y;
        x += c.w + kGap;
        width = std::max(width, x);
        lineHeight = std::max(lineHeight, c.h);
    }
    Canvas sheet(width, y + lineHeight + kGap);
    for (int py = 0; py < sheet.H(); ++py)
        for (int px = 0; px < sheet.W(); ++px) sheet.Blend(px, py, Col(36, 38, 44), 1.0f);
    for (const Cell& c : cells) DrawCell(sheet, *table, c, zoom);
    if (!sheet.WritePng(argv[2])) {
        std::fprintf(stderr, "tq2_contact_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
