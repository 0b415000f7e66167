#pragma once

#include "engine/toolkit/layout/LayoutGroup.h"

namespace vorpel {

enum class GridConstraint {
    Flexible, ///< As many columns as fit.
    FixedColumnCount,
    FixedRowCount,
};

/// Places its children in cells of one size, from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Class<GridLayoutGroup, LayoutGroup>& c);

    LayoutWish Measure(Axis axis) override;

    Vector2 cellSize{100};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal; ///< Whether rows or columns are filled first.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

private:
    void PlaceChildren(Axis axis) override;

    /// The columns and rows that so many children take: at least one of each.
    glm::ivec2 Shape(size_t childCount) const;
    float Length(Axis axis, int cells) const;
};

} // namespace vorpel
