#include "resources/ObjectPool.h"

#include <algorithm>
#include <limits>

#include "framework/GameFrameworkException.h"
#include "framework/Utility.h"
#include "framework/Utils.h"

namespace resources {
namespace {

using framework::GameFrameworkException;

std::string Formatted(const char* format, const std::string& fullName) {
    return framework::Utility::Text::Format(format, fullName);
}

}  // namespace

ObjectPool::ObjectPool(std::string name, std::type_index objectType, bool allowMultiSpawn,
                       float autoReleaseInterval, int capacity, float expireTime, int priority)
    : name_(std::move(name)),
      objectType_(objectType),
      allowMultiSpawn_(allowMultiSpawn),
      autoReleaseInterval_(autoReleaseInterval),
      capacity_(capacity),
      expireTime_(expireTime),
      priority_(priority) {}

ObjectPool::~ObjectPool() = default;

std::string ObjectPool::FullName() const {
    return framework::Utility::Text::GetFullName(objectType_, name_);
}

template <class... A>
void ObjectPool::LogLine(const char* format, const A&... values) const {
    framework::Utils::LogForMat(format, FullName(), values...);
}

int ObjectPool::CanReleaseCount() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const PoolObject& entry) {
        return !entry.IsInUse() && !entry.object->Locked;
    }));
}

void ObjectPool::SetCapacity(int capacity) {
    if (capacity < 0) throw GameFrameworkException("Capacity is invalid.");
    if (capacity_ == capacity) return;
    capacity_ = capacity;
    Release();
}

void ObjectPool::SetExpireTime(float seconds) {
    if (seconds < 0.0f) throw GameFrameworkException("ExpireTime is invalid.");
    if (expireTime_ == seconds) return;
    expireTime_ = seconds;
    Release();
}

void ObjectPool::Register(std::unique_ptr<ObjectBase> object, bool spawned) {
    if (!object) throw GameFrameworkException("Object is invalid.");
    ObjectBase& added = *object;
    objects_.push_back(PoolObject{std::move(object), spawned ? 1 : 0});
    if (spawned) added.OnSpawn();
    Release();
}

bool ObjectPool::CanSpawn(const std::string& name) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const PoolObject& entry) {
        return entry.object->Name() == name && (allowMultiSpawn_ || !entry.IsInUse());
    });
}

ObjectBase* ObjectPool::Spawn(const std::string& name) {
    for (auto& entry : objects_) {
        if (entry.object->Name() != name || (!allowMultiSpawn_ && entry.IsInUse())) continue;
        LogLine("Object pool '{0}' spawn '{1}'.", entry.object->Name());
        ++entry.SpawnCount;
        entry.object->LastUseTime = platform::DateTime::Now();
        entry.object->OnSpawn();
        return entry.object.get();
    }
    return nullptr;
}

ObjectPool::PoolObject& ObjectPool::EntryOf(ObjectBase* object) {
    if (!object) throw GameFrameworkException("Target is invalid.");
    for (auto& entry : objects_)
        if (entry.object.get() == object) return entry;
    throw GameFrameworkException(Formatted("Can not find target in object pool '{0}'.", FullName()));
}

ObjectPool::PoolObject& ObjectPool::EntryOf(const PoolTarget& target) {
    if (!target) throw GameFrameworkException("Target is invalid.");
    for (auto& entry : objects_)
        if (entry.object->Target() == target) return entry;
    throw GameFrameworkException(Formatted("Can not find target in object pool '{0}'.", FullName()));
}

void ObjectPool::Unspawn(ObjectBase* object) {
    Unspawn(EntryOf(object));
}

void ObjectPool::Unspawn(const PoolTarget& target) {
    Unspawn(EntryOf(target));
}

void ObjectPool::Unspawn(PoolObject& entry) {
    LogLine("Object pool '{0}' unspawn '{1}'.", entry.object->Name());
    entry.object->OnUnspawn();
    entry.object->LastUseTime = platform::DateTime::Now();
    --entry.SpawnCount;
    Release();
}

void ObjectPool::SetLocked(ObjectBase* object, bool locked) {
    SetLocked(EntryOf(object), locked);
}

void ObjectPool::SetLocked(const PoolTarget& target, bool locked) {
    SetLocked(EntryOf(target), locked);
}

