/*
 * Recycles released objects through one queue per class. A call for one class finds its collection
 * in a shared map, creating it on first use, and then works on it under the collection's own lock.
 * Acquire takes the oldest queued object or builds a new one through the type registry; Release
 * clears the object and queues it at the back. The strict check, when on, refuses unsuitable types
 * before Acquire, Add or the removals touch a collection.
 */
#include "framework/ReferencePool.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "framework/GameFrameworkException.h"
#include "framework/Utility.h"
#include "platform/TypeInfo.h"

namespace framework {

QUELLMOOR_REGISTER_TYPE(IReference, void);

namespace {

// The released objects of one class and its counters. The queue has its own lock; the counters of acquire and
// release are kept outside it.
class ReferenceCollection {
public:
    explicit ReferenceCollection(std::type_index type) : type_(type) {}

    std::unique_ptr<IReference> Acquire() {
        ++usingReferenceCount_;
        ++acquireReferenceCount_;
        {
            std::lock_guard lock(mutex_);
            if (!references_.empty()) {
                auto reference = std::move(references_.front());
                references_.pop_front();
                return reference;
            }
        }
        // Reached only when the queue was empty, and after the lock is gone, so a slow constructor
        // does not hold up other threads. The new object counts as added too: a first Acquire
        // leaves using, acquire and add at 1.
        ++addReferenceCount_;
        return Create();
    }

    void Release(std::unique_ptr<IReference> reference) {
        // Clearing comes before queueing, while this call still owns the object alone; otherwise
        // another thread could acquire it half cleared.
        reference->Clear();
        {
            std::lock_guard lock(mutex_);
            references_.push_back(std::move(reference));
        }
        ++releaseReferenceCount_;
        --usingReferenceCount_;
    }

    void Add(int count) {
        // A negative count adds nothing and cannot lower the counter.
        count = std::max(count, 0);
        std::lock_guard lock(mutex_);
        addReferenceCount_ += count;
        while (count-- > 0) references_.push_back(Create());
    }

    void Remove(int count) {
        std::lock_guard lock(mutex_);
        // Limits the request to what is queued: asking for 10 with 4 queued drops 4 and counts 4.
        // Objects in use are not affected.
        count = std::clamp(count, 0, static_cast<int>(references_.size()));
        removeReferenceCount_ += count;
        while (count-- > 0) references_.pop_front();
    }

    void RemoveAll() {
        std::lock_guard lock(mutex_);
        removeReferenceCount_ += static_cast<int>(references_.size());
        references_.clear();
    }

    // The lock fixes the queue length, but Acquire and Release change their counters outside it,
    // so the figures may not add up exactly while other threads work.
    ReferencePoolInfo Info() {
        std::lock_guard lock(mutex_);
        return ReferencePoolInfo(type_, static_cast<int>(references_.size()), usingReferenceCount_,
                                 acquireReferenceCount_, releaseReferenceCount_, addReferenceCount_,
                                 removeReferenceCount_);
    }

private:
    // Builds an object from its type index alone, which needs a registry entry that derives from
    // IReference and has a create function; otherwise it raises.
    std::unique_ptr<IReference> Create() const {
        const platform::TypeInfo* info = platform::TypeRegistry::Find(type_);
        if (!info || !info->Is<IReference>()) {
            throw GameFrameworkException(
                Utility::Text::Format("Reference type '{0}' is invalid.", TypeFullName(type_)));
        }
        if (!info->create) throw GameFrameworkException("Reference type is not a non-abstract class type.");
        return platform::TypeRegistry::Create<IReference>(*info);
    }

    std::mutex mutex_;
    std::deque<std::unique_ptr<IReference>> references_;
    std::type_index type_;
    // The counters are atomic because Acquire and Release update them without holding mutex_.
    std::atomic<int> usingReferenceCount_{0};
    std::atomic<int> acquireReferenceCount_{0};
    std::atomic<int> releaseReferenceCount_{0};
    std::atomic<int> addReferenceCount_{0};
    std::atomic<int> removeReferenceCount_{0};
};

struct Collections {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<ReferenceCollection>> byType;
};

Collections& TheCollections() {
    static Collections collections;
    return collections;
}

// The map's lock is released before the collection's own lock is taken; a collection forgotten by ClearAll
// lives on while a caller still holds it.
std::shared_ptr<ReferenceCollection> GetReferenceCollection(std::type_index type) {
    auto& c = TheCollections();
    std::lock_guard lock(c.mutex);
    // A new class gets an empty pointer here, filled before the lock is released, so no other
    // thread sees a null collection.
    auto& collection = c.byType[type];
    if (!collection) collection = std::make_shared<ReferenceCollection>(type);
    return collection;
}

}  // namespace

int ReferencePool::Count() {
    auto& c = TheCollections();
    std::lock_guard lock(c.mutex);
    return static_cast<int>(c.byType.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    // The pointers are copied under the map's lock and the collections read after it; shared
    // ownership keeps them valid if ClearAll runs in between.
    std::vector<std::shared_ptr<ReferenceCollection>> collections;
    {
        auto& c = TheCollections();
        std::lock_guard lock(c.mutex);
        for (auto& [type, collection] : c.byType) collections.push_back(collection);
    }
    std::vector<ReferencePoolInfo> infos;
    for (auto& collection : collections) infos.push_back(collection->Info());
    return infos;
}

void ReferencePool::ClearAll() {
    std::unordered_map<std::type_index, std::shared_ptr<ReferenceCollection>> forgotten;
    {
        auto& c = TheCollections();
        std::lock_guard lock(c.mutex);
        // The swap empties the map in one step, so the queued objects are destroyed without
        // holding the map's lock.
        forgotten.swap(c.byType);
    }
    for (auto& [type, collection] : forgotten) collection->RemoveAll();
}

std::unique_ptr<IReference> ReferencePool::Acquire(std::type_index type) {
    CheckType(type);
    return GetReferenceCollection(type)->Acquire();
}

void ReferencePool::Release(std::unique_ptr<IReference> reference) {
    if (!reference) throw GameFrameworkException("Reference is invalid.");
    const IReference& released = *reference;
    // The object's dynamic type selects the collection, even through a base pointer, and has to be
    // read before the pointer is moved away.
    const std::type_index type = typeid(released);
    GetReferenceCollection(type)->Release(std::move(reference));
}

void ReferencePool::Add(std::type_index type, int count) {
    CheckType(type);
    GetReferenceCollection(type)->Add(count);
}

void ReferencePool::Remove(std::type_index type, int count) {
    CheckType(type);
    GetReferenceCollection(type)->Remove(count);
}

void ReferencePool::RemoveAll(std::type_index type) {
    CheckType(type);
    GetReferenceCollection(type)->RemoveAll();
}

void ReferencePool::CheckType(std::type_index type) {
    // With the check off an unsuitable type passes, and the error comes from Create once an object
    // has to be built.
    if (!EnableStrictCheck()) return;
    const platform::TypeInfo* info = platform::TypeRegistry::Find(type);
    // Tested first so that a registered type without a create function gets its own message.
    if (info && info->Is<IReference>() && !info->create) {
        throw GameFrameworkException("Reference type is not a non-abstract class type.");
    }
    if (!info || !info->Is<IReference>()) {
        throw GameFrameworkException(
            Utility::Text::Format("Reference type '{0}' is invalid.", TypeFullName(type)));
    }
}

}  // namespace framework
