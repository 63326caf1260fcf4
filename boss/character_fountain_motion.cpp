// The fountain's motion table: 390 rows. Pictures of 32 x 50 px, two to a
// 64-px slot, in the slots 489-498 and 519-521 (the rest of its loader group
// belongs to the heroine's capture rows and to its shots): 489 the intro
// hover, 490 the intro pose and drop, 491 rising, 492 the pose at the top,
// 493 hovering, 494 casting, 495 sinking, 496 the dive (pointing up: it is
// turned along its path), 497-498 and 519-520 the heroine's defeat sequence,
// 520-521 the two defeats and the hurt rows. The wait 220 is blank (slot 1).
// No row has a body box (it flies through everything) or an attack box (only
// its shots hurt); the fighting rows 230-349 can be hit.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture Left(int32_t slot) { return {slot, 16, 28, -16, 15, -20, 29}; }
constexpr SheetPicture Right(int32_t slot) { return {slot, 48, 28, -16, 15, -20, 29}; }

constexpr Box kHurt{-110, 110, -190, 280};

// A fighting row: it can be hit.
constexpr MotionRowSource Fight(int32_t row, const SheetPicture& p, int32_t nextMotion, int32_t ticks,
                                int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kNoBox, kNoBox, kHurt, nextMotion, ticks, nextState, duration);
}
constexpr MotionRowSource FightStill(int32_t row, const SheetPicture& p, int32_t nextState = -1,
                                     int32_t duration = 999) {
    return Fight(row, p, -1, 999, nextState, duration);
}
// A row that cannot be hit.
constexpr MotionRowSource Show(int32_t row, const SheetPicture& p, int32_t nextMotion, int32_t ticks,
                               int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kNoBox, kNoBox, kNoBox, nextMotion, ticks, nextState, duration);
}
constexpr MotionRowSource Still(int32_t row, const SheetPicture& p, int32_t nextState = -1, int32_t duration = 999) {
    return Show(row, p, -1, 999, nextState, duration);
}

// Two rows showing each other in turn; both lead to the same next state.
#define PAIR(a, slot, ticks, next, duration)                                                   \
    Fight(a, Left(slot), (a) + 1, ticks, next, duration), Fight((a) + 1, Right(slot), a, ticks, next, duration)
#define SHOW_PAIR(a, slot, ticks, next, duration)                                              \
    Show(a, Left(slot), (a) + 1, ticks, next, duration), Show((a) + 1, Right(slot), a, ticks, next, duration)

constexpr MotionRowSource kRows[] = {
    // removal, and the standard hurt rows (never entered)
    Still(0, kRemovalPicture, 0, 1),
    Still(10, Right(521), 220, 10), Still(20, Right(521), 220, 15), Still(30, Right(521), 220, 20),
    Still(40, Right(521), 220, 10), Still(50, Right(521)), Still(60, Right(521), 220, 10),
    // the defeats: first course 110-113, second course 120-124
    Still(110, Right(520), 111, 30), Still(111, Right(520), 112, 999), Still(112, Right(520), 113, 60),
    Still(113, Right(520)),
    Still(120, Left(521), 121, 30), Still(121, Left(521), 122, 999), Still(122, Left(521), 123, 60),
    Still(123, Left(521), 124, 60), Still(124, Left(521)),
    // waiting unseen
    Still(220, kRemovalPicture, 221, 60),
    // intro: hover, pose, hover, drop
    PAIR(230, 489, 6, 232, 60),
    FightStill(232, Left(490), 233, 10),
    PAIR(233, 489, 6, 235, 24),
    FightStill(235, Right(490)),
    // attack 240: the pillars
    PAIR(240, 491, 4, -1, 999), FightStill(242, Left(492), 243, 10),
    PAIR(243, 493, 4, 245, 120), PAIR(245, 493, 4, 247, 32), PAIR(247, 493, 4, 249, 32),
    PAIR(249, 495, 4, -1, 999),
    // attack 260: two orbs
    PAIR(260, 491, 4, -1, 999), FightStill(262, Left(492), 263, 10),
    PAIR(263, 493, 4, 265, 60),
    PAIR(265, 494, 4, 267, 16), PAIR(267, 493, 4, 269, 44),
    PAIR(269, 494, 4, 271, 16), PAIR(271, 493, 4, 273, 44),
    PAIR(273, 494, 4, 275, 16), PAIR(275, 493, 4, 277, 44),
    PAIR(277, 495, 4, -1, 999),
    // attack 280: the homing orb
    PAIR(280, 491, 4, -1, 999), FightStill(282, Left(492), 283, 10),
    PAIR(283, 493, 4, 285, 120), PAIR(285, 494, 4, 287, 60),
    PAIR(287, 495, 4, -1, 999),
    // attack 300: six turning shots one by one
    PAIR(300, 491, 4, -1, 999), FightStill(302, Left(492), 303, 10),
    PAIR(303, 493, 4, 305, 24), PAIR(305, 493, 4, 307, 24), PAIR(307, 493, 4, 309, 24),
    PAIR(309, 493, 4, 311, 24), PAIR(311, 493, 4, 313, 24), PAIR(313, 493, 4, 315, 120),
    PAIR(315, 495, 4, -1, 999),
    // attack 320: six turning shots at once
    PAIR(320, 491, 4, -1, 999), FightStill(322, Left(492), 323, 10),
    PAIR(323, 493, 4, 325, 24), PAIR(325, 493, 4, 327, 120),
    PAIR(327, 495, 4, -1, 999),
    // attack 340: the dive, ended by the handler
    PAIR(340, 496, 4, -1, 999), PAIR(342, 496, 4, -1, 999), PAIR(344, 496, 4, -1, 999),
    PAIR(346, 496, 4, -1, 999), PAIR(348, 496, 4, -1, 999),
    // the heroine's defeat sequence
    Show(380, Left(497), 380, 4),
    Show(381, Right(497), 382, 16), Show(382, Left(498), 381, 16),
    Show(383, Right(498), 383, 4),
    Show(384, Left(519), 383, 4),
    SHOW_PAIR(385, 494, 4, 380, 60),
    Show(387, Right(519), 388, 12), Show(388, Left(520), 387, 12),
};

#undef PAIR
#undef SHOW_PAIR

}  // namespace

const MotionTableSource kFountainMotionSource = {"fountain", 390, kRows, static_cast<int>(sizeof kRows / sizeof kRows[0])};
