#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameModule.h"
#include "platform/Ref.h"
#include "resources/IBundleServices.h"
#include "resources/ResLoader.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesMono.h"

namespace AssetPackages {
class AssetPackageManager;
}

namespace resources {

// Loads assets and scenes out of asset packages by path. One loader per package name; requests are started
// by the next update (never inside the request, even for an open package), at most 100 package loads run
// at once, and each caller's handler receives the package's resource info with the arguments of its own
// request. Packages unload one by one or all but a keep list.
//
// Package names: LoadAsset lower(path) + ".engine3d"; LoadPrefab lower(path + ".template") + ".engine3d";
// LoadAssetNoExtName lower(path); LoadScene "scene/" + lower(path) + ".engine.engine3d", loading the scene
// named by the part of the path after its last "/" (case kept).
class ResourcesModule : public framework::GameFrameModule {
public:
    using LoadAssetCompleteHandler = ResLoader::CompleteHandler;
    using LoadProgressHandler = ResLoader::ProgressHandler;

    static constexpr int kLoadSlots = 100;
    static constexpr const char* kHostName = "ResourcesMono";
    static constexpr const char* kConfigPackage = "data/config";

    // Where the packages of the running game lie; installed by the version module.
    static inline std::shared_ptr<IBundleServices> bundleServices;

    int Priority() const override;
    void Init() override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    // Kind 0 makes a scene loader, any other an asset loader.
    virtual std::shared_ptr<ResLoader> CreateLoader(int kind);

    std::shared_ptr<ResLoader> LoadAsset(const std::string& path, LoadAssetCompleteHandler onComplete,
                                         LoadArgs args = {});
    std::shared_ptr<ResLoader> LoadPrefab(const std::string& path, LoadAssetCompleteHandler onComplete,
                                          LoadArgs args = {});
    std::shared_ptr<ResLoader> LoadAssetNoExtName(const std::string& path,
                                                  LoadAssetCompleteHandler onComplete, LoadArgs args = {});
    std::shared_ptr<ResLoader> LoadScene(const std::string& path, LoadAssetCompleteHandler onComplete,
                                         bool isAdditive = false, LoadProgressHandler onProgress = {});

    std::shared_ptr<ResourcesInfo> GetBundleInfo(const std::string& packageName) const;
    void UnloadUnusedBundle(const std::shared_ptr<ResourcesInfo>& info);
    void UnloadUnusedBundle(const std::string& path);
    // Unloads everything but the listed packages and "data/config" (appended to the caller's list). Loads
    // in flight are abandoned: their callers are answered with none.
    void UnloadAllAssetPackage(std::vector<std::string>& keep);
    void UnloadAllAssetPackage(const std::vector<std::string>& keep);

    bool CheckLocalAssetHave(const std::string& name) const;
    // Starts the download of a package that is not on the device, from the address its bundle service gives
    // to the local path it gives; answers the download's serial id, or -1 when the package is local. A
    // package already downloading keeps its download, moved to the priority.
    int DownloadAsset(const std::string& name, int priority);
    void ChangeDownloadPriority(int serialId, int priority);

    // For the loaders.
    void EnqueueLoader(std::shared_ptr<ResLoader> loader);
    void OnLoaderFinished(ResLoader& loader);
    void OnLoaderError(ResLoader& loader);
    std::shared_ptr<ResourcesInfo> RegisterResourcesInfo(ResLoader& loader,
                                                         std::shared_ptr<ResourcesInfo> info,
                                                         std::shared_ptr<platform::AssetPackage> package);
    ResourcesMono* ResourcesMonoComponent() const { return _resourcesMono.get(); }
    AssetPackages::AssetPackageManager* AssetPackageManagerComponent() const;

    // The module's state, for those who look in.
    int freeLoadSlots() const { return _freeLoadSlots; }
    bool hasWork() const { return _hasWork; }
    std::size_t waitingLoaderCount() const { return _waitingLoaders.size(); }
    std::size_t runningLoaderCount() const { return _runningLoaders.size(); }
    const std::map<std::string, std::shared_ptr<ResLoader>>& loaderCache() const { return _loaderCache; }
    const std::map<std::string, std::shared_ptr<ResourcesInfo>>& loadedAssetPackage() const {
        return _loadedAssetPackage;
    }

private:
    std::shared_ptr<ResLoader> RequestAsset(const std::string& packageName,
                                            LoadAssetCompleteHandler onComplete, LoadArgs args);
    std::shared_ptr<ResLoader> GetOrCreateLoader(const std::string& packageName, int kind);
    // A loader of its own, not cached, that fails when it starts; logs why.
    std::shared_ptr<ResLoader> RefuseScene(const std::string& packageName,
                                           LoadAssetCompleteHandler onComplete);
    void Request(const std::shared_ptr<ResLoader>& loader);
    void StartPendingLoaders();
    void PumpWaitingLoaders();
    // Empties the queues, answering the loads that had not finished; answers them.
    std::vector<std::shared_ptr<ResLoader>> DropLoads();

    platform::Ref<AssetPackages::AssetPackageManager> _assetPackageManager;
    platform::Ref<ResourcesMono> _resourcesMono;
    platform::Ref<platform::SceneObject> _resourcesMonoObject;
    int _freeLoadSlots = kLoadSlots;
    bool _hasWork = false;
    std::deque<std::shared_ptr<ResLoader>> _waitingLoaders;   // first in, first out
    std::vector<std::shared_ptr<ResLoader>> _pendingLoaders;  // each loader once, in request order
    std::vector<std::shared_ptr<ResLoader>> _runningLoaders;
    std::map<std::string, std::shared_ptr<ResLoader>> _loaderCache;
    std::map<std::string, std::shared_ptr<ResourcesInfo>> _loadedAssetPackage;
};

}  // namespace resources
