#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIAssets.h"

namespace platform {

// How the asset fields of UI components are kept in object trees: by the resource name the asset system
// resolves ("PublickIcon/Gold", "Font/SIMHEI"), or, for an asset that code set and that a copied live
// object carries, by a token that names the asset for as long as it lives in this process.
class UIAssetNames {
public:
    static constexpr const char* kDefaultFontName = "Font/SIMHEI";
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    template <class T>
    using Resolver = std::function<std::shared_ptr<T>(const std::string& name)>;

    // The asset system installs these; without one, only tokens (and the default font) resolve.
    static void SetSpriteResolver(Resolver<UISprite> resolver);
    static void SetTextureResolver(Resolver<UITexture> resolver);
    static void SetMaterialResolver(Resolver<UIMaterial> resolver);
    static void SetFontResolver(Resolver<UIFont> resolver);

    // Null (and a warning) for a name nothing resolves; null without a warning for the empty name.
    template <class T>
    static std::shared_ptr<T> Find(const std::string& name);
    // The token for an asset that has no resource name.
    template <class T>
    static std::string TokenOf(const std::shared_ptr<T>& asset);

    // The font file that stands in for the packaged default font, read once.
    static FontRef DefaultFont();
};

// An asset field of a component, with the name it was read under.
template <class T>
class AssetField {
public:
    const std::shared_ptr<T>& get() const { return asset_; }
    void Set(std::shared_ptr<T> asset) {
        asset_ = std::move(asset);
        name_.clear();
    }
    void SetName(const std::string& name) {
        asset_ = UIAssetNames::Find<T>(name);
        name_ = name;
    }
    // The name it was read under while it holds that asset, else a token for what it holds.
    std::string name() const { return !name_.empty() || !asset_ ? name_ : UIAssetNames::TokenOf(asset_); }

private:
    std::shared_ptr<T> asset_;
    std::string name_;
};

}  // namespace platform

// A field of an AssetField member kept as its name: the class has `AssetField<T> member_` and a setter.
#define QUELLMOOR_ASSET_FIELD(Class, field, member)             \
    ::platform::PropertyField<std::string, Class>(              \
        #field, [](const Class& c) { return c.member.name(); }, \
        [](Class& c, const std::string& n) {                    \
            c.member.SetName(n);                                \
            c.SetAllDirty();                                    \
        })
