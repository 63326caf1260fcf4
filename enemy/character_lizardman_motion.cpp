// The lizardman's motion table: 360 rows, and beside it each variant's rows
// in its own pictures (its fighting, door and jump-out rows, hurt 10-60 and
// the defeats 110 and 130), which SetKind lays over the table and the
// generator paints in the variant's colour. Pictures
// of 48 x 64 px, four to a 128-px slot: variant A 381-384, B 385-388, C
// 389-393 (the thrust and the swing's reach as wide pictures in 388 and
// 393), the capture's holder 394-395, the scene rows 396-398; the partner's
// row 320 on the 256-px slot 424, a strip running from the partner to the
// image's bottom edge (its shown length follows the heroine).
//
// Every row has the body box -120..120 x -200..289 but the defeats 110 and
// 130 and the partner's 320; the rows it fights in can be hit
// (-110..110 x -190..280) and touch (-100..100 square, the thrust to 500 and
// the swing's middle frame to 750 ahead). The door rows, the jump-outs, the
// capture and the scene rows cannot be hit.
#include "enemy/enemy_motion.h"

namespace {

// Picture k (0-3) of a 128-px slot, in 64-px cells.
constexpr SheetPicture Cell(int32_t slot, int32_t k) {
    return {slot, 32 + 64 * (k % 2), 32 + 64 * (k / 2), -24, 23, -32, 31};
}
// A picture that reaches 88 px ahead: the top half of a 128-px slot.
constexpr SheetPicture Wide(int32_t slot) { return {slot, 32, 32, -24, 87, -32, 31}; }
// The partner of the capture: its strip runs down to the image's bottom edge.
constexpr SheetPicture kPartner{424, 32, 32, -24, 23, -32, 223};

constexpr Box kBody{-120, 120, -200, 289};
constexpr Box kHurt{-110, 110, -190, 280};
constexpr Box kTouch{-100, 100, -100, 100};

// A row it fights in: body, attack box, hurt box.
constexpr MotionRowSource Fight(int32_t row, const SheetPicture& p, const Box& attack, int32_t nextMotion,
                                int32_t ticks, int32_t nextState, int32_t duration) {
    return EnemyRow(row, p, kBody, attack, kHurt, nextMotion, ticks, nextState, duration);
}
constexpr MotionRowSource Walk(int32_t row, const SheetPicture& p, int32_t other, int32_t nextState = -1,
                               int32_t duration = 999) {
    return Fight(row, p, kTouch, other, 8, nextState, duration);
}
constexpr MotionRowSource Act(int32_t row, const SheetPicture& p, int32_t nextState = -1, int32_t duration = 999,
                              const Box& attack = kTouch) {
    return Fight(row, p, attack, -1, 999, nextState, duration);
}
// A row that cannot be hit and does not touch: body only.
constexpr MotionRowSource Shown(int32_t row, const SheetPicture& p, int32_t nextMotion = -1, int32_t ticks = 999,
                                int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kBody, kNoBox, kNoBox, nextMotion, ticks, nextState, duration);
}

// The rows a variant paints its own: hurt 10-60 (body; 40-60 can be hit)
// and the defeats 110 and 130 (no boxes: they fall through the floor).
struct VariantPictures {
    SheetPicture hurt, knocked, blown;
};
constexpr std::array<MotionRowSource, 8> VariantRows(const VariantPictures& v) {
    return {{
        EnemyRow(10, v.hurt, kBody, kNoBox, kNoBox, -1, 999, 220, 10),
        EnemyRow(20, v.hurt, kBody, kNoBox, kNoBox, -1, 999, 220, 15),
        EnemyRow(30, v.hurt, kBody, kNoBox, kNoBox, -1, 999, 220, 20),
        EnemyRow(40, v.hurt, kBody, kNoBox, kHurt, -1, 999, 220, 10),
        EnemyRow(50, v.hurt, kBody, kNoBox, kHurt, -1, 999, -1, 999),
        EnemyRow(60, v.hurt, kBody, kNoBox, kHurt, -1, 999, 220, 10),
        EnemyRow(110, v.knocked, kNoBox, kNoBox, kNoBox, -1, 999, -1, 999),
        EnemyRow(130, v.blown, kNoBox, kNoBox, kNoBox, -1, 999, -1, 999),
    }};
}

constexpr auto kPaintedA = VariantRows({Cell(381, 0), Cell(381, 1), Cell(381, 2)});
constexpr auto kPaintedB = VariantRows({Cell(385, 0), Cell(385, 1), Cell(385, 2)});
constexpr auto kPaintedC = VariantRows({Cell(389, 0), Cell(389, 1), Cell(389, 2)});

