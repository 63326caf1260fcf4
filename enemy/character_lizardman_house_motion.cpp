// The lizardman house's motion table: 290 rows. The hut and the scene hut
// are drawn at scale 2, so their pictures are half their size on the screen:
// the hut 96 x 64 px (its door open in the release rows) in slot 403, its
// ruins in 404, the scene hut in 405; the prop 0x1063 is a lizardman-sized
// picture at scale 1 in 406; the props 0x1071 (four frames), 0x1070 and
// 0x1072 are 32 px in 407, 412 and 413.
//
// The hut and its ruins have the body -960..960 x -640..640; only the
// releasing cycle can be hit (-950..950 x -630..630). No row hurts by touch
// (the wait's attack box is the standard one, which no handler uses).
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture Hut(int32_t slot, int32_t half = 0) { return {slot, 64, 32 + 64 * half, -48, 47, -32, 31}; }
constexpr SheetPicture Small(int32_t slot, int32_t k = 0) { return {slot, 16 + 32 * k, 16, -16, 15, -16, 15}; }
constexpr SheetPicture kLizardmanSized{406, 32, 32, -24, 23, -32, 31};

constexpr Box kHutBody{-960, 960, -640, 640};
constexpr Box kHutHurt{-950, 950, -630, 630};
constexpr Box kPropBody{-320, 320, -320, 320};

constexpr MotionRowSource Standing(int32_t row, const SheetPicture& p, const Box& hurt, int32_t nextMotion = -1,
                                   int32_t ticks = 999, int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kHutBody, kNoBox, hurt, nextMotion, ticks, nextState, duration);
}
constexpr MotionRowSource Prop(int32_t row, const SheetPicture& p, int32_t nextMotion = -1, int32_t ticks = 999) {
    return EnemyRow(row, p, kPropBody, kNoBox, kNoBox, nextMotion, ticks, -1, 999);
}

constexpr MotionRowSource kRows[] = {
    EnemyRow(0, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 1, 0, 1),
    // hurt rows: its requests only set the invulnerability, so none is entered
    Standing(10, Hut(403), kNoBox, -1, 999, 220, 10),
    Standing(20, Hut(403), kNoBox, -1, 999, 220, 15),
    Standing(30, Hut(403), kNoBox, -1, 999, 220, 20),
    Standing(40, Hut(403), kHutHurt, -1, 999, 220, 10),
    Standing(50, Hut(403), kHutHurt, -1, 999, -1, 100),
    Standing(60, Hut(403), kHutHurt, -1, 999, 220, 10),
    // the ruins
    Standing(110, Hut(404), kNoBox),
    // the wait, off the screen
    EnemyRow(220, Hut(403), kNoBox, {-160, 160, -160, 160}, {-170, 170, -170, 170}, -1, 999, -1, 999),
    // the releasing cycle: a lizardman at the door on entering 231, 233, 235
    Standing(230, Hut(403), kHutHurt, -1, 999, 231, 100), Standing(231, Hut(403, 1), kHutHurt, -1, 999, 232, 40),
    Standing(232, Hut(403), kHutHurt, -1, 999, 233, 100), Standing(233, Hut(403, 1), kHutHurt, -1, 999, 234, 40),
    Standing(234, Hut(403), kHutHurt, -1, 999, 235, 100), Standing(235, Hut(403, 1), kHutHurt, -1, 999, 230, 40),
    // the scene hut, at rest and shaking ever faster
    Standing(240, Hut(405), kNoBox),
    Standing(241, Hut(405), kNoBox, 242, 10), Standing(242, Hut(405), kNoBox, 241, 10),
    Standing(243, Hut(405), kNoBox, 244, 6), Standing(244, Hut(405), kNoBox, 243, 6),
    Standing(245, Hut(405), kNoBox, 246, 2), Standing(246, Hut(405), kNoBox, 245, 2),
    // the props
    EnemyRow(250, kLizardmanSized, {-120, 120, -200, 289}, kNoBox, kNoBox, -1, 999, -1, 999),
    Prop(260, Small(407, 0), 261, 60), Prop(261, Small(407, 1), 262, 8),
    Prop(262, Small(407, 2), 263, 8), Prop(263, Small(407, 3), 260, 8),
    Prop(270, Small(413)),
    Prop(280, Small(412)),
};

}  // namespace

const MotionTableSource kLizardmanHouseMotionSource = {"lizardman house", 290, kRows,
                                                       static_cast<int>(sizeof kRows / sizeof kRows[0])};
