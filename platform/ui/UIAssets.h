#pragma once

#include <memory>
#include <string>

#include "platform/assets/Font.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Material.h"

namespace platform {

// The UI draws the asset system's own textures, sprites, materials and fonts, so that what a package loads
// is what a graphic shows (a property written on a shared material reaches every graphic that uses it).
using UITexture = Texture2D;
using UISprite = Sprite;
using UIMaterial = Material;
using UIFont = Font;

using TextureRef = std::shared_ptr<Texture2D>;
using SpriteRef = std::shared_ptr<Sprite>;
using MaterialRef = std::shared_ptr<Material>;
using FontRef = std::shared_ptr<Font>;

// A watch on a texture that does not keep it alive.
inline std::weak_ptr<UITexture> WeakOf(const TextureRef& texture) {
    return texture;
}

// The shared pointer of an asset reference; null once the asset is destroyed.
template <class T>
std::shared_ptr<T> SharedOf(const AssetRef<T>& asset) {
    return asset ? asset.shared() : nullptr;
}

// A TrueType or OpenType font file (or collection); null when the file cannot be read.
FontRef LoadFontFile(const std::string& name, const std::string& path);

}  // namespace platform
