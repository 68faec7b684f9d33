/*
 * Converts between screen points and a rectangle by casting a ray at the rectangle's plane. The
 * containment test builds on the local point, which builds on the world point, and a failure at
 * any stage means no hit. A null camera stands for an overlay, where world x and y are used
 * directly as screen coordinates.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/CanvasCamera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const glm::vec2& screenPoint,
                                                              const CanvasCamera* camera,
                                                              glm::vec3& worldPoint) {
    glm::vec3 origin(screenPoint, -100.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    if (camera) camera->ScreenPointToRay(screenPoint, origin, direction);
    const glm::vec3 normal = rect.rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    const float facing = glm::dot(direction, normal);
    // A ray parallel to the plane, seeing the rectangle edge-on, has no single meeting point, and
    // the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    // For an unrotated overlay rectangle at z 0, the ray from z -100 gives -100 / -1 = 100,
    // landing on z 0.
    const float distance = glm::dot(rect.position() - origin, normal) / facing;
    // Behind the camera is not on the screen; an overlay's straight-on ray meets every plane.
    if (camera && distance < 0.0f) return false;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const glm::vec2& screenPoint,
                                                              const CanvasCamera* camera,
                                                              glm::vec2& localPoint) {
    // A rect scaled to nothing along an axis covers no point of the screen.
    const glm::vec3 scale = rect.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = glm::vec2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const glm::vec2& screenPoint,
                                                        const CanvasCamera* camera) {
    glm::vec2 local;
    // The order matters: local is filled in only when the conversion succeeds, so Contains must
    // come second.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const CanvasCamera* camera, const glm::vec3& worldPoint) {
    return camera ? glm::vec2(camera->WorldToScreenPoint(worldPoint)) : glm::vec2(worldPoint);
}

std::array<glm::vec2, 4> RectTransformUtility::ScreenCorners(const RectTransform& rect,
                                                             const CanvasCamera* camera) {
    // Keeps the corner order of GetWorldCorners, which callers get unchanged.
    const auto world = rect.GetWorldCorners();
    return {WorldToScreenPoint(camera, world[0]), WorldToScreenPoint(camera, world[1]),
            WorldToScreenPoint(camera, world[2]), WorldToScreenPoint(camera, world[3])};
}

}  // namespace platform
