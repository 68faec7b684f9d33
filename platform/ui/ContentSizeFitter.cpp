/*
 * Resizes the object's own rectangle, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports for it. Both layout callbacks lead to Fit, with axis 0 for horizontal and
 * 1 for vertical.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(ContentSizeFitter::FitMode,
                    {{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
                     {ContentSizeFitter::FitMode::MinSize, "MinSize"},
                     {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}})

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    // An unconstrained axis is left untouched, so its size can still be set by hand or by
    // something else.
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    // The size is set through the current anchors, so fitting does not change how the rectangle is
    // anchored.
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

std::vector<FieldAccessor> ContentSizeFitter::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(ContentSizeFitter, FitMode, horizontalFit, SetHorizontalFit),
            QUELLMOOR_PROPERTY(ContentSizeFitter, FitMode, verticalFit, SetVerticalFit)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.ContentSizeFitter", platform::ContentSizeFitter, platform::Behaviour)
