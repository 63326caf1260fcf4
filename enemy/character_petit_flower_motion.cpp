// The petit flower's motion table: 310 rows, and beside it each variant's
// rows in its own pictures (its approach, attach and release rows, its wait
// 220, hurt 10-60 and the defeat 110), which SetKind lays over the table and
// the generator paints in the variant's colour. Pictures of 64 x 64 px around the position, one to a 64-px slot:
// the ambush 332-338, the hopper 339-346, the walker 347-359, the chaser
// 360-367 and 369 (368 holds the petals).
//
// Boxes: body +-180, attack +-160, hurt +-170 (the walker's reach 50 lower);
// the attach and release rows and the hurt rows 10-30 have the body only,
// the defeat none (it falls through the floor).
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture Flower(int32_t slot) { return {slot, 32, 32, -32, 31, -32, 31}; }

constexpr Box kBody{-180, 180, -180, 180};
constexpr Box kAttack{-160, 160, -160, 160};
constexpr Box kHurt{-170, 170, -170, 170};
constexpr Box kWalkerBody{-180, 180, -180, 230};
constexpr Box kWalkerAttack{-160, 160, -160, 210};
constexpr Box kWalkerHurt{-170, 170, -170, 220};

// A row it approaches in: body, attack and hurt box.
constexpr MotionRowSource Approach(int32_t row, int32_t slot, int32_t nextState = -1, int32_t duration = 999,
                                   int32_t nextMotion = -1, int32_t ticks = 999) {
    return EnemyRow(row, Flower(slot), kBody, kAttack, kHurt, nextMotion, ticks, nextState, duration);
}
constexpr MotionRowSource Walker(int32_t row, int32_t slot, int32_t next) {
    return EnemyRow(row, Flower(slot), kWalkerBody, kWalkerAttack, kWalkerHurt, -1, 999, next, 6);
}
constexpr MotionRowSource BodyOnly(int32_t row, int32_t slot, int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, Flower(slot), kBody, kNoBox, kNoBox, -1, 999, nextState, duration);
}
// The attach, the second and the release rows of a variant from `row`.
constexpr MotionRowSource Attach(int32_t row, int32_t slot) { return BodyOnly(row, slot, row + 1, 60); }
constexpr MotionRowSource Second(int32_t row, int32_t slot) { return BodyOnly(row, slot, row + 1, 120); }

// The rows a variant paints its own beside its approach: the wait (in its
// first picture), hurt and the defeat.
constexpr std::array<MotionRowSource, 8> PaintedRows(int32_t wait, int32_t hurt, int32_t defeat) {
    return {{
        Approach(220, wait),
        BodyOnly(10, hurt, 220, 10),
        BodyOnly(20, hurt, 220, 15),
        BodyOnly(30, hurt, 220, 20),
        EnemyRow(40, Flower(hurt), kBody, kNoBox, kHurt, -1, 999, 220, 10),
        EnemyRow(50, Flower(hurt), kBody, kNoBox, kHurt, -1, 999, -1, 999),
        EnemyRow(60, Flower(hurt), kBody, kNoBox, kHurt, -1, 999, 220, 10),
        EnemyRow(110, Flower(defeat), kNoBox, kNoBox, kNoBox, -1, 999, -1, 999),
    }};
}

// Each variant's own rows: its approach, then the attach, the second and the
// release rows.
constexpr MotionRowSource kAmbushOwn[] = {
    // lying, jumping
    Approach(230, 332), Approach(231, 333),
    Attach(240, 336), Second(241, 337), BodyOnly(242, 338),
};
constexpr MotionRowSource kHopperOwn[] = {
    // on the ground 10 frames, the short and the long hop
    Approach(250, 339, 251, 10), Approach(251, 340), Approach(252, 341),
    Attach(260, 344), Second(261, 345), BodyOnly(262, 346),
};
constexpr MotionRowSource kWalkerOwn[] = {
    // eight steps of 6 frames
    Walker(270, 347, 271), Walker(271, 348, 272), Walker(272, 349, 273), Walker(273, 350, 274),
    Walker(274, 351, 275), Walker(275, 352, 276), Walker(276, 353, 277), Walker(277, 354, 270),
    Attach(280, 357), Second(281, 358), BodyOnly(282, 359),
};
constexpr MotionRowSource kChaserOwn[] = {
    // four pictures a tick each
    Approach(290, 360, -1, 999, 291, 1), Approach(291, 361, -1, 999, 292, 1),
    Approach(292, 362, -1, 999, 293, 1), Approach(293, 363, -1, 999, 290, 1),
    Attach(300, 366), Second(301, 367), BodyOnly(302, 369),
};

constexpr auto kAmbushRows = JoinRows(kAmbushOwn, PaintedRows(332, 334, 335));
constexpr auto kHopperRows = JoinRows(kHopperOwn, PaintedRows(339, 342, 343));
constexpr auto kWalkerRows = JoinRows(kWalkerOwn, PaintedRows(347, 355, 356));
constexpr auto kChaserRows = JoinRows(kChaserOwn, PaintedRows(360, 364, 365));

// The whole table: the removal row, every variant's rows (the ambush's
// painted rows standing for the others').
constexpr MotionRowSource kRemoval[] = {EnemyRow(0, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 1, 0, 1)};
constexpr auto kRows = JoinRows(kRemoval, JoinRows(kAmbushOwn, JoinRows(kHopperOwn, JoinRows(kWalkerOwn,
                                                                       JoinRows(kChaserOwn, PaintedRows(332, 334, 335))))));

}  // namespace

const MotionTableSource kPetitFlowerMotionSource = {"petit flower", 310, kRows.data(), static_cast<int>(kRows.size())};
const MotionTableSource kPetitFlowerAmbushMotionSource = {"petit flower ambush", 310, kAmbushRows.data(),
                                                          static_cast<int>(kAmbushRows.size())};
const MotionTableSource kPetitFlowerHopperMotionSource = {"petit flower hopper", 310, kHopperRows.data(),
                                                          static_cast<int>(kHopperRows.size())};
const MotionTableSource kPetitFlowerWalkerMotionSource = {"petit flower walker", 310, kWalkerRows.data(),
                                                          static_cast<int>(kWalkerRows.size())};
const MotionTableSource kPetitFlowerChaserMotionSource = {"petit flower chaser", 310, kChaserRows.data(),
                                                          static_cast<int>(kChaserRows.size())};
