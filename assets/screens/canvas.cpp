/*
 * Shapes and text are turned into per-pixel coverage, and Blend composites it onto a float RGBA
 * canvas that WritePng turns into 8-bit rows. A shape is a distance function plus a bounding box,
 * and the combining functions wrap those of their inputs, so a composed shape is evaluated anew
 * for each pixel painted. Text takes another path: RenderText builds a coverage mask with
 * FreeType, Dilate thickens it for the outline, and DrawLabel tries smaller sizes until the result
 * fits. The canvas holds the paint state, so call order is layer order. The FreeType library
 * handle is shared by all text rendering.
 */
#include "assets/screens/canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Blends all four channels, alpha included. t is not clamped here, so callers keep it in 0..1: 0
// gives a, 1 gives b.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Every pixel starts as the default Rgba, which is transparent black. The cast makes the
// multiplication happen in size_t rather than int.
Canvas::Canvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<size_t>(w) * h) {}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    // At does no range check, so this test is what lets shapes and labels hang over the canvas
    // edge.
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    Rgba& d = At(x, y);
    // Colours are stored unmultiplied, so the weighted sum is divided by the new alpha. With 0.5
    // over 0.5, oa is 0.5 + 0.5 * 0.5 = 0.75, and the colour becomes two thirds new and one third
    // old.
    float oa = sa + d.a * (1 - sa);
    if (oa <= 0) return;
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
    d.a = oa;
}

bool Canvas::WritePng(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point, so it has to be set before the writing
    // calls below. A failure in any of them then frees the structs, closes the file and returns
    // false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, m_w, m_h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(static_cast<size_t>(m_w) * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < m_h; ++y) {
        for (int x = 0; x < m_w; ++x) {
            const Rgba& p = m_px[static_cast<size_t>(y) * m_w + x];
            // Transparency is decided after rounding: an alpha of 0.001 gives 0.255, rounds to 0,
            // and the whole pixel is written as zeros.
            uint8_t a = byte(p.a);
            uint8_t* o = &row[static_cast<size_t>(x) * 4];
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
            } else {
                o[0] = byte(p.r);
                o[1] = byte(p.g);
                o[2] = byte(p.b);
                o[3] = a;
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may only reach the disk on close, so a failed close counts as a failed write.
    return std::fclose(f) == 0;
}

// --- shapes -----------------------------------------------------------------

Shape Circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
                // k is 1 on the edge, so the zero line is exact, but away from it the value is
                // only scaled by the smaller radius. With radii 20 and 10, a point 30 along x has
                // k = 1.5 and gives 5, though it lies 10 from the edge.
                float k = std::hypot((x - cx) / rx, (y - cy) / ry);
                return (k - 1.0f) * std::min(rx, ry);
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

static float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // t is the nearest point's position along the segment, held to its ends. For (0,0)-(10,0) and
    // the point (13,4), 1.3 becomes 1 and the distance is hypot(3, 4) = 5. A zero-length segment
    // uses its first point, so a capsule with equal ends is a circle.
    float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

Shape Capsule(float ax, float ay, float bx, float by, float r) {
    return {[=](float x, float y) { return SegmentDistance(x, y, ax, ay, bx, by) - r; }, std::min(ax, bx) - r,
            std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r};
}

Shape Polygon(std::vector<float> p) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        x0 = std::min(x0, p[i]);
        x1 = std::max(x1, p[i]);
        y0 = std::min(y0, p[i + 1]);
        y1 = std::max(y1, p[i + 1]);
    }
    auto dist = [p](float x, float y) {
        size_t n = p.size() / 2;
        float best = 1e9f;
        bool inside = false;
        // j trails i and starts at the last corner, which closes the outline without repeating the
        // first point.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
            best = std::min(best, SegmentDistance(x, y, xi, yi, xj, yj));
            // Even-odd test: each edge crossed to the right of the point flips the flag, so
            // concave outlines work. Horizontal edges fail the first comparison, which also keeps
            // the division away from zero. In a 10 x 10 square at the origin, (5, 3) crosses only
            // the right edge and returns -3.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside ? -best : best;
    };
    return {dist, x0, y0, x1, y1};
}

