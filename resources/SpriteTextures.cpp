/*
 * Builds sprites and textures from loaded ones: one method wraps an entire texture in a sprite,
 * the other copies a sprite's pixels into a texture of its own.
 */
#include "resources/SpriteTextures.h"

namespace resources {

std::shared_ptr<platform::Sprite> SpriteTextures::WholeTextureSprite(
    const platform::AssetRef<platform::Texture2D>& texture, glm::vec2 pivot) {
    if (!texture) return nullptr;
    const platform::Rect rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                              static_cast<float>(texture->height())};
    return platform::Sprite::Create(texture, rect, pivot);
}

std::shared_ptr<platform::Texture2D> SpriteTextures::CutOut(const platform::Sprite& sprite) {
    const auto& rect = sprite.textureRect();
    // The casts cut fractions towards zero: a rectangle with x 10.7 and width 32.9 is read from
    // column 10, 32 pixels wide.
    const int x = static_cast<int>(rect.x);
    const int y = static_cast<int>(rect.y);
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    auto texture = std::make_shared<platform::Texture2D>(width, height);
    const auto pixels = sprite.texture()->GetPixels32(x, y, width, height);
    texture->SetPixels32(0, 0, width, height, pixels);
    texture->Apply();
    return texture;
}

}  // namespace resources