void ObjectPool::SetLocked(PoolObject& entry, bool locked) {
    entry.object->Locked = locked;
    LogLine("Object pool '{0}' set locked '{1}' to '{2}.", entry.object->Name(), locked);
}

void ObjectPool::SetPriority(ObjectBase* object, int priority) {
    SetPriority(EntryOf(object), priority);
}

void ObjectPool::SetPriority(const PoolTarget& target, int priority) {
    SetPriority(EntryOf(target), priority);
}

void ObjectPool::SetPriority(PoolObject& entry, int priority) {
    entry.object->Priority = priority;
    LogLine("Object pool '{0}' set priority '{1}' to '{2}.", entry.object->Name(), priority);
}

void ObjectPool::Release() {
    Release(Count() - capacity_, DefaultReleaseFilter);
}

void ObjectPool::Release(int toReleaseCount) {
    Release(toReleaseCount, DefaultReleaseFilter);
}

void ObjectPool::Release(const ReleaseObjectFilterCallback& filter) {
    Release(Count() - capacity_, filter);
}

void ObjectPool::Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter) {
    if (!filter) throw GameFrameworkException("Release object filter callback is invalid.");
    autoReleaseTime_ = 0.0f;
    std::optional<platform::DateTime> expireTime;
    if (expireTime_ < std::numeric_limits<float>::max())
        expireTime = platform::DateTime::Now().AddSeconds(-static_cast<double>(expireTime_));
    std::vector<ObjectBase*> candidates;
    for (const auto& entry : objects_)
        if (!entry.IsInUse() && !entry.object->Locked) candidates.push_back(entry.object.get());
    const auto picked = filter(candidates, toReleaseCount, expireTime);
    for (ObjectBase* object : picked) {
        if (!object) throw GameFrameworkException("Can not release null object.");
        const auto it = std::find_if(objects_.begin(), objects_.end(),
                                     [&](const PoolObject& entry) { return entry.object.get() == object; });
        if (it == objects_.end()) throw GameFrameworkException("Can not release object which is not found.");
        ReleaseEntry(it);
    }
}

void ObjectPool::ReleaseEntry(std::list<PoolObject>::iterator entry) {
    auto object = std::move(entry->object);
    objects_.erase(entry);
    object->Release();
    LogLine("Object pool '{0}' release '{1}'.", object->Name());
}

void ObjectPool::ReleaseAllUnused() {
    for (auto it = objects_.begin(); it != objects_.end();) {
        const auto next = std::next(it);
        if (!it->IsInUse() && !it->object->Locked) ReleaseEntry(it);
        it = next;
    }
}

std::vector<ObjectInfo> ObjectPool::GetAllObjectInfos() const {
    std::vector<ObjectInfo> infos;
    for (const auto& entry : objects_)
        infos.push_back({entry.object->Name(), entry.object->Locked, entry.object->Priority,
                         entry.object->LastUseTime, entry.SpawnCount});
    return infos;
}

void ObjectPool::Update(float, float realElapseSeconds) {
    autoReleaseTime_ += realElapseSeconds;
    if (autoReleaseTime_ < autoReleaseInterval_) return;
    LogLine("Object pool '{0}' auto release start.");
    Release();
    LogLine("Object pool '{0}' auto release complete.");
}

void ObjectPool::Shutdown() {
    while (!objects_.empty()) ReleaseEntry(objects_.begin());
}

std::vector<ObjectBase*> ObjectPool::DefaultReleaseFilter(const std::vector<ObjectBase*>& candidates,
                                                          int toReleaseCount,
                                                          std::optional<platform::DateTime> expireTime) {
    std::vector<ObjectBase*> picked;
    std::vector<ObjectBase*> remaining;
    for (ObjectBase* object : candidates) {
        if (expireTime && object->LastUseTime <= *expireTime)
            picked.push_back(object);
        else
            remaining.push_back(object);
    }
    toReleaseCount -= static_cast<int>(picked.size());
    while (toReleaseCount > 0 && !remaining.empty()) {
        auto best = remaining.begin();
        for (auto it = std::next(remaining.begin()); it != remaining.end(); ++it)
            if ((*it)->Priority < (*best)->Priority ||
                ((*it)->Priority == (*best)->Priority && (*it)->LastUseTime < (*best)->LastUseTime))
                best = it;
        picked.push_back(*best);
        remaining.erase(best);
        --toReleaseCount;
    }
    return picked;
}

}  // namespace resources
