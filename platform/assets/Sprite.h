#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Rect.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/SpriteSource.h"

namespace platform {

// A rectangle of a texture shown as an image. The rectangle is in the texture's pixel coordinates (top-left
// origin); the pivot is a fraction of the rectangle with (0, 0) at its bottom-left corner and (1, 1) at its
// top-right corner, as the engine counts it. The border (left, bottom, right, top, in pixels) is what a
// sliced image keeps unstretched at its edges.
class Sprite : public Asset, public SpriteSource {
public:
    static constexpr AssetType kType = AssetType::Sprite;
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot = glm::vec2(0.5f),
           float pixelsPerUnit = kDefaultPixelsPerUnit, glm::vec4 border = glm::vec4(0.0f));

    // Null when there is no texture, the rectangle leaves it or the border is wider than the rectangle.
    static std::shared_ptr<Sprite> Create(const AssetRef<Texture2D>& texture, Rect rect, glm::vec2 pivot,
                                          float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          glm::vec4 border = glm::vec4(0.0f));

    AssetRef<Texture2D> texture() const { return AssetRef<Texture2D>(texture_); }
    const Rect& rect() const { return rect_; }
    const Rect& textureRect() const override { return rect_; }
    const glm::vec2& pivot() const override { return pivot_; }
    float pixelsPerUnit() const override { return pixelsPerUnit_; }
    const glm::vec4& border() const { return border_; }
    std::shared_ptr<const TextureSource> textureSource() const override { return texture_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    glm::vec4 border_;
};

}  // namespace platform
