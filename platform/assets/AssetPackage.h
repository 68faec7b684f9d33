#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetPackageCreateRequest.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/AssetRequest.h"
#include "platform/assets/PackageArchive.h"
#include "platform/assets/PackageIndex.h"

namespace platform {

// An open asset package file ("<name>.engine3d"): a zip archive with an index of its assets and scenes.
// Opening runs on the asset worker and completes on the main thread; so do asynchronous asset loads. Assets
// are handed out as AssetRefs: one object per asset while it is loaded, kept in memory by the engine's table
// of loaded assets (LoadedAssets) until the package is unloaded with its objects (every ref then answers
// null) or the asset is released as unused. A package lives while someone holds it; dropping the last
// pointer closes it like Unload(false). Everything but the worker's part runs on the main thread.
class AssetPackage : public std::enable_shared_from_this<AssetPackage> {
public:
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    // Opens the package file from the byte offset on (32 for a package behind its 32-byte header). The
    // request is done on a later frame; a missing, truncated, damaged or wrongly headed file fails it with an
    // error naming the file, which is also logged.
    static std::shared_ptr<AssetPackageCreateRequest> LoadFromFileAsync(const std::string& path,
                                                                        std::uint64_t offset = 0);
    // The same, at once: none (the error logged and also given in error, when asked for) on failure.
    static std::shared_ptr<AssetPackage> LoadFromFile(const std::string& path, std::uint64_t offset = 0,
                                                      std::string* error = nullptr);

    // Every package opened through the two above and not yet unloaded or dropped.
    static std::vector<std::shared_ptr<AssetPackage>> GetAllLoaded();
    static void UnloadAll(bool unloadAllObjects);
    // The JSON text of a scene found by name or path in any loaded package.
    static std::optional<std::string> FindSceneJson(std::string_view nameOrPath);

    // The name the package was built under, from its index.
    const std::string& name() const { return index_.name; }
    const std::string& path() const { return path_; }
    bool isUnloaded() const { return unloaded_; }

    // Asset names in the package's order; the first is its main asset.
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view name) const;

    // The asset of that name (without regard to case) and kind (Object: any kind); none when the package
    // holds none, is unloaded, or the asset is damaged (logged).
    AssetRef<Asset> LoadAsset(std::string_view name, AssetType type = AssetType::Object);
    template <class T>
    AssetRef<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, T::kType).template As<T>();
    }
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name, AssetType type = AssetType::Object);
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, T::kType);
    }

    // The JSON text of a scene of this package, by name or path; none when it holds no such scene.
    std::optional<std::string> GetSceneJson(std::string_view nameOrPath) const;

    // Closes the package. With unloadAllLoadedObjects every asset taken from it is destroyed (refs answer
    // null); without, they stay for their holders. Loads still in flight complete with none.
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class Resources;

    AssetPackage(std::string path, std::unique_ptr<PackageArchive> archive, PackageIndex index);

    // Opens without joining the loaded packages (the built-in resources use this). Any thread.
    static std::shared_ptr<AssetPackage> Open(const std::string& path, std::uint64_t offset,
                                              std::string& error);
    static void Register(const std::shared_ptr<AssetPackage>& package);

    std::optional<std::size_t> Find(std::string_view name, AssetType type) const;
    AssetRef<Asset> Cached(std::size_t entry) const;
    AssetRef<Asset> Adopt(std::size_t entry, std::shared_ptr<Asset> asset);
    void FinishAsync(const std::shared_ptr<AssetRequest>& request, std::size_t entry,
                     std::shared_ptr<Asset> asset, const std::string& error);
    std::string LoadError(std::size_t entry, const std::string& reason) const;

    std::uint64_t id_;
    std::string path_;
    std::unique_ptr<PackageArchive> archive_;
    PackageIndex index_;
    std::map<std::size_t, std::weak_ptr<Asset>> cache_;
    bool unloaded_ = false;
};

}  // namespace platform
