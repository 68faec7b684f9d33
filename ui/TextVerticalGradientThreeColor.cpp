/*
 * Recolours a text mesh by cutting each character quad into five stacked quads whose corners carry
 * the gradient colours. ModifyMesh copies the mesh out as a triangle stream, clears it, builds the
 * new vertices from the four outer corners plus four inner pairs, and writes the result back.
 * Inner places the pairs and Multiply blends the outer corners with the text's own colour when
 * that is asked for.
 */
#include "ui/TextVerticalGradientThreeColor.h"

#include <array>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/ui/VertexHelper.h"

QUELLMOOR_COMPONENT("ui.TextVerticalGradientThreeColor", ui::TextVerticalGradientThreeColor,
                    platform::BaseMeshEffect)

namespace ui {

using platform::Color32;
using platform::UIVertex;

namespace {

// Two triangles of three vertices make one quad in the stream, with two of its corners repeated.
constexpr int kStreamPerQuad = 6;
// Fractions of the character's height, measured from the bottom and ordered from the top down.
// They pair by index with the colours in bands, so both arrays must keep the same order.
constexpr std::array<float, 4> kInnerHeights = {0.85f, 0.5f, 0.3f, 0.1f};

// A vertex between the lower and the upper corner of one side, at the fraction h of the height.
UIVertex Inner(const UIVertex& upper, const UIVertex& lower, float h, Color32 colour) {
    UIVertex v;
    // With the lower corner at y 10 and the upper at y 20, h 0.85 gives y 18.5. The texture
    // coordinate below uses the same fraction, so the glyph's picture is not distorted by the
    // cuts.
    v.position = {upper.position.x, lower.position.y + (upper.position.y - lower.position.y) * h, 0.0f};
    v.uv0 = lower.uv0 + (upper.uv0 - lower.uv0) * h;
    v.color = colour;
    v.normal = glm::vec3(0.0f);
    v.tangent = glm::vec4(0.0f);
    v.uv1 = glm::vec2(0.0f);
    return v;
}

}  // namespace

// Shifting by 8 divides by 256, not 255, so full white times full white gives 65025 >> 8 = 254,
// and 255 times 128 gives 127.
Color32 TextVerticalGradientThreeColor::Multiply(Color32 a, Color32 b) {
    const auto channel = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y) >> 8);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

void TextVerticalGradientThreeColor::ModifyMesh(platform::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The stream has to be copied before this, since the mesh is emptied here and refilled from
    // out at the end.
    vh.Clear();
    const Color32 top = Color32::From(colorTop);
    const Color32 bottom = Color32::From(colorBottom);
    const std::array<Color32, 4> bands = {top, Color32::From(colorCenterTop), Color32::From(colorCenter),
                                          Color32::From(colorBottomTop)};
    const auto corner = [&](const UIVertex& v, Color32 band) {
        UIVertex c = v;
        c.color = MultiplyTextColor ? Multiply(v.color, band) : band;
        return c;
    };
    std::vector<UIVertex> out;
    // Each quad of 6 vertices turns into 5 bands of 6, so 12 incoming vertices reserve room for
    // 60.
    out.reserve(stream.size() / kStreamPerQuad * 30);
    // A trailing group of fewer than six vertices is left out of the new mesh.
    for (std::size_t b = 0; b + kStreamPerQuad <= stream.size(); b += kStreamPerQuad) {
        // A quad arrives in the order that band writes: upper left, upper right, lower right,
        // lower right, lower left, upper left. Offsets 2 and 5 are the repeated corners, so 0, 1,
        // 3 and 4 are enough.
        const UIVertex tl = corner(stream[b], top);
        const UIVertex tr = corner(stream[b + 1], top);
        const UIVertex br = corner(stream[b + 3], bottom);
        const UIVertex bl = corner(stream[b + 4], bottom);
        std::array<UIVertex, 4> left;
        std::array<UIVertex, 4> right;
        for (std::size_t i = 0; i < kInnerHeights.size(); ++i) {
            // Positions come from the untouched stream vertices, and the colour is the band's own,
            // so the text's colour does not enter here.
            left[i] = Inner(stream[b], stream[b + 4], kInnerHeights[i], bands[i]);
            right[i] = Inner(stream[b + 1], stream[b + 3], kInnerHeights[i], bands[i]);
        }
        // Five bands from the top down, two triangles each.
        const auto band = [&](const UIVertex& ul, const UIVertex& ur, const UIVertex& lr,
                              const UIVertex& ll) {
            out.insert(out.end(), {ul, ur, lr, lr, ll, ul});
        };
        band(tl, tr, right[0], left[0]);
        band(left[0], right[0], right[1], left[1]);
        band(left[1], right[1], right[2], left[2]);
        band(left[2], right[2], right[3], left[3]);
        band(left[3], right[3], br, bl);
    }
    vh.AddUIVertexTriangleStream(out);
}

}  // namespace ui
