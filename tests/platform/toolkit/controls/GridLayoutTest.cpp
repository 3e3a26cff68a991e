/*
 * Lays out five active children and one inactive child in a grid and checks where the last one
 * lands under each constraint.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/controls/GridLayout.h"
#include "support/Frames.h"
#include "support/pixels/Stage.h"

namespace {

using namespace engine;
using namespace test;

TEST(GridLayoutTest, PlacesTheActiveChildrenByItsConstraint) {
    GridLayout& grid = *AddChild(MakeCanvas(400, 400), {0, 0, 330, 400}).AddComponent<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.padding = {.left = 10, .top = 5};
    for (int i = 0; i < 6; ++i)
        AddChild(grid, {}).SetActive(i != 1);

    using enum GridLayout::Constraint;
    // The inactive child takes no cell, so child 5 has index 4. Flexible fits three columns, as 3
    // * 100 + 2 * 10 = 320 = 330 - 10: column 1, row 1, at x = 10 + 110, y = 395 - 70. A count of
    // 0 acts as 1.
    const struct {
        GridLayout::Constraint constraint;
        int count;
        Vec2 lastUpperLeft;
    } cases[] = {{Flexible, 0, {120, 325}},
                 {FixedColumnCount, 2, {10, 255}},
                 {FixedRowCount, 1, {450, 395}},
                 {FixedColumnCount, 0, {10, 115}}};
    for (const auto& each : cases) {
        grid.constraint = each.constraint;
        grid.constraintCount = each.count;
        StepFrames();
        const auto corners = grid.Transform().GetChild(5).WorldCorners();
        EXPECT_EQ(Vec2(corners[1]), each.lastUpperLeft);
        EXPECT_EQ(Vec2(corners[2] - corners[0]), grid.cellSize);
    }
}

}  // namespace
