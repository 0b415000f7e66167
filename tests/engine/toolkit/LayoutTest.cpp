/*
 * Lets layout groups place their children and compares the resulting rectangles with sizes worked
 * out by hand. Cells runs a frame first, so a test can change a setting and read its effect in one
 * call. The cases cover sharing out a row, nested columns that fit their content, and a grid with
 * senseless settings.
 */
#include "engine/toolkit/layout/ContentSizeFitter.h"
#include "engine/toolkit/layout/GridLayoutGroup.h"
#include "engine/toolkit/layout/LayoutElement.h"
#include "engine/toolkit/layout/LinearLayoutGroup.h"
#include "support/Allocations.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

class Layouts : public UITest {
protected:
    /// The active children after a frame, each from the top left of the group.
    std::vector<Rect> Cells(const UIBehaviour& group) {
        Frames();
        std::vector<Rect> cells;
        for (Transform* child : group.transform().Children()) {
            const RectTransform& rect = *child->AsRect();
            // Offsets grow upwards from the anchors. Turning the sign of the top edge gives a
            // distance down from the top of the group, which makes the expected numbers easy to
            // read.
            const Vector2 corner(rect.OffsetMin().x, -rect.OffsetMax().y);
            if (child->gameObject().ActiveSelf()) cells.push_back(Rect::Between(corner, corner + rect.SizeDelta()));
        }
        return cells;
    }
};

TEST_F(Layouts, ARowSharesItsRoomByLeastPreferredAndFlexibleSizes) {
    auto& row = Add<HorizontalLayoutGroup>({0, 0, 0, 50});
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = false;
    row.spacing = 10;
    for (const float flexible : {0.0f, 1.0f}) {
        auto& element = Add<LayoutElement>({}, &row.transform());
        element.minWidth = 20;
        element.preferredWidth = 40 + 20 * flexible;
        element.flexibleWidth = flexible;
    }
    // Each entry holds the width of the row and of its two children. At 10 both keep their least
    // 20 and overflow. At 80, 70 remain after the spacing: 30 above the least sizes, half of the
    // 60 wished for, hence 30 and 40. At 200 the 90 beyond the preferred sizes go to the flexible
    // child.
    for (const Vector3& widths : {Vector3(10, 20, 20), {80, 30, 40}, {200, 40, 150}}) {
        row.rectTransform().SetSizeDelta({widths.x, 50});
        EXPECT_THAT(Cells(row), ElementsAre(Rect{0, 0, widths.y, 50}, Rect{widths.y + 10, 0, widths.z, 50}));
    }
}

TEST_F(Layouts, NestedColumnsFitTheirContentInOneFrameAndThenRest) {
    const auto addColumn = [&](Transform* parent) -> VerticalLayoutGroup& {
        auto& column = Add<VerticalLayoutGroup>({0, 0, 100, 0}, parent);
        column.padding = {.top = 5, .bottom = 1};
        column.childAlignment = TextAnchor::UpperCenter;
        column.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
        return column;
    };
    auto& outer = addColumn(nullptr);
    auto& inner = addColumn(&outer.transform());
    Add<RectTransform>({0, 0, 40, 10}, &outer.transform());
    auto& first = Add<RectTransform>({0, 0, 100, 30}, &inner.transform());
    Add<RectTransform>({0, 0, 100, 20}, &inner.transform());
    // The inner column is 5 + 30 + 20 + 1 = 56 high, so the next child starts at 5 + 56 = 61,
    // centred at (100 - 40) / 2 = 30. The outer column can be right only once the inner one has
    // its size.
    EXPECT_THAT(Cells(outer), ElementsAre(Rect{0, 5, 100, 56}, Rect{30, 61, 40, 10}));

    first.gameObject().SetActive(false);
    EXPECT_THAT(Cells(outer), ElementsAre(Rect{0, 5, 100, 26}, Rect{30, 31, 40, 10}));
    EXPECT_EQ(outer.rectTransform().GetRect().height, 42);
    // A frame in which nothing changed must not allocate.
    EXPECT_EQ(CountAllocations([&] { Frames(); }), 0);
}

TEST_F(Layouts, AGridWrapsAndSurvivesAbsurdSettings) {
    auto& grid = Add<GridLayoutGroup>({0, 0, 50, 100});
    SetGlobal("grid", &grid);
    Run("grid.cellSize, grid.spacing = Engine.Vector2(20, 10), Engine.Vector2(10, 5)");
    for (int i = 0; i < 3; ++i) Add<RectTransform>({}, &grid.transform());
    // Two cells and one gap fill the width of 50 exactly, so the third wraps to 10 + 5 = 15.
    EXPECT_THAT(Cells(grid), ElementsAre(Rect{0, 0, 20, 10}, Rect{30, 0, 20, 10}, Rect{0, 15, 20, 10}));

    // A negative count works as a single row, which puts the third cell at 2 * (20 + 10) = 60.
    Run("grid.constraint, grid.constraintCount = Engine.GridConstraint.FixedRowCount, -4");
    EXPECT_EQ(Cells(grid).back(), (Rect{60, 0, 20, 10}));
    // Cell width and spacing now add up to 0, a step that no width can be divided by. The layout
    // has to finish and keep its three children.
    Run("grid.constraint, grid.cellSize = Engine.GridConstraint.Flexible, Engine.Vector2(-10, 0)");
    EXPECT_EQ(Cells(grid).size(), 3);
}

} // namespace
} // namespace vorpel
