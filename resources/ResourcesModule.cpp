/*
 * Turns asset and scene requests into loaders, cached one per package name, and moves them through
 * pending, running and waiting lists. A request only adds its handler and marks the loader
 * pending; the next Update starts it, and a loader that has a package to open joins the waiting
 * list through EnqueueLoader until a load slot is free. The loaders report back through
 * OnLoaderFinished or OnLoaderError, which free the slot, and RegisterResourcesInfo files the
 * opened package under its name. Unloading works on the loader cache and the package map, which
 * share their keys, so both have to be kept in step.
 */
#include "resources/ResourcesModule.h"

#include <algorithm>
#include <set>

#include "framework/CLog.h"
#include "framework/GlobalData.h"
#include "framework/ListPool.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"
#include "platform/AsciiText.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/SceneObject.h"
#include "platform/assets/PackageIndex.h"
#include "resources/AssetPackageManager.h"
#include "resources/AssetResLoader.h"
#include "resources/DownloadManager.h"
#include "resources/PackageNameRules.h"
#include "resources/SceneLoader.h"

namespace resources {

// bundleServices is static and Shutdown leaves it set, so it can outlive a module instance; this
// reset drops it.
QUELLMOOR_PROCESS_STATE(ResourcesModule, [] { ResourcesModule::bundleServices.reset(); });

QUELLMOOR_REGISTER_TYPE(ResourcesModule, framework::GameFrameModule);

namespace {

constexpr int kSceneLoader = 0;
constexpr int kAssetLoader = 1;

// Puts a bar after the last key too: the keys a and b give "a|b|", and an empty map gives an empty
// string.
template <class Map>
std::string KeysWithBars(const Map& map) {
    std::string list;
    for (const auto& [key, value] : map) list += key + "|";
    return list;
}

// Matches by address, because the finish callbacks receive the loader as a reference and not as
// the shared pointer the list holds.
void Remove(std::vector<std::shared_ptr<ResLoader>>& list, const ResLoader& loader) {
    std::erase_if(list, [&](const auto& l) { return l.get() == &loader; });
}

// A scene request that cannot be served: it fails as soon as the module starts it.
class RefusedSceneLoader final : public SceneLoader {
public:
    // Goes past SceneLoader::Start to the base, so this loader does not join the waiting list and
    // opens no package. The state is set before Error, so whatever Error runs already sees the
    // failure.
    void Start() override {
        ResLoader::Start();
        state = LoadState::State_Error;
        Error();
    }
};

template <class List>
bool Contains(const List& list, const std::shared_ptr<ResLoader>& loader) {
    return std::find(list.begin(), list.end(), loader) != list.end();
}

}  // namespace

int ResourcesModule::Priority() const {
    return 119;
}

// A repeated call makes no second host object; it only runs InitCallback again, so that its caller
// still gets an answer.
void ResourcesModule::Init() {
    if (IsInited) {
        if (InitCallback) InitCallback();
        return;
    }
    _assetPackageManager = AssetPackages::AssetPackageManager::Instance();
    auto* host = platform::SceneObject::Create(kHostName);
    _resourcesMonoObject = host;
    _resourcesMono = host->AddComponent<ResourcesMono>();
    FinishInit();
}

// Pending loaders start before the waiting list is pumped, so a loader that enqueues itself in
// Start can get a slot in the same update. Nothing moves while _hasWork is false, which is why
// Request has to set it.
void ResourcesModule::Update(float, float) {
    if (!_hasWork) return;
    if (!_pendingLoaders.empty()) StartPendingLoaders();
    PumpWaitingLoaders();
}

// Clears queues, caches and host without calling the handlers of open requests, unlike
// UnloadAllAssetPackage. The routines are stopped while the component can still be reached, before
// its reference is cleared and the host object destroyed.
void ResourcesModule::Shutdown() {
    _assetPackageManager = nullptr;
    IsInited = false;
    if (auto* mono = _resourcesMono.get()) mono->StopAllRoutines();
    _runningLoaders.clear();
    _pendingLoaders.clear();
    _waitingLoaders.clear();
    _loadedAssetPackage.clear();
    _loaderCache.clear();
    _freeLoadSlots = kLoadSlots;
    _hasWork = false;
    _resourcesMono = nullptr;
    if (auto* host = _resourcesMonoObject.get()) platform::Destroy(host);
    _resourcesMonoObject = nullptr;
}

std::shared_ptr<ResLoader> ResourcesModule::CreateLoader(int kind) {
    if (kind == kSceneLoader) return std::make_shared<SceneLoader>();
    return std::make_shared<AssetResLoader>();
}

std::shared_ptr<ResLoader> ResourcesModule::LoadAsset(const std::string& path,
                                                      LoadAssetCompleteHandler onComplete, LoadArgs args) {
    return RequestAsset(PackageNameRules::Asset(path), std::move(onComplete), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadPrefab(const std::string& path,
                                                       LoadAssetCompleteHandler onComplete, LoadArgs args) {
    return RequestAsset(PackageNameRules::Template(path), std::move(onComplete), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadAssetNoExtName(const std::string& path,
                                                               LoadAssetCompleteHandler onComplete,
                                                               LoadArgs args) {
    return RequestAsset(platform::LowerAscii(path), std::move(onComplete), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadScene(const std::string& path,
                                                      LoadAssetCompleteHandler onComplete, bool isAdditive,
                                                      LoadProgressHandler onProgress) {
    // By the naming rules in the header, the path "Maps/Town" gives the package
    // "scene/maps/town.engine.engine3d" and the scene name "Town".
    const std::string packageName = PackageNameRules::Scene(path);
    auto loader = GetOrCreateLoader(packageName, kSceneLoader);
    // The cache may answer with a loader made for assets under the same package name; the cast is
    // then null and the request is refused.
    auto* scene = dynamic_cast<SceneLoader*>(loader.get());
    if (!scene) return RefuseScene(packageName, std::move(onComplete));
    scene->sceneName = PackageNameRules::LastPart(path);
    scene->isAdditive = isAdditive;
    loader->onComplete.push_back({std::move(onComplete), {}});
    if (onProgress) loader->onProgress.push_back(std::move(onProgress));
    Request(loader);
    return loader;
}

// The package is being loaded, or was loaded, for its assets: its loader cannot load it as a scene. The
// caller is answered with none in the module's next update, as for any failed load.
std::shared_ptr<ResLoader> ResourcesModule::RefuseScene(const std::string& packageName,
                                                        LoadAssetCompleteHandler onComplete) {
    framework::CLog::Error("场景加载失败，资源包[" + packageName + "]已作为资源加载");
    // Kept out of _loaderCache, where the name already belongs to the asset loader. The pending
    // list, and then the batch being started, keep it alive until its Start has run.
    auto refused = std::make_shared<RefusedSceneLoader>();
    refused->module = std::static_pointer_cast<ResourcesModule>(shared_from_this());
    refused->bundleName = packageName;
    refused->onComplete.push_back({std::move(onComplete), {}});
    Request(refused);
    return refused;
}

// Compares exactly, and RegisterResourcesInfo stores names in lower case, so a name with capitals
// finds nothing.
std::shared_ptr<ResourcesInfo> ResourcesModule::GetBundleInfo(const std::string& packageName) const {
    for (const auto& [name, info] : _loadedAssetPackage)
        if (info && info->bundleName == packageName) return info;
    return nullptr;
}

void ResourcesModule::UnloadUnusedBundle(const std::shared_ptr<ResourcesInfo>& info) {
    if (!info) return;
    framework::CLog::Log("准备卸载资源：[" + info->bundleName + "]");
    // A caller may still hold an info that was unloaded earlier; this check keeps it from being
    // unloaded twice.
    if (info->isUnloaded) {
        framework::CLog::Warning("卸载资源失败,资源已经被释放了[" + info->bundleName + "]");
        return;
    }
    const auto keep = info;  // the map may hold the last other reference
    // With notify set, the info tells its creator that it is gone. This method itself removes only
    // the entry in _loadedAssetPackage and does not touch _loaderCache.
    keep->Unload(true);
    _loadedAssetPackage.erase(keep->bundleName);
}

void ResourcesModule::UnloadUnusedBundle(const std::string& path) {
    const std::string name = PackageNameRules::Asset(path);
    auto info = GetBundleInfo(name);
    if (!info) framework::CLog::Warning("卸载资源失败，未找到资源：[" + name + "]");
    UnloadUnusedBundle(info);
}

// The copy is not const, so the call picks the other overload instead of this one again, and the
// caller's list does not grow.
void ResourcesModule::UnloadAllAssetPackage(const std::vector<std::string>& keep) {
    auto copy = keep;
    UnloadAllAssetPackage(copy);
}

void ResourcesModule::UnloadAllAssetPackage(std::vector<std::string>& keep) {
    framework::CLog::Log("ResourcesModule:开始卸载所有资源");
    // Appended again on each call with the same list; the duplicate check below skips the repeat.
    keep.push_back(kConfigPackage);
    std::set<std::string> keepSet;
    std::vector<std::string> keepList;
    for (const auto& entry : keep) {
        // Entries are paths and are named as LoadAsset names them. To keep a package of another
        // kind, its entry must carry the rest of the name: "ui/shop.template" becomes
        // "ui/shop.template.engine3d", the package LoadPrefab uses for "ui/shop".
        const std::string name = PackageNameRules::Asset(entry);
        if (keepSet.contains(name)) {
            framework::CLog::Log("ResourcesModule:资源重复[" + name + "]");
            continue;
        }
        framework::CLog::Log("ResourcesModule:保留资源[" + name + "]");
        keepSet.insert(name);
        keepList.push_back(name);
    }
    // The names are collected first, because erasing from _loaderCache inside a range loop over it
    // would invalidate the loop's iterator.
    std::vector<std::string> dropped;
    for (const auto& [name, loader] : _loaderCache)
        if (!keepSet.contains(name)) dropped.push_back(name);
    framework::CLog::Log(framework::Utility::Text::Format(
        "ResourcesModule：开始卸载资源异常，_loaderCache个数[{0}]和_loadedAssetPackage个数[{1}]",
        _loaderCache.size(), _loadedAssetPackage.size()));
    for (const auto& name : dropped) {
        if (auto it = _loadedAssetPackage.find(name); it != _loadedAssetPackage.end()) {
            // Copied before the erase, since the map may hold the last reference. Unload gets
            // false because the cache entry is removed right here.
            const auto info = it->second;
            _loadedAssetPackage.erase(it);
            info->Unload(false);
        }
        _loaderCache.erase(name);
    }
    // Only a diagnostic. A loader is cached at the request but its info is registered later, so a
    // kept package that is still loading also makes the counts differ.
    if (!framework::GlobalData::IsReleaseVersion() && _loaderCache.size() != _loadedAssetPackage.size()) {
        framework::CLog::Warning(framework::Utility::Text::Format(
            "ResourcesModule：卸载资源异常，_loaderCache个数[{0}]和_loadedAssetPackage个数[{1}]不一样",
            _loaderCache.size(), _loadedAssetPackage.size()));
        framework::CLog::Warning("ResourcesModule：_loaderCache=" + KeysWithBars(_loaderCache));
        framework::CLog::Warning("ResourcesModule：_loadedAssetPackage=" + KeysWithBars(_loadedAssetPackage));
    }
    // The asset loaders' routines run on this host, so they are stopped before their loads are
    // abandoned. Scene loads run on the package manager's host and are not stopped here.
    if (auto* mono = _resourcesMono.get()) mono->StopAllRoutines();
    // This list keeps the loaders alive until they are answered: the queues are empty after
    // DropLoads, and dropped packages have already lost their cache entry.
    const auto abandoned = DropLoads();
    for (const auto& loader : abandoned) loader->Abandon();
    if (auto* manager = _assetPackageManager.get()) manager->UnloadPackagesExcept(keepList);
    // Answered last, so that a caller asking again finds a settled module.
    for (const auto& loader : abandoned) loader->AnswerAbandoned();
}

bool ResourcesModule::CheckLocalAssetHave(const std::string& name) const {
    return bundleServices && bundleServices->CheckHaveLocalAsset(name);
}

int ResourcesModule::DownloadAsset(const std::string& name, int priority) {
    if (CheckLocalAssetHave(name)) {
        framework::CLog::LogCode("不进行资源下载-因为资源已经存在与本地=" + name);
        return -1;
    }
    // CheckLocalAssetHave also answers false when no bundle services are installed, so they must
    // be checked here before they are used.
    if (!bundleServices) return -1;
    const auto info = bundleServices->GetAssetPackageInfo(name);
    auto& downloads = DownloadManager::Instance();
    // Downloads are told apart by remote address, and -1 means that none is known for it. For a
    // known one the existing serial id is returned, so asking twice does not queue the package
    // twice.
    const int id = downloads.HaveDownTask(info.RemoteURL());
    if (id == -1) return downloads.AddDownload(info.LocalPath(), info.RemoteURL());
    ChangeDownloadPriority(id, priority);
    framework::CLog::LogCode("资源已经在等待下载中" + name);
    return id;
}

// A serial id the download manager does not know is ignored, so callers may pass one they have
// kept for a while.
void ResourcesModule::ChangeDownloadPriority(int serialId, int priority) {
    auto& downloads = DownloadManager::Instance();
    if (downloads.HaveDownTask(serialId)) downloads.ChangeDownTaskPriority(serialId, priority);
}

// Lifts a negative slot count to zero, so that the next finished load yields a usable slot: from
// -2 it would only reach -1, and PumpWaitingLoaders would start nothing.
void ResourcesModule::EnqueueLoader(std::shared_ptr<ResLoader> loader) {
    if (_freeLoadSlots < 0) _freeLoadSlots = 0;
    _waitingLoaders.push_back(std::move(loader));
}

// Clears _hasWork only when nothing is pending either, since a handler may have made a new
// request. A scene loader waiting for a slot is still on the running list, so the waiting list
// needs no check of its own.
void ResourcesModule::OnLoaderFinished(ResLoader& loader) {
    ++_freeLoadSlots;
    Remove(_runningLoaders, loader);
    if (_runningLoaders.empty() && _pendingLoaders.empty()) _hasWork = false;
}

void ResourcesModule::OnLoaderError(ResLoader& loader) {
    platform::Log::Warning("Cant load AB : " + loader.bundleName);
    OnLoaderFinished(loader);
}

// Fills the info the loader passes in, or a new one when it passes null, and replaces an earlier
// entry of the same name. The lower-case name is both the map key and the bundleName that
// GetBundleInfo compares.
std::shared_ptr<ResourcesInfo> ResourcesModule::RegisterResourcesInfo(
    ResLoader& loader, std::shared_ptr<ResourcesInfo> info, std::shared_ptr<platform::AssetPackage> package) {
    if (!info) info = std::make_shared<ResourcesInfo>();
    info->SetAssetPackage(std::move(package));
    info->bundleName = platform::LowerAscii(loader.bundleName);
    _loadedAssetPackage[info->bundleName] = info;
    return info;
}

AssetPackages::AssetPackageManager* ResourcesModule::AssetPackageManagerComponent() const {
    return _assetPackageManager.get();
}

std::shared_ptr<ResLoader> ResourcesModule::RequestAsset(const std::string& packageName,
                                                         LoadAssetCompleteHandler onComplete, LoadArgs args) {
    auto loader = GetOrCreateLoader(packageName, kAssetLoader);
    // The handler's entry takes a copy before the arguments are moved into the loader; the other
    // way round it would get an emptied list. The loader keeps those of the latest request, the
    // entries those of their own.
    loader->onComplete.push_back({std::move(onComplete), args});
    loader->args = std::move(args);
    Request(loader);
    return loader;
}

// The kind counts only on a miss; a hit returns the cached loader whatever its type, which is why
// LoadScene checks what it gets.
std::shared_ptr<ResLoader> ResourcesModule::GetOrCreateLoader(const std::string& packageName, int kind) {
    if (auto it = _loaderCache.find(packageName); it != _loaderCache.end()) return it->second;
    auto loader = CreateLoader(kind);
    loader->module = std::static_pointer_cast<ResourcesModule>(shared_from_this());
    loader->bundleName = packageName;
    _loaderCache.emplace(packageName, loader);
    return loader;
}

// A second request before the next update finds the loader already pending and shares its start. A
// loader that has finished or is running is queued again.
void ResourcesModule::Request(const std::shared_ptr<ResLoader>& loader) {
    _hasWork = true;
    if (!Contains(_pendingLoaders, loader)) _pendingLoaders.push_back(loader);
}

void ResourcesModule::StartPendingLoaders() {
    // The batch is swapped out before any Start runs, so a request made from a handler lands in
    // the emptied pending list, waits for the next update and cannot disturb the loop.
    auto starting = framework::ListPool<std::shared_ptr<ResLoader>>::Get();
    starting.swap(_pendingLoaders);
    // The whole batch is listed as running before the first Start. Otherwise a loader that
    // finishes inside its Start could leave both lists empty and clear _hasWork while others of
    // the batch are still to start.
    for (const auto& loader : starting)
        if (!Contains(_runningLoaders, loader)) _runningLoaders.push_back(loader);
    for (const auto& loader : starting) loader->Start();
    framework::ListPool<std::shared_ptr<ResLoader>>::Release(std::move(starting));
}

// With 100 free slots and 130 open loads waiting, 100 are begun and 30 stay until slots come back.
// Loaders that completed while waiting are dropped without using a slot. A load that ends inside
// LoadBundle adds its slot first and loses it on the next line, so the count still balances.
void ResourcesModule::PumpWaitingLoaders() {
    while (_freeLoadSlots > 0 && !_waitingLoaders.empty()) {
        auto loader = _waitingLoaders.front();
        _waitingLoaders.pop_front();
        if (loader->isComplete()) continue;
        loader->LoadBundle();
        --_freeLoadSlots;
    }
}

std::vector<std::shared_ptr<ResLoader>> ResourcesModule::DropLoads() {
    // A loader requested again while it runs is on both lists; it is taken once, so that its
    // callers are not answered twice.
    std::vector<std::shared_ptr<ResLoader>> unfinished = _pendingLoaders;
    for (const auto& loader : _runningLoaders)
        if (!Contains(unfinished, loader)) unfinished.push_back(loader);
    // A scene load that runs goes on where it runs and answers its callers itself.
    std::erase_if(unfinished, [this](const auto& loader) {
        return !dynamic_cast<AssetResLoader*>(loader.get()) && !Contains(_waitingLoaders, loader) &&
               !Contains(_pendingLoaders, loader);
    });
    // Cleared only now, because the filter above reads the waiting and pending lists to tell a
    // queued scene load from a running one.
    _runningLoaders.clear();
    _pendingLoaders.clear();
    _waitingLoaders.clear();
    _freeLoadSlots = kLoadSlots;
    _hasWork = false;
    return unfinished;
}

}  // namespace resources
