#pragma once
// A small painting kit for the menu art: an RGBA canvas, shapes given as
// signed distances (so every shape gets an anti-aliased edge and an outline
// for free), labels rendered with FreeType, and PNG output.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // 0..1, straight alpha
};

constexpr Rgba Col(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
Rgba Mix(Rgba a, Rgba b, float t);

class Canvas {
public:
    Canvas(int w, int h);
    int W() const { return m_w; }
    int H() const { return m_h; }
    Rgba& At(int x, int y) { return m_px[static_cast<size_t>(y) * m_w + x]; }
    const Rgba& At(int x, int y) const { return m_px[static_cast<size_t>(y) * m_w + x]; }
    // Source-over of one colour with the given coverage.
    void Blend(int x, int y, Rgba c, float coverage);
    // Writes a straight-alpha PNG; fully transparent pixels are written as 0.
    bool WritePng(const std::string& path) const;

private:
    int m_w, m_h;
    std::vector<Rgba> m_px;
};

// A shape: distance in pixels from (x, y) to its edge, negative inside, and
// a bounding box to limit the work.
struct Shape {
    std::function<float(float, float)> dist;
    float x0, y0, x1, y1;
};

Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Capsule(float ax, float ay, float bx, float by, float r);
Shape Polygon(std::vector<float> xy);  // x0, y0, x1, y1, ...
Shape RoundRect(float x, float y, float w, float h, float radius);
Shape Heart(float cx, float cy, float size);
Shape Union(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
// The shape moved and scaled (about the origin, then moved).
Shape Transform(const Shape& s, float scale, float dx, float dy);

using Fill = std::function<Rgba(float, float)>;
Fill Solid(Rgba c);
Fill VerticalGradient(float y0, float y1, Rgba top, Rgba bottom);

// Paints the outline (when width > 0) and then the fill.
void Paint(Canvas& c, const Shape& s, const Fill& fill, Rgba outline = {}, float outlineWidth = 0);
// Paints only inside a clip rectangle.
void PaintClipped(Canvas& c, const Shape& s, const Fill& fill, Rgba outline, float outlineWidth, int cx0, int cy0,
                  int cx1, int cy1);

// Labels.
enum class Face { Sans, Serif, Mono };

struct LabelStyle {
    Face face = Face::Sans;
    int pixelSize = 28;
    Rgba top = Col(255, 252, 236);
    Rgba bottom = Col(226, 214, 186);
    Rgba outline = Col(22, 20, 52);
    float outlineWidth = 3;
    Rgba shadow = Col(0, 0, 0, 0.55f);
    int shadowDx = 2, shadowDy = 3;
    int align = 0;  // -1 left, 0 centre, 1 right (of the ink box)
};

// Draws text with its ink (outline included) fitted inside the box: placed
// by the alignment horizontally and centred vertically; the size shrinks
// until it fits. Returns the pixel size used.
int DrawLabel(Canvas& c, int bx, int by, int bw, int bh, const std::string& text, LabelStyle style);

// The game's label styles.
LabelStyle WhiteLabel(int size);
LabelStyle YellowLabel(int size);
LabelStyle GoldTitle(int size);
