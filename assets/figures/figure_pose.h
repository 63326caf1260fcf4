#pragma once
// A family's poses as data: one line per motion row, read by the figure
// painter (assets/figures/figure.h). The file that holds a family's poses sits
// beside its motion table and holds a FigurePoseSource and nothing else, like
// the table itself.
//
// A pose places the skeleton's root joint relative to the row's anchor, turns
// the whole figure, bends the skeleton's posed joints (degrees, added to each
// joint's rest angle, in the order the skeleton lists them), and names the
// face and the extras drawn with it. The figure faces +x (the renderer mirrors
// it); positive angles turn counterclockwise as seen, so a hanging arm or leg
// swings to the front and an upright torso or head leans back.
#include <cstdint>

enum class FigureFace : uint8_t {
    Calm,      // open eyes, small mouth
    Smile,     // eyes as arcs, smile
    Shout,     // open mouth, keen eyes (strikes)
    Hurt,      // eyes squeezed shut, open mouth
    Closed,    // eyes shut (defeat, sleep)
    Surprised, // round eyes, round mouth
    Sad,       // low eyes, small frown
    Away,      // the back of the head: no face drawn
};

constexpr int kFigureJoints = 16;

struct FigurePose {
    int32_t row;
    float x, y;                  // the root joint from the anchor, px (+y down)
    float turn;                  // the whole figure, degrees toward the front
    float joints[kFigureJoints]; // the posed joints, in the skeleton's order
    FigureFace face;
    const char* extras;          // words naming extra marks and hidden groups, see figure.h
};

struct FigurePoseSource {
    const char* skeleton;        // the skeleton's name (assets/figures/figure_skeletons.cpp)
    const FigurePose* poses;
    int count;
};
