/*
 * Connects the names used in object trees to the asset system. Install registers one resolver each
 * for sprites, textures, materials and fonts; the last three load a built-in asset by its path,
 * while sprites go through FindSprite, which splits the name and searches for the atlas with
 * AtlasNamed. Each result passes through SharedOf to become the reference type the UI draws with.
 */
#include "ui/UIAssetBridge.h"

#include "platform/AsciiText.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/SpriteAtlasManager.h"
#include "platform/ui/UIAssetNames.h"

namespace ui {
namespace {

// Looks in three places and takes the first hit: built-in resources, then the loaded packages,
// then the atlases bound in the manager. A built-in atlas therefore hides a packaged one of the
// same name.
platform::AssetRef<platform::SpriteAtlas> AtlasNamed(const std::string& name) {
    if (auto builtin = platform::Resources::Load<platform::SpriteAtlas>(name)) return builtin;
    // The package name is in lower case but the asset name keeps its case: "UI/Common" is sought
    // in "uiatlas/ui/common.spriteatlas.engine3d" as "Common".
    const std::string packageName = "uiatlas/" + platform::LowerAscii(name) + ".spriteatlas.engine3d";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is used.
    const std::string assetName = name.substr(name.rfind('/') + 1);
    for (const auto& package : platform::AssetPackage::GetAllLoaded())
        if (package->name() == packageName)
            if (auto atlas = package->LoadAsset<platform::SpriteAtlas>(assetName)) return atlas;
    return platform::SpriteAtlasManager::GetBoundAtlas(name);
}

}  // namespace

void UIAssetBridge::Install() {
    // The initialiser of a function-local static runs once, even when several threads arrive
    // together; later calls find it done.
    static const bool installed = [] {
        using platform::UIAssetNames;
        UIAssetNames::SetSpriteResolver(&FindSprite);
        UIAssetNames::SetTextureResolver([](const std::string& name) {
            return Texture(platform::Resources::Load<platform::Texture2D>(name));
        });
        UIAssetNames::SetMaterialResolver([](const std::string& name) {
            return Material(platform::Resources::Load<platform::Material>(name));
        });
        UIAssetNames::SetFontResolver(
            [](const std::string& name) { return Font(platform::Resources::Load<platform::Font>(name)); });
        return true;
    }();
    (void)installed;
}

platform::TextureRef UIAssetBridge::Texture(const platform::AssetRef<platform::Texture2D>& texture) {
    return platform::SharedOf(texture);
}

platform::SpriteRef UIAssetBridge::Sprite(const platform::AssetRef<platform::Sprite>& sprite) {
    return platform::SharedOf(sprite);
}

platform::MaterialRef UIAssetBridge::Material(const platform::AssetRef<platform::Material>& material) {
    return platform::SharedOf(material);
}

platform::FontRef UIAssetBridge::Font(const platform::AssetRef<platform::Font>& font) {
    return platform::SharedOf(font);
}

platform::SpriteRef UIAssetBridge::FindSprite(const std::string& name) {
    const auto slash = name.rfind('/');
    // Both parts must be non-empty: "Icon", "/Icon" and "Atlas/" all give no sprite.
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) return nullptr;
    // Split at the last slash, so "A/B/C" means sprite "C" in atlas "A/B".
    const auto atlas = AtlasNamed(name.substr(0, slash));
    return atlas ? Sprite(atlas->GetSprite(name.substr(slash + 1))) : nullptr;
}

}  // namespace ui
