/*
 * Holds an image as rows of four bytes per pixel and converts it from and to PNG through stb. The
 * constructors and the decoder keep one rule: the pixel buffer is exactly width * height * 4
 * bytes. Pixel access passes CheckRect before it touches the buffer, and an RGB24 texture uses the
 * same layout with alpha held at 255. Releasing the contents empties the buffer and sets the size
 * to zero.
 */
#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "platform/render/RenderTexture.h"

namespace platform {
namespace {

bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Texture2D::kMaxSize && height <= Texture2D::kMaxSize;
}

// stb may call this several times for one image; context is the vector that gathers the pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// A bad size yields an empty buffer here, so the constructor this delegates to throws instead of a
// huge or negative size being allocated. Otherwise the pixels start as zeros, transparent black.
Texture2D::Texture2D(std::string name, int width, int height)
    : Texture2D(std::move(name), width, height,
                std::vector<std::uint8_t>(ValidSize(width, height) ? std::size_t(width) * height * 4 : 0)) {}

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture2D({}, width, height) {
    format_ = format;
    if (format_ != TextureFormat::RGB24) return;
    // Alpha is the fourth byte of each pixel: offsets 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < pixels_.size(); alpha += 4) pixels_[alpha] = 255;
}

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Asset(kType, std::move(name)) {
    // Tested before any member is set. A 2x3 texture needs 2 * 3 * 4 = 24 bytes.
    if (!ValidSize(width, height) || rgba.size() != std::size_t(width) * height * 4)
        throw std::invalid_argument("texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " does not fit its pixels");
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
}

std::shared_ptr<Texture2D> Texture2D::DecodePNG(std::string name, std::span<const std::uint8_t> png,
                                                std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // stb decodes other image formats as well, so the signature is compared first to accept PNG
    // alone.
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool isPng = png.size() >= sizeof kSignature &&
                       std::equal(std::begin(kSignature), std::end(kSignature), png.begin());
    const int length = static_cast<int>(png.size());
    if (!isPng || png.size() > static_cast<std::size_t>(INT32_MAX) ||
        !stbi_info_from_memory(png.data(), length, &width, &height, &channels)) {
        error = "'" + name + "' is not a PNG image";
        return nullptr;
    }
    // The size comes from the header, so an image that is too large is refused before its pixels
    // are decoded.
    if (!ValidSize(width, height)) {
        error =
            "'" + name + "' has an unsupported size " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    // The final 4 asks for four channels whatever the file has; channels still reports the file's
    // own count.
    stbi_uc* data = stbi_load_from_memory(png.data(), length, &width, &height, &channels, 4);
    if (!data) {
        error = "'" + name + "' could not be decoded";
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(data, data + std::size_t(width) * height * 4);
    // The buffer is stb's, so it is released once its bytes are copied.
    stbi_image_free(data);
    return std::make_shared<Texture2D>(std::move(name), width, height, std::move(rgba));
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
    std::string error;
    // Decodes into a separate texture, so a failure leaves this one unchanged. Success replaces
    // the size as well and turns an RGB24 texture into RGBA32.
    auto decoded = DecodePNG(name(), png, error);
    if (!decoded) return false;
    format_ = TextureFormat::RGBA32;
    width_ = decoded->width_;
    height_ = decoded->height_;
    pixels_ = std::move(decoded->pixels_);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> png;
    if (pixels_.empty()) return png;
    // The last argument is the length of a row in bytes.
    stbi_write_png_to_func(AppendBytes, &png, width_, height_, 4, pixels_.data(), width_ * 4);
    return png;
}

void Texture2D::CheckRect(int x, int y, int width, int height) const {
    // The far edge is exclusive: in a width of 4, x 3 with width 1 passes and x 4 throws. An empty
    // rectangle is allowed.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_)
        throw std::out_of_range("Texture rectangle is out of bounds (" + std::to_string(x) + ", " +
                                std::to_string(y) + ", " + std::to_string(width) + ", " +
                                std::to_string(height) + ") in " + std::to_string(width_) + "x" +
                                std::to_string(height_));
}

glm::u8vec4 Texture2D::GetPixel(int x, int y) const {
    CheckRect(x, y, 1, 1);
    const auto* p = &pixels_[Offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, glm::u8vec4 colour) {
    CheckRect(x, y, 1, 1);
    auto* p = &pixels_[Offset(x, y)];
    for (int c = 0; c < 4; ++c) p[c] = colour[c];
    // Whatever alpha the caller gave, an RGB24 pixel stays opaque.
    if (format_ == TextureFormat::RGB24) p[3] = 255;
}

// Row by row from y: pixel (column, row) lands at (row - y) * width + (column - x).
std::vector<glm::u8vec4> Texture2D::GetPixels32(int x, int y, int width, int height) const {
    CheckRect(x, y, width, height);
    std::vector<glm::u8vec4> result;
    result.reserve(std::size_t(width) * height);
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) {
            const auto* p = &pixels_[Offset(column, row)];
            result.emplace_back(p[0], p[1], p[2], p[3]);
        }
    return result;
}

void Texture2D::SetPixels32(int x, int y, int width, int height, std::span<const glm::u8vec4> colours) {
    CheckRect(x, y, width, height);
    // Both checks come before the first write, so a refused call changes no pixel.
    if (colours.size() != std::size_t(width) * height)
        throw std::invalid_argument("SetPixels32 needs one colour per pixel of the rectangle");
    auto colour = colours.begin();
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column, ++colour) {
            auto* p = &pixels_[Offset(column, row)];
            for (int c = 0; c < 4; ++c) p[c] = (*colour)[c];
            if (format_ == TextureFormat::RGB24) p[3] = 255;
        }
}

// Copies from the active render texture into this one. False means there is none or its read-back
// is empty; a rectangle outside either texture throws. Only the pixel buffer changes: unlike
// LoadImage, this does not call Apply.
bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const std::shared_ptr<RenderTexture> active = RenderTexture::active();
    if (!active) return false;
    // The casts drop fractions, so 10.9 reads from 10.
    const int x = static_cast<int>(source.x);
    const int y = static_cast<int>(source.y);
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.height);
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > active->width() ||
        y + height > active->height())
        throw std::out_of_range("ReadPixels: the rectangle is outside the render texture");
    // Checked before the read-back, so a bad destination costs no copy from the render texture.
    CheckRect(destX, destY, width, height);
    const std::vector<std::uint8_t> from = active->ReadBack();
    if (from.empty()) return false;
    const auto sourceWidth = static_cast<std::size_t>(active->width());
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // The read-back covers the whole render texture, so rows step by its width: at width
            // 100, column 5 of row 2 starts at (2 * 100 + 5) * 4 = 820.
            const std::uint8_t* s =
                &from[((static_cast<std::size_t>(y + row)) * sourceWidth + x + column) * 4];
            std::uint8_t* d = &pixels_[Offset(destX + column, destY + row)];
            for (int c = 0; c < 4; ++c) d[c] = s[c];
            if (format_ == TextureFormat::RGB24) d[3] = 255;
        }
    return true;
}

void Texture2D::ReleaseContents() {
    // The swap frees the memory. With the size at zero, CheckRect then refuses every pixel and
    // EncodeToPNG returns no bytes.
    std::vector<std::uint8_t>().swap(pixels_);
    width_ = 0;
    height_ = 0;
}

}  // namespace platform
