/*
 * Checks a rectangle, border and scale against a texture before making a sprite that shares
 * ownership of that texture. The constructor itself checks nothing.
 */
#include "platform/assets/Sprite.h"

namespace platform {

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
               float pixelsPerUnit, glm::vec4 border)
    : Asset(kType, std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(const AssetRef<Texture2D>& texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit, glm::vec4 border) {
    if (!texture) return nullptr;
    // Edges may touch: in a texture 64 wide, x 32 with width 32 ends at 64 and fits.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    // Opposite borders may meet but not overlap: 6 and 4 fit a width of 10.
    const bool borderFits = border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 &&
                            border.x + border.z <= rect.width && border.y + border.w <= rect.height;
    if (!inside || !borderFits || pixelsPerUnit <= 0) return nullptr;
    // The sprite starts with the texture's name.
    return std::make_shared<Sprite>(texture->name(), texture.shared(), rect, pivot, pixelsPerUnit, border);
}

}  // namespace platform
