/*
 * Supplies the pointer side of a rectangular mask, testing screen points against the object's own
 * rectangle.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFields.h"

namespace platform {

RectTransform* RectMask2D::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool RectMask2D::IsRaycastLocationValid(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    // A disabled mask, or one without a RectTransform, filters nothing, so it accepts the point
    // rather than blocking hits.
    if (!isActiveAndEnabled() || !rect) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace platform

QUELLMOOR_COMPONENT("Platform.RectMask2D", platform::RectMask2D, platform::Behaviour)
