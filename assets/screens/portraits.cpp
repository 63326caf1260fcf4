/*
 * Paints character portraits and round icons by laying filled, outlined shapes over each other
 * from back to front. The public functions choose a clip shape and an outline width, bundle them
 * with the canvas in a Painter, and hand that to the helpers. The helpers take a head centre and a
 * head radius r and express nearly all positions as multiples of r, so the same drawing fits any
 * size. y grows downward. Later shapes cover earlier ones, so the order of the calls is part of
 * the picture.
 */
#include "assets/screens/portraits.h"

#include <cmath>

namespace {

const Rgba kInk = Col(44, 26, 40);
const Rgba kSkin = Col(255, 226, 200);
const Rgba kSkinShade = Col(240, 196, 172);

// The colours of one character. The shade members are the lower ends of vertical gradients that
// start at the matching plain colour.
struct Look {
    Rgba hair, hairShade, eye, cloth, clothShade, trim;
};

// The values are matched to Look's fields by position, so reordering the fields would silently
// swap colours. A heroine added to the enum gets Mimi's colours until she has a case here.
Look LookOf(Heroine h) {
    switch (h) {
    case Heroine::Luka:  // the cleric: white and blue, golden hair
        return {Col(252, 216, 112), Col(214, 160, 60), Col(52, 110, 210), Col(244, 246, 255), Col(196, 206, 236),
                Col(58, 104, 204)};
    case Heroine::Ironclaw:  // the brawler: red and orange, auburn hair
        return {Col(168, 58, 44), Col(112, 30, 30), Col(214, 140, 30), Col(244, 138, 44), Col(196, 92, 30),
                Col(220, 44, 52)};
    default:  // Mimi, who throws her weapon: green, mint hair
        return {Col(150, 222, 170), Col(84, 160, 118), Col(150, 70, 200), Col(78, 170, 92), Col(46, 120, 64),
                Col(250, 210, 60)};
    }
}

// Paints through a clip shape.
struct Painter {
    // Held by reference, so the canvas must outlive the Painter.
    Canvas& c;
    Shape clip;
    float line;  // outline width
    // A negative width means the painter's own line width. An explicit 0 is passed on unchanged,
    // which the small details without an outline rely on.
    void operator()(const Shape& s, Rgba fill, float width = -1) const {
        Paint(c, Intersect(s, clip), Solid(fill), kInk, width < 0 ? line : width);
    }
    void Grad(const Shape& s, Rgba top, Rgba bottom, float width = -1) const {
        // The gradient spans the shape's height before clipping, so cutting part of it away
        // doesn't shift the colours of what remains.
        Paint(c, Intersect(s, clip), VerticalGradient(s.y0, s.y1, top, bottom), kInk, width < 0 ? line : width);
    }
};

// Needs the neck and back hair to be on the canvas already, since the skin ellipse covers their
// inner parts.
void PaintFace(const Painter& p, const Look& k, float cx, float cy, float r) {
    p.Grad(Ellipse(cx, cy, r * 0.86f, r), kSkin, kSkinShade);
    // side is -1 and then 1, which mirrors the eye and cheek positions about cx. With r = 100 the
    // eyes sit at cx - 36 and cx + 36, 16 below the centre.
    for (int side = -1; side <= 1; side += 2) {
        float ex = cx + side * r * 0.36f, ey = cy + r * 0.16f;
        p(Ellipse(ex, ey, r * 0.15f, r * 0.22f), Col(255, 255, 255), p.line * 0.8f);
        p(Ellipse(ex, ey + r * 0.03f, r * 0.11f, r * 0.18f), k.eye, 0);
        p(Circle(ex, ey + r * 0.05f, r * 0.06f), Col(20, 16, 30), 0);
        // The highlight's offset isn't multiplied by side, so both eyes catch the light from the
        // same direction.
        p(Circle(ex - r * 0.04f, ey - r * 0.06f, r * 0.045f), Col(255, 255, 255), 0);
        p(Capsule(ex - r * 0.16f, ey - r * 0.3f, ex + r * 0.14f, ey - r * 0.33f, r * 0.025f), kInk, 0);
        p(Ellipse(cx + side * r * 0.56f, cy + r * 0.5f, r * 0.12f, r * 0.06f), Col(255, 140, 150, 0.45f), 0);
    }
    // A small smile.
    p(Intersect(Subtract(Circle(cx, cy + r * 0.5f, r * 0.15f), Circle(cx, cy + r * 0.45f, r * 0.15f)),
                RoundRect(cx - r * 0.2f, cy + r * 0.5f, r * 0.4f, r * 0.3f, 0.01f)),
      Col(170, 60, 70), 0);
}

void PaintBody(const Painter& p, const Look& k, Heroine h, float cx, float cy, float r, float bottom) {
    // The neck goes first: the torso then covers its lower end, and the face later covers its
    // upper end.
    p(Capsule(cx, cy + r * 0.7f, cx, cy + r * 1.2f, r * 0.22f), kSkinShade);
    // The outline widens from the collar to the shoulders, which the two circles round off. It
    // runs 4 past bottom so that its lower edge falls below the visible part.
    Shape torso = Union(Polygon({cx - r * 0.5f, cy + r * 1.12f, cx + r * 0.5f, cy + r * 1.12f, cx + r * 1.3f,
                                 cy + r * 1.55f, cx + r * 1.42f, bottom + 4, cx - r * 1.42f, bottom + 4, cx - r * 1.3f,
                                 cy + r * 1.55f}),
                        Union(Circle(cx - r * 1.02f, cy + r * 1.6f, r * 0.34f), Circle(cx + r * 1.02f, cy + r * 1.6f, r * 0.34f)));
    p.Grad(torso, k.cloth, k.clothShade);
    switch (h) {
    case Heroine::Luka:
        // A blue stole down the middle with a golden cross.
        p(Polygon({cx - r * 0.34f, cy + r * 1.14f, cx + r * 0.34f, cy + r * 1.14f, cx + r * 0.26f, bottom + 4,
                   cx - r * 0.26f, bottom + 4}),
          k.trim);
        p(Union(RoundRect(cx - r * 0.07f, cy + r * 1.35f, r * 0.14f, r * 0.6f, r * 0.03f),
                RoundRect(cx - r * 0.22f, cy + r * 1.5f, r * 0.44f, r * 0.14f, r * 0.03f)),
          Col(255, 214, 80));
        break;
    // These parts show only in the bust. In the icon r is 0.56 of the frame's radius, which puts
    // the belt's top about 1.34 frame radii below the centre, and the gauntlets also miss the clip
    // circle.
    case Heroine::Ironclaw:
        // A belt and two gauntlets raised in front.
        p(RoundRect(cx - r * 1.1f, cy + r * 2.3f, r * 2.2f, r * 0.22f, r * 0.05f), Col(90, 50, 40));
        for (int side = -1; side <= 1; side += 2) {
            float fx = cx + side * r * 0.95f, fy = cy + r * 1.95f;
            // The forearm is painted before the gauntlet, which hides its upper end.
            p(Capsule(fx - side * r * 0.05f, fy + r * 0.7f, fx, fy + r * 0.2f, r * 0.26f), kSkinShade);
            p.Grad(RoundRect(fx - r * 0.36f, fy - r * 0.3f, r * 0.72f, r * 0.62f, r * 0.16f), Col(206, 214, 228),
                   Col(120, 130, 150));
            // The knuckles sit at -0.2, 0 and 0.2 of r from the gauntlet's middle, along its upper
            // edge.
            for (int knuckle = 0; knuckle < 3; ++knuckle)
                p(Circle(fx - r * 0.2f + knuckle * r * 0.2f, fy - r * 0.26f, r * 0.07f), Col(236, 240, 250),
                  p.line * 0.6f);
        }
        break;
    case Heroine::Mimi:
        // A yellow scarf.
        p(Polygon({cx - r * 0.62f, cy + r * 1.1f, cx + r * 0.62f, cy + r * 1.1f, cx + r * 0.5f, cy + r * 1.38f,
                   cx - r * 0.5f, cy + r * 1.38f}),
          k.trim);
        // The hanging end starts above the band's lower edge at 1.38 r, so the two pieces overlap
        // without a gap.
        p(Polygon({cx + r * 0.2f, cy + r * 1.3f, cx + r * 0.5f, cy + r * 1.32f, cx + r * 0.44f, cy + r * 2.1f,
                   cx + r * 0.22f, cy + r * 2.0f}),
          k.trim);
        break;
    }
}

// Has to run before the body and the face, which leave only the outer parts of this hair in view.
void PaintHairBack(const Painter& p, const Look& k, Heroine h, float cx, float cy, float r) {
    switch (h) {
    case Heroine::Luka:
        // The veil behind the head, long hair under it.
        p.Grad(Ellipse(cx, cy + r * 0.5f, r * 1.18f, r * 1.45f), Col(250, 252, 255), Col(200, 212, 240));
        p.Grad(Ellipse(cx, cy + r * 0.45f, r * 1.0f, r * 1.25f), k.hair, k.hairShade);
        break;
    case Heroine::Ironclaw:
        // The face is 0.86 r wide to each side and this ellipse 1.04 r, so a rim of hair stays
        // visible around it.
        p.Grad(Ellipse(cx, cy - r * 0.05f, r * 1.04f, r * 1.04f), k.hair, k.hairShade);
        break;
    case Heroine::Mimi:
        // Twin tails.
        for (int side = -1; side <= 1; side += 2) {
            p.Grad(Ellipse(cx + side * r * 1.12f, cy + r * 0.7f, r * 0.34f, r * 0.9f), k.hair, k.hairShade);
            p(Circle(cx + side * r * 0.9f, cy - r * 0.2f, r * 0.16f), Col(240, 90, 120));
        }
        // Painted after the tails and their ties, so that it hides their inner parts and they seem
        // to come from behind the head.
        p.Grad(Ellipse(cx, cy - r * 0.05f, r * 1.0f, r * 1.04f), k.hair, k.hairShade);
        break;
    }
}

// Must follow PaintFace, as the bangs lie over the forehead. The cap is an ellipse cut by a
// polygon whose lower edge zigzags: lock tips hang to about cy, and the gaps between them rise to
// about cy - 0.28 r. The polygon's top at cy - 1.3 r clears the ellipse, so the crown stays round.
void PaintHairFront(const Painter& p, const Look& k, Heroine h, float cx, float cy, float r) {
    // Bangs: a cap over the top of the head cut into locks.
    Shape cap = Intersect(Ellipse(cx, cy - r * 0.12f, r * 0.98f, r * 0.92f),
                          Polygon({cx - r * 1.2f, cy - r * 1.3f, cx + r * 1.2f, cy - r * 1.3f, cx + r * 1.2f,
                                   cy - r * 0.05f, cx + r * 0.7f, cy - r * 0.25f, cx + r * 0.4f, cy - r * 0.02f,
                                   cx + r * 0.1f, cy - r * 0.28f, cx - r * 0.2f, cy - r * 0.0f, cx - r * 0.5f,
                                   cy - r * 0.26f, cx - r * 0.8f, cy - r * 0.02f, cx - r * 1.2f, cy - r * 0.1f}));
    p.Grad(cap, k.hair, k.hairShade);
    switch (h) {
    // The inner ellipse sits lower than the outer one, so the rim is about 0.32 r thick at the top
    // and thins out to nothing down the sides.
    case Heroine::Luka:
        // The hood's rim with a golden band.
        p.Grad(Subtract(Ellipse(cx, cy - r * 0.2f, r * 1.12f, r * 1.08f), Ellipse(cx, cy + r * 0.02f, r * 0.98f, r * 0.98f)),
               Col(252, 253, 255), Col(208, 218, 244));
        p(Capsule(cx - r * 0.55f, cy - r * 1.02f, cx + r * 0.55f, cy - r * 1.02f, r * 0.07f), Col(255, 214, 80));
        break;
    // The spikes' bases are 0.44 r wide but only 0.36 r apart, so neighbours overlap. Their tips
    // are 0.46 r apart, which fans them outward.
    case Heroine::Ironclaw:
        // Spikes and a red headband with loose ends.
        for (int i = -2; i <= 2; ++i)
            p.Grad(Polygon({cx + i * r * 0.36f - r * 0.22f, cy - r * 0.8f, cx + i * r * 0.36f + r * 0.22f, cy - r * 0.8f,
                            cx + i * r * 0.46f, cy - r * 1.32f}),
                   k.hair, k.hairShade);
        p(RoundRect(cx - r * 0.92f, cy - r * 0.62f, r * 1.84f, r * 0.2f, r * 0.08f), k.trim);
        // Starts at 0.86 r, inside the band's end at 0.92 r, so the loose end stays attached.
        p(Polygon({cx + r * 0.86f, cy - r * 0.6f, cx + r * 1.5f, cy - r * 0.3f, cx + r * 1.4f, cy - r * 0.12f,
                   cx + r * 0.86f, cy - r * 0.44f}),
          k.trim);
        break;
    // She has only the shared bangs here; her tails come from PaintHairBack.
    case Heroine::Mimi:
        break;
    }
}

// The weapon or staff beside the figure.
void PaintProp(const Painter& p, Heroine h, float cx, float cy, float r, float bottom) {
    switch (h) {
    case Heroine::Luka: {
        // The torso reaches 1.42 r to the side, so the staff stands clear of it.
        float sx = cx + r * 1.75f;
        p.Grad(Capsule(sx, cy - r * 0.9f, sx, bottom + 10, r * 0.09f), Col(200, 150, 80), Col(120, 80, 40));
        p(Subtract(Circle(sx, cy - r * 1.2f, r * 0.36f), Circle(sx, cy - r * 1.2f, r * 0.24f)), Col(255, 214, 80));
        // Four long points at 0.32 r alternate with inner corners close to the centre. The points
        // overlap the ring's band, which runs from 0.24 r to 0.36 r, so the star is painted after
        // it.
        Shape star = Polygon({sx, cy - r * 1.52f, sx + r * 0.08f, cy - r * 1.28f, sx + r * 0.32f, cy - r * 1.2f,
                              sx + r * 0.08f, cy - r * 1.12f, sx, cy - r * 0.88f, sx - r * 0.08f, cy - r * 1.12f,
                              sx - r * 0.32f, cy - r * 1.2f, sx - r * 0.08f, cy - r * 1.28f});
        p(star, Col(150, 220, 255));
        break;
    }
    // Her gauntlets are painted with the body, so nothing is added beside her.
    case Heroine::Ironclaw:
        break;
    case Heroine::Mimi: {
        // Her throwing ring, raised at her shoulder.
        float rx = cx + r * 1.55f, ry = cy + r * 0.9f;
        Shape ring = Subtract(Circle(rx, ry, r * 0.62f), Circle(rx, ry, r * 0.4f));
        // Adds six spikes, 60 degrees apart. (ca, sa) points outward and (-sa, ca) sideways: for i
        // = 0 the base corners are at (rx + 0.5 r, ry ± 0.12 r) and the tip at (rx + 0.86 r, ry).
        // The bases lie within the band, and the union makes ring and spikes one shape with one
        // gradient.
        for (int i = 0; i < 6; ++i) {
            float a = i * 3.14159265f / 3.0f;
            float ca = std::cos(a), sa = std::sin(a);
            ring = Union(ring, Polygon({rx + ca * r * 0.5f - sa * r * 0.12f, ry + sa * r * 0.5f + ca * r * 0.12f,
                                        rx + ca * r * 0.5f + sa * r * 0.12f, ry + sa * r * 0.5f - ca * r * 0.12f,
                                        rx + ca * r * 0.86f, ry + sa * r * 0.86f}));
        }
        p.Grad(ring, Col(255, 236, 140), Col(214, 140, 30));
        // The hand comes after the ring so that it appears to grip it.
        p(Capsule(rx - r * 0.6f, ry + r * 0.55f, rx - r * 0.45f, ry + r * 0.35f, r * 0.16f), kSkin);
        break;
    }
    }
}

}  // namespace

