// The momonga's motion table: 270 rows. Slots 436-439: the hurt picture,
// hanging, gliding, the defeat. Only the hurt rows have a body box: hanging
// and gliding it ignores the ground.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture kHurt{436, 32, 32, -16, 15, -16, 15};
constexpr Box kHurtBody{-120, 120, -200, 289};
constexpr SheetPicture kWait{437, 32, 32, -16, 15, -16, 15};  // hanging

// clang-format off
constexpr MotionRowSource kOwnRows[] = {
// row    sheet x, y  sprite L, R, T, B        solid                             body x1, x2, y1, y2     attack                hurt                  next  next  ticks dur   slot
//                                                                                                                                                 motion state
    {110, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   111,   -1,    4,  999,  439}},  // defeat: spins and falls
    {111, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   110,   -1,    4,  999,  439}},
    {112, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   113,   -1,    4,  999,  439}},  // never entered
    {113, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   112,   -1,    4,  999,  439}},
    {230, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -170,   170,  -170,   170,    -1,  231,  999,   20,  437}},  // hanging
    {231, {  32,   32,   -24,   23,  -12,   11,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,    -1,   -1,  999,  999,  438}},  // gliding (ends by speed)
    {240, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   241,   -1,    4,  999,  437}},  // never entered
    {241, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   240,   -1,    4,  999,  437}},
};
// clang-format on

constexpr auto kRows = JoinRows(kOwnRows, EnemyStandardRows(kHurt, kHurtBody, kWait));

}  // namespace

const MotionTableSource kMomongaMotionSource = {"momonga", 270, kRows.data(), static_cast<int>(kRows.size())};
