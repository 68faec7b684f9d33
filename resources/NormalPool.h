#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "resources/ObjectPool.h"
#include "resources/ResourcesInfo.h"

namespace resources {

// A pool of scene objects made from templates, loaded on a miss through the asset package module or the
// resources module, idle under a root node and released after their expiry time. Make it with make_shared:
// loads that end after the pool is gone are dropped.
class NormalPool : public std::enable_shared_from_this<NormalPool> {
public:
    using SpawnCallback = std::function<void(platform::SceneObject* object)>;

    void CreateObjectPool(const std::string& name, int capacity, float expireTime,
                          platform::Transform* poolRoot, bool useResourcesModule);
    // Hands the pooled object of the asset, or loads a new one; the callback is not called when nothing
    // loads.
    void Spawn(const std::string& assetName, SpawnCallback callback);
    // Always loads through the asset package module on a miss.
    platform::Task<platform::Ref<platform::SceneObject>> Spawn(std::string assetName);
    void UnSpawn(platform::SceneObject* target);
    void DestroyObjectPool();

    ObjectPool* Pool() const;

private:
    platform::SceneObject* Register(const std::string& assetName, platform::SceneObject* object);
    void RegisterSpawned(const std::string& assetName, const std::shared_ptr<ResourcesInfo>& info,
                         const SpawnCallback& callback);

    std::string name_;
    platform::Ref<platform::Transform> poolRoot_;
    std::map<std::string, std::shared_ptr<ResourcesInfo>> cache_;
    bool useResourcesModule_ = false;
    bool created_ = false;
};

}  // namespace resources
