/*
 * Turns Bullet's contact points into enter callbacks, one round for each newly touching pair of
 * colliders. Collect compares the pairs touching now with those of the Collect before and queues
 * the new ones in entered_; Deliver empties that queue and tells the behaviours on both sides.
 * Since a callback may destroy what a later one needs, colliders and receivers are tested again
 * along the way.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/GuardedCall.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsStates.h"

namespace platform::detail {
namespace {

// Points a little apart still count, as the engine's contact offset lets them.
constexpr btScalar kContactOffset = 0.02f;

// Finds the collider behind a Bullet object: the user pointer leads either to a collider or to a
// body, whose parts are picked by the contact's child index. The parts must therefore keep the
// order of the child shapes.
ColliderState* Resolve(const btCollisionObject& object, int index) {
    auto* entry = static_cast<PhysicsEntry*>(object.getUserPointer());
    if (!entry) return nullptr;
    if (entry->kind == PhysicsEntry::Kind::Collider) return static_cast<ColliderState*>(entry);
    const auto& parts = static_cast<BodyState*>(entry)->parts;
    if (index >= 0 && static_cast<std::size_t>(index) < parts.size())
        return parts[static_cast<std::size_t>(index)];
    // Without a usable index, only a body with a single part leaves no doubt; otherwise the
    // contact is dropped.
    return parts.size() == 1 ? parts.front() : nullptr;
}

// Every behaviour of the collider's object and of its body's object, disabled ones too, as the engine does;
// what is destroyed or deactivated on the way gets nothing more.
template <class F>
void Tell(const Ref<Collider>& collider, const Ref<Rigidbody>& body, F&& call) {
    std::vector<Ref<SceneObject>> receivers{&collider->gameObject()};
    // A collider on the body's own object would otherwise be told twice.
    if (body && &body->gameObject() != &collider->gameObject()) receivers.emplace_back(&body->gameObject());
    for (const Ref<SceneObject>& receiver : receivers) {
        if (!receiver || receiver->IsDestroying() || !receiver->activeInHierarchy()) continue;
        // Gathered before the first call, because a callback may add or remove components.
        std::vector<Ref<Behaviour>> behaviours;
        for (const auto& component : receiver->components())
            if (auto* b = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& behaviour : behaviours) {
            if (!behaviour || behaviour->IsDestroying() || !behaviour->IsAwake()) continue;
            if (!receiver->activeInHierarchy()) break;
            GuardedCall(*receiver, [&] { call(*behaviour); });
        }
    }
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touchingBefore_ = std::move(touching_);
    // A moved-from container has no guaranteed content, so it is emptied explicitly.
    touching_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactOffset) continue;
            Add(*manifold->getBody0(), point.m_index0, *manifold->getBody1(), point.m_index1);
        }
    }
}

void ContactTracker::Add(const btCollisionObject& objectA, int indexA, const btCollisionObject& objectB,
                         int indexB) {
    ColliderState* a = Resolve(objectA, indexA);
    ColliderState* b = Resolve(objectB, indexB);
    // Two contacts on the same collider are no pair.
    if (!a || !b || a == b) return;
    // The collider made first is told first, whatever order Bullet found the pair in.
    if (b->collider->GetInstanceID() < a->collider->GetInstanceID()) std::swap(a, b);
    const bool trigger = a->trigger || b->trigger;
    // The trigger flag is part of the key, so a pair that switches it while touching counts as
    // new.
    const PairKey key{a->collider->GetInstanceID(), b->collider->GetInstanceID(), trigger};
    // The insert drops further points of a pair already seen in this pass, the lookup drops pairs
    // that touched last time. A box landing on four points is queued once, and not again while it
    // rests there.
    if (!touching_.insert(key).second || touchingBefore_.contains(key)) return;
    auto side = [](const ColliderState& s) { return Side{s.collider, s.body ? s.body->rigidbody : nullptr}; };
    entered_.push_back({side(*a), side(*b), trigger});
}

void ContactTracker::Deliver() {
    // The queue is taken out first, so a callback that leads to Clear cannot change the list being
    // walked.
    const std::vector<Entry> entered = std::exchange(entered_, {});
    for (const Entry& e : entered) {
        if (!e.a.collider || !e.b.collider) continue;
        if (e.trigger) {
            Tell(e.a.collider, e.a.body, [&](Behaviour& b) {
                if (e.b.collider) b.OnTriggerEnter(*e.b.collider);
            });
            // The first side's callbacks may have destroyed either collider.
            if (!e.a.collider || !e.b.collider) continue;
            Tell(e.b.collider, e.b.body, [&](Behaviour& b) {
                if (e.a.collider) b.OnTriggerEnter(*e.a.collider);
            });
            continue;
        }
        const Collision withB{e.b.collider, e.b.body};
        Tell(e.a.collider, e.a.body, [&](Behaviour& b) { b.OnCollisionEnter(withB); });
        if (!e.a.collider || !e.b.collider) continue;
        const Collision withA{e.a.collider, e.a.body};
        Tell(e.b.collider, e.b.body, [&](Behaviour& b) { b.OnCollisionEnter(withA); });
    }
}

// Forgets the touching pairs as well as the queue, so pairs still in contact count as new at the
// next Collect.
void ContactTracker::Clear() {
    touching_.clear();
    touchingBefore_.clear();
    entered_.clear();
}

}  // namespace platform::detail
