#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Template.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

namespace platform {
class SceneObject;
}

namespace resources {

// The arguments a caller passes with a load request and gets back on the resource info.
using LoadArgs = std::vector<std::any>;

// What a caller of the resources module receives once a package has opened: a handle on the package for
// typed asset loads, its main asset and copies of a main template, and the request's arguments. The package
// handle is missing when the package failed to open; the loads then answer none.
class ResourcesInfo {
public:
    using OnUnloadedHandler = std::function<void(ResourcesInfo& info)>;

    virtual ~ResourcesInfo() = default;

    bool isUnloaded = false;
    OnUnloadedHandler onUnloaded;
    std::string bundleName;
    // The arguments of the request whose handler runs; each caller's handler sees its own.
    LoadArgs args;

    const std::shared_ptr<platform::AssetPackage>& MyAssetPackage() const { return assetPackage_; }
    void SetAssetPackage(std::shared_ptr<platform::AssetPackage> package) {
        assetPackage_ = std::move(package);
    }
    bool isReady() const { return isReady_; }
    void SetIsReady(bool ready) { isReady_ = ready; }

    template <class T>
    platform::AssetRef<T> LoadAsset(const std::string& name) const {
        if (!assetPackage_) return nullptr;
        return assetPackage_->LoadAsset<T>(name);
    }

    // The first asset the package lists; cached. None while not ready or without a package.
    virtual platform::AssetRef<platform::Asset> mainObject();
    // A copy of the main template, active or not, named exactly like the template; null when the main
    // asset is no template. Raises std::runtime_error("Please set the user!") when no copy can be made.
    virtual platform::SceneObject* Instantiate() { return Instantiate(true); }
    virtual platform::SceneObject* Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                               bool active);
    virtual platform::SceneObject* Instantiate(bool active);
    // A sprite over the whole main texture (made once); none when the main asset is no texture.
    virtual platform::AssetRef<platform::Sprite> LoadSprite(float pivotX, float pivotY);
    // A texture holding one sprite of the main sprite atlas, made once per sprite name; none when the main
    // asset is no atlas or has no such sprite.
    virtual platform::AssetRef<platform::Texture2D> LoadTextureForAtlas(const std::string& spriteName);
    // Lets go of the package, the made assets and the arguments; with notify, tells whoever created it.
    virtual void Unload(bool notify);

    // The first argument that is a T; none when there is none.
    template <class T>
    std::optional<T> GetArg() const {
        for (const auto& arg : args)
            if (const T* value = std::any_cast<T>(&arg)) return *value;
        return std::nullopt;
    }
    // The argument at the index as a T; none past the end or for an empty argument. Another type raises
    // std::bad_any_cast: asking for the wrong type is the caller's error.
    template <class T>
    std::optional<T> GetArg(std::size_t index) const {
        if (index >= args.size() || !args[index].has_value()) return std::nullopt;
        return std::any_cast<T>(args[index]);
    }

private:
    platform::SceneObject* Copy(
        const std::function<platform::SceneObject*(const platform::Template&)>& instantiate, bool active);

    std::shared_ptr<platform::AssetPackage> assetPackage_;
    platform::AssetRef<platform::Asset> mainAsset_;
    std::optional<platform::Template> template_;
    platform::AssetRef<platform::Sprite> sprite_;
    std::map<std::string, platform::AssetRef<platform::Texture2D>> atlasTextures_;
    bool isReady_ = false;
};

}  // namespace resources
