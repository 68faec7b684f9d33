/*
 * Opens asset packages, finds and decodes their assets on demand, and takes them down again.
 * Opening checks the archive against its index, and only then does a package join the list of
 * loaded ones. Synchronous and asynchronous loads share one cache keyed by index position, so both
 * hand out the same object, while the table of loaded assets records each object under the
 * package's id. The list, the cache and the unloaded flag have no lock: the worker only reads and
 * decodes, then posts its result to the main thread, which changes them.
 */
#include "platform/assets/AssetPackage.h"

#include <atomic>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/assets/AssetDecoder.h"
#include "platform/assets/AssetWorker.h"
#include "platform/assets/LoadedAssets.h"

namespace platform {
namespace {

// Weak pointers, so being listed does not keep a package open.
std::vector<std::weak_ptr<AssetPackage>>& Loaded() {
    static std::vector<std::weak_ptr<AssetPackage>> loaded;
    return loaded;
}

// Starts one above the "no owner" value, so no package can be mistaken for it. Atomic because
// packages are also created on the worker.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{LoadedAssets::kNoOwner + 1};
    return next++;
}

std::string OpenError(const std::string& path, const std::string& reason) {
    return "Failed to open asset package '" + path + "': " + reason;
}

// Every entry the index names must be in the archive, so that a damaged package fails its open.
bool IndexEntriesPresent(const PackageArchive& archive, const PackageIndex& index, std::string& error) {
    // Returns true when the entry is absent and records it, so the error names the first missing
    // entry in index order.
    auto missing = [&](const std::string& entry) {
        if (archive.Has(entry)) return false;
        error = "the index names the missing entry '" + entry + "'";
        return true;
    };
    for (const auto& asset : index.assets)
        if (missing(asset.file) || (!asset.data.empty() && missing(asset.data))) return false;
    for (const auto& scene : index.scenes)
        if (missing(scene.file)) return false;
    return true;
}

}  // namespace

AssetPackage::AssetPackage(std::string path, std::unique_ptr<PackageArchive> archive, PackageIndex index)
    : id_(NextId()), path_(std::move(path)), archive_(std::move(archive)), index_(std::move(index)) {}

AssetPackage::~AssetPackage() = default;

std::shared_ptr<AssetPackage> AssetPackage::Open(const std::string& path, std::uint64_t offset,
                                                 std::string& error) {
    std::string reason;
    auto archive = PackageArchive::Open(path, offset, reason);
    std::optional<std::string> bytes;
    if (archive) bytes = archive->Read(PackageIndex::kEntryName, reason);
    std::optional<PackageIndex> index;
    if (bytes) index = ReadPackageIndex(*bytes, reason);
    // Each stage above ran only if the one before it succeeded, so a present index implies a
    // present archive, and the check for the index must come first to make both dereferences
    // valid. The reason is the one left by the stage that failed.
    if (!index || !IndexEntriesPresent(*archive, *index, reason)) {
        error = OpenError(path, reason);
        return nullptr;
    }
    // The constructor is private, which rules out make_shared here.
    return std::shared_ptr<AssetPackage>(new AssetPackage(path, std::move(archive), std::move(*index)));
}

void AssetPackage::Register(const std::shared_ptr<AssetPackage>& package) {
    auto& loaded = Loaded();
    // Dropped packages leave expired entries behind; clearing them on each registration keeps the
    // list from growing without end.
    std::erase_if(loaded, [](const auto& p) { return p.expired(); });
    loaded.push_back(package);
}

std::shared_ptr<AssetPackageCreateRequest> AssetPackage::LoadFromFileAsync(const std::string& path,
                                                                           std::uint64_t offset) {
    auto request = std::make_shared<AssetPackageCreateRequest>(path);
    AssetWorker::Run([request, path, offset] {
        std::string error;
        auto package = Open(path, offset, error);
        request->Advance(0.9f);
        // Registration waits for the main thread because the list has no lock. The lambda is
        // mutable so that the package and the error can be moved on into the request, after the
        // error has been logged.
        MainThread::Post([request, package = std::move(package), error = std::move(error)]() mutable {
            if (package)
                Register(package);
            else
                Log::Error(error);
            request->Complete(std::move(package), std::move(error));
        });
    });
    return request;
}

