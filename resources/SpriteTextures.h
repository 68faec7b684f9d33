#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

namespace resources {

// Sprites and textures made at run time from loaded ones.
class SpriteTextures {
public:
    // A sprite over the whole texture, named after it; null without a texture.
    static std::shared_ptr<platform::Sprite> WholeTextureSprite(
        const platform::AssetRef<platform::Texture2D>& texture, glm::vec2 pivot);
    // A new texture holding the pixels of the sprite's rectangle of its texture (whole pixels), applied.
    static std::shared_ptr<platform::Texture2D> CutOut(const platform::Sprite& sprite);
};

}  // namespace resources