void PaintHeroineBust(Canvas& c, Heroine h, float cx, float cy, float r, float bottom, int x0, int y0, int x1,
                      int y1) {
    // The clip corners become an origin and a size. The outline grows with the head but never
    // drops below 1: r = 100 gives 4.5, r = 20 gives 1.
    Painter p{c, RoundRect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                           static_cast<float>(y1 - y0), 0.01f),
              std::max(1.0f, r * 0.045f)};
    Look k = LookOf(h);
    PaintHairBack(p, k, h, cx, cy, r);
    PaintBody(p, k, h, cx, cy, r, bottom);
    PaintFace(p, k, cx, cy, r);
    PaintHairFront(p, k, h, cx, cy, r);
    PaintProp(p, h, cx, cy, r, bottom);
}

void PaintHeroineIcon(Canvas& c, Heroine h, float cx, float cy, float r) {
    Look k = LookOf(h);
    Paint(c, Circle(cx, cy, r), VerticalGradient(cy - r, cy + r, Mix(k.cloth, Col(255, 255, 255), 0.3f), k.clothShade),
          kInk, 1.5f);
    // The clip stops 1.5 short of the disc's edge, which keeps the figure off the rim.
    Painter p{c, Circle(cx, cy, r - 1.5f), 1.0f};
    // The head is shrunk and lowered a little to fit the frame: r = 40 gives a head radius of
    // 22.4, set 2 below the centre.
    float hr = r * 0.56f, hy = cy + r * 0.05f;
    PaintHairBack(p, k, h, cx, hy, hr);
    PaintBody(p, k, h, cx, hy, hr, cy + r);
    PaintFace(p, k, cx, hy, hr);
    PaintHairFront(p, k, h, cx, hy, hr);
    // The golden rim comes last so that it lies over the edge of the background disc.
    Paint(c, Subtract(Circle(cx, cy, r), Circle(cx, cy, r - 1.5f)), Solid(Col(255, 214, 80)));
}

