/*
 * Turns a skeleton and a pose into pixels. PaintFigure has PoseBones place the bones, then takes
 * the parts in depth order and makes each a Shape: a function giving the distance to the outline,
 * negative inside, with a bounding box. PaintLit samples that distance at pixel centres for
 * coverage, outline and shading alike, so one loop serves limbs, ovals, polygons and face strokes.
 * Painting keeps no state beyond the canvas, where later shapes cover earlier ones.
 */
#include "assets/figures/figure.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace figure {

namespace {

constexpr float kPi = 3.14159265358979f;

// The side the light comes from: the upper left of the picture.
constexpr float kLightX = -0.6f, kLightY = -0.8f;

// Projects the point onto the segment and clamps to its ends: from (0, 0) to (10, 0), the point
// (4, 3) gives 0.4 and (14, 3) gives 1. A segment of no length gives 0 instead of dividing by
// zero.
float SegmentParam(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    return len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// A child stores this index as its parent, so adding the parent first gives the order PoseBones
// needs.
int Skeleton::Add(Bone b) {
    bones.push_back(std::move(b));
    return static_cast<int>(bones.size()) - 1;
}

int Skeleton::Find(const std::string& bone) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == bone) return static_cast<int>(i);
    }
    return -1;
}

Rgba Lighter(Rgba c, float t) { return Mix(c, Col(255, 250, 240, c.a), t); }
// Blue is cut least and green most, so shadows lean to violet instead of plain grey.
Rgba Darker(Rgba c, float t) { return Mix(c, Rgba{c.r * 0.32f, c.g * 0.26f, c.b * 0.42f, c.a}, t); }

// Distance to the nearest point of the axis, less the radius there: with radii 4 and 2, a pixel 5
// px from the middle of the axis is 5 - 3 = 2 px outside. The lambda copies its inputs because the
// Shape outlives this call.
Shape TaperedCapsule(float ax, float ay, float ra, float bx, float by, float rb) {
    return {[=](float x, float y) {
                const float t = SegmentParam(x, y, ax, ay, bx, by);
                return std::hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))) - (ra + t * (rb - ra));
            },
            std::min(ax - ra, bx - rb), std::min(ay - ra, by - rb), std::max(ax + ra, bx + rb),
            std::max(ay + ra, by + rb)};
}

// (ux, uy) must have length 1 and both radii must be above zero. The result is exact on the
// outline but can fall short elsewhere: with radii 10 and 5, a point 12 along the long axis gives
// 0.2 * 5 = 1, not 2. The box uses the larger radius both ways, so it holds at any turn.
Shape TurnedEllipse(float cx, float cy, float ux, float uy, float ra, float rc) {
    const float r = std::max(ra, rc);
    return {[=](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                const float a = dx * ux + dy * uy, c = -dx * uy + dy * ux;
                return (std::hypot(a / ra, c / rc) - 1.0f) * std::min(ra, rc);
            },
            cx - r, cy - r, cx + r, cy + r};
}

// The outline lies outside the shape, so the loop bounds grow by its width plus room for soft
// edges, then are cut to the canvas.
void PaintLit(Canvas& c, const Shape& s, Rgba fill, Rgba ink, float ow, float shine) {
    const int x0 = std::max(0, static_cast<int>(std::floor(s.x0 - ow - 2)));
    const int y0 = std::max(0, static_cast<int>(std::floor(s.y0 - ow - 2)));
    const int x1 = std::min(c.W(), static_cast<int>(std::ceil(s.x1 + ow + 2)));
    const int y1 = std::min(c.H(), static_cast<int>(std::ceil(s.y1 + ow + 2)));
    const Rgba light = Lighter(fill, 0.55f), shade = Darker(fill, 0.75f);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = s.dist(px, py);
            if (d - ow > 0.5f) continue;
            // Ink goes under the fill too, so the fill's soft edge blends into the outline and not
            // the background. With ow 1, a pixel at d = 0 gets full ink, then half fill.
            if (ow > 0) c.Blend(x, y, ink, std::clamp(0.5f - (d - ow), 0.0f, 1.0f));
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Rgba col = fill;
            if (shine > 0) {
                // The outward direction of the edge nearest the pixel, and how
                // near that edge is: the rim toward the light is lit, the far
                // rim shaded, the middle keeps the plain colour.
                const float gx = s.dist(px + 0.5f, py) - s.dist(px - 0.5f, py);
                const float gy = s.dist(px, py + 0.5f) - s.dist(px, py - 0.5f);
                const float len = std::hypot(gx, gy);
                // The slope vanishes where opposite edges are equally near, as at a circle's
                // centre; such pixels keep the plain fill and the division is avoided.
                if (len > 1e-4f) {
                    const float facing = (gx * kLightX + gy * kLightY) / len;
                    // Full at the edge and gone 2.6 canvas px inside, whatever the skeleton's
                    // scale; 1.3 px inside gives 0.5.
                    const float rim = std::clamp(1.0f + d / 2.6f, 0.0f, 1.0f);
                    if (facing > 0) col = Mix(fill, light, std::min(1.0f, facing * rim * 0.8f * shine));
                    else col = Mix(fill, shade, std::min(1.0f, -facing * rim * 0.75f * shine));
                }
            }
            c.Blend(x, y, col, cover);
        }
    }
}

