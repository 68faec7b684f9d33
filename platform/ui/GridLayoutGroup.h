#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in cells of one size, filled along the start axis from the start corner, wrapping at the
// group's width or height, or at a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    const glm::vec2& cellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
    const glm::vec2& spacing() const { return spacing_; }
    void SetSpacing(const glm::vec2& spacing) { spacing_ = spacing; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace platform
