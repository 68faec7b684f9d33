/*
 * Keeps the map of live object pools and passes the module's calls on to them. A pool is filed
 * under the full name made from its object type and its own name; creating, finding and destroying
 * must all build that key the same way. Both creating calls here check their runtime type through
 * CheckedType and then meet in Create. Update, Shutdown and ReleaseAllUnused walk the pools in key
 * order, while Release goes by priority.
 */
#include "resources/ObjectPoolManager.h"

#include <algorithm>

#include "framework/GameFrameworkException.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"

namespace resources {

QUELLMOOR_REGISTER_TYPE(ObjectPoolManager, framework::GameFrameModule);

namespace {

using framework::GameFrameworkException;

std::string FullName(std::type_index objectType, const std::string& name) {
    return framework::Utility::Text::GetFullName(objectType, name);
}

}  // namespace

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
    // The loop stands on a map iterator, so a pool's Update must not lead to that same pool being
    // destroyed: the erase would invalidate the iterator.
    for (const auto& [name, pool] : pools_) pool->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolManager::Shutdown() {
    // Pools are shut down while still in the map and freed together by the clear, so pointers
    // handed out earlier end there.
    for (const auto& [name, pool] : pools_) pool->Shutdown();
    pools_.clear();
}

bool ObjectPoolManager::HasObjectPool(std::type_index objectType, const std::string& name) const {
    return pools_.contains(FullName(objectType, name));
}

ObjectPool* ObjectPoolManager::GetObjectPool(std::type_index objectType, const std::string& name) const {
    const auto it = pools_.find(FullName(objectType, name));
    return it == pools_.end() ? nullptr : it->second.get();
}

std::vector<ObjectPool*> ObjectPoolManager::GetAllObjectPools(bool sort) const {
    std::vector<ObjectPool*> pools;
    for (const auto& [name, pool] : pools_) pools.push_back(pool.get());
    // The pools arrive in key order, and the stable sort keeps that order among equal priorities:
    // A(5), B(0), C(0) becomes B, C, A.
    if (sort)
        std::stable_sort(pools.begin(), pools.end(), [](const ObjectPool* a, const ObjectPool* b) {
            return a->Priority() < b->Priority();
        });
    return pools;
}

ObjectPool& ObjectPoolManager::CreateSingleSpawnObjectPool(const platform::TypeInfo* objectType,
                                                           const std::string& name, int capacity,
                                                           float expireTime, int priority) {
    return Create(CheckedType(objectType), name, false, capacity, expireTime, priority);
}

ObjectPool& ObjectPoolManager::CreateMultiSpawnObjectPool(const platform::TypeInfo* objectType,
                                                          const std::string& name, int capacity,
                                                          float expireTime, int priority) {
    return Create(CheckedType(objectType), name, true, capacity, expireTime, priority);
}

bool ObjectPoolManager::DestroyObjectPool(std::type_index objectType, const std::string& name) {
    const auto it = pools_.find(FullName(objectType, name));
    if (it == pools_.end()) return false;
    // The pool leaves the map before its Shutdown, so a lookup made during the shutdown no longer
    // finds it. The local then frees it on return.
    auto pool = std::move(it->second);
    pools_.erase(it);
    pool->Shutdown();
    return true;
}

bool ObjectPoolManager::DestroyObjectPool(ObjectPool* pool) {
    if (!pool) throw GameFrameworkException("Object pool is invalid.");
    // The pool is found again by its key, not its address, so the pointer must still be live when
    // passed in.
    return DestroyObjectPool(pool->ObjectType(), pool->Name());
}

void ObjectPoolManager::Release() {
    // Works on a sorted list of pointers, lowest priority first, rather than on the map itself.
    for (ObjectPool* pool : GetAllObjectPools(true)) pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
    for (const auto& [name, pool] : pools_) pool->ReleaseAllUnused();
}

ObjectPool& ObjectPoolManager::Create(std::type_index objectType, const std::string& name,
                                      bool allowMultiSpawn, int capacity, float expireTime, int priority) {
    const std::string fullName = FullName(objectType, name);
    // Checked before the pool is built, because emplace would silently keep the old entry and drop
    // the new pool.
    if (pools_.contains(fullName))
        throw GameFrameworkException(
            framework::Utility::Text::Format("Already exist object pool '{0}'.", fullName));
    auto pool = std::make_unique<ObjectPool>(name, objectType, allowMultiSpawn, expireTime, capacity,
                                             expireTime, priority);
    // The reference stays valid while other pools come and go, since the map holds only the
    // pointer to the pool.
    return *pools_.emplace(fullName, std::move(pool)).first->second;
}

std::type_index ObjectPoolManager::CheckedType(const platform::TypeInfo* objectType) {
    if (!objectType) throw GameFrameworkException("Object type is invalid.");
    if (!objectType->Is<ObjectBase>())
        throw GameFrameworkException(
            framework::Utility::Text::Format("Object type '{0}' is invalid.", objectType->fullName));
    return objectType->type;
}

}  // namespace resources
