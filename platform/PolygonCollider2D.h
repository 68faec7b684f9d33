#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Record.h"

namespace platform {

// A polygon in its object's x-y plane: its points in the object's local space, shifted by the offset. It
// answers whether a world point lies inside, as the 2D physics sees it (z does not count).
class PolygonCollider2D : public Component {
public:
    std::vector<glm::vec2> points;
    glm::vec2 offset{0.0f};

    QUELLMOOR_FIELDS(PolygonCollider2D, points, offset)

    // Even-odd rule; a polygon of fewer than three points contains nothing.
    bool OverlapPoint(const glm::vec2& worldPoint) const;
};

}  // namespace platform