Shape RoundRect(float x, float y, float w, float h, float radius) {
    // hx and hy are the half sizes of the inner rectangle that the radius is added back to, so the
    // radius should be at most half the shorter side. For 100 x 40 with radius 10 they are 40 and
    // 10, and the centre evaluates to -10 - 10 = -20, half the height.
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    return {[=](float px, float py) {
                float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
                float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            x, y, x + w, y + h};
}

Shape Heart(float cx, float cy, float s) {
    // Two lobes and a point below.
    Shape left = Circle(cx - s * 0.26f, cy - s * 0.12f, s * 0.28f);
    Shape right = Circle(cx + s * 0.26f, cy - s * 0.12f, s * 0.28f);
    // The triangle's upper corners, at 0.52 s, fall just inside the lobes, so the joined outline
    // has no corner sticking out at the sides.
    Shape point = Polygon({cx - s * 0.52f, cy - 0.02f * s, cx + s * 0.52f, cy - 0.02f * s, cx, cy + s * 0.5f});
    return Union(Union(left, right), point);
}

Shape Union(const Shape& a, const Shape& b) {
    auto da = a.dist, db = b.dist;
    return {[=](float x, float y) { return std::min(da(x, y), db(x, y)); }, std::min(a.x0, b.x0),
            std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes that lie well apart give a reversed box here, and the loops in PaintClipped then do
// nothing.
Shape Intersect(const Shape& a, const Shape& b) {
    auto da = a.dist, db = b.dist;
    return {[=](float x, float y) { return std::max(da(x, y), db(x, y)); }, std::max(a.x0, b.x0),
            std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Negating b's distance swaps its inside and outside. Cutting away cannot enlarge a, so its box is
// kept.
Shape Subtract(const Shape& a, const Shape& b) {
    auto da = a.dist, db = b.dist;
    return {[=](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.x0, a.y0, a.x1, a.y1};
}

Shape Transform(const Shape& s, float scale, float dx, float dy) {
    auto d = s.dist;
    // The point is mapped back into the original shape's space, and the distance is multiplied by
    // the scale to be in canvas pixels again, so soft edges and outline widths do not scale. The
    // scale must be above zero.
    return {[=](float x, float y) { return d((x - dx) / scale, (y - dy) / scale) * scale; }, s.x0 * scale + dx,
            s.y0 * scale + dy, s.x1 * scale + dx, s.y1 * scale + dy};
}

Fill Solid(Rgba c) {
    return [c](float, float) { return c; };
}

Fill VerticalGradient(float y0, float y1, Rgba top, Rgba bottom) {
    // Rows beyond y0 and y1 keep the end colours. The two must differ, since their difference is
    // the divisor.
    return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

void PaintClipped(Canvas& c, const Shape& s, const Fill& fill, Rgba outline, float ow, int cx0, int cy0, int cx1,
                  int cy1) {
    // The box grows by the outline width and two more pixels for the soft edge, then is cut to the
    // clip, whose right and bottom are exclusive.
    int x0 = std::max(cx0, static_cast<int>(std::floor(s.x0 - ow - 2)));
    int y0 = std::max(cy0, static_cast<int>(std::floor(s.y0 - ow - 2)));
    int x1 = std::min(cx1, static_cast<int>(std::ceil(s.x1 + ow + 2)));
    int y1 = std::min(cy1, static_cast<int>(std::ceil(s.y1 + ow + 2)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Distances are taken at pixel centres, and coverage falls from 1 to 0 between 0.5
            // inside and 0.5 outside the edge. A centre 0.25 outside gets 0.25.
            float d = s.dist(x + 0.5f, y + 0.5f);
            // The outline is laid under the whole shape, not just as a ring, so it fills in behind
            // the fill's soft edge and shows through a translucent fill.
            if (ow > 0) c.Blend(x, y, outline, std::clamp(0.5f - (d - ow), 0.0f, 1.0f));
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov > 0) c.Blend(x, y, fill(x + 0.5f, y + 0.5f), cov);
        }
    }
}

void Paint(Canvas& c, const Shape& s, const Fill& fill, Rgba outline, float ow) {
    PaintClipped(c, s, fill, outline, ow, 0, 0, c.W(), c.H());
}

// --- labels -----------------------------------------------------------------

namespace {

const char* FontPath(Face face) {
    switch (face) {
    case Face::Serif: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case Face::Mono: return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    default: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    }
}

FT_Library Library() {
    // Initialised on the first call and kept for the rest of the process.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) {
            std::fprintf(stderr, "tq2gen_screens: FreeType does not start\n");
            std::exit(1);
        }
        return l;
    }();
    return lib;
}

// Coverage of a text at a pixel size, with its ink box.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    // Ink bounds are inclusive, and inkX1 of -1 means no ink, which DrawLabel tests for.
    int inkX0 = 0, inkY0 = 0, inkX1 = -1, inkY1 = -1;
    float At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : a[y * w + x]; }
};

// Loads each glyph of a text in turn and hands it to `use` with its pen
// position, kerning included; the pen starts at `start`. Gives the pen's end.
template <typename Use>
int WalkGlyphs(FT_Face ft, const std::string& text, int start, FT_Int32 loadFlags, Use use) {
    int pen = start;
    FT_UInt prev = 0;
    // Each byte is looked up as one character code, so multi-byte encodings are not decoded.
    for (unsigned char ch : text) {
        FT_UInt gi = FT_Get_Char_Index(ft, ch);
        if (prev && gi && FT_HAS_KERNING(ft)) {
            FT_Vector k;
            FT_Get_Kerning(ft, prev, gi, FT_KERNING_DEFAULT, &k);
            // FreeType's positions are in 1/64 pixel, and the shift brings them to whole pixels.
            pen += static_cast<int>(k.x >> 6);
        }
        FT_Load_Glyph(ft, gi, loadFlags);
        // The glyph slot is overwritten by the next load, so the callback must use the bitmap
        // before it returns.
        use(ft->glyph, pen);
        pen += static_cast<int>(ft->glyph->advance.x >> 6);
        prev = gi;
    }
    return pen;
}

Mask RenderText(Face face, int size, const std::string& text, int pad) {
    FT_Face ft = nullptr;
    if (FT_New_Face(Library(), FontPath(face), 0, &ft)) {
        std::fprintf(stderr, "tq2gen_screens: cannot open %s\n", FontPath(face));
        std::exit(1);
    }
    FT_Set_Pixel_Sizes(ft, 0, size);
    int asc = static_cast<int>(ft->size->metrics.ascender >> 6);
    // FreeType's descender is negative below the baseline. Shifting before negating rounds the
    // depth up: -6.5 pixels becomes -7, then 7.
    int desc = static_cast<int>(-(ft->size->metrics.descender >> 6));
    // Width from the advances, with kerning.
    const int width = WalkGlyphs(ft, text, 0, FT_LOAD_DEFAULT, [](FT_GlyphSlot, int) {});
    Mask m;
    // The extra size in the width leaves room for glyphs that reach past their advance.
    m.w = width + 2 * pad + size;
    m.h = asc + desc + 2 * pad;
    m.a.assign(static_cast<size_t>(m.w) * m.h, 0.0f);
    WalkGlyphs(ft, text, pad, FT_LOAD_RENDER, [&](FT_GlyphSlot g, int pen) {
        // The baseline is at row pad + asc, and bitmap_top counts upwards from it. With pad 7, asc
        // 26 and bitmap_top 20, the glyph starts at row 13.
        int gx = pen + g->bitmap_left, gy = pad + asc - g->bitmap_top;
        for (unsigned r = 0; r < g->bitmap.rows; ++r) {
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                int x = gx + static_cast<int>(col), y = gy + static_cast<int>(r);
                if (x < 0 || y < 0 || x >= m.w || y >= m.h) continue;
                float v = g->bitmap.buffer[r * g->bitmap.pitch + col] / 255.0f;
                float& d = m.a[static_cast<size_t>(y) * m.w + x];
                // Neighbouring glyph bitmaps can overlap, so the stronger coverage wins instead of
                // the later one.
                d = std::max(d, v);
            }
        }
    });
    FT_Done_Face(ft);
    m.inkX0 = m.w;
    m.inkY0 = m.h;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.a[static_cast<size_t>(y) * m.w + x] > 0.0f) {
                m.inkX0 = std::min(m.inkX0, x);
                m.inkX1 = std::max(m.inkX1, x);
                m.inkY0 = std::min(m.inkY0, y);
                m.inkY1 = std::max(m.inkY1, y);
            }
    return m;
}

// The mask grown by a disc (the outline).
Mask Dilate(const Mask& m, float r) {
    Mask o = m;
    int ir = static_cast<int>(std::ceil(r));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (int dy = -ir; dy <= ir; ++dy)
                for (int dx = -ir; dx <= ir; ++dx) {
                    float dd = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    // The disc has a soft rim: with r = 3, an offset of 2 counts fully, 3 counts
                    // half and 4 not at all. The result keeps the source's size and ink box, so
                    // the caller's padding must hold the growth.
                    float w = std::clamp(r + 0.5f - dd, 0.0f, 1.0f);
                    if (w > 0) best = std::max(best, m.At(x + dx, y + dy) * w);
                }
            o.a[static_cast<size_t>(y) * m.w + x] = best;
        }
    return o;
}

}  // namespace

