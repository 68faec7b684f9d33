#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/Font.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Material.h"
#include "platform/ui/UIAssets.h"

namespace ui {

// How object trees name what the asset system loads: a sprite "Atlas/Sprite" comes from the built-in atlas
// of that path, an open package's atlas of that name or an atlas bound by tag; a texture, material or font
// is the built-in asset of that path ("Materials/UIGray", "Font/SIMHEI"). The UI draws the assets
// themselves; an asset that has been destroyed (its package unloaded) is none.
class UIAssetBridge {
public:
    // Installs the names; again does nothing.
    static void Install();

    static platform::TextureRef Texture(const platform::AssetRef<platform::Texture2D>& texture);
    static platform::SpriteRef Sprite(const platform::AssetRef<platform::Sprite>& sprite);
    static platform::MaterialRef Material(const platform::AssetRef<platform::Material>& material);
    static platform::FontRef Font(const platform::AssetRef<platform::Font>& font);

    // A sprite named "Atlas/Sprite" as object trees name it; none when no atlas of that name is at hand.
    static platform::SpriteRef FindSprite(const std::string& name);
};

}  // namespace ui
