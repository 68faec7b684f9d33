#pragma once

#include <optional>
#include <vector>

#include "platform/Color32.h"
#include "platform/ui/UIAssets.h"

namespace platform {

// A rectangle of target pixels (from the top-left corner).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& other) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A vertex in target pixels; u, v address the texture from its top-left corner.
struct UIDrawVertex {
    float x = 0.0f;
    float y = 0.0f;
    Color32 color;
    float u = 0.0f;
    float v = 0.0f;
};

// How texels are taken: as they are, as their grey (luminance), or as white in the texture's shape.
enum class TexelMode { Normal, Gray, White };

// One mesh to draw: triangles over the vertices, textured (white without a texture), blended over what is
// there (or added to it), clipped to a rectangle when one is given.
struct UIDrawCall {
    const std::vector<UIDrawVertex>* vertices = nullptr;
    const std::vector<int>* indices = nullptr;
    TextureRef texture;
    TexelMode texels = TexelMode::Normal;
    bool additive = false;
    std::optional<PixelRect> clip;
};

// Where the UI renderer's meshes go: an SDL renderer, or straight into the pixels of a software frame.
class UIDrawBackend {
public:
    virtual ~UIDrawBackend() = default;
    virtual void Draw(const UIDrawCall& call) = 0;
    int drawCalls() const { return drawCalls_; }
    int textureUploads() const { return textureUploads_; }

protected:
    // The two triangles from index t on, when they cover exactly an axis-aligned rectangle in one colour
    // with texture coordinates along its axes: then its target rectangle and its texture coordinates
    // (left, top, right, bottom). Blits and fills draw such quads far faster than triangles.
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
        Color32 color;
    };
    static std::optional<Quad> AsQuad(const UIDrawCall& call, std::size_t t);

    int drawCalls_ = 0;
    int textureUploads_ = 0;
};

}  // namespace platform
