// The tree's trunk: 340 rows. One 512 x 512 picture on slot 443, anchored at
// its bottom centre (the trunk is drawn at scale 2, wider than the screen);
// the rows after the burst are blank. No row can be hit or hurts by touch;
// only the drop has a body box, to land on the floor. Rows 234-236, 297,
// 298 and 330 are written for the table's sake and never entered.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture kTrunk{443, 256, 511, -256, 255, -511, 0};
constexpr Box kDropBody{-10, 10, -10, 10};

constexpr MotionRowSource Trunk(int32_t row, int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, kTrunk, kNoBox, kNoBox, kNoBox, -1, 999, nextState, duration);
}
constexpr MotionRowSource Sway(int32_t row, int32_t nextMotion) {
    return EnemyRow(row, kTrunk, kNoBox, kNoBox, kNoBox, nextMotion, 4, 113, 300);
}
constexpr MotionRowSource Blank(int32_t row, int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 999, nextState, duration);
}

constexpr MotionRowSource kRows[] = {
    EnemyRow(0, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 1, 0, 1),
    // the intro: the drop, then the parts on the requests for 231-233
    EnemyRow(230, kTrunk, kDropBody, kNoBox, kNoBox, -1, 999, 231, 60),
    Trunk(231, 232, 60), Trunk(232, 233, 60), Trunk(233, 234, 60),
    Trunk(234), Trunk(235), Trunk(236),
    // the chain ends' wait and the pause between attacks
    Trunk(220), Trunk(240, 241, 120),
    // the volley
    Trunk(250, 251, 20), Trunk(251, 252, 20), Trunk(252, 253, 20), Trunk(253, 254, 20),
    Trunk(254, 255, 20), Trunk(255, 256, 20), Trunk(256, 257, 20), Trunk(257, 220, 20),
    // the aimed drops
    Trunk(260, 261, 6), Trunk(261, 262, 6), Trunk(262, 263, 6), Trunk(263, 264, 6),
    Trunk(264, 265, 6), Trunk(265, 266, 6), Trunk(266, 267, 6), Trunk(267, 268, 6),
    Trunk(268, 269, 6), Trunk(269, 270, 6), Trunk(270, 271, 6), Trunk(271, 272, 6),
    Trunk(272, 273, 6), Trunk(273, 274, 6), Trunk(274, 275, 6), Trunk(275, 220, 6),
    // the bursts
    Trunk(280, 281, 60), Trunk(281, 282, 60), Trunk(282, 220, 60),
    // the ground rows
    Trunk(290, 291, 20), Trunk(291, 292, 20), Trunk(292, 293, 20), Trunk(293, 294, 20),
    Trunk(294, 295, 20), Trunk(295, 296, 20), Trunk(296, 220, 20), Trunk(297, 298, 20), Trunk(298, 220, 20),
    // the aimed ground shots
    Trunk(300, 301, 30), Trunk(301, 302, 30), Trunk(302, 303, 30), Trunk(303, 304, 30),
    Trunk(304, 305, 30), Trunk(305, 220, 30),
    // the spreading ground shots
    Trunk(310, 311, 10), Trunk(311, 312, 10), Trunk(312, 313, 10), Trunk(313, 314, 10),
    Trunk(314, 315, 10), Trunk(315, 220, 60),
    // the side shot
    Trunk(320, 220, 180),
    Trunk(330),
    // the defeat: the blow, the sinking sway, the burst, the clear, the end
    Trunk(110, 111, 120), Sway(111, 112), Sway(112, 111),
    Blank(113, 114, 180), Blank(114, 115, 300), Blank(115),
};

}  // namespace

const MotionTableSource kBossTreeMotionSource = {"boss tree", 340, kRows, static_cast<int>(std::size(kRows))};
