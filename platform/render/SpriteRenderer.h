#pragma once

#include <memory>

#include "platform/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteSource.h"

namespace platform {

// A sprite standing in the world on the object's x-y plane: its rectangle of texture, sized by its pixels per
// unit around its pivot, tinted by a colour, optionally flipped. Both sides are drawn.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const SpriteSource>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const SpriteSource> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& colour) { color_ = colour; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    Bounds bounds() const override;
    bool HasGeometry() const override;
    void Collect(DrawList& list, const Camera& camera) const override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    // The corners in the object's space: bottom left, bottom right, top right, top left.
    bool LocalCorners(glm::vec3 (&corners)[4]) const;

    std::shared_ptr<const SpriteSource> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace platform
