/*
 * Tests a world point against a polygon by counting edge crossings in local space.
 */
#include "platform/PolygonCollider2D.h"

#include "platform/ComponentRegistry.h"
#include "platform/Transform.h"

QUELLMOOR_COMPONENT("Platform.PolygonCollider2D", platform::PolygonCollider2D, platform::Component)

namespace platform {

bool PolygonCollider2D::OverlapPoint(const glm::vec2& worldPoint) const {
    if (points.size() < 3) return false;
    const glm::vec3 local3 =
        transform().InverseTransformPoint(glm::vec3(worldPoint, transform().position().z));
    const glm::vec2 p = glm::vec2(local3) - offset;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[j];
        // Counts edges crossed to the right of p. Horizontal edges fail the first test, so the
        // division never meets zero, and a shared corner is not counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace platform