// Compares whole words, sign included, so "staff" does not match "-staff".
bool HasExtra(const FigurePose& pose, const std::string& word) {
    if (!pose.extras) return false;
    std::istringstream in(pose.extras);
    std::string w;
    while (in >> w) {
        if (w == word) return true;
    }
    return false;
}

std::vector<BoneFrame> PoseBones(const Skeleton& s, const FigurePose& pose) {
    std::vector<BoneFrame> frames(s.bones.size());
    std::vector<float> angles(s.bones.size(), 0.0f);
    for (size_t i = 0; i < s.bones.size(); ++i) {
        const Bone& b = s.bones[i];
        // A joint column outside the pose's array counts as no bend, so it is never read.
        float a = b.angle + (b.posed >= 0 && b.posed < kFigureJoints ? pose.joints[b.posed] : 0.0f);
        BoneFrame& f = frames[i];
        if (b.parent < 0) {
            a += pose.turn;
            // The pose's offset is already in px; only the skeleton's own offset is scaled.
            f.x = pose.x + b.along * s.scale;
            f.y = pose.y + b.across * s.scale;
        } else {
            // Parents come before their children.
            const BoneFrame& p = frames[static_cast<size_t>(b.parent)];
            // Adds the parent's summed angle, which already holds the turn: a parent at 90 with a
            // child at 30 puts the child at 120.
            a += angles[static_cast<size_t>(b.parent)];
            f.x = p.x + (p.ux * b.along + p.vx * b.across) * s.scale;
            f.y = p.y + (p.uy * b.along + p.vy * b.across) * s.scale;
        }
        angles[i] = a;
        const float rad = a * kPi / 180.0f;
        f.ux = std::sin(rad);
        f.uy = std::cos(rad);
        f.vx = -f.uy;
        f.vy = f.ux;
    }
    return frames;
}

