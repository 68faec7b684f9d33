#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/assets/AssetPackageCreateRequest.h"
#include "platform/assets/AssetPackageManifest.h"
#include "resources/AssetPackageLoadOperation.h"
#include "resources/LoadedAssetPackage.h"

namespace platform {
class SceneObject;
}

namespace AssetPackages {

class AssetPackageLoadManifestOperation;

enum class LogMode { All = 0, JustErrors = 1 };
enum class LogType { Info = 0, Warning = 1, Error = 2 };

// The one registry of the asset packages opened for the running game. It opens a package from its local file
// (where the bundle services say it lies, from byte 32 when it is enciphered) together with the packages the
// manifest says it depends on, counts references, records load errors, steps the load operations every
// frame, and closes a package once its count has stayed at zero for 60 seconds of game time.
//
// Every load of a package holds one reference on it and on each of its dependencies, whether they are open,
// still opening or failed; every release lets go of one of each. A package that is still opening collects
// the references of its callers and opens with all of them, so no caller's hold is lost; a release that no
// load matches changes nothing. The state is static; one instance, on a host object that survives scene
// loads, receives the per-frame callback. Main thread only.
class AssetPackageManager : public platform::Behaviour {
public:
    static constexpr const char* kHostName = "AssetPackageManager";

    static void Initialize();
    static std::shared_ptr<AssetPackageLoadManifestOperation> LoadManifest(const std::string& name);
    static std::shared_ptr<AssetPackageLoadAssetOperation> LoadAssetAsync(const std::string& packageName,
                                                                          const std::string& assetName,
                                                                          platform::AssetType type);
    static std::shared_ptr<AssetPackageLoadOperation> LoadLevelAsync(const std::string& packageName,
                                                                     const std::string& levelName,
                                                                     bool isAdditive);
    static std::shared_ptr<AssetPackageLoadPackageOperation> LoadAssetPackageAsync(
        const std::string& packageName);

    // The package when it and all its recorded dependencies are open; none otherwise, with the error of the
    // package or of a failed dependency in error.
    static std::shared_ptr<LoadedAssetPackage> GetLoadedAssetPackage(const std::string& name,
                                                                     std::string& error);
    static std::shared_ptr<LoadedAssetPackage> GetLoadedAssetPackage(const std::string& name);
    static std::shared_ptr<platform::AssetPackageCreateRequest> GetAssetPackageRequest(
        const std::string& name);
    // Lets go of one reference on the package and, when that was one, on each of its dependencies.
    static void UnloadAssetPackage(const std::string& name);
    static void Shutdown();

    // Among the packages with variants of the same base name, the one whose variant comes first in
    // ActiveVariants (a warning when none is active); the name itself when there is none.
    static std::string RemapVariantName(const std::string& name);

    static LogMode logMode();
    static void SetLogMode(LogMode mode);
    static const std::string& BaseDownloadingURL();
    static void SetBaseDownloadingURL(const std::string& url);
    static const std::vector<std::string>& ActiveVariants();
    static void SetActiveVariants(std::vector<std::string> variants);
    static const platform::AssetRef<platform::AssetPackageManifest>& AssetPackageManifestObject();
    static void SetAssetPackageManifestObject(platform::AssetRef<platform::AssetPackageManifest> manifest);
    static void SetSourceAssetPackageURL(const std::string& url);
    static void SetSourceAssetPackageDirectory(const std::string& directory);
    static void SetDevelopmentAssetPackageServer();

    // The host object and its manager component; null before Initialize and after Shutdown.
    static platform::SceneObject* ManagerObject();
    static AssetPackageManager* Instance();

    // What the manager holds, for those who look in (tests, the debugger).
    static const std::map<std::string, std::shared_ptr<LoadedAssetPackage>>& LoadedAssetPackages();
    static const std::vector<std::shared_ptr<LoadedAssetPackage>>& PendingUnloads();
    static const std::map<std::string, std::string>& LoadingErrors();
    static std::size_t InProgressOperationCount();
    // The references a package holds: its count when open, else those collected while it opens (or failed).
    static int ReferenceCount(const std::string& name);

    // Closes every open package outside the keep list, the game's manifest package (appended to the list)
    // and the kept packages' dependencies, whatever their counts. Every running operation is abandoned: it
    // ends at once with an error, so that no caller waits for it.
    void UnloadPackagesExcept(std::vector<std::string>& keepList);

    void Update() override;

private:
    static void Log(LogType type, const std::string& text);
    static bool LoadAssetPackage(const std::string& name, bool isLoadingManifest);
    static bool LoadAssetPackageInternal(const std::string& name);
    static void LoadDependencies(const std::string& name);
    static bool UnloadAssetPackageInternal(const std::string& name);
    static void UnloadDependencies(const std::string& name);
    static std::string GetAssetPackagePath(const std::string& name);
    static void RetainAssetPackage(LoadedAssetPackage& package);
    static void AbandonOperations(const std::string& why);

    void PollLoadingRequests();
    void UpdateOperations();
    void UpdateDelayedUnload();

    std::vector<std::shared_ptr<LoadedAssetPackage>> m_ReadyUnloads;
};

}  // namespace AssetPackages
