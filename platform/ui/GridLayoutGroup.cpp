/*
 * Arranges children in a grid of equal cells and reports the space that grid needs. The passes
 * depend on their order: the vertical calculation reads the group's current width to find where
 * rows wrap, so the horizontal layout must have been applied before it. SetCellsAlongAxis is split
 * the same way, with axis 0 giving children their size and axis 1 working out columns and rows and
 * setting both coordinates.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(GridLayoutGroup::Corner, {{GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
                                              {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
                                              {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
                                              {GridLayoutGroup::Corner::LowerRight, "LowerRight"}})
QUELLMOOR_JSON_ENUM(GridLayoutGroup::Axis, {{GridLayoutGroup::Axis::Horizontal, "Horizontal"},
                                            {GridLayoutGroup::Axis::Vertical, "Vertical"}})
QUELLMOOR_JSON_ENUM(GridLayoutGroup::Constraint,
                    {{GridLayoutGroup::Constraint::Flexible, "Flexible"},
                     {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
                     {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}})

namespace {

// Rounds up, so 7 children at 3 per row need (7 + 2) / 3 = 3 rows. The sum is done in int.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}

// How many cells of the size fit in the length (at least one).
int Fitting(float length, float cell, float spacing) {
    if (cell + spacing <= 0.0f) return INT_MAX;
    // A row of n cells has only n - 1 gaps, so one spacing is added to the length before dividing.
    // Cells of 100 with spacing 10 in a length of 320 give 330 / 110 = 3. The small extra keeps an
    // exact fit from dropping to 2 through float rounding.
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    // Without a constraint the preferred width aims at a square grid: 10 children give ceil(3.16)
    // = 4 columns, while the minimum stays at one.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    }
    const float paddingX = static_cast<float>(padding().horizontal());
    // The trailing spacing is taken off because the last column has no gap after it. Three columns
    // of 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(paddingX + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          paddingX + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const RectTransform* self = rectTransform();
        const float width = self ? self->rect().width : 0.0f;
        // A flexible grid wraps at the width it has now, so its height follows from that width: 10
        // children in 3 columns need 4 rows.
        minRows = CeilDiv(
            count, Fitting(width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x));
    }
    const float space =
        static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    // The same height is passed twice, as the number of rows is already settled and leaves no
    // range between the two values.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; the vertical pass knows the final width and places them.
    if (axis == 0) {
        // Both anchors sit at (0, 1), the upper left, so the child does not stretch with the
        // group. Its position and pivot are passed through as they are until the vertical pass.
        for (RectTransform* child : children)
            child->Drive(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), child->anchoredPosition(), cellSize_,
                         child->pivot());
        return;
    }
    const RectTransform* self = rectTransform();
    // An empty group has to leave here, since the clamps below would get an upper bound of 0 under
    // a lower bound of 1, which std::clamp does not allow.
    if (!self || count == 0) return;
    const float width = self->rect().width;
    const float height = self->rect().height;
    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        // Fewer children than columns stay on the single row set above.
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = Fitting(width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        rows = Fitting(height - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // Depends on the declaration order of Corner: the remainder tells right from left and the
    // quotient tells lower from upper. LowerRight is 3, giving 1 and 1. Reordering the enum would
    // break this.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    const bool horizontalFirst = startAxis_ == Axis::Horizontal;
    const int perMainAxis = horizontalFirst ? columns : rows;
    // Cuts the grid down to the cells in use, so that alignment works on the block the children
    // fill. With 4 columns and 3 rows filled horizontally, 5 children use 4 by 2 and 2 children
    // use 2 by 1.
    const int usedColumns =
        horizontalFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    const int usedRows =
        horizontalFirst ? std::clamp(rows, 1, CeilDiv(count, perMainAxis)) : std::clamp(rows, 1, count);
    const glm::vec2 required(usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                             usedRows * cellSize_.y + (usedRows - 1) * spacing_.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // With 4 cells along the main axis, child 6 lands at x 2, y 1 when filling horizontally
        // and at x 1, y 2 when filling vertically.
        int x = horizontalFirst ? i % perMainAxis : i / perMainAxis;
        int y = horizontalFirst ? i / perMainAxis : i % perMainAxis;
        // Starting from the right or the bottom mirrors the index within the used cells: of 4
        // columns, 0 becomes 3. Mirroring by the used count keeps the children inside the block
        // measured above.
        if (cornerX == 1) x = usedColumns - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        // The step from cell to cell is size plus spacing, so column 2 with cells of 100 and
        // spacing 10 begins 220 after the start.
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1.0f);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1.0f);
    }
}

std::vector<FieldAccessor> GridLayoutGroup::ObjectTreeFields() {
    using G = GridLayoutGroup;
    // The constraint count is listed with its setter, which raises values below 1 to 1.
    // SetCellsAlongAxis divides by that count without testing it for zero.
    return {QUELLMOOR_PROPERTY(G, Corner, startCorner, SetStartCorner),
            QUELLMOOR_PROPERTY(G, Axis, startAxis, SetStartAxis),
            QUELLMOOR_PROPERTY(G, glm::vec2, cellSize, SetCellSize),
            QUELLMOOR_PROPERTY(G, glm::vec2, spacing, SetSpacing),
            QUELLMOOR_PROPERTY(G, Constraint, constraint, SetConstraint),
            QUELLMOOR_PROPERTY(G, int, constraintCount, SetConstraintCount)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.GridLayoutGroup", platform::GridLayoutGroup, platform::LayoutGroup)
