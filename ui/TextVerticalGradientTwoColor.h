#pragma once

#include "platform/Color32.h"
#include "platform/Record.h"
#include "platform/ui/BaseMeshEffect.h"

namespace ui {

// A vertical gradient over a whole text, from the bottom colour through their mid colour at `center` to
// the top colour.
class TextVerticalGradientTwoColor : public platform::BaseMeshEffect {
public:
    platform::Color32 topColor{255, 255, 255, 255};
    platform::Color32 bottomColor{0, 0, 0, 255};
    float center = 0.5f;

    QUELLMOOR_FIELDS(TextVerticalGradientTwoColor, topColor, bottomColor, center)

    // Per channel a + (b - a) t, t clamped to 0..1, truncated.
    static platform::Color32 Lerp(platform::Color32 a, platform::Color32 b, float t);

    void ModifyMesh(platform::VertexHelper& vh) override;
};

}  // namespace ui

namespace platform {
// A 32-bit colour in object trees is [r, g, b, a], each 0..255.
void to_json(nlohmann::json& j, const Color32& c);
void from_json(const nlohmann::json& j, Color32& c);
}  // namespace platform
