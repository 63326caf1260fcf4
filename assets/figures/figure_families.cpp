/*
 * Links motion tables to their poses and paints a row's picture, choosing between a posed figure
 * and a heroine effect.
 */
#include "assets/figures/figure_families.h"

#include "assets/figures/heroine_effects.h"
#include "character/motion_tables.h"

// Declared outside the namespace, since inside it they would name different objects.
extern const FigurePoseSource kLukaPoses;
extern const FigurePoseSource kIronclawPoses;
extern const FigurePoseSource kMimiPoses;

namespace figure {

const std::vector<FigureFamily>& FigureFamilies() {
    static const std::vector<FigureFamily> families = {
        {&kLukaMotionSource, &kLukaPoses},
        {&kIronclawMotionSource, &kIronclawPoses},
        {&kMimiMotionSource, &kMimiPoses},
    };
    return families;
}

// Tables are matched by address, not by family name. An unknown skeleton name still fills in the
// pose, but the result tests false and nothing is painted.
FigureRow FindFigureRow(const MotionTableSource* table, int row) {
    for (const FigureFamily& f : FigureFamilies()) {
        if (f.table != table) continue;
        for (int i = 0; i < f.poses->count; ++i) {
            if (f.poses->poses[i].row == row) return {FindSkeleton(f.poses->skeleton), &f.poses->poses[i]};
        }
    }
    return {};
}

// Rectangle ends are inclusive, hence the + 1: -20 to 19 with margin 8 gives 56 px, the anchor at
// 28. An empty figure leaves the canvas unpainted.
Canvas PaintRowCanvas(const CCharacterMotion& r, const FigureRow& figure, int margin) {
    Canvas c(r.SpriteRight - r.SpriteLeft + 1 + 2 * margin, r.SpriteBottom - r.SpriteTop + 1 + 2 * margin);
    if (figure) {
        PaintFigure(c, *figure.skeleton, *figure.pose, static_cast<float>(margin - r.SpriteLeft),
                    static_cast<float>(margin - r.SpriteTop));
    }
    return c;
}

// Must accept the same rows as the PaintRowCanvas below, or callers would skip a picture or get an
// empty one.
bool PaintsRow(const MotionTableSource* table, int row) {
    return FindFigureRow(table, row) || (table == &kAttackEffectMotionSource && HasHeroineEffect(row));
}

Canvas PaintRowCanvas(const MotionTableSource* table, int row, const CCharacterMotion& r, int margin) {
    if (table == &kAttackEffectMotionSource && HasHeroineEffect(row)) {
        Canvas c(r.SpriteRight - r.SpriteLeft + 1 + 2 * margin, r.SpriteBottom - r.SpriteTop + 1 + 2 * margin);
        PaintHeroineEffect(c, row, static_cast<float>(margin - r.SpriteLeft), static_cast<float>(margin - r.SpriteTop));
        return c;
    }
    return PaintRowCanvas(r, FindFigureRow(table, row), margin);
}

}  // namespace figure
