#pragma once
// The motion-table families drawn as figures: each names its table and the
// poses beside it (one line per row, figure_pose.h). Rows with a pose are
// painted by the figure painter; the family's other rows keep the generated
// placeholder. Adding a family is one line in figure_families.cpp.
#include "assets/figures/figure.h"
#include "character/motion_table.h"

namespace figure {

struct FigureFamily {
    const MotionTableSource* table;
    const FigurePoseSource* poses;
};

const std::vector<FigureFamily>& FigureFamilies();

// The pose of a table's row and its skeleton, or nulls.
struct FigureRow {
    const Skeleton* skeleton = nullptr;
    const FigurePose* pose = nullptr;
    explicit operator bool() const { return skeleton && pose; }
};
FigureRow FindFigureRow(const MotionTableSource* table, int row);

// A row's picture on a canvas of its sprite rectangle grown by `margin` on
// every side, the row's anchor at (margin - SpriteLeft, margin - SpriteTop).
// What lands in the margin is outside the rectangle.
Canvas PaintRowCanvas(const CCharacterMotion& r, const FigureRow& figure, int margin);

// Any row this painter draws: a posed figure, or one of the heroines'
// attack-effect pictures (heroine_effects.h).
bool PaintsRow(const MotionTableSource* table, int row);
Canvas PaintRowCanvas(const MotionTableSource* table, int row, const CCharacterMotion& r, int margin);

}  // namespace figure
