// The elf leader's motion table: 380 rows, all drawn from the one 512-px
// sheet of slot 442 (pictures of 32 x 50 px in a 16 x 10 grid, one for each
// row). Every row has the body box; the fighting rows can be hit, the
// defeat and scene rows (110-147) and the speaking pose (231/232) cannot.
// No row hurts by touch: only the shots do.
#include "enemy/enemy_motion.h"

namespace {

constexpr int32_t kSheet = 442;

// Picture n of the grid.
constexpr SheetPicture Pic(int32_t n) { return {kSheet, 16 + 32 * (n % 16), 20 + 50 * (n / 16), -16, 15, -20, 29}; }

constexpr Box kBody{-120, 120, -200, 289};
constexpr Box kHurt{-110, 110, -190, 280};

// A row that can be hit and one that cannot; `next`/`ticks` animate
// (-1/999 for a still picture), `state`/`duration` end the state (-1/999:
// no time limit).
constexpr MotionRowSource Fight(int32_t row, int32_t pic, int32_t next, int32_t ticks, int32_t state,
                                int32_t duration) {
    return EnemyRow(row, Pic(pic), kBody, kNoBox, kHurt, next, ticks, state, duration);
}
constexpr MotionRowSource Pose(int32_t row, int32_t pic, int32_t next, int32_t ticks, int32_t state = -1,
                               int32_t duration = 999) {
    return EnemyRow(row, Pic(pic), kBody, kNoBox, kNoBox, next, ticks, state, duration);
}

constexpr MotionRowSource kOwnRows[] = {
    // standing and choosing: 16 frames, then the request for 222
    Fight(220, 0, -1, 8, 222, 16),
    // the scene poses of the fight's start: listening, speaking
    Fight(230, 1, -1, 999, -1, 999),
    Pose(231, 2, 232, 10), Pose(232, 3, 231, 10),
    // 240: the straight shot on entering 242
    Fight(240, 4, -1, 999, 241, 8), Fight(241, 5, -1, 999, 242, 20), Fight(242, 6, -1, 999, 220, 30),
    // 260: take-off, in the air (aimed shots on entering 264, 267, 270), until landing
    Fight(260, 7, 261, 2, 262, 8), Fight(261, 8, 260, 2, 262, 8),
    Fight(262, 9, -1, 8, 263, 4), Fight(263, 10, -1, 8, 264, 4), Fight(264, 11, -1, 8, 265, 4),
    Fight(265, 12, -1, 8, 266, 4), Fight(266, 13, -1, 8, 267, 4), Fight(267, 14, -1, 8, 268, 4),
    Fight(268, 15, -1, 8, 269, 4), Fight(269, 16, -1, 8, 270, 4), Fight(270, 17, -1, 8, 271, 4),
    Fight(271, 18, 272, 2, -1, 999), Fight(272, 19, 271, 2, -1, 999),
    // 280: the lob on entering 282
    Fight(280, 20, -1, 999, 281, 8), Fight(281, 21, -1, 999, 282, 20), Fight(282, 22, -1, 999, 220, 30),
    // 300: eight lobs, one whenever 302 begins
    Fight(300, 23, -1, 999, 301, 8), Fight(301, 24, -1, 999, 302, 30),
    Fight(302, 25, 303, 2, 220, 45), Fight(303, 26, 304, 2, 220, 45), Fight(304, 27, 302, 2, 220, 45),
    // 320: the jump (ended at the top by the handler), the hang, fifteen shots, the fall
    Fight(320, 28, 321, 2, -1, 8), Fight(321, 29, 320, 2, -1, 8),
    Fight(322, 30, -1, 8, 323, 8), Fight(323, 31, -1, 8, 324, 30),
    Fight(324, 32, 325, 2, 327, 90), Fight(325, 33, 326, 2, 327, 90), Fight(326, 34, 324, 2, 327, 90),
    Fight(327, 35, 328, 2, -1, 999), Fight(328, 36, 327, 2, -1, 999),
    // defeat, first course: standing, the hop, scene 5 and its poses
    Pose(110, 37, -1, 999, 111, 30), Pose(111, 38, -1, 999, 112, 999), Pose(112, 39, -1, 999, -1, 60),
    Pose(113, 40, -1, 999), Pose(114, 41, 115, 10), Pose(115, 42, 114, 10),
    // defeat, second course: standing, the hop, scene 6 and its poses
    Pose(120, 43, -1, 999, 121, 30), Pose(121, 44, -1, 999, 122, 999), Pose(122, 45, -1, 999, -1, 60),
    Pose(123, 46, -1, 999), Pose(124, 47, 125, 10), Pose(125, 48, 124, 10),
    Pose(126, 49, -1, 999), Pose(127, 50, 128, 10), Pose(128, 51, 127, 10),
    Pose(129, 52, -1, 999), Pose(130, 53, 131, 10), Pose(131, 54, 130, 10),
    // the second elf leader's six loops in the special stage
    Pose(132, 55, 133, 10), Pose(133, 56, 134, 10), Pose(134, 57, 135, 10), Pose(135, 58, 132, 10),
    Pose(136, 59, 137, 5), Pose(137, 60, 138, 5), Pose(138, 61, 139, 5), Pose(139, 62, 136, 5),
    Pose(140, 63, 141, 4), Pose(141, 64, 140, 4),
    Pose(142, 65, 143, 16), Pose(143, 66, 142, 16),
    Pose(144, 67, 145, 8), Pose(145, 68, 144, 8),
    Pose(146, 69, 147, 4), Pose(147, 70, 146, 4),
};

// The standard rows but the wait 220, which is the elf leader's own.
constexpr auto kStandard = EnemyStandardRows(Pic(71), kBody, kRemovalPicture);
constexpr size_t kStandardCount = kStandard.size() - 1;
static_assert(kStandard[kStandardCount].row == 220);

constexpr auto kRows = [] {
    constexpr size_t n = sizeof kOwnRows / sizeof kOwnRows[0];
    std::array<MotionRowSource, n + kStandardCount> all{};
    for (size_t i = 0; i < n; ++i) all[i] = kOwnRows[i];
    for (size_t i = 0; i < kStandardCount; ++i) all[n + i] = kStandard[i];
    return all;
}();

}  // namespace

const MotionTableSource kElfLeaderMotionSource = {"elf leader", 380, kRows.data(), static_cast<int>(kRows.size())};
