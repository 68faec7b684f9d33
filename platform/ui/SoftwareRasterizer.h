#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color32.h"
#include "platform/ui/UIDrawBackend.h"

namespace platform {

// RGBA pixels, 8 bits a channel, rows from the top-left corner.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// Draws UI meshes straight into pixels: fills and scaled blits for axis-aligned quads, and triangles with
// interpolated colours and nearest texture samples for the rest. Pixel centres decide coverage. Blending is
// "source over" with the source's alpha; additive blending adds the source weighted by its alpha.
class SoftwareRasterizer {
public:
    explicit SoftwareRasterizer(PixelTarget target) : target_(target) {}

    void Fill(float x0, float y0, float x1, float y1, Color32 color, bool additive, const PixelRect& clip);
    // Texture coordinates from the texture's top-left corner; the colour modulates the texture.
    void Blit(float x0, float y0, float x1, float y1, const UITexture& texture, float u0, float v0, float u1,
              float v1, Color32 color, TexelMode texels, bool additive, const PixelRect& clip);
    void Triangle(const UIDrawVertex& a, const UIDrawVertex& b, const UIDrawVertex& c,
                  const UITexture* texture, TexelMode texels, bool additive, const PixelRect& clip);

    PixelRect bounds() const { return {0, 0, target_.width, target_.height}; }

private:
    std::uint8_t* At(int x, int y) const {
        return target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + x * 4;
    }
    // The pixel columns (or rows) whose centres lie in [a, b), within the clip.
    static void Span(float a, float b, int clipStart, int clipEnd, int& first, int& last);

    PixelTarget target_;
    std::vector<int> columns_;
};

// Draws through a software rasterizer into a frame's pixels.
class SurfaceDrawBackend : public UIDrawBackend {
public:
    explicit SurfaceDrawBackend(PixelTarget target) : rasterizer_(target) {}
    void Draw(const UIDrawCall& call) override;

private:
    SoftwareRasterizer rasterizer_;
};

}  // namespace platform
