/*
 * Gives a graphic a drop shadow by rewriting its mesh. ModifyMesh takes the mesh out as a flat
 * vertex stream, ApplyShadow doubles that stream, and the result replaces the mesh. The setters
 * store their value first and then call GraphicChanged.
 */
#include "platform/ui/Shadow.h"

#include "platform/ui/UIFields.h"
#include "platform/ui/VertexHelper.h"

namespace platform {

void Shadow::SetEffectColor(const Color& colour) {
    effectColor_ = colour;
    GraphicChanged();
}

void Shadow::SetEffectDistance(const glm::vec2& distance) {
    effectDistance_ = distance;
    GraphicChanged();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    GraphicChanged();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x, float y) const {
    const Color32 colour = Color32::From(effectColor_);
    stream.reserve(stream.size() + static_cast<std::size_t>(end - start));
    for (int i = start; i < end; ++i) {
        UIVertex v = stream[static_cast<std::size_t>(i)];
        // The original moves to the end and its old slot becomes the shadow, so shadows come first
        // and the graphic draws over them.
        stream.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = colour;
        // Slot i still holds the original here, so this reads the graphic's own alpha: 128 * 128 /
        // 255 gives 64.
        if (useGraphicAlpha_)
            c.a = static_cast<std::uint8_t>(c.a * stream[static_cast<std::size_t>(i)].color.a / 255);
        v.color = c;
        stream[static_cast<std::size_t>(i)] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, 0, static_cast<int>(stream.size()), effectDistance_.x, effectDistance_.y);
    // The stream already contains the originals, so keeping the old mesh would draw them twice.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

std::vector<FieldAccessor> Shadow::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(Shadow, Color, effectColor, SetEffectColor),
            QUELLMOOR_PROPERTY(Shadow, glm::vec2, effectDistance, SetEffectDistance),
            QUELLMOOR_PROPERTY(Shadow, bool, useGraphicAlpha, SetUseGraphicAlpha)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Shadow", platform::Shadow, platform::BaseMeshEffect)
