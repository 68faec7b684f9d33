/*
 * Passes the physics settings and queries on to the one PhysicsWorld, which holds the gravity, the
 * sleep threshold and the layer masks. Layer numbers are checked here first, because the world
 * uses them as array index and shift count without a check of its own.
 */
#include "platform/physics/Physics.h"

#include <string>

#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

bool ValidLayers(int layer1, int layer2) {
    auto valid = [](int layer) { return layer >= 0 && layer < Physics::kLayerCount; };
    if (valid(layer1) && valid(layer2)) return true;
    Log::Error("Layer numbers must be between 0 and 31 (got " + std::to_string(layer1) + " and " +
               std::to_string(layer2) + ").");
    return false;
}

}  // namespace

glm::vec3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

float Physics::sleepThreshold() {
    return PhysicsWorld::Get().sleepThreshold();
}

void Physics::SetSleepThreshold(float threshold) {
    PhysicsWorld::Get().SetSleepThreshold(threshold);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world keeps which layers do collide, the opposite of the flag here.
    if (ValidLayers(layer1, layer2)) PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer out of range gives false, as if the pair collided, after the error is logged.
    return ValidLayers(layer1, layer2) && !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, int layerMask) {
    return PhysicsWorld::Get().OverlapSphere(position, radius, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, int layerMask) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask);
}

}  // namespace platform
