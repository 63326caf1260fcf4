// STAND-IN heroine's own rows: her standing row 230, the blank first row 220
// and the hurt row 20, which leads back to 220. Her one figure sits in her
// first body slot (Luka's, 14) in row 230, which her table copies into every
// row with a heroine's picture.
#include "character/motion_tables.h"

namespace {

// clang-format off
// row, sheet x, y, sprite L, R, T, B, solid (6), body (4), attack (4), hurt (4), next motion, next state, ticks, duration, slot
const MotionRowSource kRows[] = {
    { 230, {32, 34, -32, 31, -34, 29, 0, 0, 0, 0, 0, 0, -120, 120, -200, 289, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, 999, 999, 14}},  // stands
    { 220, {32, 34, -32, 31, -34, 29, 0, 0, 0, 0, 0, 0, -120, 120, -200, 289, 0, 0, 0, 0, 0, 0, 0, 0, 220, 220, 1, 1, 1}},  // before her first update
    {  20, {32, 34, -32, 31, -34, 29, 0, 0, 0, 0, 0, 0, -120, 120, -200, 289, 0, 0, 0, 0, 0, 0, 0, 0, -1, 220, 999, 20, 14}},  // hurt
};
// clang-format on

}  // namespace

const MotionTableSource kStandInHeroineMotionSource = {"stand-in heroine", 840, kRows,
                                                       static_cast<int>(sizeof kRows / sizeof kRows[0])};
