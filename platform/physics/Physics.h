#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Collider;

// Where a ray first meets a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

// The physics settings and queries of the world. A new world starts with the defaults: gravity
// (0, -9.81, 0), sleep threshold 0.005, and every pair of the 32 layers colliding.
class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kLayerCount = 32;

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
    // The energy per unit of mass below which a body at rest falls asleep.
    static float sleepThreshold();
    static void SetSleepThreshold(float threshold);

    // Colliders on the two layers pass through each other and report nothing (or do again, with false).
    // A layer outside 0 to 31 is logged and changes nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Colliders touching or inside the ball whose objects' layers are in the mask, triggers included.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius,
                                                int layerMask = kAllLayers);
    // The nearest collider (triggers included) on a layer of the mask that the ray from origin along
    // direction meets within maxDistance; none for a zero direction.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = kAllLayers);
};

}  // namespace platform
