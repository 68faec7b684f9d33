#pragma once

#include "platform/Behaviour.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace platform {

class RectTransform;

// Clips everything drawn on its object and below it to its rectangle (no stencil needed) and turns pointer
// hits outside it away.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const override;
};

}  // namespace platform
