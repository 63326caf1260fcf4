#pragma once
// The figure painter: characters drawn from a skeleton and a pose on the
// vector canvas (assets/screens/canvas.h).
//
// A skeleton is data: bones, each hanging from a parent at a point of the
// parent's own frame, and parts, each a shape in one bone's frame with a
// colour and a depth. A pose (figure_pose.h) bends the posed bones. The
// painter walks the bones from the root, then paints the parts in depth order
// as filled, outlined shapes, shaded by a light from the upper left (the
// figure faces +x), and the face on the part that carries it.
//
// Bone frames: a bone's direction is its angle, 0 pointing down (+y), 90
// pointing to the front (+x), 180 up. Within a bone, `along` runs from its
// joint toward its end and `across` runs to the front when the bone points up
// (to the back when it points down): across = along turned a quarter back.
#include <string>
#include <vector>

#include "assets/figures/figure_pose.h"
#include "assets/screens/canvas.h"

namespace figure {

struct Bone {
    std::string name;
    int parent = -1;       // index of the parent bone, -1 for the root
    float along = 0;       // the joint in the parent's frame, px
    float across = 0;
    float angle = 0;       // rest angle: the root's is absolute, the others' relative to the parent
    int posed = -1;        // the pose's joint column that bends it, -1 for none
};

enum class ShapeKind {
    Limb,     // a tapered capsule along the bone: from a0 to a1, radii r0 to r1, shifted by c across
    Oval,     // an ellipse at (a0, c) with radii r0 along and r1 across
    Poly,     // a polygon of (along, across) points
};

struct Part {
    int bone = 0;
    ShapeKind kind = ShapeKind::Limb;
    float a0 = 0, a1 = 0, r0 = 1, r1 = 1, c = 0;
    std::vector<float> points;  // Poly: along, across, along, across, ...
    Rgba fill;
    float outline = 1.0f;       // width of the dark outline, 0 for none
    float shine = 1.0f;         // strength of the side light (0 flat)
    int depth = 0;              // painted from low to high, stable
    std::string group;          // hidden by "-group" in a pose's extras
    bool optional = false;      // painted only when the pose says "+group"
    bool face = false;          // the head: the face is drawn over this oval
};

struct Skeleton {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::vector<std::string> joints;  // the pose's joint columns, by bone name, for reports
    Rgba ink = Col(40, 24, 36);       // outline colour
    Rgba eye = Col(40, 60, 120);      // iris colour of the face
    float scale = 1.0f;               // px per skeleton unit

    int Add(Bone b);                  // gives the bone's index
    int Find(const std::string& bone) const;  // -1 when missing
    void AddPart(Part p) { parts.push_back(std::move(p)); }
};

// Where a bone lies once posed.
struct BoneFrame {
    float x = 0, y = 0;      // joint
    float ux = 0, uy = 1;    // along
    float vx = -1, vy = 0;   // across
};

// The bones of a skeleton in a pose, in the frame of the picture (the anchor
// at (0, 0)).
std::vector<BoneFrame> PoseBones(const Skeleton& s, const FigurePose& pose);

// Paints the figure with the row's anchor at (ax, ay) of the canvas.
void PaintFigure(Canvas& c, const Skeleton& s, const FigurePose& pose, float ax, float ay);

// The extras of a pose: whether a word is present ("glow", "-staff", "+fist").
bool HasExtra(const FigurePose& pose, const std::string& word);

// Shapes and shading shared with the effect painters.
// A tapered capsule from (ax, ay) radius ra to (bx, by) radius rb.
Shape TaperedCapsule(float ax, float ay, float ra, float bx, float by, float rb);
// An ellipse with its first axis along (ux, uy).
Shape TurnedEllipse(float cx, float cy, float ux, float uy, float rAlong, float rAcross);
// Fill and outline, lit from the upper left.
void PaintLit(Canvas& c, const Shape& s, Rgba fill, Rgba ink, float outline, float shine);
Rgba Lighter(Rgba c, float t);
Rgba Darker(Rgba c, float t);

// The registered skeletons (figure_skeletons.cpp); null when none has the name.
const Skeleton* FindSkeleton(const std::string& name);

}  // namespace figure
