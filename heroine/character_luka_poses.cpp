// Luka's poses, one line per row of her motion table that has a picture
// (character_luka_motion.cpp): her skeleton "luka" (assets/figures).
// Angles in degrees over the rest pose (standing straight, arms and legs
// hanging); positive turns counterclockwise as seen, so an arm or leg swings
// forward and the torso or head leans back. The hand column turns her staff,
// which stands upright when the forearm points forward.
#include "assets/figures/figure_pose.h"

namespace {

using F = FigureFace;

// clang-format off
const FigurePose kPoses[] = {
// row     x     y   turn   torso head  far arm     near arm    far leg     near leg    feet        hand  hair skirt far hand  face      extras
    {230, -1.0f, 8.0f, 0, {  -2,   -2,   -8,  14,     30,  62,     -4,   0,     6,  -5,     0,   0,     6,   0,   0,   0}, F::Calm,  ""},  // stand
    {231, -1.0f, 8.4f, 0, {  -3,   -4,   -6,  16,     30,  66,     -4,   0,     6,  -6,     0,   0,     4,   4,  -2,   0}, F::Calm,  ""},
};
// clang-format on

}  // namespace

extern const FigurePoseSource kLukaPoses = {"luka", kPoses, static_cast<int>(sizeof kPoses / sizeof kPoses[0])};