std::shared_ptr<AssetPackage> AssetPackage::LoadFromFile(const std::string& path, std::uint64_t offset,
                                                         std::string* error) {
    std::string reason;
    auto package = Open(path, offset, reason);
    if (!package) {
        Log::Error(reason);
        if (error) *error = reason;
        return nullptr;
    }
    Register(package);
    return package;
}

std::vector<std::shared_ptr<AssetPackage>> AssetPackage::GetAllLoaded() {
    std::vector<std::shared_ptr<AssetPackage>> result;
    // Skips packages that were unloaded but are still held somewhere. The result holds strong
    // pointers, so a caller can walk it while packages are being unloaded or dropped.
    for (const auto& weak : Loaded())
        if (auto package = weak.lock(); package && !package->unloaded_) result.push_back(std::move(package));
    return result;
}

void AssetPackage::UnloadAll(bool unloadAllObjects) {
    for (const auto& package : GetAllLoaded()) package->Unload(unloadAllObjects);
    Loaded().clear();
}

// Packages are asked in the order they were registered, and the first readable match wins. A scene
// that fails to read in one package does not stop the search in the next.
std::optional<std::string> AssetPackage::FindSceneJson(std::string_view nameOrPath) {
    for (const auto& package : GetAllLoaded())
        if (auto json = package->GetSceneJson(nameOrPath)) return json;
    return std::nullopt;
}

std::vector<std::string> AssetPackage::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : index_.assets) names.push_back(asset.name);
    return names;
}

std::vector<std::string> AssetPackage::GetAllScenePaths() const {
    std::vector<std::string> paths;
    for (const auto& scene : index_.scenes) paths.push_back(scene.path);
    return paths;
}

// Looks only at the index, so the answer stays the same after the package is unloaded.
bool AssetPackage::Contains(std::string_view name) const {
    return Find(name, AssetType::Object).has_value();
}

// Gives the position of the first match in index order. With a texture "icon" at 0 and a material
// "icon" at 1, asking for a material gives 1 and asking for any kind gives 0.
std::optional<std::size_t> AssetPackage::Find(std::string_view name, AssetType type) const {
    for (std::size_t i = 0; i < index_.assets.size(); ++i) {
        const auto& asset = index_.assets[i];
        if (SameName(asset.name, name) && AssetTypeMatches(type, asset.type)) return i;
    }
    return std::nullopt;
}

// Empty when the entry was never loaded or its object has since been freed; the caller then
// decodes it afresh.
AssetRef<Asset> AssetPackage::Cached(std::size_t entry) const {
    auto it = cache_.find(entry);
    if (it == cache_.end()) return nullptr;
    return AssetRef<Asset>(it->second.lock());
}

// The cache keeps only a weak pointer, so it never holds an asset in memory by itself. Recording
// the asset under this package's id is what lets Unload find it later.
AssetRef<Asset> AssetPackage::Adopt(std::size_t entry, std::shared_ptr<Asset> asset) {
    cache_[entry] = asset;
    LoadedAssets::Add(asset, id_);
    return AssetRef<Asset>(std::move(asset));
}

std::string AssetPackage::LoadError(std::size_t entry, const std::string& reason) const {
    return "Failed to load asset '" + index_.assets[entry].name + "' from asset package '" + name() + "' (" +
           path_ + "): " + reason;
}

AssetRef<Asset> AssetPackage::LoadAsset(std::string_view name, AssetType type) {
    auto entry = Find(name, type);
    // An unknown name or an unloaded package gives null without a log line; only a failed decode
    // is logged.
    if (unloaded_ || !entry) return nullptr;
    if (auto cached = Cached(*entry)) return cached;
    std::string error;
    auto asset = DecodeAsset(*archive_, index_.assets[*entry], this->name(), error);
    if (!asset) {
        Log::Error(LoadError(*entry, error));
        return nullptr;
    }
    return Adopt(*entry, std::move(asset));
}

