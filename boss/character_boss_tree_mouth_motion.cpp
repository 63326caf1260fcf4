// The tree's mouth: 250 rows of 256-px-wide pictures anchored at their top
// centres on slot 449: the opening mouth (230-232), the moving mouth's
// three low frames (240, 241, 243) and its tall one (242, 80 px), the
// defeated mouth (110). No row has a box.
#include "enemy/enemy_motion.h"

namespace {

constexpr SheetPicture Mouth(int32_t top, int32_t height) { return {449, 128, top, -128, 127, 0, height - 1}; }
constexpr SheetPicture kOpening = Mouth(0, 48);
constexpr SheetPicture kLow = Mouth(48, 48);
constexpr SheetPicture kTall = Mouth(96, 80);
constexpr SheetPicture kDefeated = Mouth(176, 48);

constexpr MotionRowSource Still(int32_t row, const SheetPicture& p, int32_t nextState = -1, int32_t duration = 999) {
    return EnemyRow(row, p, kNoBox, kNoBox, kNoBox, -1, 999, nextState, duration);
}
constexpr MotionRowSource Moving(int32_t row, const SheetPicture& p, int32_t nextMotion) {
    return EnemyRow(row, p, kNoBox, kNoBox, kNoBox, nextMotion, 6, -1, 999);
}

constexpr MotionRowSource kRows[] = {
    EnemyRow(0, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 1, 0, 1),
    Still(230, kOpening, 231, 6), Still(231, kOpening, 232, 6), Still(232, kOpening),
    Moving(240, kLow, 241), Moving(241, kLow, 242), Moving(242, kTall, 243), Moving(243, kLow, 240),
    Still(110, kDefeated),
};

}  // namespace

const MotionTableSource kBossTreeMouthMotionSource = {"boss tree mouth", 250, kRows,
                                                      static_cast<int>(std::size(kRows))};
