/*
 * Colours a whole text from bottom to top by vertex height, and gives Color32 its JSON form for
 * the component's colour fields. ModifyMesh makes two passes: the first finds the lowest and
 * highest vertex, the second turns each height into a fraction and picks a colour with Lerp. No
 * vertices are added, so colours between the corners of a quad come from the renderer's
 * interpolation.
 */
#include "ui/TextVerticalGradientTwoColor.h"

#include <algorithm>
#include <limits>

#include "platform/ComponentRegistry.h"
#include "platform/ui/VertexHelper.h"

namespace platform {

void to_json(nlohmann::json& j, const Color32& c) {
    j = nlohmann::json::array({c.r, c.g, c.b, c.a});
}

void from_json(const nlohmann::json& j, Color32& c) {
    // Accepts whole numbers from 0 to 255 only; 300, -1 and 127.5 each throw. It indexes j
    // directly, so the array and length check has to run before it is called.
    const auto byte = [&](std::size_t i) {
        if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255)
            throw nlohmann::json::type_error::create(302, "expected a colour [r, g, b, a] of 0..255", &j);
        return static_cast<std::uint8_t>(j[i].get<int>());
    };
    if (!j.is_array() || j.size() != 4)
        throw nlohmann::json::type_error::create(302, "expected a colour [r, g, b, a] of 0..255", &j);
    // All four channels are read before the assignment, so a bad one throws and leaves c
    // unchanged.
    c = {byte(0), byte(1), byte(2), byte(3)};
}

}  // namespace platform

QUELLMOOR_COMPONENT("ui.TextVerticalGradientTwoColor", ui::TextVerticalGradientTwoColor,
                    platform::BaseMeshEffect)

namespace ui {

using platform::Color32;

Color32 TextVerticalGradientTwoColor::Lerp(Color32 a, Color32 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // The cast drops the fraction: from 0 to 255 at t 0.5 gives 127.5, stored as 127.
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - x) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

void TextVerticalGradientTwoColor::ModifyMesh(platform::VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    float lowest = std::numeric_limits<float>::max();
    // lowest() is the most negative float. min() would be a tiny positive number and give a wrong
    // top for a text lying wholly below y 0.
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& v : vh.vertices()) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    const float height = highest - lowest;
    // The colour both halves share at center, so the gradient has no jump there.
    const Color32 mid = Lerp(bottomColor, topColor, 0.5f);
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        platform::UIVertex v;
        vh.PopulateUIVertex(v, i);
        // A text without height is all at its bottom.
        const float t = height > 0.0f ? (v.position.y - lowest) / height : 0.0f;
        // The exact ends 0 and 1 give one flat colour, which also keeps the last branch from
        // dividing by 1 - 1.
        if (center == 0.0f) {
            v.color = bottomColor;
        } else if (center == 1.0f) {
            v.color = topColor;
        } else if (t < center) {
            // With the default colours, center 0.5 and a text from y 0 to 40, a vertex at y 10 has
            // t 0.25, is halfway to mid and gets 63. One at y 30 is halfway from mid to the top
            // and gets 191.
            v.color = Lerp(bottomColor, mid, t / center);
        } else {
            v.color = Lerp(mid, topColor, (t - center) / (1.0f - center));
        }
        vh.SetUIVertex(v, i);
    }
}

}  // namespace ui
