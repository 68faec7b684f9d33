/*
 * Brings up the asset package manager and loads assets, templates and scenes from packages by
 * name. Init starts LoadGameManifest, which sets IsInited and fires InitCallback only once the
 * manifest is installed. Asset requests build a package name, look in m_AssetCache and go to the
 * manager on a miss. The SynLoad methods wrap the awaitable ones in a Deliver coroutine that calls
 * back at the end. Shutdown empties the caches and clears IsInited, so Init can run again.
 */
#include "resources/AssetbundleModule.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/TypeRegistration.h"
#include "framework/UpdateManager.h"
#include "framework/Utils.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/Value.h"
#include "platform/assets/TemplateAsset.h"
#include "resources/AssetPackageLoadManifestOperation.h"
#include "resources/AssetPackageManager.h"
#include "resources/PackageNameRules.h"

namespace resources {

QUELLMOOR_REGISTER_TYPE(AssetbundleModule, framework::GameFrameModule);

using AssetPackages::AssetPackageManager;

namespace {

// A miss gives a value-initialised Value, which is an empty reference for the caches here. Looking
// up with find leaves the map unchanged, where operator[] would insert an entry.
template <class Map, class Value>
Value Found(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? Value() : it->second;
}

}  // namespace

void AssetbundleModule::Init() {
    // An initialised module answers at once, without loading the manifest a second time.
    if (IsInited) {
        if (InitCallback) InitCallback();
        return;
    }
    AssetPackageManager::SetLogMode(AssetPackages::LogMode::JustErrors);
    AssetPackageManager::Initialize();
    // Sprites and textures added before this point are dropped; m_AssetCache is emptied only by
    // Shutdown.
    m_SpriteCache.clear();
    m_TextureCache.clear();
    platform::StartRoutine(&framework::UpdateManager::Instance(), LoadGameManifest());
}

platform::Routine AssetbundleModule::LoadGameManifest() {
    // The routine runs on the update manager, not on this module, so it holds its own reference to
    // keep the members valid across the waits.
    auto keep = shared_from_this();
    const auto operation = AssetPackageManager::LoadManifest(framework::AppSetting::MineGameName());
    co_await *operation;
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    // The manager installs the manifest in the poll that sees its load end; two frames later it is there
    // unless the manifest package failed.
    if (!AssetPackageManager::AssetPackageManifestObject()) {
        // The error text can be empty although no manifest arrived, so the log then gets a fixed
        // reason instead of a blank.
        const auto& why = operation->error();
        framework::CLog::Error("AssetbundleModule初始化失败：清单未加载 " +
                               (why.empty() ? std::string("(no manifest in the package)") : why));
        // IsInited stays false and InitCallback is not called; a later Init starts the whole setup
        // again.
        co_return;
    }
    // Set before the callback, so a handler that checks the flag or calls Init again finds the
    // module ready.
    IsInited = true;
    framework::CLog::LogCode("AssetbundleModule初始化完成");
    if (InitCallback) InitCallback();
}

void AssetbundleModule::Shutdown() {
    // The cached references are given up before the manager that supplied the assets shuts down.
    m_SpriteCache.clear();
    m_TextureCache.clear();
    m_AssetCache.clear();
    AssetPackageManager::Shutdown();
    IsInited = false;
}

// The names are taken by value because the coroutine frame must own them across the wait;
// references could dangle once the caller has returned.
platform::Task<platform::AssetRef<platform::Asset>> AssetbundleModule::LoadAssetOfType(
    std::string packageName, std::string assetName, platform::AssetType type) {
    auto keep = shared_from_this();
    const std::string package = PackageNameRules::Asset(packageName);
    // The key is the full package name followed directly by the asset name. Package "UI/Icons"
    // with asset "Star" gives "ui/icons.engine3dStar"; only the package part is lowered, so asset
    // names stay case-sensitive.
    const std::string key = package + assetName;
    if (auto cached = GetCachedAsset(key)) co_return cached;
    auto asset = co_await LoadAssetFromPackage(package, assetName, type);
    // A failed load stores an empty reference. The check above treats that as a miss, so the next
    // request tries the package again. Two requests that overlap both load, and the later one to
    // finish replaces the entry.
    AddCachedAsset(key, asset);
    co_return asset;
}

// Goes to the manager without looking at the cache. A failure is logged and returned as an empty
// reference, not thrown; LoadAssetOfType passes it on, while LoadPrefab turns it into an
// exception.
platform::Task<platform::AssetRef<platform::Asset>> AssetbundleModule::LoadAssetFromPackage(
    std::string packageName, std::string assetName, platform::AssetType type) {
    const auto operation = AssetPackageManager::LoadAssetAsync(packageName, assetName, type);
    co_await *operation;
    auto asset = operation->GetAsset<platform::Asset>();
    if (!asset) framework::CLog::Error("加载资源失败:" + packageName + "  AssName:" + assetName);
    co_return asset;
}

platform::Task<platform::Ref<platform::SceneObject>> AssetbundleModule::LoadPrefab(std::string packageName,
                                                                                   std::string assetName) {
    auto keep = shared_from_this();
    // Taken from the name as the caller wrote it, before lowering. "UI/Panel" without an asset
    // name asks for "Panel" in package "ui/panel.template.engine3d".
    if (assetName.empty()) assetName = PackageNameRules::LastPart(packageName);
    const std::string package = PackageNameRules::Template(packageName);
    const std::string key = package + assetName;
    // Templates share m_AssetCache with the other assets. Their packages carry ".template" in the
    // name, which keeps the keys apart from those of a plain asset of the same name.
    auto asset = GetCachedAsset(key).As<platform::TemplateAsset>();
    if (!asset) {
        asset = (co_await LoadAssetFromPackage(package, assetName, platform::AssetType::Template))
                    .As<platform::TemplateAsset>();
        AddCachedAsset(key, asset);
    }
    if (!asset)
        throw std::runtime_error("The object template " + assetName + " of " + package + " did not load");
    // The cache holds only the template's asset. The object is rebuilt from its JSON and copied on
    // every call, so each caller gets an instance of its own.
    const auto original = platform::Template::FromJson(asset->source(), asset->json());
    platform::SceneObject* instance = original ? platform::Instantiate(*original) : nullptr;
    if (!instance)
        throw std::runtime_error("The object template " + assetName + " of " + package + " cannot be copied");
    framework::Utils::ResetShader(instance);
    co_return platform::Ref<platform::SceneObject>(instance);
}

// The task is not handed back, so the caller has only the callback to learn of the end.
void AssetbundleModule::SynLoadPrefab(std::string packageName, PrefabCallback callback,
                                      std::string assetName) {
    DeliverPrefab(LoadPrefab(std::move(packageName), std::move(assetName)), std::move(callback));
}

platform::Task<> AssetbundleModule::DeliverPrefab(platform::Task<platform::Ref<platform::SceneObject>> load,
                                                  PrefabCallback callback) {
    // An exception from the load leaves the coroutine here, which is why the callback does not run
    // for a template that failed.
    auto instance = co_await load;
    if (callback) callback(instance.get());
}

// Name "Props/Wood" becomes package name "Materials/Props/Wood.mat" and asset "Wood". LoadAsset
// then lowers the package to "materials/props/wood.mat.engine3d".
platform::Task<platform::AssetRef<platform::Material>> AssetbundleModule::LoadMaterial(std::string name) {
    return LoadAsset<platform::Material>("Materials/" + name + ".mat", PackageNameRules::LastPart(name));
}

void AssetbundleModule::SynLoadMaterial(std::string name, Callback<platform::Material> callback) {
    SynLoadAsset<platform::Material>("Materials/" + name + ".mat", PackageNameRules::LastPart(name),
                                     std::move(callback));
}

// Name "Main" asks for asset "Main" in package "uiatlas/main.spriteatlas.engine3d". The result is
// empty when the load fails, and AtlasLoader passes that on.
platform::Task<platform::AssetRef<platform::SpriteAtlas>> AssetbundleModule::LoadSpriteAtlas(
    std::string name) {
    return LoadAsset<platform::SpriteAtlas>("UIAtlas/" + name + ".spriteatlas",
                                            PackageNameRules::LastPart(name));
}

void AssetbundleModule::SynLoadSpriteAtlas(std::string name, Callback<platform::SpriteAtlas> callback) {
    SynLoadAsset<platform::SpriteAtlas>("UIAtlas/" + name + ".spriteatlas", PackageNameRules::LastPart(name),
                                        std::move(callback));
}

// Path "Battle/Arena" loads level "Arena" from package "scene/battle/arena.engine.engine3d".
// Scenes do not go through the asset cache.
platform::Task<> AssetbundleModule::LoadScene(std::string path, bool isAdditive, ProgressHandler cbProgress) {
    return LoadLevel(PackageNameRules::Scene(path), PackageNameRules::LastPart(path), isAdditive,
                     std::move(cbProgress));
}

void AssetbundleModule::SynLoadScene(std::string path, bool isAdditive,
                                     std::function<void(const std::string&)> complete,
                                     ProgressHandler cbProgress) {
    DeliverScene(LoadScene(std::move(path), isAdditive, std::move(cbProgress)), std::move(complete));
}

platform::Task<> AssetbundleModule::DeliverScene(platform::Task<> load,
                                                 std::function<void(const std::string&)> complete) {
    co_await load;
    // The name is read from the scene manager after the load, not taken from the requested path.
    if (complete) complete(platform::SceneManager::GetActiveScene().name());
}

// Polls the operation once per frame end and reports progress until it finishes. It touches no
// members, so unlike the asset loads it takes no reference on the module.
platform::Task<> AssetbundleModule::LoadLevel(std::string packageName, std::string levelName, bool isAdditive,
                                              ProgressHandler cbProgress) {
    const double started = platform::Time::realtimeSinceStartup();
    const auto operation = AssetPackageManager::LoadLevelAsync(packageName, levelName, isAdditive);
    while (operation->Progress() < 1.0f) {
        co_await platform::EndOfFrame{};
        if (cbProgress) cbProgress(operation->Progress());
        // Ends the loop for an operation that is done without reaching 1.0. With 0.4 and then a
        // finish at 0.9 the handler sees 0.4, 0.9 and the closing 1.0.
        if (operation->IsDone()) break;
    }
    // The handler gets this value on every path out of the loop, so it can see 1.0 twice when the
    // last poll already reported it.
    if (cbProgress) cbProgress(1.0f);
    // Subtracted as doubles and narrowed afterwards; narrowing the two clock readings first would
    // lose precision in a long session.
    const auto seconds = static_cast<float>(platform::Time::realtimeSinceStartup() - started);
    platform::Log::Info("Finished loading scene " + levelName + " in " + platform::Value(seconds).ToString() +
                        " seconds");
    framework::Utils::ResetShader(nullptr);
    platform::Log::Info("当前场景 " + platform::SceneManager::GetActiveScene().name());
}

void AssetbundleModule::AddSprite(const std::string& key, platform::AssetRef<platform::Sprite> sprite) {
    m_SpriteCache[key] = std::move(sprite);
}

platform::AssetRef<platform::Sprite> AssetbundleModule::GetSprite(const std::string& key) const {
    return Found<decltype(m_SpriteCache), platform::AssetRef<platform::Sprite>>(m_SpriteCache, key);
}

void AssetbundleModule::AddGetTexture2D(const std::string& key,
                                        platform::AssetRef<platform::Texture2D> texture) {
    m_TextureCache[key] = std::move(texture);
}

platform::AssetRef<platform::Texture2D> AssetbundleModule::GetTexture2D(const std::string& key) const {
    return Found<decltype(m_TextureCache), platform::AssetRef<platform::Texture2D>>(m_TextureCache, key);
}

// Replaces the entry under the key. Callers from outside must use the same key form as the loads,
// package name plus asset name, for a load to find their asset.
void AssetbundleModule::AddCachedAsset(const std::string& key, platform::AssetRef<platform::Asset> asset) {
    m_AssetCache[key] = std::move(asset);
}

platform::AssetRef<platform::Asset> AssetbundleModule::GetCachedAsset(const std::string& key) const {
    return Found<decltype(m_AssetCache), platform::AssetRef<platform::Asset>>(m_AssetCache, key);
}

}  // namespace resources
