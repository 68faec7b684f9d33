/*
 * Serves what one loaded package holds: its main asset, copies of its template, a sprite, and
 * textures cut from an atlas. Everything starts from mainObject, which loads on first use, and
 * each result is cached for later calls. Unload drops the package and all these caches together.
 */
#include "resources/ResourcesInfo.h"

#include <stdexcept>

#include "framework/Utils.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TemplateAsset.h"
#include "resources/SpriteTextures.h"

namespace resources {

platform::AssetRef<platform::Asset> ResourcesInfo::mainObject() {
    // Without a ready package this returns the null reference and caches nothing, so a later call
    // can still succeed.
    if (mainAsset_ || !isReady_ || !assetPackage_) return mainAsset_;
    const auto names = assetPackage_->GetAllAssetNames();
    // The main asset is simply the first name the package lists.
    if (!names.empty()) mainAsset_ = assetPackage_->LoadAsset(names.front());
    return mainAsset_;
}

platform::SceneObject* ResourcesInfo::Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                                  bool active) {
    return Copy(
        [&](const platform::Template& original) {
            return platform::Instantiate(original, position, rotation);
        },
        active);
}

platform::SceneObject* ResourcesInfo::Instantiate(bool active) {
    return Copy([](const platform::Template& original) { return platform::Instantiate(original); }, active);
}

platform::SceneObject* ResourcesInfo::Copy(
    const std::function<platform::SceneObject*(const platform::Template&)>& instantiate, bool active) {
    const auto asset = mainObject().As<platform::TemplateAsset>();
    if (!asset) return nullptr;
    // Parsed once and reused, so further copies skip the JSON.
    if (!template_) template_ = platform::Template::FromJson(asset->source(), asset->json());
    if (!template_) throw std::runtime_error("Please set the user!");
    platform::SceneObject* copy = instantiate(*template_);
    if (!copy) throw std::runtime_error("Please set the user!");
    // Shaders, active state and name are set on the new copy in turn; the name comes from the
    // template, so all copies share it.
    framework::Utils::ResetShader(copy);
    copy->SetActive(active);
    copy->SetName(template_->name());
    return copy;
}

platform::AssetRef<platform::Sprite> ResourcesInfo::LoadSprite(float pivotX, float pivotY) {
    // The pivot counts only until a sprite exists: after LoadSprite(0.5, 0.5), a call with (0, 0)
    // returns the first sprite again.
    if (sprite_) return sprite_;
    const auto texture = mainObject().As<platform::Texture2D>();
    if (texture)
        sprite_ = platform::AssetRef<platform::Sprite>(
            SpriteTextures::WholeTextureSprite(texture, {pivotX, pivotY}));
    return sprite_;
}

platform::AssetRef<platform::Texture2D> ResourcesInfo::LoadTextureForAtlas(const std::string& spriteName) {
    // An entry holding null does not count as cached, so a cut that gave nothing is tried again.
    if (auto it = atlasTextures_.find(spriteName); it != atlasTextures_.end() && it->second)
        return it->second;
    const auto atlas = mainObject().As<platform::SpriteAtlas>();
    if (!atlas) return nullptr;
    const auto sprite = atlas->GetSprite(spriteName);
    if (!sprite) return nullptr;
    platform::AssetRef<platform::Texture2D> texture(SpriteTextures::CutOut(*sprite));
    atlasTextures_[spriteName] = texture;
    return texture;
}

void ResourcesInfo::Unload(bool notify) {
    assetPackage_.reset();
    sprite_ = nullptr;
    args.clear();
    mainAsset_ = nullptr;
    template_.reset();
    atlasTextures_.clear();
    if (notify && onUnloaded) {
        // Moved out and cleared before the call, so the handler runs at most once even if it calls
        // Unload again. It sees the info already emptied, but isUnloaded is set only afterwards.
        auto handler = std::move(onUnloaded);
        onUnloaded = nullptr;
        handler(*this);
    }
    isUnloaded = true;
}

}  // namespace resources
