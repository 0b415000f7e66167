/*
 * Lays children out in equal cells by first working out the number of columns and rows. `Shape`
 * gets both from the child count, the constraint and the present width; `Measure` turns them into
 * a wanted length and `PlaceChildren` into positions, one axis per call. A flexible shape follows
 * the width, so the width must be settled before heights are measured or children placed.
 */
#include "engine/toolkit/layout/GridLayoutGroup.h"

namespace vorpel {

void Describe(Class<GridConstraint>& c) {
    c.Doc("How a `GridLayoutGroup` decides its number of columns or rows.");
    c.Constant("Flexible", GridConstraint::Flexible).Doc("As many columns as fit the width; the default.");
    c.Constant("FixedColumnCount", GridConstraint::FixedColumnCount)
        .Doc("`constraintCount` columns, and as many rows as the children need.");
    c.Constant("FixedRowCount", GridConstraint::FixedRowCount)
        .Doc("`constraintCount` rows, and as many columns as the children need.");
}
VORPEL_REGISTER_TOOLKIT(GridConstraint);

void GridLayoutGroup::Describe(Class<GridLayoutGroup, LayoutGroup>& c) {
    c.Doc("Places its active children in cells of one size, in rows or columns from the top left.");
    Layout::DescribeSetting<&GridLayoutGroup::cellSize>(c, "cellSize")
        .Doc("The size every child is given, in canvas units; 100 by 100 by default.");
    Layout::DescribeSetting<&GridLayoutGroup::spacing>(c, "spacing")
        .Doc("The gap between columns (x) and between rows (y), in canvas units.");
    Layout::DescribeSetting<&GridLayoutGroup::startAxis>(c, "startAxis")
        .Doc("`Axis.Horizontal` fills each row first, left to right; `Axis.Vertical` each column, top down.");
    Layout::DescribeSetting<&GridLayoutGroup::constraint>(c, "constraint")
        .Doc("What fixes the number of columns or rows, a `GridConstraint`; flexible by default.");
    Layout::DescribeSetting<&GridLayoutGroup::constraintCount>(c, "constraintCount")
        .Doc(
            "The columns or rows that a fixed constraint asks for, held to 1 and the number of children; 2 by "
            "default.");
}
VORPEL_REGISTER_TOOLKIT(GridLayoutGroup);

LayoutWish GridLayoutGroup::Measure(Axis axis) {
    const size_t count = Children().size();
    // `Shape` counts at least one cell, so an empty group is caught here and wants its padding
    // alone.
    const float length = padding.Total(axis) + (count > 0 ? Length(axis, Shape(count)[IndexOf(axis)]) : 0);
    // A flexible grid can wrap down to a single column, so its least width is one cell and the
    // padding.
    const bool canWrap = axis == Axis::Horizontal && constraint == GridConstraint::Flexible;
    return {.min = canWrap ? padding.Total(axis) + cellSize.x : length, .preferred = length};
}

void GridLayoutGroup::PlaceChildren(Axis axis) {
    const std::vector<RectTransform*> children = Children();
    const glm::ivec2 shape = Shape(children.size());
    const int along = IndexOf(axis);
    const int cellsInLine = shape[IndexOf(startAxis)];
    const float start = StartOf(axis, Length(axis, shape[along]));
    int index = 0;
    for (RectTransform* child : children) {
        const int cell = along == IndexOf(startAxis) ? index % cellsInLine : index / cellsInLine;
        Place(*child, axis, start + static_cast<float>(cell) * (cellSize[along] + spacing[along]), cellSize[along]);
        ++index;
    }
}

glm::ivec2 GridLayoutGroup::Shape(size_t childCount) const {
    constexpr float roundingSlack = 0.001f;
    const int count = std::max(static_cast<int>(childCount), 1);
    // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing a column that just
    // fits.
    const int fitting =
        FloorToInt(DivideOr(Room(Axis::Horizontal) + spacing.x + roundingSlack, cellSize.x + spacing.x, 1));
    const int given = Clamp(constraint == GridConstraint::Flexible ? fitting : constraintCount, 1, count);
    // Rounds up: 7 children in 3 columns take (7 + 3 - 1) / 3 = 3 rows. The clamp to at least 1
    // keeps the divisor from being 0.
    const int needed = (count + given - 1) / given;
    return constraint == GridConstraint::FixedRowCount ? glm::ivec2(needed, given) : glm::ivec2(given, needed);
}

// Counts a gap after each cell and takes the last one away: 3 cells of 100 with gaps of 10 take
// 320.
float GridLayoutGroup::Length(Axis axis, int cells) const {
    return static_cast<float>(cells) * (cellSize + spacing)[IndexOf(axis)] - spacing[IndexOf(axis)];
}

} // namespace vorpel
