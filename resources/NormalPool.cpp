#include "resources/NormalPool.h"

#include "framework/GameFrameEntry.h"
#include "resources/AssetbundleModule.h"
#include "resources/NormalObject.h"
#include "resources/ObjectPoolManager.h"
#include "resources/ResourcesModule.h"

namespace resources {
namespace {

ObjectPoolManager& Pools() {
    return framework::GameFrameEntry::GetModule<ObjectPoolManager>();
}

}  // namespace

void NormalPool::CreateObjectPool(const std::string& name, int capacity, float expireTime,
                                  platform::Transform* poolRoot, bool useResourcesModule) {
    name_ = name;
    poolRoot_ = poolRoot;
    useResourcesModule_ = useResourcesModule;
    auto& pool = Pools().CreateSingleSpawnObjectPool<NormalObject>(name);
    pool.SetAutoReleaseInterval(expireTime);
    pool.SetCapacity(capacity);
    pool.SetExpireTime(expireTime);
    pool.SetPriority(0);
    cache_.clear();
    created_ = true;
}

ObjectPool* NormalPool::Pool() const {
    if (!created_) return nullptr;
    auto* manager = framework::GameFrameEntry::HaveModule<ObjectPoolManager>();
    return manager ? manager->GetObjectPool<NormalObject>(name_) : nullptr;
}

void NormalPool::Spawn(const std::string& assetName, SpawnCallback callback) {
    auto* pool = Pool();
    if (!pool) return;
    if (auto* pooled = pool->Spawn<NormalObject>(assetName)) {
        if (callback) callback(pooled->gameObject());
        return;
    }
    std::weak_ptr<NormalPool> weak = weak_from_this();
    if (!useResourcesModule_) {
        framework::GameFrameEntry::GetModule<AssetbundleModule>().SynLoadPrefab(
            assetName, [weak, assetName, callback](platform::SceneObject* object) {
                auto self = weak.lock();
                if (!self || !object) return;
                if (auto* registered = self->Register(assetName, object); registered && callback)
                    callback(registered);
            });
        return;
    }
    if (auto it = cache_.find(assetName); it != cache_.end()) {
        RegisterSpawned(assetName, it->second, callback);
        return;
    }
    framework::GameFrameEntry::GetModule<ResourcesModule>().LoadPrefab(
        assetName, [weak, assetName, callback](const std::shared_ptr<ResourcesInfo>& info) {
            auto self = weak.lock();
            if (!self || !info) return;
            self->cache_.try_emplace(assetName, info);
            self->RegisterSpawned(assetName, info, callback);
        });
}

platform::Task<platform::Ref<platform::SceneObject>> NormalPool::Spawn(std::string assetName) {
    auto keep = shared_from_this();
    auto* pool = Pool();
    if (!pool) co_return nullptr;
    if (auto* pooled = pool->Spawn<NormalObject>(assetName)) co_return pooled->gameObject();
    auto object = co_await framework::GameFrameEntry::GetModule<AssetbundleModule>().LoadPrefab(assetName);
    co_return Register(assetName, object.get());
}

void NormalPool::UnSpawn(platform::SceneObject* target) {
    if (auto* pool = Pool()) pool->Unspawn(PoolTarget(target));
}

void NormalPool::DestroyObjectPool() {
    if (auto* manager = framework::GameFrameEntry::HaveModule<ObjectPoolManager>())
        manager->DestroyObjectPool<NormalObject>(name_);
    created_ = false;
    if (auto* root = poolRoot_.get()) platform::Destroy(&root->gameObject());
    auto& resources = framework::GameFrameEntry::GetModule<ResourcesModule>();
    for (const auto& [asset, info] : cache_) resources.UnloadUnusedBundle(info);
    cache_.clear();
}

platform::SceneObject* NormalPool::Register(const std::string& assetName, platform::SceneObject* object) {
    auto* pool = Pool();
    if (!pool || !object) return nullptr;
    pool->Register(std::make_unique<NormalObject>(assetName, object, poolRoot_.get()), true);
    return object;
}

void NormalPool::RegisterSpawned(const std::string& assetName, const std::shared_ptr<ResourcesInfo>& info,
                                 const SpawnCallback& callback) {
    auto* copy = info->Instantiate();
    if (!copy) return;
    if (auto* registered = Register(assetName, copy); registered && callback) callback(registered);
}

}  // namespace resources
