// The trap's motion table: 270 rows on the 256-px sheet 441 (the shot 670
// shares its top left corner): the hurt picture at the left, the pendulum's rod upward from its
// pivot with the blade about 96 px up (drawn at scale 2, it lands on the
// blade's hit box), the weight's anchor, the weight under a rope column that
// runs to the image's top edge (right), the spikes as a 64 x 32 px strip
// below their position. The blade's own row draws the transparent slot 0.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture kHurt{441, 16, 84, -16, 15, -20, 27};
constexpr Box kHurtBody{-120, 120, -200, 289};
constexpr SheetPicture kWait = kHurt;

// clang-format off
constexpr MotionRowSource kOwnRows[] = {
// row    sheet x, y  sprite L, R, T, B        solid                             body x1, x2, y1, y2     attack                hurt                  next  next  ticks dur   slot
//                                                                                                                                                 motion state
    {110, {  16,   84,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,   -120,   120,  -200,   289,      0,     0,     0,     0,      0,     0,     0,     0,    -1,  111,  999,   20,  441}},  // defeat: sparks
    {111, {  16,   84,   -16,   15,  -20,   27,     0,    0,    0,    0,    0,    0,   -120,   120,  -200,   289,      0,     0,     0,     0,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},  // fading
    {230, { 192,  120,   -12,   11, -108,    7,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},  // pendulum: pivot and rod (drawn upward, the blade 96 px up)
    {231, {  32,   32,   -16,   15,  -16,   15,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -200,   200,  -200,   200,      0,     0,     0,     0,    -1,   -1,  999,  999,    0}},  // blade: an invisible hit box at the rod's end
    {232, { 192,  120,   -12,   11, -108,    7,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},  // never entered
    {233, { 192,  120,   -12,   11, -108,    7,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},
    {234, { 192,  120,   -12,   11, -108,    7,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,      0,     0,     0,     0,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},
    {240, { 192,  160,   -12,   11,  -12,   11,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -110,   110,  -110,   110,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},  // weight's anchor
    {241, { 236,  224,   -12,   11,    4,   31,     0,    0,    0,    0,    0,    0,   -120,   120,     0,   320,   -180,   180,  -110,   310,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},  // weight falling (the rope rule moves the sprite's top)
    {242, { 236,  224,   -12,   11,    4,   31,     0,    0,    0,    0,    0,    0,   -120,   120,     0,   320,   -180,   180,  -110,   310,      0,     0,     0,     0,    -1,  243,  999,   60,  441}},  // resting
    {243, { 236,  224,   -12,   11,    4,   31,     0,    0,    0,    0,    0,    0,   -120,   120,     0,   320,   -180,   180,  -110,   310,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},  // climbing
    {260, {  32,  200,   -32,   31,    0,   31,     0,    0,    0,    0,    0,    0,      0,     0,     0,     0,   -320,   320,     0,   320,      0,     0,     0,     0,    -1,   -1,  999,  999,  441}},  // spikes
};
// clang-format on

constexpr auto kRows = JoinRows(kOwnRows, EnemyStandardRows(kHurt, kHurtBody, kWait));

}  // namespace

const MotionTableSource kTrapMotionSource = {"trap", 270, kRows.data(), static_cast<int>(kRows.size())};