int DrawLabel(Canvas& c, int bx, int by, int bw, int bh, const std::string& text, LabelStyle st) {
    int grow = static_cast<int>(std::ceil(st.outlineWidth));
    // The outline takes room on both sides, the shadow only where it falls right or down. An
    // outline of 3 with shadow 2, 3 reserves 8 columns and 9 rows.
    int extraW = 2 * grow + std::max(0, st.shadowDx), extraH = 2 * grow + std::max(0, st.shadowDy);
    for (int size = st.pixelSize; size >= 6; --size) {
        int pad = grow + 4;
        Mask m = RenderText(st.face, size, text, pad);
        // Text without ink, such as spaces, draws nothing and still reports the size.
        if (m.inkX1 < 0) return size;
        // Vertically every label of a size shares one baseline: the box is
        // that of a capital and a descender, whatever the text's own ink.
        Mask line = RenderText(st.face, size, "Hg", pad);
        int top = std::min(line.inkY0, m.inkY0), bottom = std::max(line.inkY1, m.inkY1);
        int inkW = m.inkX1 - m.inkX0 + 1 + extraW, inkH = bottom - top + 1 + extraH;
        // Size 6 is accepted even when it does not fit, and the clip below then cuts off the
        // excess.
        if ((inkW > bw || inkH > bh) && size > 6) continue;
        // Top-left of the ink (outline included) in the canvas.
        int ox = st.align < 0 ? bx : st.align > 0 ? bx + bw - inkW : bx + (bw - inkW) / 2;
        int oy = by + (bh - inkH) / 2;
        // Offsets from mask to canvas that leave the outline's width before the ink. In a box 100
        // wide at 0, 52 columns of ink with outline 3 and shadow 2 make inkW 60 and ox 20: ink
        // covers 23..74, the outline ends at 77 and the shadow at 79.
        int dx = ox + grow - m.inkX0, dy = oy + grow - top;
        Mask outline = st.outlineWidth > 0 ? Dilate(m, st.outlineWidth) : m;
        float gy0 = static_cast<float>(m.inkY0 + dy), gy1 = static_cast<float>(m.inkY1 + dy);
        auto clip = [&](int x, int y) { return x >= bx && y >= by && x < bx + bw && y < by + bh; };
        // The shadow gets its own pass first, or it would darken letter pixels already painted.
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                int sx = x + dx + st.shadowDx, sy = y + dy + st.shadowDy;
                if (st.shadow.a > 0 && clip(sx, sy)) c.Blend(sx, sy, st.shadow, outline.At(x, y));
            }
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                int px = x + dx, py = y + dy;
                if (!clip(px, py)) continue;
                if (st.outlineWidth > 0) c.Blend(px, py, st.outline, outline.At(x, y));
                // The gradient spans this text's own ink rows, not the shared line box. Ink of a
                // single row takes the top colour, avoiding a division by zero.
                float t = gy1 > gy0 ? std::clamp((py - gy0) / (gy1 - gy0), 0.0f, 1.0f) : 0.0f;
                c.Blend(px, py, Mix(st.top, st.bottom, t), m.At(x, y));
            }
        return size;
    }
    // Reached only when the requested size is below 6, with nothing drawn.
    return 0;
}

// Everything but the size comes from LabelStyle's defaults, so changing those changes this style
// too, and whatever the other two do not override.
LabelStyle WhiteLabel(int size) {
    LabelStyle s;
    s.pixelSize = size;
    return s;
}

LabelStyle YellowLabel(int size) {
    LabelStyle s;
    s.pixelSize = size;
    s.top = Col(255, 240, 110);
    s.bottom = Col(255, 186, 20);
    return s;
}

LabelStyle GoldTitle(int size) {
    LabelStyle s;
    s.face = Face::Serif;
    s.pixelSize = size;
    s.top = Col(255, 246, 170);
    s.bottom = Col(214, 128, 26);
    s.outline = Col(40, 16, 30);
    // With the shadow below, this reserves 12 columns and 13 rows of the box, so a title shrinks
    // sooner than a plain label.
    s.outlineWidth = 4;
    s.shadowDx = 4;
    s.shadowDy = 5;
    return s;
}