void PaintBossIcon(Canvas& c, Boss b, float cx, float cy, float r) {
    // Any boss other than the first two gets the purple background.
    Rgba back = b == Boss::Tree ? Col(120, 170, 90) : b == Boss::Fountain ? Col(120, 180, 230) : Col(140, 110, 180);
    Paint(c, Circle(cx, cy, r), VerticalGradient(cy - r, cy + r, Mix(back, Col(255, 255, 255), 0.3f), back), kInk, 1.5f);
    Painter p{c, Circle(cx, cy, r - 1.5f), 1.0f};
    switch (b) {
    case Boss::Tree:
        p(Union(Circle(cx - r * 0.4f, cy - r * 0.5f, r * 0.4f), Union(Circle(cx + r * 0.4f, cy - r * 0.5f, r * 0.4f),
                                                                     Circle(cx, cy - r * 0.75f, r * 0.42f))),
          Col(60, 150, 60));
        // The trunk covers the lower part of the crown and runs to 1.1 r below the centre, so the
        // clip circle cuts its foot.
        p.Grad(RoundRect(cx - r * 0.45f, cy - r * 0.3f, r * 0.9f, r * 1.4f, r * 0.2f), Col(150, 100, 60),
               Col(96, 60, 36));
        p(Ellipse(cx - r * 0.18f, cy, r * 0.1f, r * 0.13f), Col(255, 220, 60), 0.6f);
        p(Ellipse(cx + r * 0.18f, cy, r * 0.1f, r * 0.13f), Col(255, 220, 60), 0.6f);
        p(Ellipse(cx, cy + r * 0.38f, r * 0.18f, r * 0.1f), Col(40, 20, 16), 0);
        break;
    case Boss::Fountain:
        // The triangle's base corners lie just inside the circle, which makes the union a smooth
        // drop.
        p.Grad(Union(Circle(cx, cy + r * 0.1f, r * 0.5f), Polygon({cx - r * 0.42f, cy - r * 0.15f, cx + r * 0.42f,
                                                                   cy - r * 0.15f, cx, cy - r * 0.85f})),
               Col(190, 230, 255), Col(40, 120, 220));
        p(RoundRect(cx - r * 0.8f, cy + r * 0.5f, r * 1.6f, r * 0.4f, r * 0.1f), Col(180, 180, 190));
        p(Ellipse(cx - r * 0.18f, cy + r * 0.1f, r * 0.08f, r * 0.12f), Col(20, 30, 80), 0);
        p(Ellipse(cx + r * 0.18f, cy + r * 0.1f, r * 0.08f, r * 0.12f), Col(20, 30, 80), 0);
        break;
    case Boss::ElfLeader: {
        // LookOf knows only heroines, so the colours are given here to let PaintFace be reused.
        Look k{Col(220, 226, 240), Col(160, 170, 196), Col(200, 40, 60), Col(60, 120, 70), Col(40, 80, 50),
               Col(255, 214, 80)};
        float hr = r * 0.52f, hy = cy + r * 0.08f;
        p.Grad(Ellipse(cx, hy + hr * 0.3f, hr * 1.1f, hr * 1.3f), k.hair, k.hairShade);
        // The ears start at 0.7 of the head radius, under the face painted next, which hides where
        // they join.
        for (int side = -1; side <= 1; side += 2)
            p(Polygon({cx + side * hr * 0.7f, hy - hr * 0.1f, cx + side * hr * 1.7f, hy - hr * 0.6f,
                       cx + side * hr * 0.76f, hy + hr * 0.35f}),
              kSkin);
        PaintFace(p, k, cx, hy, hr);
        // The rectangle ends 0.2 hr above the head's centre and gives a straight fringe above the
        // eyes.
        p.Grad(Intersect(Ellipse(cx, hy - hr * 0.2f, hr * 1.0f, hr * 0.9f),
                         RoundRect(cx - hr * 1.2f, hy - hr * 1.3f, hr * 2.4f, hr * 1.1f, 0.01f)),
               k.hair, k.hairShade);
        break;
    }
    }
    Paint(c, Subtract(Circle(cx, cy, r), Circle(cx, cy, r - 1.5f)), Solid(Col(255, 214, 80)));
}
