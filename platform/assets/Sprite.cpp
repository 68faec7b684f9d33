#include "platform/assets/Sprite.h"

namespace platform {

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
               float pixelsPerUnit)
    : Asset(kType, std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(const AssetRef<Texture2D>& texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    if (!inside || pixelsPerUnit <= 0) return nullptr;
    return std::make_shared<Sprite>(texture->name(), texture.shared(), rect, pivot, pixelsPerUnit);
}

}  // namespace platform
