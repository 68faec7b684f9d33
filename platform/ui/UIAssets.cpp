#include "platform/ui/UIAssets.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace platform {

UITexture::UITexture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

glm::u8vec4 UITexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the texture");
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void UITexture::SetPixel(int x, int y, glm::u8vec4 colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the texture");
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    for (int i = 0; i < 4; ++i) pixels_[at + i] = colour[i];
}

UISprite::UISprite(std::string name, TextureRef texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit,
                   glm::vec4 border)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

UIMaterial::UIMaterial(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

bool UIMaterial::HasProperty(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

float UIMaterial::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

std::shared_ptr<UIMaterial> UIMaterial::Clone() const {
    return std::make_shared<UIMaterial>(*this);
}

UIFont::UIFont(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {}

std::shared_ptr<UIFont> UIFont::LoadFile(const std::string& name, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    return std::make_shared<UIFont>(name, std::move(bytes));
}

}  // namespace platform
