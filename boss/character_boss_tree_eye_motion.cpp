// The tree's eyes and their pupils: 260 rows of 64 x 64 pictures anchored at
// their centres, one a slot: 444 the opening eye (230, 231), 445 the open
// eye (232), 446 the fighting eye (240, the only row that can be hit), 447
// the defeated eye (110), 448 the pupil (250, turned toward the heroine:
// its picture points up). The hurt rows 10-60 are written blank and never
// entered.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture Eye(int32_t slot) { return {slot, 32, 32, -32, 31, -32, 31}; }
constexpr Box kEyeHurt{-500, 500, -500, 500};

constexpr MotionRowSource Still(int32_t row, const SheetPicture& p, int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kNoBox, kNoBox, kNoBox, -1, 999, nextState, duration);
}

constexpr MotionRowSource kRows[] = {
    EnemyRow(0, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 1, 0, 1),
    Still(10, kRemovalPicture, 220, 10), Still(20, kRemovalPicture, 220, 15), Still(30, kRemovalPicture, 220, 20),
    Still(40, kRemovalPicture, 220, 10), Still(50, kRemovalPicture), Still(60, kRemovalPicture, 220, 10),
    Still(230, Eye(444), 231, 6), Still(231, Eye(444), 232, 6), Still(232, Eye(445)),
    EnemyRow(240, Eye(446), kNoBox, kNoBox, kEyeHurt, -1, 999, -1, 999),
    Still(250, Eye(448)),
    Still(110, Eye(447)),
};

}  // namespace

const MotionTableSource kBossTreeEyeMotionSource = {"boss tree eye", 260, kRows, static_cast<int>(std::size(kRows))};
