/*
 * Keeps a Bullet world in step with the scene's colliders and bodies. Components register and get
 * a state; Sync compares the states with their components and transforms and changes in Bullet
 * what differs, colliders before bodies, since colliders mark what their body must rebuild. Step
 * syncs, applies stored forces, simulates, writes the poses back to the transforms and collects
 * the contacts, which a later frame phase delivers. The queries sync first too, so they see
 * changes made since the last step. The states own the Bullet objects, so an object must leave the
 * Bullet world before its state goes.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletConvert.h"
#include "platform/physics/detail/PhysicsStates.h"
#include "platform/physics/detail/ShapeFactory.h"

namespace platform {
namespace {

using detail::BodyState;
using detail::ColliderRole;
using detail::ColliderState;
using detail::PhysicsEntry;
using detail::ToBullet;
using detail::ToGlm;

// The engine's defaults.
constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
constexpr float kDefaultSleepThreshold = 0.005f;
constexpr float kFriction = 0.6f;
constexpr float kAngularDrag = 0.05f;
// Bullet takes a mass of zero as a body that does not move, so a dynamic body gets at least this.
constexpr float kSmallestMass = 1e-7f;
// How long a body stays below the sleep threshold before it sleeps.
constexpr btScalar kSecondsBeforeSleep = 0.4f;

// ShapesCollide is a plain function without context and finds the layer masks through this.
const PhysicsWorld* current = nullptr;

PhysicsEntry* EntryOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<PhysicsEntry*>(object->getUserPointer()) : nullptr;
}

// Null for a collider without a body. A trigger below a body gives that body although it is not
// among its parts.
BodyState* BodyOf(PhysicsEntry& entry) {
    if (entry.kind == PhysicsEntry::Kind::Body) return static_cast<BodyState*>(&entry);
    return static_cast<ColliderState&>(entry).body;
}

bool IsTrigger(const PhysicsEntry& entry) {
    return entry.kind == PhysicsEntry::Kind::Collider && static_cast<const ColliderState&>(entry).trigger;
}

bool IsDynamic(const BodyState* body) {
    return body && !body->kinematic;
}

// Which pairs Bullet looks at, as the engine decides: layers that collide, something that moves by physics
// (a trigger needs any body; touching colliders need one that is not kinematic) and never two parts of one
// body.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        // Both sides must accept the other. For a body, group and mask join the layers of its
        // parts, so a pair let through here may still be refused part by part in ShapesCollide.
        if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
        if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
        PhysicsEntry* a = EntryOf(proxy0);
        PhysicsEntry* b = EntryOf(proxy1);
        if (!a || !b) return true;
        BodyState* bodyA = BodyOf(*a);
        BodyState* bodyB = BodyOf(*b);
        // Two colliders without a body stay where their transforms put them, so no pair is made,
        // not even for a trigger.
        if (!bodyA && !bodyB) return false;
        // Keeps a trigger from reporting the parts of the body it hangs below.
        if (bodyA == bodyB) return false;
        if (IsTrigger(*a) || IsTrigger(*b)) return true;
        return IsDynamic(bodyA) || IsDynamic(bodyB);
    }
};

// The parts of a body may lie on different layers: each pair of parts is checked on its own.
bool ShapesCollide(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* a = static_cast<const ColliderState*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderState*>(shape1->getUserPointer());
    if (!a || !b || !current) return true;
    return current->LayersCollide(a->layer, b->layer);
}

int LayerBit(int layer) {
    // Layer 8 gives 256. The shift is unsigned because layer 31 sets the top bit, the sign bit of
    // an int.
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

// An object's layer as the physics reads it: one outside the 32 counts as the default layer.
int PhysicsLayer(const SceneObject& object) {
    const int layer = object.layer();
    return layer >= 0 && layer < Physics::kLayerCount ? layer : 0;
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// A collider's pose against its body's.
btTransform RelativePose(const BodyState& body, const ColliderState& part) {
    const Transform& bodyTransform = body.rigidbody->transform();
    const Transform& own = part.collider->transform();
    // Undoes the body's position and rotation but no scale, since the shapes are built scaled.
    // With an unturned body at (2, 0, 0), a centre at (5, 0, 0) in the world becomes (3, 0, 0).
    const glm::quat inverse = glm::inverse(bodyTransform.rotation());
    return ToBullet(inverse * (own.TransformPoint(part.center) - bodyTransform.position()),
                    inverse * own.rotation());
}

btVector3 Inertia(const BodyState& state, float mass) {
    btVector3 inertia(0, 0, 0);
    if (state.parts.empty()) {
        // A body without a shape turns like a ball of radius 0.5.
        const btScalar i = 0.1f * mass;
        // A solid ball has 2/5 of mass times radius squared: 0.4 * 0.25 = 0.1 times the mass, so
        // 0.2 for a mass of 2.
        return {i, i, i};
    }
    // The compound only estimates its inertia from its bounding box. A ball of radius 0.5 has 0.1
    // times its mass, its box about 0.17, so a single part at the body's origin is asked itself.
    // This reads child 0, so RebuildParts must have run.
    if (state.parts.size() == 1 && state.compound->getChildTransform(0).getOrigin().fuzzyZero()) {
        state.parts.front()->shape->calculateLocalInertia(mass, inertia);
        return inertia;
    }
    state.compound->calculateLocalInertia(mass, inertia);
    return inertia;
}

bool Present(const Rigidbody& r) {
    return r.gameObject().activeInHierarchy() && !r.IsDestroying() && !r.gameObject().IsDestroying();
}

// The collider of a Bullet object: itself, or the part of a body's compound shape by its index.
ColliderState* ColliderOf(const btCollisionObject& object, int index) {
    auto* entry = static_cast<PhysicsEntry*>(object.getUserPointer());
    if (!entry) return nullptr;
    if (entry->kind == PhysicsEntry::Kind::Collider) return static_cast<ColliderState*>(entry);
    const auto& parts = static_cast<BodyState*>(entry)->parts;
    if (parts.empty()) return nullptr;
    // RebuildParts adds the children in the order of parts, so Bullet's child index is also the
    // index here. Without a usable index the first part stands for the body.
    const bool indexed = index >= 0 && static_cast<std::size_t>(index) < parts.size();
    return indexed ? parts[static_cast<std::size_t>(index)] : parts.front();
}

// The nearest collider a ray meets on the layers of a mask.
class NearestRayHit : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestRayHit(int layerMask) : layerMask_(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (proxy->m_collisionFilterGroup & layerMask_) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool) override {
        const int index = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* found = ColliderOf(*hit.m_collisionObject, index);
        // A body's group joins the layers of its parts, so the part that was hit is checked again.
        // Leaving the fraction as it is lets the ray go on behind a part on another layer.
        if (!found || (LayerBit(found->layer) & layerMask_) == 0) return m_closestHitFraction;
        // Bullet drops hits beyond this fraction, so a later call brings a nearer one and the last
        // collider kept is the nearest.
        m_closestHitFraction = hit.m_hitFraction;
        m_collisionObject = hit.m_collisionObject;
        collider = found->collider;
        return hit.m_hitFraction;
    }

    Collider* collider = nullptr;

private:
    int layerMask_;
};

// Colliders touching a probe, each once, on the layers of a mask.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, int layerMask) : probe_(probe), layerMask_(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (proxy->m_collisionFilterGroup & layerMask_) != 0;
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet may put the probe on either side, and the index that counts is the one on the
        // other side.
        const bool firstIsProbe = wrap0->getCollisionObject() == &probe_;
        const btCollisionObject* other = (firstIsProbe ? wrap1 : wrap0)->getCollisionObject();
        ColliderState* found = ColliderOf(*other, firstIsProbe ? index1 : index0);
        if (!found || (LayerBit(found->layer) & layerMask_) == 0) return 0;
        if (std::find(result.begin(), result.end(), found->collider) == result.end())
            result.push_back(found->collider);
        return 0;
    }

    std::vector<Collider*> result;

private:
    const btCollisionObject& probe_;
    int layerMask_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: the world may still drop its hooks while the process exits.
    static PhysicsWorld* world = new PhysicsWorld();
    world->stepHook_.Ensure();
    world->contactHook_.Ensure();
    return *world;
}

PhysicsWorld::PhysicsWorld()
    : stepHook_(
          FramePhase::PhysicsStep, [this] { Step(Time::fixedDeltaTime()); }, [this] { Forget(); }),
      contactHook_(FramePhase::AfterPhysicsStep, [this] { DeliverContacts(); }) {
    current = this;
    // These are globals of the Bullet library, not of one world: set once here, they stay in force
    // when Forget builds a new world.
    gCompoundChildShapePairCallback = &ShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ShapesCollide;
    gDeactivationTime = kSecondsBeforeSleep;
    Build();
}

PhysicsWorld::~PhysicsWorld() {
    Forget();
    current = nullptr;
}

void PhysicsWorld::Build() {
    gravity_ = kDefaultGravity;
    sleepThreshold_ = kDefaultSleepThreshold;
    // All 32 bits set: every layer collides with every other and with itself.
    masks_.fill(-1);
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    filter_ = std::make_unique<PairFilter>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(btVector3(0, 0, 0));  // each body gets its own, so that it may do without
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

// The world of the bodies went away (a reset): what is left of it drops out, and a new one starts.
void PhysicsWorld::Forget() {
    for (auto& b : bodies_) {
        RemoveBody(*b);
        // The component may outlive its state; with null here Unregister does nothing and Register
        // can enter it in the new world.
        b->rigidbody->state_ = nullptr;
    }
    for (auto& c : colliders_) {
        RemoveStandalone(*c);
        c->collider->state_ = nullptr;
    }
    bodies_.clear();
    colliders_.clear();
    retired_.clear();
    contacts_.Clear();
    // The Bullet world goes before Build replaces the broadphase, dispatcher and solver, because
    // it holds raw pointers to them.
    world_.reset();
    Build();
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    // Layers must lie in 0 to 31. One side is enough to read, as SetLayersCollide keeps the two
    // masks symmetric.
    return (masks_[static_cast<std::size_t>(layer1)] & LayerBit(layer2)) != 0;
}

void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
    if (LayersCollide(layer1, layer2) == collide) return;
    auto& mask1 = masks_[static_cast<std::size_t>(layer1)];
    auto& mask2 = masks_[static_cast<std::size_t>(layer2)];
    // When layers 8 and 11 are set to pass, mask 8 loses bit 2048 and mask 11 loses bit 256.
    mask1 = collide ? mask1 | LayerBit(layer2) : mask1 & ~LayerBit(layer2);
    mask2 = collide ? mask2 | LayerBit(layer1) : mask2 & ~LayerBit(layer1);
    // Bullet copies group and mask when an object is added, so the next Sync has to add the
    // objects again.
    layersChanged_ = true;
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
    if (rigidbody.state_) return;
    auto state = std::make_unique<BodyState>(rigidbody);
    state->compound = std::make_unique<btCompoundShape>();
    // A placeholder with no mass and an empty shape; SyncBody fills in both before it adds the
    // body to the world.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, state->compound.get());
    info.m_friction = kFriction;
    info.m_angularDamping = kAngularDrag;
    state->body = std::make_unique<btRigidBody>(info);
    state->body->setUserPointer(state.get());
    // Without the flag, adding the body would overwrite its gravity with the world's zero.
    state->body->setFlags(state->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    state->body->setLinearVelocity(ToBullet(rigidbody.velocity_));
    state->body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
    rigidbody.state_ = state.get();
    bodies_.push_back(std::move(state));
    // Makes the colliders look for their nearest body again at the next sync, even those that did
    // not move.
    ++attachEpoch_;
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
    BodyState* state = rigidbody.state_;
    if (!state) return;
    RemoveBody(*state);
    for (auto& c : colliders_) {
        if (c->body == state) Leave(*c);
        if (c->attached == state) c->attached = nullptr;
    }
    rigidbody.velocity_ = ToGlm(state->body->getLinearVelocity());
    rigidbody.angularVelocity_ = ToGlm(state->body->getAngularVelocity());
    rigidbody.state_ = nullptr;
    Retire(std::move(state->compound));
    std::erase_if(bodies_, [state](const auto& b) { return b.get() == state; });
    ++attachEpoch_;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.state_) return;
    auto state = std::make_unique<ColliderState>(collider);
    collider.state_ = state.get();
    colliders_.push_back(std::move(state));
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderState* state = collider.state_;
    if (!state) return;
    Leave(*state);
    collider.state_ = nullptr;
    Retire(std::move(state->shape));
    std::erase_if(colliders_, [state](const auto& c) { return c.get() == state; });
}

void PhysicsWorld::Retire(std::unique_ptr<btCollisionShape> shape) {
    // A body's compound holds raw pointers to its children until RebuildParts replaces it, so an
    // old shape is kept here until Sync has gone through the bodies.
    if (shape) retired_.push_back(std::move(shape));
}

void PhysicsWorld::Step(float seconds) {
    if (bodies_.empty() && colliders_.empty()) return;
    Sync();
    ApplyPendingForces();
    // Noted before the step: a body that falls asleep during it has still moved, and its transform
    // must follow.
    for (auto& b : bodies_) b->awake = b->inWorld && b->body->isActive();
    // With zero sub steps Bullet advances by the whole time in a single step instead of cutting it
    // into fixed ones.
    world_->stepSimulation(seconds, 0);
    MoveTransforms();
    contacts_.Collect(*dispatcher_);
}

void PhysicsWorld::DeliverContacts() {
    contacts_.Deliver();
}

void PhysicsWorld::Sync() {
    for (auto& c : colliders_) SyncCollider(*c);
    for (auto& b : bodies_) SyncBody(*b);
    // Cleared only now, as both loops read it.
    layersChanged_ = false;
    retired_.clear();
}

void PhysicsWorld::SyncCollider(ColliderState& state) {
    Collider& collider = *state.collider;
    const Transform& transform = collider.transform();
    const unsigned version = transform.version();
    const bool moved = version != state.version;
    state.version = version;
    bool reshape = collider.revision() != state.revision;
    if (moved) {
        // A mirrored object gets the same shape as an unmirrored one: a scale of -2 counts as 2.
        const glm::vec3 scale = glm::abs(transform.lossyScale());
        reshape = reshape || scale != state.scale;
        state.scale = scale;
    }
    // The walk up the hierarchy is repeated only when the transform's version or the set of
    // registered bodies changed. A body not yet registered gives null and is found once its
    // Register raises the epoch.
    if (moved || state.attachEpoch != attachEpoch_) {
        const Rigidbody* rigidbody = collider.GetComponentInParent<Rigidbody>();
        state.attached = rigidbody ? rigidbody->state_ : nullptr;
        state.attachEpoch = attachEpoch_;
    }
    if (reshape) {
        state.revision = collider.revision();
        const std::optional<ColliderShape> shape = collider.shape();
        // Takes the collider out while the old shape still exists. The role becomes None, so for a
        // collider that is present the comparison below sees a change and puts it back with the
        // new shape.
        Leave(state);
        Retire(std::move(state.shape));
        if (shape && detail::UsableScale(state.scale)) {
            state.shape = detail::BuildShape(*shape, state.scale);
            state.shape->setUserPointer(&state);
            state.center = shape->center;
        }
    }
    const bool present = state.shape && collider.isActiveAndEnabled() && !collider.IsDestroying();
    const bool trigger = collider.isTrigger();
    const int layer = PhysicsLayer(collider.gameObject());
    // A trigger stands alone even below a body, because Bullet's flag for no contact response
    // holds for a whole object and would silence the solid parts too.
    const ColliderRole role = !present                     ? ColliderRole::None
                              : trigger || !state.attached ? ColliderRole::Standalone
                                                           : ColliderRole::Part;
    BodyState* body = role == ColliderRole::None ? nullptr : state.attached;
    const bool changed = role != state.role || body != state.body || trigger != state.trigger ||
                         layer != state.layer || layersChanged_;
    if (changed) {
        Leave(state);
        state.body = body;
        state.trigger = trigger;
        state.layer = layer;
        state.role = role;
        if (role == ColliderRole::Standalone) AddStandalone(state);
        if (role == ColliderRole::Part) {
            body->parts.push_back(&state);
            body->partsChanged = true;
        }
        return;
    }
    if (!moved) return;
    if (role == ColliderRole::Standalone) {
        state.object->setWorldTransform(
            ToBullet(transform.TransformPoint(state.center), transform.rotation()));
        world_->updateSingleAabb(state.object.get());
    }
    // A collider on the body's own object keeps its pose against the body when both move; one on a
    // child may have shifted.
    if (role == ColliderRole::Part && &transform != &body->rigidbody->transform()) body->partsMoved = true;
}

// Takes the collider out of where it took part; its body, when it had one, builds its shape again.
void PhysicsWorld::Leave(ColliderState& state) {
    if (state.role == ColliderRole::Standalone) RemoveStandalone(state);
    if (state.role == ColliderRole::Part && state.body) {
        std::erase(state.body->parts, &state);
        state.body->partsChanged = true;
    }
    state.role = ColliderRole::None;
    state.body = nullptr;
}

void PhysicsWorld::AddStandalone(ColliderState& state) {
    if (!state.object) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setUserPointer(&state);
        state.object->setFriction(kFriction);
    }
    btCollisionObject& object = *state.object;
    object.setCollisionShape(state.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (state.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // A trigger keeps looking at what rests inside it.
    object.forceActivationState(state.trigger ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    const Transform& transform = state.collider->transform();
    object.setWorldTransform(ToBullet(transform.TransformPoint(state.center), transform.rotation()));
    world_->addCollisionObject(&object, LayerBit(state.layer), masks_[static_cast<std::size_t>(state.layer)]);
    state.inWorld = true;
}

void PhysicsWorld::RemoveStandalone(ColliderState& state) {
    if (!state.inWorld) return;
    world_->removeCollisionObject(state.object.get());
    state.inWorld = false;
}

void PhysicsWorld::SyncBody(BodyState& state) {
    Rigidbody& rigidbody = *state.rigidbody;
    if (!Present(rigidbody)) {
        RemoveBody(state);
        state.version = ~0u;  // taken from its transform again when it comes back
        return;
    }
    btRigidBody& body = *state.body;
    const Transform& transform = rigidbody.transform();
    const bool moved = transform.version() != state.version;
    state.version = transform.version();
    const bool rebuild =
        state.partsChanged || layersChanged_ || rigidbody.revision() != state.revision || !state.inWorld;
    if (rebuild) {
        // Taken out before mass, flags, group and mask change, because Bullet files the body by
        // them when it is added.
        RemoveBody(state);
        state.revision = rigidbody.revision();
        state.kinematic = rigidbody.isKinematic();
        body.setWorldTransform(ToBullet(transform.position(), transform.rotation()));
        // Bullet works out a kinematic body's speed from the gap between this pose and the current
        // one; setting both alike leaves none.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        // The order matters: Inertia reads the new compound, and AddBody passes on the group and
        // mask joined from the parts.
        RebuildParts(state);
        ApplyMass(state);
        AddBody(state);
    } else if (moved || state.partsMoved) {
        if (moved) {
            body.setWorldTransform(ToBullet(transform.position(), transform.rotation()));
            body.setInterpolationWorldTransform(body.getWorldTransform());
            // A body moved from outside wakes, since it may have lost what it rested on.
            body.activate(true);
        }
        for (std::size_t i = 0; i < state.parts.size(); ++i)
            state.compound->updateChildTransform(static_cast<int>(i), RelativePose(state, *state.parts[i]),
                                                 false);
        state.compound->recalculateLocalAabb();
        world_->updateSingleAabb(&body);
    }
    state.partsMoved = false;
    // Set on each sync, since the world's gravity can change without raising a revision.
    body.setGravity(rigidbody.useGravity() ? ToBullet(gravity_) : btVector3(0, 0, 0));
    // The threshold is energy per mass, half the speed squared, and Bullet wants a speed: 0.005
    // gives sqrt(0.01) = 0.1. A negative one counts as zero.
    const btScalar threshold = std::sqrt(2.0f * std::max(0.0f, sleepThreshold_));
    body.setSleepingThresholds(threshold, threshold);
}

void PhysicsWorld::RebuildParts(BodyState& state) {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(state.parts.size()));
    state.group = 0;
    state.mask = 0;
    for (ColliderState* part : state.parts) {
        compound->addChildShape(RelativePose(state, *part), part->shape.get());
        // Parts on layers 8 and 11 give the group 256 + 2048 = 2304. Without parts, group and mask
        // stay 0 and the body meets nothing.
        state.group |= LayerBit(part->layer);
        state.mask |= masks_[static_cast<std::size_t>(part->layer)];
    }
    state.body->setCollisionShape(compound.get());
    Retire(std::exchange(state.compound, std::move(compound)));
    state.partsChanged = false;
    state.partsMoved = false;
}

void PhysicsWorld::ApplyMass(BodyState& state) {
    btRigidBody& body = *state.body;
    const int flags = body.getCollisionFlags() &
                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (state.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // A mass of zero made Bullet mark the body static; writing the flags afterwards leaves it
        // kinematic alone.
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Moved by its transform only: it carries no speed into the contacts it makes.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(kSmallestMass, state.rigidbody->mass());
        body.setMassProps(mass, Inertia(state, mass));
        body.setCollisionFlags(flags);
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    // setMassProps sets the inertia in the body's own axes; this turns it into the world's.
    body.updateInertiaTensor();
}

void PhysicsWorld::AddBody(BodyState& state) {
    if (state.inWorld) return;
    world_->addRigidBody(state.body.get(), state.group, state.mask);
    state.inWorld = true;
}

void PhysicsWorld::RemoveBody(BodyState& state) {
    if (!state.inWorld) return;
    world_->removeRigidBody(state.body.get());
    state.inWorld = false;
}

void PhysicsWorld::ApplyPendingForces() {
    for (auto& b : bodies_) {
        // Taken and cleared even when the body is absent or kinematic, so that a stored push is
        // dropped and does not come later.
        const glm::vec3 force = std::exchange(b->force, glm::vec3(0.0f));
        const glm::vec3 velocityChange = std::exchange(b->velocityChange, glm::vec3(0.0f));
        if (!b->inWorld || b->kinematic) continue;
        if (force == glm::vec3(0.0f) && velocityChange == glm::vec3(0.0f)) continue;
        // A force acts over the step, divided by the mass: 10 on a mass of 2 for 0.02 s adds 0.1
        // to the speed. The velocity change below ignores mass and time.
        b->body->applyCentralForce(ToBullet(force));
        b->body->setLinearVelocity(b->body->getLinearVelocity() + ToBullet(velocityChange));
        b->body->activate(true);
    }
}

// Parents first, so that a body under another one ends where the physics put it.
void PhysicsWorld::MoveTransforms() {
    std::vector<std::pair<int, BodyState*>> moving;
    for (auto& b : bodies_)
        if (b->inWorld && !b->kinematic && (b->awake || b->body->isActive()))
            moving.emplace_back(Depth(b->rigidbody->transform()), b.get());
    std::stable_sort(moving.begin(), moving.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, b] : moving) {
        const btTransform& pose = b->body->getWorldTransform();
        Transform& transform = b->rigidbody->transform();
        transform.SetPosition(ToGlm(pose.getOrigin()));
        transform.SetRotation(ToGlm(pose.getRotation()));
    }
    // Marks the new poses as known, so that the next SyncBody does not take them for moves from
    // outside.
    for (auto& [depth, b] : moving) b->version = b->rigidbody->transform().version();
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& position, float radius, int layerMask) {
    if (radius < 0.0f || (bodies_.empty() && colliders_.empty())) return {};
    Sync();
    world_->updateAabbs();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    OverlapCollector collector(probe, layerMask);
    world_->contactTest(&probe, collector);
    return std::move(collector.result);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, int layerMask) {
    const float length = glm::length(direction);
    // Written as negations so that NaN is refused as well as zero and negative values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || (bodies_.empty() && colliders_.empty()))
        return std::nullopt;
    Sync();
    world_->updateAabbs();
    // Bullet wants an end point: an endless ray reaches far beyond any scene instead.
    constexpr float kFarthest = 1.0e6f;
    const float reach = std::min(maxDistance, kFarthest);
    const glm::vec3 end = origin + direction / length * reach;
    NearestRayHit hit(layerMask);
    world_->rayTest(ToBullet(origin), ToBullet(end), hit);
    if (!hit.collider) return std::nullopt;
    // The fraction is of the reach, not of maxDistance: at 0.2 of a reach of 50 the hit is 10
    // away.
    const float distance = hit.m_closestHitFraction * reach;
    return RaycastHit{hit.collider, origin + direction / length * distance, distance};
}

}  // namespace platform