// A: approach, back off, the two jumps, wind-up and throw, the door, the jump-out.
constexpr MotionRowSource kOwnA[] = {
    Walk(230, Cell(381, 3), 231, 236, 20), Walk(231, Cell(382, 0), 230, 236, 20),
    Walk(232, Cell(382, 1), 233, 236, 20), Walk(233, Cell(382, 2), 232, 236, 20),
    Act(234, Cell(382, 3)), Act(235, Cell(383, 0)),
    Act(236, Cell(383, 1), 237, 10), Act(237, Cell(383, 2), 230, 10),
    Shown(238, Cell(383, 3), -1, 999, 240, 120), Shown(239, Cell(384, 0), -1, 999, 240, 120),
    Shown(240, Cell(384, 1)),
};
// B: approach, the jump, the leap and its thrust, the door, the jump-out.
constexpr MotionRowSource kOwnB[] = {
    Walk(250, Cell(385, 3), 251), Walk(251, Cell(386, 0), 250),
    Act(252, Cell(386, 1)), Act(253, Cell(386, 2), 254, 10),
    Act(254, Wide(388), -1, 999, {-100, 500, -100, 100}),
    Shown(255, Cell(386, 3), -1, 999, 257, 120), Shown(256, Cell(387, 0), -1, 999, 257, 120),
    Shown(257, Cell(387, 1)),
};
// C: approach, back off, the two jumps, the swing of five frames, the door, the jump-out.
constexpr MotionRowSource kOwnC[] = {
    Walk(270, Cell(389, 3), 271, 276, 30), Walk(271, Cell(390, 0), 270, 276, 30),
    Walk(272, Cell(390, 1), 273, 276, 30), Walk(273, Cell(390, 2), 272, 276, 30),
    Act(274, Cell(390, 3)), Act(275, Cell(391, 0)),
    Act(276, Cell(391, 1), 277, 4), Act(277, Cell(391, 2), 278, 4),
    Act(278, Wide(393), 279, 4, {-100, 750, -100, 100}),
    Act(279, Cell(391, 3), 280, 4), Act(280, Cell(392, 0), 270, 4),
    Shown(281, Cell(392, 1), -1, 999, 283, 120), Shown(282, Cell(392, 2), -1, 999, 283, 120),
    Shown(283, Cell(392, 3)),
};

// The rows all lizardmen share.
constexpr MotionRowSource kShared[] = {
    EnemyRow(0, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 1, 0, 1),
    // the wait: its body keeps it standing where it is dropped
    EnemyRow(220, Cell(381, 3), kBody, {-160, 160, -160, 160}, {-170, 170, -170, 170}, -1, 999, -1, 999),
    // the heroine's house scenes
    Shown(290, Cell(396, 0), 291, 12), Shown(291, Cell(396, 1), 290, 12),
    Shown(300, Cell(396, 2), 301, 12), Shown(301, Cell(396, 3), 300, 12),
    // the capture: the holder's first phase, its second (120 frames), the lift, the end
    Shown(310, Cell(394, 0), -1, 999, 311, 120),
    Shown(311, Cell(394, 1), 312, 8, 315, 120), Shown(312, Cell(394, 2), 313, 8, 315, 120),
    Shown(313, Cell(394, 3), 314, 8, 315, 120), Shown(314, Cell(395, 0), 311, 44, 315, 120),
    Shown(315, Cell(395, 1), 316, 16), Shown(316, Cell(395, 2), 315, 16),
    Shown(317, Cell(395, 3)),
    // its partner, stretched down to the heroine
    EnemyRow(320, kPartner, kNoBox, kNoBox, kNoBox, -1, 999, -1, 999),
    // scripted rows
    Shown(330, Cell(397, 0)),
    Shown(331, Cell(397, 1), 332, 12), Shown(332, Cell(397, 2), 331, 12),
    Shown(340, Cell(397, 3), 341, 12), Shown(341, Cell(398, 0), 340, 12),
    Shown(350, Cell(398, 1), -1, 999, 351, 120), Shown(351, Cell(398, 2), -1, 999, 352, 10),
    Shown(352, Cell(398, 3), -1, 999, 350, 10),
};

constexpr auto kRowsA = JoinRows(kOwnA, kPaintedA);
constexpr auto kRowsB = JoinRows(kOwnB, kPaintedB);
constexpr auto kRowsC = JoinRows(kOwnC, kPaintedC);
// The whole table, A's painted rows standing for the others'.
constexpr auto kRows = JoinRows(kShared, JoinRows(kOwnA, JoinRows(kOwnB, JoinRows(kOwnC, kPaintedA))));

}  // namespace

const MotionTableSource kLizardmanMotionSource = {"lizardman", 360, kRows.data(), static_cast<int>(kRows.size())};
const MotionTableSource kLizardmanAMotionSource = {"lizardman A", 360, kRowsA.data(), static_cast<int>(kRowsA.size())};
const MotionTableSource kLizardmanBMotionSource = {"lizardman B", 360, kRowsB.data(), static_cast<int>(kRowsB.size())};
const MotionTableSource kLizardmanCMotionSource = {"lizardman C", 360, kRowsC.data(), static_cast<int>(kRowsC.size())};
