#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/Rect.h"
#include "platform/Transform.h"

namespace platform {

// A transform that lays its object out as a rectangle inside its parent's rectangle: anchors (fractions of
// the parent's rectangle), a pivot (fraction of its own rectangle), the pivot's position relative to the
// anchors and the size beyond the anchors' span. The anchored position is what it keeps: moving the object
// by its local position (or by its world position) sets it, and a parent that changes its size moves the
// object along with its anchors.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    const glm::vec2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const glm::vec2& v);
    const glm::vec2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const glm::vec2& v);
    const glm::vec2& pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& v);
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& v);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& v);
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& v);
    // The lower-left and upper-right corners relative to the anchors.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(const glm::vec2& v);
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsetMax(const glm::vec2& v);

    // The rectangle in local space, relative to the pivot.
    const Rect& rect() const { return rect_; }
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's edge, the given distance from it, and the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Every layout value at once (what a canvas or a layout group drives); nothing happens when none changes.
    void Drive(const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& anchoredPosition,
               const glm::vec2& sizeDelta, const glm::vec2& pivot);

    // Bumped whenever rect() changes size or place.
    unsigned rectVersion() const { return rectVersion_; }

protected:
    void OnTransformChanged() override;

private:
    void Relayout();
    void RelayoutChildrenIfResized(unsigned versionBefore);
    void WriteLocalPosition();
    void Recompute();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};

    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    glm::vec2 anchorReference_{0.0f};  // where the anchored position is measured from, in the parent's space
    glm::vec2 writtenLocal_{0.0f};     // the local position as last written or read
    const Transform* knownParent_ = nullptr;
    bool writing_ = false;
    unsigned rectVersion_ = 0;
};

}  // namespace platform