std::shared_ptr<AssetRequest> AssetPackage::LoadAssetAsync(std::string_view name, AssetType type) {
    auto request = std::make_shared<AssetRequest>(std::string(name));
    auto entry = Find(name, type);
    if (unloaded_ || !entry) {
        std::string error = unloaded_ ? "asset package '" + this->name() + "' is unloaded"
                                      : "asset package '" + this->name() + "' holds no " +
                                            AssetTypeName(type) + " named '" + std::string(name) + "'";
        // Even an immediate failure is completed through the main thread's queue, like the other
        // outcomes.
        MainThread::Post([request, error] { request->Complete(nullptr, error); });
        return request;
    }
    if (Cached(*entry)) {
        // No decoding is needed, but FinishAsync still looks the asset up again, so an unload in
        // the meantime is noticed.
        MainThread::Post([self = shared_from_this(), request, entry = *entry] {
            self->FinishAsync(request, entry, nullptr, {});
        });
        return request;
    }
    // Capturing self keeps the package, and with it the archive and the index the worker reads,
    // alive until the load has finished, even if every other holder lets go.
    AssetWorker::Run([self = shared_from_this(), request, entry = *entry] {
        request->Advance(0.1f);
        std::string error;
        auto asset = DecodeAsset(*self->archive_, self->index_.assets[entry], self->name(), error);
        request->Advance(0.9f);
        MainThread::Post([self, request, entry, asset = std::move(asset), error = std::move(error)] {
            self->FinishAsync(request, entry, asset, error);
        });
    });
    return request;
}

// On the main thread: a sync load of the same asset may have finished first; it is the one handed out.
void AssetPackage::FinishAsync(const std::shared_ptr<AssetRequest>& request, std::size_t entry,
                               std::shared_ptr<Asset> asset, const std::string& error) {
    // Must come before Adopt: Unload has already dealt with this id and does nothing a second
    // time, so an asset recorded now would stay under a package that can no longer release it.
    if (unloaded_) {
        request->Complete(nullptr, "asset package '" + name() + "' was unloaded while loading");
        return;
    }
    // Two asynchronous loads of one asset may both decode it; the first to get here is adopted and
    // the second copy is dropped. As this comes before the error check, a failed decode still
    // succeeds when a good object exists.
    if (auto cached = Cached(entry)) {
        request->Complete(cached, {});
        return;
    }
    if (!asset) {
        const auto message = LoadError(entry, error);
        Log::Error(message);
        request->Complete(nullptr, message);
        return;
    }
    request->Complete(Adopt(entry, std::move(asset)), {});
}

std::optional<std::string> AssetPackage::GetSceneJson(std::string_view nameOrPath) const {
    if (unloaded_) return std::nullopt;
    // The first scene whose name or path matches settles the result: if it cannot be read, the
    // error is logged and later scenes are not tried.
    for (const auto& scene : index_.scenes) {
        if (!SameName(scene.name, nameOrPath) && !SameName(scene.path, nameOrPath)) continue;
        std::string error;
        auto json = archive_->Read(scene.file, error);
        if (!json)
            Log::Error("Failed to read scene '" + scene.name + "' of asset package '" + name() +
                       "': " + error);
        return json;
    }
    return std::nullopt;
}

// Only the first call counts, so Unload(true) after Unload(false) no longer destroys anything: the
// assets have already been disowned.
void AssetPackage::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    // Set before anything is taken down, so that code reached during the teardown already sees the
    // package as unloaded.
    unloaded_ = true;
    archive_->Close();
    cache_.clear();
    if (unloadAllLoadedObjects)
        LoadedAssets::DestroyOwnedBy(id_);
    else
        LoadedAssets::Disown(id_);
}

}  // namespace platform
