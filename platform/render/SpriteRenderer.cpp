/*
 * Draws a sprite as a flat rectangle of two triangles. LocalCorners sizes the rectangle around the
 * sprite's pivot, and both bounds and Collect start from it, so the box and the drawn shape agree.
 * Collect then adds texture coordinates, tint and the base class's state and order, and passes the
 * triangles to the draw list.
 */
#include "platform/render/SpriteRenderer.h"

#include <utility>

#include "platform/ComponentRegistry.h"
#include "platform/JsonColor.h"
#include "platform/Transform.h"

namespace platform {

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const {
    static const auto sprites = std::make_shared<Material>("Sprites-Default", "Sprites/Default");
    return sprites;
}

bool SpriteRenderer::HasGeometry() const {
    // Requiring a positive pixelsPerUnit also protects the divisions in LocalCorners.
    return sprite_ && sprite_->textureSource() && sprite_->pixelsPerUnit() > 0.0f;
}

// Fills the corners from the bottom left, by way of the bottom right, around to the top left; on
// false they are left unset. A rectangle of 100 by 50 pixels at 100 pixels per unit with pivot
// (0.5, 0.5) is 1 by 0.5 units, with left -0.5 and bottom -0.25.
bool SpriteRenderer::LocalCorners(glm::vec3 (&corners)[4]) const {
    if (!HasGeometry()) return false;
    const Rect& rect = sprite_->textureRect();
    const float width = rect.width / sprite_->pixelsPerUnit();
    const float height = rect.height / sprite_->pixelsPerUnit();
    const float left = -sprite_->pivot().x * width;
    const float bottom = -sprite_->pivot().y * height;
    corners[0] = {left, bottom, 0.0f};
    corners[1] = {left + width, bottom, 0.0f};
    corners[2] = {left + width, bottom + height, 0.0f};
    corners[3] = {left, bottom + height, 0.0f};
    return true;
}

Bounds SpriteRenderer::bounds() const {
    glm::vec3 corners[4];
    // Without a sprite to measure, the bounds shrink to a point at the object's position.
    if (!LocalCorners(corners)) return {transform().position(), glm::vec3(0.0f)};
    Bounds local = Bounds::FromMinMax(corners[0], corners[2]);
    return TransformBounds(transform().localToWorldMatrix(), local);
}

void SpriteRenderer::Collect(DrawList& list, const Camera& /*camera*/) const {
    glm::vec3 local[4];
    if (!LocalCorners(local)) return;
    const auto texture = sprite_->textureSource();
    // Checked before the texture's width and height are used as divisors.
    if (!texture->hasPixels()) return;
    const Rect& rect = sprite_->textureRect();
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    // The rectangle counts rows from the top; texture coordinates count from the bottom.
    float u0 = rect.x / w, u1 = (rect.x + rect.width) / w;
    // In a texture 100 high, a rectangle at y = 10 with height 20 covers v from 0.7 to 0.9.
    float v0 = 1.0f - (rect.y + rect.height) / h, v1 = 1.0f - rect.y / h;
    // Flipping swaps texture coordinates only; the corners stay, so the bounds and the triangles'
    // facing do not change, and the image mirrors within its rectangle, not about the pivot.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Color base = MainColor();
    // The renderer's colour multiplies the material's channel by channel, alpha included.
    const Color tint{color_.r * base.r, color_.g * base.g, color_.b * base.b, color_.a * base.a};
    const glm::mat4 matrix = transform().localToWorldMatrix();
    DrawList::Corner corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {glm::vec3(matrix * glm::vec4(local[i], 1.0f)), tint, uv[i]};
    const int state = list.AddState(State(texture));
    // Both triangles get the depth of the sprite's centre, so neither half sorts apart from the
    // other.
    const float depth = list.ViewDepth(bounds().center);
    // This corner order faces local negative z, the same way as the front of BuildQuad's mesh.
    list.AddTriangle({corners[0], corners[2], corners[1]}, state, Order(), depth, false);
    list.AddTriangle({corners[0], corners[3], corners[2]}, state, Order(), depth, false);
}

namespace {

std::vector<FieldAccessor> SpriteRendererFields() {
    return {PropertyField<Color, SpriteRenderer>(
                "color", [](const SpriteRenderer& r) { return r.color(); },
                [](SpriteRenderer& r, const Color& c) { r.SetColor(c); }),
            PropertyField<bool, SpriteRenderer>(
                "flipX", [](const SpriteRenderer& r) { return r.flipX(); },
                [](SpriteRenderer& r, bool f) { r.SetFlipX(f); }),
            PropertyField<bool, SpriteRenderer>(
                "flipY", [](const SpriteRenderer& r) { return r.flipY(); },
                [](SpriteRenderer& r, bool f) { r.SetFlipY(f); })};
}

// Naming Renderer as the base ties these fields to the ones registered there, such as the material
// and sorting order.
[[maybe_unused]] const bool registered =
    RegisterComponent<SpriteRenderer, Renderer>("Platform.SpriteRenderer", SpriteRendererFields());

}  // namespace
}  // namespace platform