namespace {

struct Placed {
    float x, y;
};

// The frame's joint is already scaled, so only the offset is. At 90 degrees and scale 2, along 5
// and across 2 move the point 10 px to the front and 4 px down.
Placed At(const BoneFrame& f, float along, float across, float scale, float ax, float ay) {
    return {ax + f.x + (f.ux * along + f.vx * across) * scale, ay + f.y + (f.uy * along + f.vy * across) * scale};
}

Shape PartShape(const Part& p, const BoneFrame& f, float scale, float ax, float ay) {
    switch (p.kind) {
    case ShapeKind::Limb: {
        const Placed a = At(f, p.a0, p.c, scale, ax, ay), b = At(f, p.a1, p.c, scale, ax, ay);
        return TaperedCapsule(a.x, a.y, p.r0 * scale, b.x, b.y, p.r1 * scale);
    }
    case ShapeKind::Oval: {
        const Placed o = At(f, p.a0, p.c, scale, ax, ay);
        return TurnedEllipse(o.x, o.y, f.ux, f.uy, p.r0 * scale, p.r1 * scale);
    }
    case ShapeKind::Poly:
    default: {
        std::vector<float> xy;
        // Points are read in pairs; an odd number left at the end is dropped.
        for (size_t i = 0; i + 1 < p.points.size(); i += 2) {
            const Placed q = At(f, p.points[i], p.points[i + 1], scale, ax, ay);
            xy.push_back(q.x);
            xy.push_back(q.y);
        }
        return Polygon(xy);
    }
    }
}

// The face over the head's oval (centre o, along u up the head, across v to
// the front): two eyes toward the front, a mouth below them.
void PaintFace(Canvas& c, const Skeleton& s, const Part& head, const BoneFrame& f, FigureFace face, float ax,
               float ay) {
    if (face == FigureFace::Away) return;
    // Face positions and strokes are measured in the head's smaller radius, so the features follow
    // the head's size and tilt.
    const float sc = s.scale, r = std::min(head.r0, head.r1);
    auto at = [&](float along, float across) { return At(f, head.a0 + along * r, head.c + across * r, sc, ax, ay); };
    const Rgba ink = s.ink;
    const float px = std::max(0.55f, 0.16f * r * sc);  // a stroke about a pixel wide at 1x
    for (int e = 0; e < 2; ++e) {
        // The near eye nearer the middle, the far eye by the front edge.
        const float across = e == 0 ? 0.18f : 0.68f;
        const Placed m = at(-0.12f, across);
        switch (face) {
        case FigureFace::Smile: {
            const Placed l = at(-0.02f, across - 0.16f), rr = at(-0.02f, across + 0.14f), top = at(0.1f, across);
            PaintLit(c, Capsule(l.x, l.y, top.x, top.y, px * 0.6f), ink, ink, 0, 0);
            PaintLit(c, Capsule(top.x, top.y, rr.x, rr.y, px * 0.6f), ink, ink, 0, 0);
            break;
        }
        case FigureFace::Hurt:
        case FigureFace::Closed: {
            // Hurt lids slope down toward the front by 0.16 of the radius; closed ones lie almost
            // level.
            const Placed l = at(face == FigureFace::Hurt ? 0.04f : -0.1f, across - 0.16f);
            const Placed rr = at(-0.12f, across + 0.14f);
            PaintLit(c, Capsule(l.x, l.y, rr.x, rr.y, px * 0.6f), ink, ink, 0, 0);
            break;
        }
        default: {
            const float tall = face == FigureFace::Surprised ? 0.3f : face == FigureFace::Sad ? 0.18f : 0.26f;
            const float low = face == FigureFace::Sad ? -0.08f : 0.0f;
            const Placed t = at(tall / 2 + low, across), b = at(-tall / 2 + low, across);
            PaintLit(c, Capsule(t.x, t.y, b.x, b.y, px * 1.05f), s.eye, ink, 0.5f, 0);
            // The glint is offset in canvas directions, so it does not turn with the head.
            PaintLit(c, Circle(t.x + 0.1f * sc, t.y + 0.2f * sc, px * 0.45f), Col(255, 255, 255), ink, 0, 0);
            if (face == FigureFace::Shout) {
                // The brow drops from 0.36 at the back to 0.26 at the front, which gives the shout
                // its frown.
                const Placed bl = at(0.36f, across - 0.18f), br = at(0.26f, across + 0.16f);
                PaintLit(c, Capsule(bl.x, bl.y, br.x, br.y, px * 0.5f), ink, ink, 0, 0);
            }
            break;
        }
        }
        (void)m;
    }
    const Placed mouth = at(-0.55f, 0.5f);
    switch (face) {
    case FigureFace::Shout:
    case FigureFace::Hurt:
    case FigureFace::Surprised:
        PaintLit(c, Circle(mouth.x, mouth.y, px * (face == FigureFace::Surprised ? 0.9f : 1.1f)), Col(150, 40, 60),
                 ink, 0.5f, 0);
        break;
    case FigureFace::Smile: {
        const Placed l = at(-0.5f, 0.34f), rr = at(-0.56f, 0.6f);
        PaintLit(c, Capsule(l.x, l.y, rr.x, rr.y, px * 0.55f), Col(150, 40, 60), ink, 0, 0);
        break;
    }
    case FigureFace::Sad: {
        const Placed l = at(-0.6f, 0.38f), rr = at(-0.56f, 0.58f);
        PaintLit(c, Capsule(l.x, l.y, rr.x, rr.y, px * 0.45f), ink, ink, 0, 0);
        break;
    }
    default: {
        const Placed l = at(-0.55f, 0.4f), rr = at(-0.57f, 0.56f);
        PaintLit(c, Capsule(l.x, l.y, rr.x, rr.y, px * 0.45f), Col(150, 40, 60), ink, 0, 0);
        break;
    }
    }
}

}  // namespace

void PaintFigure(Canvas& c, const Skeleton& s, const FigurePose& pose, float ax, float ay) {
    const std::vector<BoneFrame> frames = PoseBones(s, pose);
    std::vector<size_t> order(s.parts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices because the skeleton is const and shared; parts of equal depth keep the order
    // they were added in.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return s.parts[a].depth < s.parts[b].depth; });
    for (size_t i : order) {
        const Part& p = s.parts[i];
        if (!p.group.empty()) {
            // An optional part needs its "+" word, any other grouped part goes at its "-" word,
            // and a part without a group is painted regardless.
            if (p.optional ? !HasExtra(pose, "+" + p.group) : HasExtra(pose, "-" + p.group)) continue;
        }
        const BoneFrame& f = frames[static_cast<size_t>(p.bone)];
        PaintLit(c, PartShape(p, f, s.scale, ax, ay), p.fill, s.ink, p.outline, p.shine);
        // Drawn straight after the head, so parts later in the order, such as a fringe, can cover
        // the face.
        if (p.face) PaintFace(c, s, p, f, pose.face, ax, ay);
    }
}

}  // namespace figure
