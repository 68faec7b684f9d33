#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "platform/Ref.h"

class btDispatcher;
class btCollisionObject;

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace platform::detail {

// Finds, after each step, the pairs of colliders that touch and tells both sides about the pairs that did not
// touch after the step before: OnCollisionEnter, or OnTriggerEnter when either collider is a trigger. Pairs
// are told in the order Bullet found them, the side whose collider was made first before the other. Events
// hold references, so that what the callbacks destroy is skipped.
class ContactTracker {
public:
    // Reads this step's touching pairs from the dispatcher's contact manifolds.
    void Collect(btDispatcher& dispatcher);
    // Delivers the entries found by the last Collect, each once.
    void Deliver();
    // Forgets every pair (a new world).
    void Clear();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };
    struct Entry {
        Side a;
        Side b;
        bool trigger;
    };
    // Instance ids of the two colliders, the older first, and whether the pair is one of triggers.
    using PairKey = std::tuple<int, int, bool>;

    void Add(const btCollisionObject& objectA, int indexA, const btCollisionObject& objectB, int indexB);

    std::set<PairKey> touching_;
    std::set<PairKey> touchingBefore_;
    std::vector<Entry> entered_;
};

}  // namespace platform::detail
