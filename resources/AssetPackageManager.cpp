/*
 * Opens packages from local files, counts their references and closes them after a delay. A load
 * first takes references and starts file requests, then returns an operation; the per-frame
 * Update() turns finished requests into open packages, steps the operations against them and
 * counts down the unreferenced ones. All of this meets in the static ManagerState, whose maps are
 * keyed by package name after variant remapping. The manifest has to be installed before ordinary
 * loads, because they are refused without it.
 */
#include "resources/AssetPackageManager.h"

#include <algorithm>
#include <set>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/Utility.h"
#include "platform/Application.h"
#include "platform/AsciiText.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Value.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "resources/AssetPackageLoadAssetOperationFull.h"
#include "resources/AssetPackageLoadLevelOperation.h"
#include "resources/AssetPackageLoadManifestOperation.h"
#include "resources/AssetPackageLoadOperationFull.h"
#include "resources/AssetPackageUtility.h"
#include "resources/ResourcesModule.h"

namespace AssetPackages {
namespace {

constexpr const char* kNoManifest =
    "Please initialize AssetPackageManifest by calling AssetPackageManager.Initialize()";

struct ManagerState {
    LogMode logMode = LogMode::All;
    std::string baseDownloadingURL;
    std::vector<std::string> activeVariants;
    platform::AssetRef<platform::AssetPackageManifest> manifest;
    // A package is listed here as soon as its own file is open, even while its dependencies are
    // still opening; GetLoadedAssetPackage makes that further check.
    std::map<std::string, std::shared_ptr<LoadedAssetPackage>> loaded;
    std::map<std::string, std::shared_ptr<platform::AssetPackageCreateRequest>> loadingRequests;
    // The first error recorded for a name is kept, and it fails the package and its dependents
    // until UnloadPackagesExcept or Shutdown clears the map.
    std::map<std::string, std::string> loadingErrors;
    std::vector<std::shared_ptr<AssetPackageLoadOperation>> inProgress;
    // Names here are already remapped. The lists outlive the packages, so a release walks the same
    // names its load did.
    std::map<std::string, std::vector<std::string>> dependencies;
    platform::Ref<AssetPackageManager> manager;
    // A second result of GetAssetPackagePath, valid for the name it was last called with.
    std::uint64_t loadOffset = 0;
    // Open packages whose count is zero, each listed once: a second entry would take the frame
    // step off the same countdown twice.
    std::vector<std::shared_ptr<LoadedAssetPackage>> pendingUnloads;
    // The references of packages that are not open: collected while the file is in flight (or after it
    // failed), handed to the package when it opens.
    std::map<std::string, int> pendingReferences;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

// Matches by object rather than by name, and does nothing when the package is not counting down.
void RemovePending(const LoadedAssetPackage& package) {
    std::erase_if(State().pendingUnloads, [&](const auto& p) { return p.get() == &package; });
}

// Call this only when the count has just reached zero or the package opens with none.
// m_retrieveStartTime holds the time left, not a start time.
void StartCountdown(const std::shared_ptr<LoadedAssetPackage>& package) {
    package->m_retrieveStartTime = static_cast<float>(AssetPackageUtility::AssetUnloadinterval);
    State().pendingUnloads.push_back(package);
    framework::CLog::Log(package->m_assetPackageName +
                         " has ready unloaded:" + platform::Value(platform::Time::unscaledTime()).ToString());
}

// Without a dot, find gives npos and substr returns the whole name: "ui.hd" gives "ui", and "ui"
// stays "ui".
std::string BaseName(const std::string& name) {
    return name.substr(0, name.find('.'));
}

// Takes the text between the first and second dot: for "ui.hd.x" the dots are at 2 and 5, so
// substr(3, 2) gives "hd". A name without a dot has an empty variant.
std::string VariantOf(const std::string& name) {
    const auto dot = name.find('.');
    if (dot == std::string::npos) return "";
    const auto next = name.find('.', dot + 1);
    return name.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
}

// With loading false the load was refused for want of a manifest. The caller still gets an
// operation, but one that carries the error already and is never stepped.
template <class Operation>
std::shared_ptr<Operation> Track(std::shared_ptr<Operation> operation, bool loading) {
    if (loading)
        State().inProgress.push_back(operation);
    else
        operation->Abandon(kNoManifest);
    return operation;
}

}  // namespace

void AssetPackageManager::Initialize() {
    auto& state = State();
    // Only the host object is replaced; open packages, counts and settings live in the static
    // state and carry over. The old host is destroyed at once, so two managers never step the same
    // state.
    if (auto* old = state.manager.get()) platform::DestroyImmediate(&old->gameObject());
    auto* host = platform::SceneObject::Create(kHostName);
    host->DontDestroyOnLoad();
    state.manager = host->AddComponent<AssetPackageManager>();
    // Scenes of open packages load by name, as the engine's own scenes do.
    platform::SceneManager::SetSceneSource(
        [](const std::string& name) { return platform::AssetPackage::FindSceneJson(name); });
}

std::shared_ptr<AssetPackageLoadManifestOperation> AssetPackageManager::LoadManifest(
    const std::string& name) {
    // The name is used as given, since remapping needs the very manifest being loaded. Passing
    // true also skips the manifest check and the dependencies.
    const bool loading = LoadAssetPackage(name, true);
    return Track(std::make_shared<AssetPackageLoadManifestOperation>(
                     name, platform::AssetPackageManifest::kAssetName, platform::AssetType::Manifest),
                 loading);
}

std::shared_ptr<AssetPackageLoadAssetOperation> AssetPackageManager::LoadAssetAsync(
    const std::string& packageName, const std::string& assetName, platform::AssetType type) {
    Log(LogType::Info, "Loading " + assetName + " from " + packageName + " bundle");
    // Remapped first, so that the references, the file request and the operation all use one key.
    // A later UnloadAssetPackage must be given this remapped name.
    const auto name = RemapVariantName(packageName);
    const bool loading = LoadAssetPackage(name, false);
    return Track(std::make_shared<AssetPackageLoadAssetOperationFull>(name, assetName, type), loading);
}

std::shared_ptr<AssetPackageLoadOperation> AssetPackageManager::LoadLevelAsync(const std::string& packageName,
                                                                               const std::string& levelName,
                                                                               bool isAdditive) {
    Log(LogType::Info, "Loading " + levelName + " from " + packageName + " bundle");
    const auto name = RemapVariantName(packageName);
    const bool loading = LoadAssetPackage(name, false);
    return Track(std::make_shared<AssetPackageLoadLevelOperation>(name, levelName, isAdditive), loading);
}

std::shared_ptr<AssetPackageLoadPackageOperation> AssetPackageManager::LoadAssetPackageAsync(
    const std::string& packageName) {
    Log(LogType::Info, "Loading " + packageName + " bundle");
    const auto name = RemapVariantName(packageName);
    // Has to run before the operation is built, because its constructor picks up the file request
    // that this call starts and reports progress from it.
    const bool loading = LoadAssetPackage(name, false);
    return Track(std::make_shared<AssetPackageLoadOperationFull>(name), loading);
}

std::shared_ptr<LoadedAssetPackage> AssetPackageManager::GetLoadedAssetPackage(const std::string& name,
                                                                               std::string& error) {
    auto& state = State();
    // Callers pass their own error member, so it is emptied on each call. Null with an empty error
    // means "keep waiting"; null with a text means "failed".
    error.clear();
    // Errors are looked up before open packages, so a recorded failure wins even if the name is
    // also in loaded.
    if (auto it = state.loadingErrors.find(name); it != state.loadingErrors.end()) {
        error = it->second;
        return nullptr;
    }
    const auto it = state.loaded.find(name);
    if (it == state.loaded.end()) return nullptr;
    if (auto deps = state.dependencies.find(name); deps != state.dependencies.end()) {
        for (const auto& dependency : deps->second) {
            // A failed dependency fails the package, so that its callers are answered.
            if (auto failed = state.loadingErrors.find(dependency); failed != state.loadingErrors.end()) {
                error = failed->second;
                return nullptr;
            }
            // The dependency is still opening: the error stays empty and the caller asks again
            // next frame.
            if (!state.loaded.contains(dependency)) return nullptr;
        }
    }
    return it->second;
}

// Drops the error, so a failed package and one still opening look the same to this caller.
std::shared_ptr<LoadedAssetPackage> AssetPackageManager::GetLoadedAssetPackage(const std::string& name) {
    std::string ignored;
    return GetLoadedAssetPackage(name, ignored);
}

// Null before a load starts and again once PollLoadingRequests has dealt with the finished file,
// whether it opened or failed.
std::shared_ptr<platform::AssetPackageCreateRequest> AssetPackageManager::GetAssetPackageRequest(
    const std::string& name) {
    const auto& requests = State().loadingRequests;
    const auto it = requests.find(name);
    return it == requests.end() ? nullptr : it->second;
}

void AssetPackageManager::UnloadAssetPackage(const std::string& name) {
    // Dependencies are released only if the package itself had a reference to give up; otherwise
    // an unmatched release would take holds that belong to other packages. The name is not
    // remapped here.
    if (!UnloadAssetPackageInternal(name)) return;
    UnloadDependencies(name);
}

void AssetPackageManager::Shutdown() {
    auto& state = State();
    // Must come before loaded is cleared, as the packages are reached through it. The log mode,
    // base URL and active variants are left as they are.
    for (const auto& [name, package] : state.loaded) package->m_AssetPackage->Unload(true);
    // Ends the running operations with an error, so that whoever waits on them is answered
    // although no further Update() will step them.
    AbandonOperations("the asset package manager was shut down");
    state.pendingUnloads.clear();
    state.loaded.clear();
    state.loadingRequests.clear();
    state.loadingErrors.clear();
    state.dependencies.clear();
    state.pendingReferences.clear();
    state.manifest = nullptr;
    platform::AssetPackage::UnloadAll(true);
    platform::Resources::UnloadUnusedAssets();
    platform::SceneManager::SetSceneSource({});
    if (auto* manager = state.manager.get()) platform::Destroy(&manager->gameObject());
    // Cleared by hand so that Instance() and ManagerObject() answer null from here on, without
    // depending on when the host is really destroyed.
    state.manager = nullptr;
}

// Only the base name counts, so a name that already carries a variant may be swapped for another.
// With active variants {"hd", "sd"} and packages {"ui.sd", "ui.hd"}, both "ui" and "ui.sd" give
// "ui.hd", as rank 0 beats rank 1.
std::string AssetPackageManager::RemapVariantName(const std::string& name) {
    const auto& state = State();
    if (!state.manifest) return name;
    const auto& variants = state.manifest->GetAllAssetBundlesWithVariant();
    if (variants.empty()) return name;
    // One below the starting bestRank, so an inactive variant still beats having no candidate,
    // while any active variant beats it.
    constexpr int kNotActive = 2147483646;
    const std::string base = BaseName(name);
    int bestIndex = -1;
    int bestRank = 2147483647;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (BaseName(variants[i]) != base) continue;
        const auto& active = state.activeVariants;
        const auto found = std::find(active.begin(), active.end(), VariantOf(variants[i]));
        const int rank = found == active.end() ? kNotActive : static_cast<int>(found - active.begin());
        // Strictly less, so among equal ranks the first in the manifest's order wins.
        if (rank < bestRank) {
            bestRank = rank;
            bestIndex = static_cast<int>(i);
        }
    }
    if (bestIndex < 0) return name;
    if (bestRank == kNotActive)
        platform::Log::Warning(
            "Ambigious asset package variant chosen because there was no matching active variant: " +
            variants[bestIndex]);
    return variants[bestIndex];
}

LogMode AssetPackageManager::logMode() {
    return State().logMode;
}
void AssetPackageManager::SetLogMode(LogMode mode) {
    State().logMode = mode;
}
const std::string& AssetPackageManager::BaseDownloadingURL() {
    return State().baseDownloadingURL;
}
void AssetPackageManager::SetBaseDownloadingURL(const std::string& url) {
    State().baseDownloadingURL = url;
}
const std::vector<std::string>& AssetPackageManager::ActiveVariants() {
    return State().activeVariants;
}
void AssetPackageManager::SetActiveVariants(std::vector<std::string> variants) {
    State().activeVariants = std::move(variants);
}
const platform::AssetRef<platform::AssetPackageManifest>& AssetPackageManager::AssetPackageManifestObject() {
    return State().manifest;
}
// Takes effect for later remaps and dependency lookups; dependency lists already cached are not
// worked out again.
void AssetPackageManager::SetAssetPackageManifestObject(
    platform::AssetRef<platform::AssetPackageManifest> manifest) {
    State().manifest = std::move(manifest);
}

// The platform name is appended without a separator, so the URL has to end with its own slash.
void AssetPackageManager::SetSourceAssetPackageURL(const std::string& url) {
    SetBaseDownloadingURL(url + framework::AppSetting::PlatformName() + "/");
}

void AssetPackageManager::SetSourceAssetPackageDirectory(const std::string& directory) {
    // On the phone the streaming folder is read as a path, not a file:// address.
    SetBaseDownloadingURL(platform::Application::streamingAssetsPath() + directory);
}

void AssetPackageManager::SetDevelopmentAssetPackageServer() {
    const auto text = platform::Resources::Load<platform::TextAsset>("AssetPackageServerURL");
    // Trimmed because a text file often ends in a line break, which would land in the middle of
    // the URL. A missing asset and a blank one are treated alike: the base URL stays unchanged.
    const auto url = text ? std::string(platform::TrimAscii(text->text(), " \t\r\n")) : std::string();
    if (url.empty()) {
        platform::Log::Error("Development Server URL could not be found.");
        return;
    }
    SetSourceAssetPackageURL(url);
}

platform::SceneObject* AssetPackageManager::ManagerObject() {
    auto* manager = State().manager.get();
    return manager ? &manager->gameObject() : nullptr;
}

AssetPackageManager* AssetPackageManager::Instance() {
    return State().manager.get();
}

const std::map<std::string, std::shared_ptr<LoadedAssetPackage>>& AssetPackageManager::LoadedAssetPackages() {
    return State().loaded;
}

const std::vector<std::shared_ptr<LoadedAssetPackage>>& AssetPackageManager::PendingUnloads() {
    return State().pendingUnloads;
}

const std::map<std::string, std::string>& AssetPackageManager::LoadingErrors() {
    return State().loadingErrors;
}

std::size_t AssetPackageManager::InProgressOperationCount() {
    return State().inProgress.size();
}

int AssetPackageManager::ReferenceCount(const std::string& name) {
    const auto& state = State();
    if (auto it = state.loaded.find(name); it != state.loaded.end()) return it->second->m_ReferencedCount;
    const auto it = state.pendingReferences.find(name);
    return it == state.pendingReferences.end() ? 0 : it->second;
}

void AssetPackageManager::UnloadPackagesExcept(std::vector<std::string>& keepList) {
    auto& state = State();
    keepList.push_back(framework::AppSetting::MineGameName());
    std::set<std::string> keep(keepList.begin(), keepList.end());
    // Uses the cached lists, one level deep: the dependencies added here are not looked up for
    // dependencies of their own.
    for (const auto& name : keepList)
        if (auto it = state.dependencies.find(name); it != state.dependencies.end())
            keep.insert(it->second.begin(), it->second.end());
    for (auto it = state.loaded.begin(); it != state.loaded.end();) {
        if (keep.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->m_AssetPackage->Unload(true);
        // Done before the erase, which may drop the last reference to the package this call still
        // needs.
        RemovePending(*it->second);
        it = state.loaded.erase(it);
    }
    // File requests in flight are not cancelled; PollLoadingRequests still opens those packages
    // later.
    AbandonOperations("its asset packages were unloaded");
    // Kept packages whose count is 0 still close when their countdown ends.
    m_ReadyUnloads.clear();
    // Old failures are forgotten, so a later load of the same package is judged by its own
    // outcome.
    state.loadingErrors.clear();
    // The callers of packages still in flight were answered just now; the package opens with no reference.
    std::erase_if(state.pendingReferences, [&](const auto& entry) { return !keep.contains(entry.first); });
    platform::Resources::UnloadUnusedAssets();
}

// The order matters: a package opened by the first step can serve its operations in the same
// frame, and countdowns run last, so a package retained by an operation's update is not closed in
// that frame.
void AssetPackageManager::Update() {
    PollLoadingRequests();
    UpdateOperations();
    UpdateDelayedUnload();
}

void AssetPackageManager::Log(LogType type, const std::string& text) {
    // Errors are written whatever the log mode; the other types appear only under LogMode::All.
    if (type == LogType::Error) {
        platform::Log::Error("[AssetPackageManager] " + text);
        return;
    }
    if (State().logMode == LogMode::All) platform::Log::Info("[AssetPackageManager] " + text);
}

// Answers whether the load was accepted, not whether the file was found. A missing file still
// gives true, and the operation then ends through loadingErrors.
bool AssetPackageManager::LoadAssetPackage(const std::string& name, bool isLoadingManifest) {
    Log(LogType::Info,
        std::string("Loading Asset Package ") + (isLoadingManifest ? "Manifest: " : ": ") + name);
    // Refused before any reference is taken, so the caller has nothing to release.
    if (!isLoadingManifest && !State().manifest) {
        platform::Log::Error(kNoManifest);
        return false;
    }
    LoadAssetPackageInternal(name);
    if (!isLoadingManifest) LoadDependencies(name);
    return true;
}

// Holds one reference on the package; answers whether it was open or opening already.
bool AssetPackageManager::LoadAssetPackageInternal(const std::string& name) {
    auto& state = State();
    if (auto it = state.loaded.find(name); it != state.loaded.end()) {
        RetainAssetPackage(*it->second);
        return true;
    }
    // Counted before the path is looked up, so a load that fails still holds a reference for its
    // release to match.
    ++state.pendingReferences[name];
    // Later callers join the request in flight: two loads of a package that is opening make one
    // request and a pending count of 2.
    if (state.loadingRequests.contains(name)) return true;
    const auto path = GetAssetPackagePath(name);
    if (path.empty()) {
        // Recorded, so that the package's operations end instead of waiting for a file that never comes.
        state.loadingErrors.try_emplace(
            name, framework::Utility::Text::Format("[{0}]本地资源未找到 offset={1}", name, state.loadOffset));
        return false;
    }
    // loadOffset was set by the GetAssetPackagePath call above; a path lookup for another name in
    // between would open the file at the wrong offset.
    state.loadingRequests[name] = platform::AssetPackage::LoadFromFileAsync(path, state.loadOffset);
    return false;
}

void AssetPackageManager::LoadDependencies(const std::string& name) {
    auto& state = State();
    if (!state.manifest) {
        platform::Log::Error(kNoManifest);
        return;
    }
    auto it = state.dependencies.find(name);
    if (it == state.dependencies.end()) {
        auto dependencies = state.manifest->GetAllDependencies(name);
        // An empty answer is not cached, so the manifest is asked again at the next load.
        if (dependencies.empty()) return;
        // Remapped once and then cached, so a later change of the active variants cannot make
        // releases hit other packages than the loads did.
        for (auto& dependency : dependencies) dependency = RemapVariantName(dependency);
        it = state.dependencies.emplace(name, std::move(dependencies)).first;
    }
    // Runs on every load, cached list or not, giving each dependency one more reference. The
    // iterator stays valid because LoadAssetPackageInternal does not touch the dependencies map.
    for (const auto& dependency : it->second) LoadAssetPackageInternal(dependency);
}

// Lets go of one reference; false when the package holds none (a release no load matches).
bool AssetPackageManager::UnloadAssetPackageInternal(const std::string& name) {
    auto& state = State();
    if (auto it = state.loaded.find(name); it != state.loaded.end()) {
        auto& package = it->second;
        // A package stays in loaded at count zero while it counts down. This test keeps the count
        // from going negative and the countdown from being started twice.
        if (package->m_ReferencedCount <= 0) {
            framework::CLog::Warning("[AssetPackageManager] " + name + " holds no reference to release");
            return false;
        }
        if (--package->m_ReferencedCount == 0) StartCountdown(package);
        return true;
    }
    if (auto it = state.pendingReferences.find(name); it != state.pendingReferences.end() && it->second > 0) {
        // The entry may reach 0 while the file is in flight; the package then opens with count 0
        // and starts its countdown immediately.
        --it->second;
        return true;
    }
    framework::CLog::Warning("[AssetPackageManager] " + name + " holds no reference to release");
    return false;
}

void AssetPackageManager::UnloadDependencies(const std::string& name) {
    const auto& dependencies = State().dependencies;
    const auto it = dependencies.find(name);
    if (it == dependencies.end()) return;
    // The result is ignored: a dependency with nothing to release logs a warning and the others
    // are still released.
    for (const auto& dependency : it->second) UnloadAssetPackageInternal(dependency);
}

std::string AssetPackageManager::GetAssetPackagePath(const std::string& name) {
    auto& state = State();
    const auto& services = resources::ResourcesModule::bundleServices;
    if (!services) {
        state.loadOffset = 0;
    } else {
        const auto info = services->GetAssetPackageInfo(name);
        // Set even when the path turns out empty, since both the warning below and the caller's
        // error text print the offset.
        state.loadOffset = info.IsEncrypAB() ? 32 : 0;
        if (!info.LocalPath().empty()) return info.LocalPath();
    }
    framework::CLog::Warning(
        framework::Utility::Text::Format("[{0}]本地资源未找到 offset={1}", name, state.loadOffset));
    return "";
}

void AssetPackageManager::RetainAssetPackage(LoadedAssetPackage& package) {
    ++package.m_ReferencedCount;
    package.m_retrieveStartTime = LoadedAssetPackage::kNotCounting;
    // Takes the package out of the countdown; when its count next falls to zero, StartCountdown
    // begins again with the full interval.
    RemovePending(package);
}

void AssetPackageManager::AbandonOperations(const std::string& why) {
    // Moved out first, so the loop walks a list of its own and the shared one is already empty
    // while operations are told.
    auto operations = std::move(State().inProgress);
    State().inProgress.clear();
    for (const auto& operation : operations) operation->Abandon("The load was abandoned: " + why + ".");
}

void AssetPackageManager::PollLoadingRequests() {
    auto& state = State();
    // Names are gathered and erased after the loop, because erasing from the map inside it would
    // invalidate the iterator in use.
    std::vector<std::string> finished;
    for (const auto& [name, request] : state.loadingRequests) {
        if (!request->isDone()) continue;
        finished.push_back(name);
        // The references stay in pendingReferences after a failure, so the callers' releases still
        // find something to let go of.
        if (!request->assetPackage()) {
            state.loadingErrors.try_emplace(
                name, framework::Utility::Text::Format("{0} is not a valid asset package.", name));
            continue;
        }
        if (state.loaded.contains(name)) continue;
        auto package = std::make_shared<LoadedAssetPackage>(request->assetPackage(), name);
        const auto references = state.pendingReferences.find(name);
        package->m_ReferencedCount = references == state.pendingReferences.end() ? 0 : references->second;
        // The count now lives in the package; a leftover entry would be added to again at the next
        // load after it closes.
        if (references != state.pendingReferences.end()) state.pendingReferences.erase(references);
        state.loaded.emplace(name, package);
        // Nobody holds the package, for instance because every caller released it while the file
        // was opening; without a countdown it would stay open.
        if (package->m_ReferencedCount == 0) StartCountdown(package);
    }
    for (const auto& name : finished) state.loadingRequests.erase(name);
}

void AssetPackageManager::UpdateOperations() {
    auto& operations = State().inProgress;
    // The size is read afresh each round, so operations added by an update are stepped in this
    // same pass.
    for (std::size_t i = 0; i < operations.size();) {
        // Kept alive while it runs: an update may clear the list (a handler unloading everything).
        const auto operation = operations[i];
        // On true the index moves on; on false the entry is erased and the next one slides into
        // the same index. The entry is compared again first, since the update may have emptied or
        // changed the list. Erasing only ends the stepping: a caller's own pointer keeps the
        // operation alive.
        if (operation->Update())
            ++i;
        else if (i < operations.size() && operations[i] == operation)
            operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AssetPackageManager::UpdateDelayedUnload() {
    auto& state = State();
    // Packages closed last time are held by this list until now.
    m_ReadyUnloads.clear();
    const float step = platform::Time::deltaTime();
    for (auto i = state.pendingUnloads.size(); i-- > 0;) {
        auto& package = state.pendingUnloads[i];
        package->m_retrieveStartTime -= step;
        // Only collected here, because closing calls RemovePending, which erases from the list
        // this loop walks. With 0.03 left and a step of 0.05 the time falls to -0.02 and the
        // package is due.
        if (package->m_retrieveStartTime <= 0.0f) m_ReadyUnloads.push_back(package);
    }
    // These shared pointers keep each package alive after it leaves loaded and pendingUnloads,
    // which the log line and RemovePending rely on.
    for (const auto& package : m_ReadyUnloads) {
        package->m_AssetPackage->Unload(false);
        // The entry goes only if it is this very object, so another package under the same name
        // would stay registered.
        if (auto it = state.loaded.find(package->m_assetPackageName);
            it != state.loaded.end() && it->second == package)
            state.loaded.erase(it);
        framework::CLog::Log(package->m_assetPackageName + " has been unloaded successfully");
        RemovePending(*package);
    }
}

}  // namespace AssetPackages
