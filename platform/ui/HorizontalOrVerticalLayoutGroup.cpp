/*
 * Lays out children in a row or column in two passes, each working on one axis at a time.
 * CalcAlongAxis combines what the children ask for and hands the totals to SetLayoutInputForAxis;
 * SetChildrenAlongAxis reads the totals back and gives each child a position and, under child
 * control, a size. The totals must therefore be current for an axis before its children are
 * placed. Both passes take their child sizes from GetChildSizes, so they agree on what a child
 * needs.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    ChildSizes sizes{};
    if (control) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child the group doesn't size has its present size as both minimum and preferred, so
        // the interpolation in SetChildrenAlongAxis leaves it alone.
        sizes = {child.sizeDelta()[axis], child.sizeDelta()[axis], 0.0f};
    }
    // This holds without size control too: the child's cell then grows, and the child is only
    // moved inside it.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    // True when the axis runs across the line of children: vertical for a row, horizontal for a
    // column. There the largest child decides the total instead of the sum.
    const bool alongOtherAxis = isVertical != (axis == 1);
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    const auto children = RectChildren();
    for (const RectTransform* child : children) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (useScale) {
            const float scale = child->localScale()[axis];
            s = {s.min * scale, s.preferred * scale, s.flexible * scale};
        }
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds spacing after each child, which is one too many. Three children of 20 with
    // spacing 5 and padding 10 give 10 + 75 - 5 = 80; without children just the padding is left.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child's minimum may exceed its preferred size, so the preferred total is raised to the
    // minimum total if need be.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = axis == 0 ? self->rect().width : self->rect().height;
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float paddingOnAxis = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    auto children = RectChildren();
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - paddingOnAxis;
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(*child, axis);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // The upper bound is raised to the minimum because std::clamp needs ordered bounds.
            // With 100 inside the padding, an inflexible child that prefers 40 gets 40, a flexible
            // one 100.
            const float required =
                std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0.0f) {
        // With no flexible child to take the surplus, the children are aligned as one block;
        // otherwise a surplus of 30 over a flexible total of 3 adds 10 per unit.
        if (totalFlexible(axis) == 0.0f) {
            pos = GetStartOffset(axis, totalPreferred(axis) - paddingOnAxis);
        } else {
            flexibleMultiplier = surplus / totalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // A size of 60 between a minimum of 40 and a preferred 80 gives 0.5, so a child with 10 and 30
    // gets 20. Equal totals would divide by zero.
    if (totalMin(axis) != totalPreferred(axis))
        minMaxLerp =
            std::clamp((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        // The next child starts after the scaled size, while SetChildAlongAxis receives the
        // unscaled size and the scale separately.
        pos += childSize * scale + spacing_;
    }
}

std::vector<FieldAccessor> HorizontalOrVerticalLayoutGroup::ObjectTreeFields() {
    using G = HorizontalOrVerticalLayoutGroup;
    return {QUELLMOOR_PROPERTY(G, float, spacing, SetSpacing),
            QUELLMOOR_PROPERTY(G, bool, childForceExpandWidth, SetChildForceExpandWidth),
            QUELLMOOR_PROPERTY(G, bool, childForceExpandHeight, SetChildForceExpandHeight),
            QUELLMOOR_PROPERTY(G, bool, childControlWidth, SetChildControlWidth),
            QUELLMOOR_PROPERTY(G, bool, childControlHeight, SetChildControlHeight),
            QUELLMOOR_PROPERTY(G, bool, childScaleWidth, SetChildScaleWidth),
            QUELLMOOR_PROPERTY(G, bool, childScaleHeight, SetChildScaleHeight),
            QUELLMOOR_PROPERTY(G, bool, reverseArrangement, SetReverseArrangement)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.HorizontalOrVerticalLayoutGroup", platform::HorizontalOrVerticalLayoutGroup,
                       platform::LayoutGroup)
