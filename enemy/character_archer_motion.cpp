// The archer's motion table: 340 rows. Pictures of 32 x 50 px, two to a
// 64-px slot: 459-460 the straight cycle, 461-464 the volley's four groups,
// 465 hurt, 468-474 the defeats; the scene poses on the 256-px slot 467. The
// wait 220 is blank (slot 1). Every row has the body box; only the two
// cycles can be hit (the defeats and the poses have no hurt box) and no row
// hurts by touch.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture Left(int32_t slot) { return {slot, 16, 28, -16, 15, -20, 29}; }
constexpr SheetPicture Right(int32_t slot) { return {slot, 48, 28, -16, 15, -20, 29}; }
// The scene poses: picture n of the 8 x 5 grid of slot 467.
constexpr SheetPicture Pose(int32_t n) { return {467, 16 + 32 * (n % 8), 20 + 50 * (n / 8), -16, 15, -20, 29}; }

constexpr Box kBody{-120, 120, -200, 289};
constexpr Box kCycleHurt{-110, 110, -190, 280};

// A row that can be hit (the cycles), one that cannot (defeats, poses).
constexpr MotionRowSource Hit(int32_t row, const SheetPicture& p, int32_t nextState, int32_t duration) {
    return EnemyRow(row, p, kBody, kNoBox, kCycleHurt, -1, 999, nextState, duration);
}
constexpr MotionRowSource Still(int32_t row, const SheetPicture& p, int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kBody, kNoBox, kNoBox, -1, 999, nextState, duration);
}
// An animated row without a hurt box: next picture after `ticks`.
constexpr MotionRowSource Anim(int32_t row, const SheetPicture& p, int32_t nextMotion, int32_t ticks,
                               int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kBody, kNoBox, kNoBox, nextMotion, ticks, nextState, duration);
}

constexpr MotionRowSource kOwnRows[] = {
    // straight cycle: 10, 10, 30, 10 frames; the arrow on entering 233
    Hit(230, Left(459), 231, 10), Hit(231, Right(459), 232, 10),
    Hit(232, Left(460), 233, 30), Hit(233, Right(460), 230, 10),
    // volley: four groups of 10, 10, 30, 10; an arrow on entering 243, 247, 251, 255
    Hit(240, Left(461), 241, 10), Hit(241, Left(461), 242, 10), Hit(242, Right(461), 243, 30), Hit(243, Right(461), 244, 10),
    Hit(244, Left(462), 245, 10), Hit(245, Left(462), 246, 10), Hit(246, Right(462), 247, 30), Hit(247, Right(462), 248, 10),
    Hit(248, Left(463), 249, 10), Hit(249, Left(463), 250, 10), Hit(250, Right(463), 251, 30), Hit(251, Right(463), 252, 10),
    Hit(252, Left(464), 253, 10), Hit(253, Left(464), 254, 10), Hit(254, Right(464), 255, 30), Hit(255, Right(464), 240, 10),
    // knocked over: one frame, falling, a bounce, lying
    Anim(110, Left(468), 111, 2, 112, 0), Anim(111, Left(468), 110, 2, 112, 0),
    Still(112, Right(468)), Still(113, Left(469), 114, 8), Still(114, Right(469)), Still(115, Right(469)),
    // the burst of dust: one frame, falling, a bounce, lying and puffing
    Anim(130, Left(470), 131, 2, 132, 0), Anim(131, Left(470), 130, 2, 132, 0),
    Still(132, Right(470)), Still(133, Left(471), 134, 8), Still(134, Right(471)),
    Still(135, Left(472), 136, 50), Still(136, Right(472), 135, 6),
    // thrown back: one frame, thrown, sliding, lying
    Still(140, Left(473), 141, 0), Still(141, Right(473)), Still(142, Left(474)), Still(143, Right(474)),
    // scene poses
    Still(270, Pose(0)),
    Anim(271, Pose(1), 272, 10), Anim(272, Pose(2), 271, 10),
    Anim(273, Pose(3), 274, 16), Anim(274, Pose(4), 273, 16),
    Anim(280, Pose(5), 281, 10), Anim(281, Pose(6), 282, 10), Anim(282, Pose(7), 283, 10), Anim(283, Pose(8), 280, 10),
    Anim(290, Pose(9), 291, 10), Anim(291, Pose(10), 292, 10), Anim(292, Pose(11), 293, 10), Anim(293, Pose(12), 290, 10),
    Anim(300, Pose(13), 301, 10), Anim(301, Pose(14), 302, 10), Anim(302, Pose(15), 303, 10), Anim(303, Pose(16), 300, 10),
    Anim(310, Pose(17), 311, 16), Anim(311, Pose(18), 310, 16), Anim(312, Pose(19), 310, 8),
    Anim(320, Pose(20), 321, 16), Anim(321, Pose(21), 320, 16),
    Still(330, Pose(22)),
    Anim(331, Pose(23), 332, 10), Anim(332, Pose(24), 331, 10),
};

constexpr auto kRows = JoinRows(kOwnRows, EnemyStandardRows(Left(465), kBody, kRemovalPicture));

}  // namespace

const MotionTableSource kArcherMotionSource = {"archer", 340, kRows.data(), static_cast<int>(kRows.size())};
