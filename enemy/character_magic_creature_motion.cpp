// The magic creature's motion table: 290 rows on the sheet 440 it shares
// with the aimed shot and the imp (its 32 x 48 px frames in the third and
// fourth rows of eight under the shot). Only the hurt and defeat rows have a
// body box.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture kHurt{440, 16, 180, -16, 15, -20, 27};
constexpr Box kHurtBody{-120, 120, -200, 289};
constexpr SheetPicture kWait{440, 80, 180, -16, 15, -20, 27};  // walking

// clang-format off
constexpr MotionRowSource kOwnRows[] = {
// row    sheet x, y  sprite L, R, T, B        solid                             body x1, x2, y1, y2     attack                hurt                  next  next  ticks dur   slot
//                                                                                                                                                 motion state
    {110, {  48,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,   -120,   120,  -200,   289,      0,     0,     0,     0,      0,     0,     0,     0,    -1,  111,  999,   20,  440}},  // defeat: sparks
    {111, {  48,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,   -120,   120,  -200,   289,      0,     0,     0,     0,      0,     0,     0,     0,    -1,   -1,  999,  999,  440}},  // fading
    {230, {  80,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   231,  232,    8,   96,  440}},  // walker: walking (96 frames always end in 230)
    {231, { 112,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   230,  232,    8,   96,  440}},
    {232, { 144,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,    -1,  233,  999,    8,  440}},  // about to shoot
    {233, { 176,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   234,  230,    8,   24,  440}},  // shooting (24 frames always end in 234)
    {234, { 208,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,   -130,   130,  -130,   130,   233,  230,    8,   24,  440}},
    {240, { 240,  180,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -110,   110,  -110,   110,   -130,   130,  -130,   130,   241,   -1,    8,  999,  440}},  // homing flyer
    {241, {  16,  228,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -110,   110,  -110,   110,   -130,   130,  -130,   130,   240,   -1,    8,  999,  440}},
    {280, {  48,  228,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,    -1,  281,  999,   30,  440}},  // summoner (cannot be hit)
    {281, {  80,  228,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   282,  283,    4,   60,  440}},
    {282, { 112,  228,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,   281,  283,    4,   60,  440}},
    {283, { 144,  228,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,    -1,  280,  999,   60,  440}},  // a flyer comes out
};
// clang-format on

constexpr auto kRows = JoinRows(kOwnRows, EnemyStandardRows(kHurt, kHurtBody, kWait));

}  // namespace

const MotionTableSource kMagicCreatureMotionSource = {"magic creature", 290, kRows.data(), static_cast<int>(kRows.size())};
