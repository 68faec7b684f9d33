#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in a row or a column with spacing between them. With child control the group sets their sizes
// from their layout sizes (shared out between flexible children when there is room); with force expand
// every child counts as at least flexible 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { childForceExpandWidth_ = value; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { childForceExpandHeight_ = value; }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { childControlWidth_ = value; }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { childControlHeight_ = value; }
    bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool value) { childScaleWidth_ = value; }
    bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool value) { childScaleHeight_ = value; }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool value) { reverseArrangement_ = value; }

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

}  // namespace platform
