#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/WorldHook.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/ContactTracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace platform {

class Collider;
class Rigidbody;

namespace detail {
struct BodyState;
struct ColliderState;
}  // namespace detail

// The Bullet world behind the bodies and colliders of the current world. Each fixed step it brings Bullet up
// to date with the scene (what was added, removed, enabled, moved by hand or changed), steps it, moves the
// transforms of the bodies it moved and, after the step, tells the behaviours about new contacts. A new world
// starts empty, with the default settings.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    const glm::vec3& gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity) { gravity_ = gravity; }
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float threshold) { sleepThreshold_ = threshold; }
    bool LayersCollide(int layer1, int layer2) const;
    void SetLayersCollide(int layer1, int layer2, bool collide);

    std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius, int layerMask);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      int layerMask);

    // One fixed step of the given seconds: bring Bullet up to date, step, move the transforms.
    void Step(float seconds);
    // The contact callbacks of the last step.
    void DeliverContacts();
    // The Bullet world behind the scene, read-only: a benchmark rebuilds its bodies in a bare world.
    const btDiscreteDynamicsWorld& bulletWorld() const { return *world_; }

    ~PhysicsWorld();

private:
    PhysicsWorld();
    void Forget();
    void Build();

    // Brings Bullet up to date with the scene.
    void Sync();
    void SyncCollider(detail::ColliderState& state);
    void SyncBody(detail::BodyState& state);
    void Leave(detail::ColliderState& state);
    void AddStandalone(detail::ColliderState& state);
    void RemoveStandalone(detail::ColliderState& state);
    void AddBody(detail::BodyState& state);
    void RemoveBody(detail::BodyState& state);
    void RebuildParts(detail::BodyState& state);
    void ApplyMass(detail::BodyState& state);
    void ApplyPendingForces();
    void MoveTransforms();
    void Retire(std::unique_ptr<btCollisionShape> shape);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<detail::BodyState>> bodies_;
    std::vector<std::unique_ptr<detail::ColliderState>> colliders_;
    // Shapes replaced since the last sync; Bullet may still hold them until then.
    std::vector<std::unique_ptr<btCollisionShape>> retired_;
    unsigned attachEpoch_ = 0;  // bumped when a body comes or goes, so that colliders look for theirs again
    bool layersChanged_ = false;

    glm::vec3 gravity_;
    float sleepThreshold_;
    std::array<int, 32> masks_;
    detail::ContactTracker contacts_;
    WorldHook stepHook_;
    WorldHook contactHook_;
};

}  // namespace platform
