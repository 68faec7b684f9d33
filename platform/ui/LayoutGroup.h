#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;
struct FieldAccessor;

// Base of the layout groups: it places its active children (those not ignoring layout) inside its
// rectangle less the padding, and reports the space they need as its own layout sizes.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    RectTransform* rectTransform() const;
    // The children it lays out, in order.
    std::vector<RectTransform*> RectChildren() const;
    float GetAlignmentOnAxis(int axis) const { return AlignmentOnAxis(childAlignment_, axis); }
    // Where content of the given size starts along the axis, from the top or left edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    // Anchors the child at the top-left corner and places it (and sizes it, when a size is given) along
    // the axis, pos measured from the left or top edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    glm::vec2 totalMin_{0.0f};
    glm::vec2 totalPreferred_{0.0f};
    glm::vec2 totalFlexible_{0.0f};
};

}  // namespace platform
