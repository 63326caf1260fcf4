// The spider's motion table: 270 rows. Slots 425-427: the hurt and defeat
// picture, and two frames of the spider with a short thread above it (428
// is the web's). It never hurts by touch: no row has an attack box.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture kHurt{425, 32, 32, -16, 15, -16, 15};
constexpr Box kHurtBody{-120, 120, -200, 289};
constexpr SheetPicture kWait{426, 32, 40, -16, 15, -24, 15};

// clang-format off
constexpr MotionRowSource kOwnRows[] = {
// row    sheet x, y  sprite L, R, T, B        solid                             body x1, x2, y1, y2     attack                hurt                  next  next  ticks dur   slot
//                                                                                                                                                 motion state
    {110, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   111,   -1,    4,  999,  425}},  // defeat: spins and falls
    {111, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   110,   -1,    4,  999,  425}},
    {112, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   113,   -1,    4,  999,  425}},  // never entered
    {113, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   112,   -1,    4,  999,  425}},
    {230, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   231,  232,    8,   64,  426}},  // descending (its thread above it)
    {231, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   230,  232,    8,   64,  427}},
    {232, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,    -1,  233,  999,   30,  426}},  // hanging low
    {233, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   234,  235,    8,   64,  426}},  // climbing
    {234, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   233,  235,    8,   64,  427}},
    {235, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,    -1,  230,  999,   30,  426}},  // hanging high
    {240, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   241,   -1,    8,  999,  426}},  // never entered
    {241, {  32,   40,   -16,   15,  -24,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   240,   -1,    8,  999,  427}},
};
// clang-format on

constexpr auto kRows = JoinRows(kOwnRows, EnemyStandardRows(kHurt, kHurtBody, kWait));

}  // namespace

const MotionTableSource kSpiderMotionSource = {"spider", 270, kRows.data(), static_cast<int>(kRows.size())};
