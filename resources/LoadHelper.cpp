/*
 * Puts short asset names in front of AssetbundleModule by adding folder prefixes and extensions,
 * and offers loads in a callback form and a task form. The callback forms draw a number from one
 * shared counter, announce it through loadTakId before the load starts and pass the same number to
 * the callback. The task forms carry no number. Sprites and atlas cut-outs are looked up in the
 * module's caches first and stored there once made.
 */
#include "resources/LoadHelper.h"

#include <stdexcept>

#include "framework/GameFrameEntry.h"
#include "resources/PackageNameRules.h"
#include "resources/SpriteTextures.h"

namespace resources {
namespace {

constexpr int kIdLimit = 2147483647;

// "ui/icon" becomes "Textures/ui/icon.png"; the caller's path must have no extension.
std::string TexturePackage(const std::string& path) {
    return "Textures/" + path + ".png";
}

}  // namespace

AssetbundleModule& LoadHelper::Module() {
    return framework::GameFrameEntry::GetModule<AssetbundleModule>();
}

int LoadHelper::NextLoadId() {
    const int next = loadId_ + 1;
    // Wrapping one step before the largest int keeps the addition above from overflowing: after
    // 2147483646 the next id is 0. Zero is thus a valid id, and ids repeat after a full round.
    loadId_ = next == kIdLimit ? 0 : next;
    return loadId_;
}

int LoadHelper::Take(const LoadTakId& loadTakId) {
    const int id = NextLoadId();
    // The id is announced before the load is started, so the caller knows it even if the callback
    // were to run at once.
    if (loadTakId) loadTakId(id);
    return id;
}

std::string LoadHelper::AssetNameOr(const std::string& packageName, const std::string& assetName) {
    return assetName.empty() ? PackageNameRules::ShortName(packageName) : assetName;
}

void LoadHelper::LoadPrefab(const std::string& name, PrefabCallBack callBack, LoadTakId loadTakId) {
    const int id = Take(loadTakId);
    Module().SynLoadPrefab("Prefabs/" + name,
                           [id, callBack = std::move(callBack)](platform::SceneObject* instance) {
                               // The callback is optional; without one the load still runs and its
                               // result is not reported.
                               if (callBack) callBack(id, instance);
                           });
}

void LoadHelper::LoadModelPrefab(const std::string& name, PrefabCallBack callBack, LoadTakId loadTakId) {
    const int id = Take(loadTakId);
    Module().SynLoadPrefab("Model/" + name,
                           [id, callBack = std::move(callBack)](platform::SceneObject* instance) {
                               if (callBack) callBack(id, instance);
                           });
}

void LoadHelper::LoadTexture(const std::string& path, CallBack<platform::Texture2D> callBack,
                             LoadTakId loadTakId) {
    const int id = Take(loadTakId);
    Module().SynLoadAsset<platform::Texture2D>(
        TexturePackage(path), PackageNameRules::LastPart(path),
        [id, callBack = std::move(callBack)](platform::AssetRef<platform::Texture2D> texture) {
            if (callBack) callBack(id, texture);
        });
}

void LoadHelper::LoadScene(const std::string& sceneName, SceneCallBack callBack, LoadTakId loadTakId,
                           bool isAdditive, AssetbundleModule::ProgressHandler cbProgress) {
    const int id = Take(loadTakId);
    // The bool in second place selects the task overload, which does the loading; this form only
    // adds the id and the callback.
    DeliverScene(LoadScene(sceneName, isAdditive, std::move(cbProgress)), id, std::move(callBack));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's locals would dangle after the first suspension.
platform::Task<> LoadHelper::DeliverScene(platform::Task<> load, int id, SceneCallBack callBack) {
    co_await load;
    if (callBack) callBack(id);
}

platform::Task<platform::Ref<platform::SceneObject>> LoadHelper::LoadPrefab(const std::string& name) {
    return Module().LoadPrefab("Prefabs/" + name);
}

platform::Task<platform::Ref<platform::SceneObject>> LoadHelper::LoadModelPrefab(const std::string& name) {
    return Module().LoadPrefab("Model/" + name);
}

platform::Task<platform::AssetRef<platform::Texture2D>> LoadHelper::LoadTexture(const std::string& path) {
    return Module().LoadAsset<platform::Texture2D>(TexturePackage(path), PackageNameRules::LastPart(path));
}

platform::Task<platform::AssetRef<platform::AudioClip>> LoadHelper::LoadSound(const std::string& path) {
    // The path is used as given, with no folder or extension added, unlike textures and prefabs.
    return Module().LoadAsset<platform::AudioClip>(path, PackageNameRules::ShortName(path));
}

platform::Task<> LoadHelper::LoadScene(const std::string& sceneName, bool isAdditive,
                                       AssetbundleModule::ProgressHandler cbProgress) {
    return Module().LoadScene(sceneName, isAdditive, std::move(cbProgress));
}

platform::Task<platform::AssetRef<platform::Sprite>> LoadHelper::LoadSprite(std::string path) {
    // The package path doubles as the cache key, so LoadSprite("a") and
    // LoadSpriteForAll("Textures/a.png") share one cached sprite.
    return SpriteOf(TexturePackage(path), TexturePackage(path), PackageNameRules::LastPart(path));
}

platform::Task<platform::AssetRef<platform::Sprite>> LoadHelper::LoadSpriteForAll(std::string path) {
    const auto last = PackageNameRules::LastPart(path);
    const auto dot = last.rfind('.');
    // This function is not a coroutine itself, so the exception is raised at the call and not when
    // the task is awaited.
    if (dot == std::string::npos)
        throw std::invalid_argument("LoadSpriteForAll needs a file extension in '" + path + "'");
    // Only the last extension is cut: "coin.big.jpg" gives the asset name "coin.big".
    return SpriteOf(path, path, last.substr(0, dot));
}

// Returns the sprite cached under key, or loads the texture and wraps it whole. The strings are
// held by value because they are used again after the load suspends.
platform::Task<platform::AssetRef<platform::Sprite>> LoadHelper::SpriteOf(std::string key,
                                                                          std::string package,
                                                                          std::string asset) {
    auto& module = Module();
    if (auto cached = module.GetSprite(key)) co_return cached;
    const auto texture = co_await module.LoadAsset<platform::Texture2D>(package, asset);
    auto sprite = SpriteTextures::WholeTextureSprite(texture, {0.0f, 0.0f});
    // A texture that did not load raises an error here, whereas LoadTexture2DForAtlas answers
    // null. Nothing has been cached at this point, so a later call tries again.
    if (!sprite) throw std::runtime_error("The texture " + asset + " of " + package + " did not load");
    platform::AssetRef<platform::Sprite> made(std::move(sprite));
    module.AddSprite(key, made);
    co_return made;
}

platform::Task<platform::AssetRef<platform::Texture2D>> LoadHelper::LoadTexture2DForAtlas(
    std::string uiAtlas, std::string spriteName) {
    auto& module = Module();
    // The atlas is part of the key because two atlases may hold sprites of the same name: "main"
    // and "coin" give "main/coin".
    const std::string key = uiAtlas + "/" + spriteName;
    if (auto cached = module.GetTexture2D(key)) co_return cached;
    const auto atlas = co_await module.LoadSpriteAtlas(uiAtlas);
    // A missing atlas or sprite gives null and is not cached, so the next call looks again.
    if (!atlas) co_return nullptr;
    const auto sprite = atlas->GetSprite(spriteName);
    if (!sprite) co_return nullptr;
    platform::AssetRef<platform::Texture2D> texture(SpriteTextures::CutOut(*sprite));
    // Stored under the same key that was checked above, so the next request needs neither the
    // atlas nor another cut.
    module.AddGetTexture2D(key, texture);
    co_return texture;
}

}  // namespace resources
