#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Rect.h"
#include "platform/assets/Asset.h"
#include "platform/render/TextureSource.h"

namespace platform {

// How a texture keeps its pixels: RGB24 has no alpha, so every pixel written into it is opaque.
enum class TextureFormat { RGBA32, RGB24 };

// An RGBA image, 8 bits a channel. Pixel coordinates start at the top-left corner, rows run downwards (the
// order of PNG files and of SDL surfaces); sprite rectangles use the same coordinates.
class Texture2D : public Asset, public TextureSource {
public:
    static constexpr AssetType kType = AssetType::Texture2D;
    // Larger images are refused: a damaged header must not make the loader allocate gigabytes.
    static constexpr int kMaxSize = 16384;

    Texture2D(int width, int height) : Texture2D({}, width, height) {}
    Texture2D(std::string name, int width, int height);
    // Opaque black in RGB24.
    Texture2D(int width, int height, TextureFormat format);
    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    // Decodes a PNG; null with the reason in error when the bytes are not one.
    static std::shared_ptr<Texture2D> DecodePNG(std::string name, std::span<const std::uint8_t> png,
                                                std::string& error);

    // Replaces size and pixels with the decoded PNG; false (nothing changed) when it is not one.
    bool LoadImage(std::span<const std::uint8_t> png);
    std::vector<std::uint8_t> EncodeToPNG() const;

    TextureFormat format() const { return format_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    const std::vector<std::uint8_t>& pixels() const override { return pixels_; }

    // Pixel access; a rectangle outside the texture throws std::out_of_range.
    glm::u8vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 colour);
    std::vector<glm::u8vec4> GetPixels32(int x, int y, int width, int height) const;
    void SetPixels32(int x, int y, int width, int height, std::span<const glm::u8vec4> colours);

    // Copies the source rectangle of the active render texture (RenderTexture::active) to the texture with
    // its top-left corner at (destX, destY), both in top-left pixel coordinates; false, with nothing copied,
    // when there is no active render texture. A rectangle outside either throws std::out_of_range. Apply
    // afterwards to show the change.
    bool ReadPixels(const Rect& source, int destX, int destY);

    // Marks the pixels as changed so that renderers upload them again.
    void Apply() { ++version_; }
    int version() const override { return version_; }

protected:
    void ReleaseContents() override;

private:
    void CheckRect(int x, int y, int width, int height) const;
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

    TextureFormat format_ = TextureFormat::RGBA32;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    int version_ = 0;
};

}  // namespace platform
