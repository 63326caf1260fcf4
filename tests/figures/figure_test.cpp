// The figure painter: bones follow their parents, parts paint in depth order,
// poses hide and show groups; and every pose of the families drawn as
// figures paints inside its row's sprite rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/figures/figure_families.h"
#include "character/motion_tables.h"

namespace {

using figure::Part;
using figure::ShapeKind;
using figure::Skeleton;

// An upright stick of two bones: a body 10 px up from the root, an arm
// hanging 6 px from its top; a red body, a blue arm in front, a green mark
// shown on request.
Skeleton Stick() {
    Skeleton s;
    s.name = "stick";
    const int body = s.Add({"body", -1, 0, 0, 180, 0});
    const int arm = s.Add({"arm", body, 10, 0, 180, 1});
    Part p;
    p.bone = body;
    p.kind = ShapeKind::Limb;
    p.a0 = 0;
    p.a1 = 10;
    p.r0 = p.r1 = 2;
    p.fill = Col(255, 0, 0);
    p.outline = 0;
    p.shine = 0;
    p.depth = 1;
    s.AddPart(p);
    p.bone = arm;
    p.a1 = 6;
    p.r0 = p.r1 = 1.5f;
    p.fill = Col(0, 0, 255);
    p.depth = 2;
    p.group = "arm";
    s.AddPart(p);
    p.fill = Col(0, 255, 0);
    p.depth = 3;
    p.group = "mark";
    p.optional = true;
    s.AddPart(p);
    return s;
}

FigurePose Pose(float a0, float a1, const char* extras = "") {
    FigurePose p{};
    p.x = 0;
    p.y = 0;
    p.joints[0] = a0;
    p.joints[1] = a1;
    p.extras = extras;
    return p;
}

TEST(FigurePainter, BonesFollowTheirParents) {
    const Skeleton s = Stick();
    struct Case {
        float body, arm;
        float armX, armY;   // the arm's joint
        float tipX, tipY;   // 6 px along the arm
    } cases[] = {
        {0, 0, 0, -10, 0, -4},     // upright, the arm hanging down the body
        {0, 90, 0, -10, 6, -10},   // the arm raised to the front
        {-90, 0, 10, 0, 4, 0},     // the body leaning forward flat: the arm hangs back along it
        {-90, 90, 10, 0, 10, 6},   // ... turned a quarter more with it: it hangs down
    };
    for (const Case& c : cases) {
        const auto frames = figure::PoseBones(s, Pose(c.body, c.arm));
        const figure::BoneFrame& a = frames[1];
        SCOPED_TRACE(std::to_string(c.body) + " " + std::to_string(c.arm));
        EXPECT_NEAR(a.x, c.armX, 1e-4f);
        EXPECT_NEAR(a.y, c.armY, 1e-4f);
        EXPECT_NEAR(a.x + 6 * a.ux, c.tipX, 1e-4f);
        EXPECT_NEAR(a.y + 6 * a.uy, c.tipY, 1e-4f);
    }
}

TEST(FigurePainter, PartsPaintInDepthOrderAndPosesHideOrShowGroups) {
    const Skeleton s = Stick();
    auto colourAt = [&](const char* extras, int x, int y) {
        Canvas c(20, 20);
        figure::PaintFigure(c, s, Pose(0, 0, extras), 10, 16);
        return c.At(x, y);
    };
    // Where the arm hangs over the body (x 10, y 16 - 8), the arm is on top.
    EXPECT_GT(colourAt("", 10, 8).b, 0.9f);
    EXPECT_LT(colourAt("", 10, 8).r, 0.1f);
    EXPECT_GT(colourAt("-arm", 10, 8).r, 0.9f);
    EXPECT_GT(colourAt("+mark", 10, 8).g, 0.9f);
    EXPECT_GT(colourAt("+mark -arm", 10, 8).g, 0.9f);
    // Below the arm only the body.
    EXPECT_GT(colourAt("+mark", 10, 14).r, 0.9f);
    // Nothing off the figure.
    EXPECT_EQ(colourAt("", 2, 2).a, 0.0f);
}

// Every pose names a row of its table, its skeleton is known, and its
// picture covers the anchor and stays inside the sprite rectangle.
TEST(FigureFamilies, EveryPosePaintsInsideItsRectangle) {
    constexpr int kMargin = 12;
    for (const figure::FigureFamily& f : figure::FigureFamilies()) {
        ASSERT_NE(figure::FindSkeleton(f.poses->skeleton), nullptr) << f.poses->skeleton;
        for (int i = 0; i < f.poses->count; ++i) {
            const FigurePose& pose = f.poses->poses[i];
            SCOPED_TRACE(std::string(f.table->family) + " row " + std::to_string(pose.row));
            const MotionRowSource* src = nullptr;
            for (int k = 0; k < f.table->count; ++k) {
                if (f.table->rows[k].row == pose.row) src = &f.table->rows[k];
            }
            ASSERT_NE(src, nullptr) << "no such row";
            const CCharacterMotion r(src->words);
            const figure::FigureRow row = figure::FindFigureRow(f.table, pose.row);
            ASSERT_TRUE(row);
            const Canvas c = figure::PaintRowCanvas(r, row, kMargin);
            int outside = 0;
            for (int y = 0; y < c.H(); ++y) {
                for (int x = 0; x < c.W(); ++x) {
                    const bool in = x >= kMargin && y >= kMargin && x < c.W() - kMargin && y < c.H() - kMargin;
                    if (!in && c.At(x, y).a > 0) ++outside;
                }
            }
            EXPECT_EQ(outside, 0) << "pixels outside the sprite rectangle";
            if (!figure::HasExtra(pose, "open-anchor")) {
                EXPECT_GT(c.At(kMargin - r.SpriteLeft, kMargin - r.SpriteTop).a, 0.5f) << "the anchor is bare";
            }
        }
    }
}

// The heroines' attack-effect pictures stay inside their rectangles too, and
// each paints something.
TEST(FigureFamilies, TheHeroinesEffectsPaintInsideTheirRectangles) {
    constexpr int kMargin = 12;
    const MotionTableSource& table = kAttackEffectMotionSource;
    int painted = 0;
    for (int i = 0; i < table.count; ++i) {
        const int row = table.rows[i].row;
        if (!figure::PaintsRow(&table, row)) continue;
        ++painted;
        SCOPED_TRACE("attack effect row " + std::to_string(row));
        const CCharacterMotion r(table.rows[i].words);
        const Canvas c = figure::PaintRowCanvas(&table, row, r, kMargin);
        int outside = 0, inside = 0;
        for (int y = 0; y < c.H(); ++y) {
            for (int x = 0; x < c.W(); ++x) {
                const bool in = x >= kMargin && y >= kMargin && x < c.W() - kMargin && y < c.H() - kMargin;
                if (c.At(x, y).a > 0) ++(in ? inside : outside);
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 0);
    }
    EXPECT_GT(painted, 0);
}

// Every row a heroine's table draws from a slot of her own has a pose (the
// blank slot 1 draws nothing; slots another family's rows name first, like
// the lizardman carrying her, are that family's pictures).
TEST(FigureFamilies, EveryRowOfTheHeroinesTablesHasAPose) {
    const MotionTableSource* heroines[] = {&kLukaMotionSource, &kIronclawMotionSource, &kMimiMotionSource};
    auto ownerOf = [](int slot) -> const MotionTableSource* {
        for (const MotionFamily& f : kMotionFamilies) {
            for (int i = 0; i < f.table->count; ++i) {
                if (f.table->rows[i].words[28] == slot) return f.table;
            }
        }
        return nullptr;
    };
    for (const MotionTableSource* table : heroines) {
        for (int i = 0; i < table->count; ++i) {
            const int row = table->rows[i].row, slot = table->rows[i].words[28];
            if (slot == 1 || ownerOf(slot) != table) continue;
            EXPECT_TRUE(figure::FindFigureRow(table, row)) << table->family << " row " << row << " has no pose";
        }
    }
}

}  // namespace
