/*
 * Declares the pool registry with two ways to name an object type: as a template argument, or at
 * run time. The template forms turn T into a type_index and join the same private code as the
 * runtime forms. What differs is the type check, which is done at compile time for a template
 * argument and by CheckedType for a TypeInfo. Pools belong to the manager, so callers get plain
 * pointers and references that end with DestroyObjectPool or Shutdown.
 */
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/ModulePriority.h"
#include "platform/TypeInfo.h"
#include "resources/ObjectBase.h"
#include "resources/ObjectPool.h"

namespace resources {

// The module that owns every object pool, by object type and name, and steps them each frame. Invalid
// arguments raise GameFrameworkException.
class ObjectPoolManager : public framework::GameFrameModule {
public:
    // The largest int, so a caller that names no capacity asks for no practical limit; the expire
    // time below does the same with the largest float.
    static constexpr int DefaultCapacity = std::numeric_limits<int>::max();
    static constexpr float DefaultExpireTime = std::numeric_limits<float>::max();
    static constexpr int DefaultPriority = 0;

    int Priority() const override { return framework::ModulePriority::ObjectPoolPriority; }
    // No pool is made up front: the map fills only through the creating calls.
    void Init() override { FinishInit(); }
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const { return static_cast<int>(pools_.size()); }

    // typeid ignores a top-level const or reference, so T and const T find the same pool. T is not
    // checked here; a type without a pool just gives false.
    template <class T>
    bool HasObjectPool(const std::string& name = "") const {
        return HasObjectPool(typeid(T), name);
    }
    bool HasObjectPool(std::type_index objectType, const std::string& name = "") const;
    template <class T>
    ObjectPool* GetObjectPool(const std::string& name = "") const {
        return GetObjectPool(typeid(T), name);
    }
    // Null when there is no such pool; asking never creates one.
    ObjectPool* GetObjectPool(std::type_index objectType, const std::string& name = "") const;
    // With sort, lowest priority first.
    std::vector<ObjectPool*> GetAllObjectPools(bool sort = false) const;

    template <class T>
    ObjectPool& CreateSingleSpawnObjectPool(const std::string& name = "", int capacity = DefaultCapacity,
                                            float expireTime = DefaultExpireTime,
                                            int priority = DefaultPriority) {
        // Stops a wrong T at compile time, which is why this form needs no CheckedType and raises
        // only for a duplicate pool.
        static_assert(std::is_base_of_v<ObjectBase, T>);
        return Create(typeid(T), name, false, capacity, expireTime, priority);
    }
    template <class T>
    ObjectPool& CreateMultiSpawnObjectPool(const std::string& name = "", int capacity = DefaultCapacity,
                                           float expireTime = DefaultExpireTime,
                                           int priority = DefaultPriority) {
        static_assert(std::is_base_of_v<ObjectBase, T>);
        return Create(typeid(T), name, true, capacity, expireTime, priority);
    }
    // By a registered type: none raises "Object type is invalid.", one that is no ObjectBase
    // "Object type '<full name>' is invalid.".
    ObjectPool& CreateSingleSpawnObjectPool(const platform::TypeInfo* objectType,
                                            const std::string& name = "", int capacity = DefaultCapacity,
                                            float expireTime = DefaultExpireTime,
                                            int priority = DefaultPriority);
    ObjectPool& CreateMultiSpawnObjectPool(const platform::TypeInfo* objectType, const std::string& name = "",
                                           int capacity = DefaultCapacity,
                                           float expireTime = DefaultExpireTime,
                                           int priority = DefaultPriority);

    template <class T>
    bool DestroyObjectPool(const std::string& name = "") {
        return DestroyObjectPool(typeid(T), name);
    }
    // False when no pool has this type and name, so destroying twice by name is harmless.
    bool DestroyObjectPool(std::type_index objectType, const std::string& name = "");
    // A null pool raises "Object pool is invalid.".
    bool DestroyObjectPool(ObjectPool* pool);

    void Release();
    void ReleaseAllUnused();

private:
    ObjectPool& Create(std::type_index objectType, const std::string& name, bool allowMultiSpawn,
                       int capacity, float expireTime, int priority);
    static std::type_index CheckedType(const platform::TypeInfo* objectType);

    // The sole owner of the pools, keyed by full name. The sorted keys give every walk over the
    // map a repeatable order.
    std::map<std::string, std::unique_ptr<ObjectPool>> pools_;
};

}  // namespace resources
