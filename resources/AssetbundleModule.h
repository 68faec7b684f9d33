#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/GameFrameModule.h"
#include "framework/ModulePriority.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Material.h"

namespace resources {

// The module that owns the asset package manager for the running game: it sets the manager up and loads
// the game's package manifest, then loads assets, object templates (handed out as new instances),
// materials, sprite atlases and scenes out of the packages by name, awaited or with a callback. Loaded
// assets are cached by package and asset name; it never releases package references.
//
// Names: an asset of package p is in lower(p) + ".engine3d"; an object template p in
// lower(p + ".template") + ".engine3d" (asset name: the part after the last "/" unless given); material n
// is asset LastPart(n) of "Materials/" + n + ".mat"; sprite atlas n asset LastPart(n) of "UIAtlas/" + n +
// ".spriteatlas"; scene path s is level LastPart(s) of "scene/" + lower(s) + ".engine.engine3d".
class AssetbundleModule : public framework::GameFrameModule {
public:
    using ProgressHandler = std::function<void(float progress)>;
    template <class T>
    using Callback = std::function<void(platform::AssetRef<T> asset)>;
    using PrefabCallback = std::function<void(platform::SceneObject* instance)>;

    int Priority() const override { return framework::ModulePriority::AssetbundleModule; }
    // Sets up the manager and loads the manifest; completes two frames after it is installed. A manifest
    // that does not load is logged and the module does not complete.
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override;

    template <class T>
    platform::Task<platform::AssetRef<T>> LoadAsset(std::string packageName, std::string assetName) {
        auto asset = co_await LoadAssetOfType(std::move(packageName), std::move(assetName), T::kType);
        co_return asset.template As<T>();
    }
    template <class T>
    void SynLoadAsset(std::string packageName, std::string assetName, Callback<T> callback) {
        Deliver<T>(LoadAsset<T>(std::move(packageName), std::move(assetName)), std::move(callback));
    }
    // A new instance of the template; the failure of a template that does not load reaches the caller.
    platform::Task<platform::Ref<platform::SceneObject>> LoadPrefab(std::string packageName,
                                                                    std::string assetName = {});
    // Calls back with the new instance; not at all when the template does not load.
    void SynLoadPrefab(std::string packageName, PrefabCallback callback, std::string assetName = {});
    platform::Task<platform::AssetRef<platform::Material>> LoadMaterial(std::string name);
    void SynLoadMaterial(std::string name, Callback<platform::Material> callback);
    platform::Task<platform::AssetRef<platform::SpriteAtlas>> LoadSpriteAtlas(std::string name);
    void SynLoadSpriteAtlas(std::string name, Callback<platform::SpriteAtlas> callback);
    platform::Task<> LoadScene(std::string path, bool isAdditive, ProgressHandler cbProgress = {});
    // complete receives the active scene's name once loading has finished.
    void SynLoadScene(std::string path, bool isAdditive, std::function<void(const std::string&)> complete,
                      ProgressHandler cbProgress = {});

    // Caches of sprites and textures made at run time; an add replaces, a get answers none when absent.
    void AddSprite(const std::string& key, platform::AssetRef<platform::Sprite> sprite);
    platform::AssetRef<platform::Sprite> GetSprite(const std::string& key) const;
    void AddGetTexture2D(const std::string& key, platform::AssetRef<platform::Texture2D> texture);
    platform::AssetRef<platform::Texture2D> GetTexture2D(const std::string& key) const;

    void AddCachedAsset(const std::string& key, platform::AssetRef<platform::Asset> asset);
    platform::AssetRef<platform::Asset> GetCachedAsset(const std::string& key) const;

private:
    platform::Task<platform::AssetRef<platform::Asset>> LoadAssetOfType(std::string packageName,
                                                                        std::string assetName,
                                                                        platform::AssetType type);
    platform::Task<platform::AssetRef<platform::Asset>> LoadAssetFromPackage(std::string packageName,
                                                                             std::string assetName,
                                                                             platform::AssetType type);
    platform::Task<> LoadLevel(std::string packageName, std::string levelName, bool isAdditive,
                               ProgressHandler cbProgress);
    platform::Routine LoadGameManifest();

    template <class T>
    static platform::Task<> Deliver(platform::Task<platform::AssetRef<T>> load, Callback<T> callback) {
        auto asset = co_await load;
        if (callback) callback(asset);
    }
    static platform::Task<> DeliverPrefab(platform::Task<platform::Ref<platform::SceneObject>> load,
                                          PrefabCallback callback);
    static platform::Task<> DeliverScene(platform::Task<> load,
                                         std::function<void(const std::string&)> complete);

    std::map<std::string, platform::AssetRef<platform::Asset>> m_AssetCache;
    std::map<std::string, platform::AssetRef<platform::Sprite>> m_SpriteCache;
    std::map<std::string, platform::AssetRef<platform::Texture2D>> m_TextureCache;
};

}  // namespace resources
