#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Rect.h"

namespace platform {

// The images, materials and fonts the UI draws with, and the references that keep them. They keep the
// shape of the asset system's textures, sprites, materials and fonts, so that those can take their place.

// RGBA pixels, 8 bits a channel, rows from the top-left corner.
class UITexture {
public:
    UITexture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Throws std::out_of_range outside the texture.
    glm::u8vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 colour);
    // Marks the pixels as changed so that renderers upload them again.
    void Apply() { ++version_; }
    int version() const { return version_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    int version_ = 0;
};
using TextureRef = std::shared_ptr<UITexture>;
// A watch on a texture that does not keep it alive.
inline std::weak_ptr<UITexture> WeakOf(const TextureRef& texture) {
    return texture;
}

// A rectangle of a texture (pixel coordinates from the texture's top-left corner), its pivot (a fraction of
// the rectangle from its bottom-left corner), pixels per unit, and the border widths of a sliced image
// (left, bottom, right, top, in pixels).
class UISprite {
public:
    UISprite(std::string name, TextureRef texture, Rect rect, glm::vec2 pivot = glm::vec2(0.5f),
             float pixelsPerUnit = 100.0f, glm::vec4 border = glm::vec4(0.0f));

    const std::string& name() const { return name_; }
    const TextureRef& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const glm::vec2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const glm::vec4& border() const { return border_; }

private:
    std::string name_;
    TextureRef texture_;
    Rect rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    glm::vec4 border_;
};
using SpriteRef = std::shared_ptr<UISprite>;

// A shader name, a main colour and named float properties (the stencil test of masked graphics is kept in
// them as well). Clone gives an independent copy.
class UIMaterial {
public:
    UIMaterial(std::string name, std::string shader);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& colour) { color_ = colour; }
    bool HasProperty(std::string_view property) const;
    // 0 for a property the material does not have.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    std::shared_ptr<UIMaterial> Clone() const;

private:
    std::string name_;
    std::string shader_;
    glm::vec4 color_{1.0f};
    std::map<std::string, float, std::less<>> floats_;
};
using MaterialRef = std::shared_ptr<UIMaterial>;

// A TrueType or OpenType font file (or collection) kept as bytes.
class UIFont {
public:
    UIFont(std::string name, std::vector<std::uint8_t> bytes);
    // Null when the file cannot be read.
    static std::shared_ptr<UIFont> LoadFile(const std::string& name, const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
};
using FontRef = std::shared_ptr<UIFont>;

}  // namespace platform
