/*
 * Carries one class's pool counters as plain values fixed at construction, so later pool activity
 * does not change them. Unused and using describe the moment of reading; the other four are
 * running totals.
 */
#pragma once

#include <typeindex>

namespace framework {

// The counters of one class's collection, as read at one moment.
class ReferencePoolInfo {
public:
    ReferencePoolInfo(std::type_index type, int unusedReferenceCount, int usingReferenceCount,
                      int acquireReferenceCount, int releaseReferenceCount, int addReferenceCount,
                      int removeReferenceCount)
        : type_(type),
          unused_(unusedReferenceCount),
          using_(usingReferenceCount),
          acquire_(acquireReferenceCount),
          release_(releaseReferenceCount),
          add_(addReferenceCount),
          remove_(removeReferenceCount) {}

    std::type_index Type() const { return type_; }
    int UnusedReferenceCount() const { return unused_; }
    int UsingReferenceCount() const { return using_; }
    int AcquireReferenceCount() const { return acquire_; }
    int ReleaseReferenceCount() const { return release_; }
    int AddReferenceCount() const { return add_; }
    int RemoveReferenceCount() const { return remove_; }

private:
    std::type_index type_;
    int unused_;
    int using_;
    int acquire_;
    int release_;
    // Counts objects made by Add and by Acquire on an empty queue: on a fresh collection, Add(3)
    // and then four Acquires give 4.
    int add_;
    int remove_;
};

}  // namespace framework
