#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/Rect.h"
#include "platform/render/TextureSource.h"

namespace platform {

// A rectangle of a texture shown as an image: the rectangle in the texture's pixels (origin at the top left),
// the pivot as a fraction of the rectangle ((0, 0) its bottom-left corner), and how many pixels make a unit.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    virtual std::shared_ptr<const TextureSource> textureSource() const = 0;
    virtual const Rect& textureRect() const = 0;
    virtual const glm::vec2& pivot() const = 0;
    virtual float pixelsPerUnit() const = 0;
};

}  // namespace platform
