/*
 * Lays out the active children again in each LateUpdate: it counts them, derives the number of
 * columns, then sets anchors, size and position of each. Inactive children take no cell, so the
 * others close up.
 */
#include "platform/toolkit/controls/GridLayout.h"

#include <algorithm>

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

bool IsCell(const RectTransform* child) {
    return child->Owner().IsActive();
}

}  // namespace

int GridLayout::ColumnsFor(int cells) const {
    // A count below 1 is treated as 1, which also keeps the division below valid.
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount)
        return fixed;
    // Rounds up: 7 cells in 3 rows need 6 / 3 + 1 = 3 columns, and no cells still give 1.
    if (constraint == Constraint::FixedRowCount)
        return std::max(cells - 1, 0) / fixed + 1;

    constexpr float kRoundingSlack = 0.001f;
    const float room = Transform().LocalRect().width - padding.left - padding.right + kRoundingSlack;
    // The last column needs no spacing after it, so one spacing is added to the room: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The slack keeps rounding from losing
    // that third column. The cell count caps the result before it is converted to int.
    const float fitting = std::min((room + spacing.x) / (cellSize.x + spacing.x), static_cast<float>(cells));
    return fitting >= 1 ? static_cast<int>(fitting) : 1;
}

void GridLayout::LateUpdate() {
    const auto& children = Transform().Children();
    const int columns = ColumnsFor(static_cast<int>(std::ranges::count_if(children, IsCell)));
    int index = 0;
    for (RectTransform* child : children) {
        if (!IsCell(child))
            continue;
        const Vec2 place(index % columns, index / columns);
        const Vec2 corner = Vec2(padding.left, padding.top) + place * (cellSize + spacing);
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(cellSize);
        // Positions count upwards from the parent's upper left, and refer to the pivot. The first
        // 100 by 100 cell without padding, with its pivot in the middle, lands at (50, -50).
        child->SetAnchoredPosition(Vec2(corner.x, -corner.y - cellSize.y) + cellSize * child->Pivot());
        ++index;
    }
}

void GridLayout::Padding::DeclareFields(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void GridLayout::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("constraint", constraint);
    fields("constraintCount", constraintCount);
}

}  // namespace engine
