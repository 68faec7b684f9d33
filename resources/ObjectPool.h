#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/DateTime.h"
#include "resources/ObjectBase.h"
#include "resources/ObjectInfo.h"

namespace resources {

// The pool of one object type and name: its objects with their spawn counts, in registration order, and the
// policy that releases the idle ones that are expired or beyond its capacity (lowest priority, longest idle
// first). Locked and in-use objects are never released by the policy. Invalid arguments raise
// GameFrameworkException.
class ObjectPool {
public:
    // Picks, from the releasable objects, those to release, given how many should go and the expiry
    // moment (none: nothing expires).
    using ReleaseObjectFilterCallback =
        std::function<std::vector<ObjectBase*>(const std::vector<ObjectBase*>& candidates, int toReleaseCount,
                                               std::optional<platform::DateTime> expireTime)>;

    ObjectPool(std::string name, std::type_index objectType, bool allowMultiSpawn, float autoReleaseInterval,
               int capacity, float expireTime, int priority);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& Name() const { return name_; }
    // The object type's full name, then "." and the name when it has one.
    std::string FullName() const;
    std::type_index ObjectType() const { return objectType_; }
    int Count() const { return static_cast<int>(objects_.size()); }
    int CanReleaseCount() const;
    bool AllowMultiSpawn() const { return allowMultiSpawn_; }
    float AutoReleaseInterval() const { return autoReleaseInterval_; }
    void SetAutoReleaseInterval(float seconds) { autoReleaseInterval_ = seconds; }
    int Capacity() const { return capacity_; }
    // Below 0 raises "Capacity is invalid."; a new value releases down to it.
    void SetCapacity(int capacity);
    float ExpireTime() const { return expireTime_; }
    // Below 0 raises "ExpireTime is invalid."; a new value releases what expired.
    void SetExpireTime(float seconds);
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // Adds the object (handed out at once when spawned), then releases beyond the capacity.
    void Register(std::unique_ptr<ObjectBase> object, bool spawned);
    bool CanSpawn(const std::string& name = "") const;
    // The first object of the name that is not in use (or any, in a multi-spawn pool); null when none.
    ObjectBase* Spawn(const std::string& name = "");
    template <class T>
    T* Spawn(const std::string& name = "") {
        return dynamic_cast<T*>(Spawn(name));
    }
    void Unspawn(ObjectBase* object);
    void Unspawn(const PoolTarget& target);
    void SetLocked(ObjectBase* object, bool locked);
    void SetLocked(const PoolTarget& target, bool locked);
    void SetPriority(ObjectBase* object, int priority);
    void SetPriority(const PoolTarget& target, int priority);

    void Release();
    void Release(int toReleaseCount);
    void Release(const ReleaseObjectFilterCallback& filter);
    void Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter);
    void ReleaseAllUnused();
    std::vector<ObjectInfo> GetAllObjectInfos() const;

    void Update(float elapseSeconds, float realElapseSeconds);
    // Releases every object, in use or not.
    void Shutdown();

    static std::vector<ObjectBase*> DefaultReleaseFilter(const std::vector<ObjectBase*>& candidates,
                                                         int toReleaseCount,
                                                         std::optional<platform::DateTime> expireTime);

private:
    struct PoolObject {
        std::unique_ptr<ObjectBase> object;
        int SpawnCount = 0;
        bool IsInUse() const { return SpawnCount > 0; }
    };

    PoolObject& EntryOf(ObjectBase* object);
    PoolObject& EntryOf(const PoolTarget& target);
    void Unspawn(PoolObject& entry);
    void SetLocked(PoolObject& entry, bool locked);
    void SetPriority(PoolObject& entry, int priority);
    void ReleaseEntry(std::list<PoolObject>::iterator entry);
    template <class... A>
    void LogLine(const char* format, const A&... values) const;

    std::string name_;
    std::type_index objectType_;
    std::list<PoolObject> objects_;
    bool allowMultiSpawn_;
    float autoReleaseInterval_;
    int capacity_;
    float expireTime_;
    int priority_;
    float autoReleaseTime_ = 0.0f;
};

}  // namespace resources
