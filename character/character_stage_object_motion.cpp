// The exits' motion table: 30 rows, 2 written. Both draw the whole of slot 0,
// which is wholly the transparent colour: an exit is never seen. Row 20 is
// the waiting exit, a body of 643 x 643 units around its centre.
#include "character/motion_tables.h"

namespace {

// clang-format off
const MotionRowSource kRows[] = {
// row    sheet x, y  sprite L, R, T, B        solid                             body x1, x2, y1, y2     attack                hurt                  next  next  ticks dur   slot
//                                                                                                                                                 motion state
    {  0, {  32,   32,   -32,   31,  -32,   31,     0,    0,    0,    0,    0,    0,     0,    0,    0,    0,     0,    0,    0,    0,     0,    0,    0,    0,     0,   0,    1,    1,    0}},  // removal
    { 20, {  32,   32,   -32,   31,  -32,   31,     0,    0,    0,    0,    0,    0,  -321,  321, -321,  321,     0,    0,    0,    0,     0,    0,    0,    0,    -1,  -1,  999,  999,    0}},
};
// clang-format on

}  // namespace

const MotionTableSource kStageObjectMotionSource = {"exit", 30, kRows, static_cast<int>(sizeof kRows / sizeof kRows[0])};
