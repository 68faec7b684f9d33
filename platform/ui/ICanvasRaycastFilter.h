#pragma once

#include <glm/glm.hpp>

namespace platform {

class CanvasCamera;

// A component on a graphic's object or above it that may turn a pointer hit away: a mask outside its
// rectangle, an image where it is transparent, a polygon's outside. The camera is null for overlays.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint,
                                        const CanvasCamera* eventCamera) const = 0;
};

}  // namespace platform
