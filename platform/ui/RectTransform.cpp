/*
 * Keeps a rectangle, and the local position that follows from it, in step with anchors, pivot,
 * anchored position and size delta. Setters store a value and then either recompute everything
 * through Relayout or, when just the position changed, only write the local position. A changed
 * rectangle is passed down to child RectTransforms. Moves made from outside arrive in
 * OnTransformChanged and are turned back into an anchored position; the writing_ flag keeps the
 * class's own writes from being taken for such moves.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/UIFields.h"

namespace platform {
namespace {

// A parent that is null or not a RectTransform gives a default Rect.
Rect ParentRectOf(const Transform* parent) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(parent)) return rect->rect();
    return {};
}

}  // namespace

void RectTransform::SetAnchorMin(const glm::vec2& v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Relayout();
}

void RectTransform::SetAnchorMax(const glm::vec2& v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Relayout();
}

void RectTransform::SetPivot(const glm::vec2& v) {
    if (v == pivot_) return;
    pivot_ = v;
    Relayout();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    WriteLocalPosition();
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition_, localPosition().z};
}

// There is no early return for an equal x and y, because z may still differ.
void RectTransform::SetAnchoredPosition3D(const glm::vec3& v) {
    anchoredPosition_ = glm::vec2(v);
    writtenLocal_ = anchorReference_ + anchoredPosition_;
    writing_ = true;
    SetLocalPosition({writtenLocal_, v.z});
    writing_ = false;
}

void RectTransform::SetSizeDelta(const glm::vec2& v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Relayout();
}

void RectTransform::SetOffsetMin(const glm::vec2& v) {
    // Moves the lower-left corner while the upper-right stays. With pivot 0.5, position 0 and size
    // 100, going from -50 to -30 is a change of 20: position 10, size 80, upper-right still at 50.
    const glm::vec2 change = v - offsetMin();
    Drive(anchorMin_, anchorMax_, anchoredPosition_ + change * (glm::vec2(1.0f) - pivot_),
          sizeDelta_ - change, pivot_);
}

void RectTransform::SetOffsetMax(const glm::vec2& v) {
    const glm::vec2 change = v - offsetMax();
    Drive(anchorMin_, anchorMax_, anchoredPosition_ + change * pivot_, sizeDelta_ + change, pivot_);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect& r = rect_;
    return {glm::vec3(r.xMin(), r.yMin(), 0.0f), glm::vec3(r.xMin(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const glm::mat4 toWorld = localToWorldMatrix();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect parent = ParentRectOf(this->parent());
    const float parentSize = i == 0 ? parent.width : parent.height;
    glm::vec2 delta = sizeDelta_;
    // Inverts the size formula in Recompute: for size 300 in a parent 400 wide with anchors at
    // 0.25 and 0.75, the anchors cover 200 and the delta is 100.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    glm::vec2 aMin = anchorMin_, aMax = anchorMax_, position = anchoredPosition_, delta = sizeDelta_;
    aMin[i] = aMax[i] = end ? 1.0f : 0.0f;
    delta[i] = size;
    // The position is that of the pivot, measured from the chosen edge and negative going inward
    // from the top or right. Inset 10, size 40 and pivot 0.5 give -30 at the top and 30 at the
    // bottom.
    position[i] = end ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Drive(aMin, aMax, position, delta, pivot_);
}

void RectTransform::Drive(const glm::vec2& aMin, const glm::vec2& aMax, const glm::vec2& position,
                          const glm::vec2& delta, const glm::vec2& pivot) {
    const bool layoutChanged =
        aMin != anchorMin_ || aMax != anchorMax_ || delta != sizeDelta_ || pivot != pivot_;
    if (!layoutChanged && position == anchoredPosition_) return;
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    anchoredPosition_ = position;
    sizeDelta_ = delta;
    pivot_ = pivot;
    // Position does not enter the rectangle's size or its place relative to the pivot, so a pure
    // move needs no pass over the children.
    if (layoutChanged) {
        Relayout();
    } else {
        WriteLocalPosition();
    }
}

void RectTransform::Recompute() {
    const Rect parent = ParentRectOf(this->parent());
    const glm::vec2 parentSize(parent.width, parent.height);
    const glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // The version moves only on a real difference, which is what stops the relayout from
    // descending further. A new pivot counts, as it shifts the rectangle's origin.
    if (!(r == rect_)) {
        rect_ = r;
        ++rectVersion_;
    }
    // The parent's x and y are its lower-left corner relative to its own pivot. In a parent 200
    // wide with pivot 0.5, anchors 0 and 1 with an own pivot of 0 give -100 + 200 * 0 = -100.
    anchorReference_ = glm::vec2(parent.x, parent.y) + parentSize * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Relayout() {
    // Must be read before Recompute, or the change could not be detected afterwards.
    const unsigned before = rectVersion_;
    Recompute();
    WriteLocalPosition();
    RelayoutChildrenIfResized(before);
}

void RectTransform::RelayoutChildrenIfResized(unsigned versionBefore) {
    if (versionBefore == rectVersion_) return;
    // Each child's Relayout repeats this for its own children, so a resize travels down until a
    // rectangle stays the same. Children of another transform type are passed over.
    for (Transform* child : children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->Relayout();
}

void RectTransform::WriteLocalPosition() {
    const glm::vec2 target = anchorReference_ + anchoredPosition_;
    // Recorded even when nothing needs writing, since OnTransformChanged compares against it to
    // recognise outside moves.
    writtenLocal_ = target;
    const glm::vec3 local = localPosition();
    if (local.x == target.x && local.y == target.y) return;
    writing_ = true;
    SetLocalPosition({target, local.z});
    writing_ = false;
}

void RectTransform::OnTransformChanged() {
    if (writing_) return;
    const Transform* parentNow = parent();
    const glm::vec2 local(localPosition());
    const bool moved = local != writtenLocal_;
    if (parentNow == knownParent_ && !moved) return;
    knownParent_ = parentNow;
    const unsigned before = rectVersion_;
    // Comes before the anchored position is derived, because a new parent also changes the anchor
    // reference that is subtracted.
    Recompute();
    // Moved by its local or world position: that is the new anchored position. Only re-parented: the
    // anchored position stays and the object follows its anchors in the new parent.
    if (moved) anchoredPosition_ = local - anchorReference_;
    WriteLocalPosition();
    RelayoutChildrenIfResized(before);
}

namespace {

[[maybe_unused]] const bool registered = RegisterComponent<RectTransform, Transform>(
    "Platform.RectTransform",
    {QUELLMOOR_PROPERTY(RectTransform, glm::vec2, anchorMin, SetAnchorMin),
     QUELLMOOR_PROPERTY(RectTransform, glm::vec2, anchorMax, SetAnchorMax),
     QUELLMOOR_PROPERTY(RectTransform, glm::vec2, anchoredPosition, SetAnchoredPosition),
     QUELLMOOR_PROPERTY(RectTransform, glm::vec2, sizeDelta, SetSizeDelta),
     QUELLMOOR_PROPERTY(RectTransform, glm::vec2, pivot, SetPivot)});

}  // namespace

}  // namespace platform
