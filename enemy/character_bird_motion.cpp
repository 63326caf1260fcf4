// The bird's motion table: 250 rows. No row has a body box, so a bird never
// meets the ground and is always in the air for gravity. Slots 370-378: the
// hurt picture, the three wing pictures with the carried bomb and without
// it, the diver waiting and diving (377) and rising (378).
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture kHurt{370, 32, 32, -16, 15, -16, 15};
constexpr Box kHurtBody = kNoBox;
constexpr SheetPicture kWait{371, 32, 24, -16, 15, -16, 27};  // the bomber's first wing picture

// clang-format off
constexpr MotionRowSource kOwnRows[] = {
// row    sheet x, y  sprite L, R, T, B        solid                             body x1, x2, y1, y2     attack                hurt                  next  next  ticks dur   slot
//                                                                                                                                                 motion state
    {110, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,    -1,   -1,  999,  999,  370}},  // defeat: falls and spins
    {230, {  32,   24,   -16,   15,  -16,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   231,   -1,    6,  999,  371}},  // bomber: wing 1, bomb
    {231, {  32,   24,   -16,   15,  -16,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   232,   -1,    6,  999,  372}},  // wing 2, bomb
    {232, {  32,   24,   -16,   15,  -16,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   233,   -1,    6,  999,  373}},  // wing 3, bomb
    {233, {  32,   24,   -16,   15,  -16,   27,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   230,   -1,    6,  999,  372}},  // wing 2, bomb
    {234, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   235,   -1,    6,  999,  374}},  // bomber after the drop: wing 1
    {235, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   236,   -1,    6,  999,  375}},  // wing 2
    {236, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   237,   -1,    6,  999,  376}},  // wing 3
    {237, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   234,   -1,    6,  999,  375}},  // wing 2
    {240, {  32,   16,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,    -1,   -1,  999,  999,  377}},  // diver: waiting
    {241, {  16,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   242,  243,    4,   60,  378}},  // rising
    {242, {  48,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,   241,  243,    4,   60,  378}},
    {243, {  32,   48,   -20,   19,  -10,    9,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,    -1,  244,  999,    5,  377}},  // diving (the picture points along +x)
    {244, {  32,   48,   -20,   19,  -10,    9,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -160,   160,  -160,   160,   -170,   170,  -170,   170,    -1,  244,  999,    5,  377}},  // entered again every 5 frames
};
// clang-format on

constexpr auto kRows = JoinRows(kOwnRows, EnemyStandardRows(kHurt, kHurtBody, kWait));

}  // namespace

const MotionTableSource kBirdMotionSource = {"bird", 250, kRows.data(), static_cast<int>(kRows.size())};
