#pragma once

#include <glm/glm.hpp>

#include "platform/Rect.h"

namespace platform {

class Transform;

// What the UI needs of a camera: a camera-space canvas is placed in front of it, drawn and hit through it.
// The camera component implements this next to being a component. Screen points are pixels with the origin
// at the bottom-left corner.
class CanvasCamera {
public:
    virtual ~CanvasCamera() = default;

    virtual Transform& cameraTransform() const = 0;
    virtual bool orthographic() const = 0;
    // Half the view's height in world units (orthographic).
    virtual float orthographicSize() const = 0;
    // The vertical field of view in degrees (perspective).
    virtual float fieldOfView() const = 0;
    // The part of the screen it draws into, in pixels.
    virtual Rect pixelRect() const = 0;

    // z of the result is the distance in front of the camera, in world units.
    virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
    // The ray from the camera through the screen point, in world space; direction is a unit vector.
    virtual void ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const = 0;
};

}  // namespace platform
