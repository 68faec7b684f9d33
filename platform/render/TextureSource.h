#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// An image the renderers can draw: RGBA pixels, 8 bits a channel, rows from the top. A renderer uploads it
// once and again only when its version changes; a texture whose pixels do not fill its size (released, say)
// draws nothing.
class TextureSource {
public:
    virtual ~TextureSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual const std::vector<std::uint8_t>& pixels() const = 0;
    virtual int version() const = 0;

    bool hasPixels() const {
        return width() > 0 && height() > 0 &&
               pixels().size() == static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4;
    }
};

}  // namespace platform
