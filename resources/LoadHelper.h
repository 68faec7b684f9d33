#pragma once

#include <functional>
#include <string>

#include "platform/Task.h"
#include "platform/audio/AudioClip.h"
#include "resources/AssetbundleModule.h"

namespace resources {

// Game and UI code's short way to the asset package module, with the game's folders ("Prefabs/", "Model/",
// "Textures/" + path + ".png"), asset names taken from the paths, sprites made from textures and cached,
// single sprites of an atlas cut out into textures, and a load id for every callback-style load.
//
// The sprite and texture caches are keyed by the whole path (and the atlas with the sprite's name), so
// two files of the same name in different folders stay two assets.
class LoadHelper {
public:
    using LoadTakId = std::function<void(int loadId)>;
    template <class T>
    using CallBack = std::function<void(int loadId, platform::AssetRef<T> asset)>;
    using PrefabCallBack = std::function<void(int loadId, platform::SceneObject* instance)>;
    using SceneCallBack = std::function<void(int loadId)>;

    // 1, 2, ..., 2147483646, then 0, 1, ...
    static int NextLoadId();

    static void LoadPrefab(const std::string& name, PrefabCallBack callBack, LoadTakId loadTakId = {});
    static void LoadModelPrefab(const std::string& name, PrefabCallBack callBack, LoadTakId loadTakId = {});
    static void LoadTexture(const std::string& path, CallBack<platform::Texture2D> callBack,
                            LoadTakId loadTakId = {});
    template <class T>
    static void LoadAsset(const std::string& packageName, CallBack<T> callBack, LoadTakId loadTakId = {},
                          const std::string& assetName = {}) {
        const int id = Take(loadTakId);
        Module().SynLoadAsset<T>(packageName, AssetNameOr(packageName, assetName),
                                 [id, callBack = std::move(callBack)](platform::AssetRef<T> asset) {
                                     if (callBack) callBack(id, asset);
                                 });
    }
    static void LoadScene(const std::string& sceneName, SceneCallBack callBack, LoadTakId loadTakId = {},
                          bool isAdditive = false, AssetbundleModule::ProgressHandler cbProgress = {});

    static platform::Task<platform::Ref<platform::SceneObject>> LoadPrefab(const std::string& name);
    static platform::Task<platform::Ref<platform::SceneObject>> LoadModelPrefab(const std::string& name);
    static platform::Task<platform::AssetRef<platform::Texture2D>> LoadTexture(const std::string& path);
    static platform::Task<platform::AssetRef<platform::AudioClip>> LoadSound(const std::string& path);
    template <class T>
    static platform::Task<platform::AssetRef<T>> LoadAsset(const std::string& packageName,
                                                           const std::string& assetName = {}) {
        return Module().LoadAsset<T>(packageName, AssetNameOr(packageName, assetName));
    }
    static platform::Task<> LoadScene(const std::string& sceneName, bool isAdditive = false,
                                      AssetbundleModule::ProgressHandler cbProgress = {});
    // A sprite over the whole texture "Textures/" + path + ".png"; raises when the texture does not load.
    static platform::Task<platform::AssetRef<platform::Sprite>> LoadSprite(std::string path);
    // The same for a package path with its extension ("Icons/Gold.png"); raises without a "." in its last
    // part.
    static platform::Task<platform::AssetRef<platform::Sprite>> LoadSpriteForAll(std::string path);
    // A texture holding one sprite of the atlas; none (and nothing cached) when the atlas or sprite is
    // missing.
    static platform::Task<platform::AssetRef<platform::Texture2D>> LoadTexture2DForAtlas(
        std::string uiAtlas, std::string spriteName);

    // Back to the first id (tests).
    static void ResetLoadId(int counter = 0) { loadId_ = counter; }

private:
    static AssetbundleModule& Module();
    static int Take(const LoadTakId& loadTakId);
    static std::string AssetNameOr(const std::string& packageName, const std::string& assetName);
    static platform::Task<platform::AssetRef<platform::Sprite>> SpriteOf(std::string key, std::string package,
                                                                         std::string asset);
    static platform::Task<> DeliverScene(platform::Task<> load, int id, SceneCallBack callBack);

    static inline int loadId_ = 0;
};

}  // namespace resources
