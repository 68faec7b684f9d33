#pragma once

#include <array>

#include <glm/glm.hpp>

namespace platform {

class CanvasCamera;
class RectTransform;

// Conversions between screen points (pixels, origin bottom-left) and rect transforms, through the camera
// of a camera-space canvas or, with no camera, for an overlay (where world space is screen space).
class RectTransformUtility {
public:
    // The world point in the rectangle's plane under the screen point; false when the ray misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const CanvasCamera* camera, glm::vec3& worldPoint);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const CanvasCamera* camera, glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                             const CanvasCamera* camera);
    static glm::vec2 WorldToScreenPoint(const CanvasCamera* camera, const glm::vec3& worldPoint);
    // The rectangle's corners on the screen: bottom-left, top-left, top-right, bottom-right.
    static std::array<glm::vec2, 4> ScreenCorners(const RectTransform& rect, const CanvasCamera* camera);
};

}  // namespace platform
