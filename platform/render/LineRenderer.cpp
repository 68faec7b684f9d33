/*
 * Turns a list of points into a strip whose width and colour blend along its length, and registers
 * the component with its fields. Bounds and drawing both take their points from WorldPositions, so
 * they agree on where the line is. Collect measures how far along the line each point lies, blends
 * by that fraction and hands the strip to AddStrip with its draw state, order and depth. Nothing
 * is cached: the strip is built anew at each call.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/JsonColor.h"
#include "platform/Transform.h"
#include "platform/render/StripGeometry.h"

namespace platform {

// One material, made at the first call and shared by the line renderers that fall back on it.
std::shared_ptr<Material> LineRenderer::DefaultMaterial() const {
    static const auto lines = std::make_shared<Material>("Default-Line", "Sprites/Default");
    return lines;
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0; cast directly to an unsigned size, it would be enormous. Points
    // below the new count keep their values.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace_) return positions_;
    std::vector<glm::vec3> world;
    const glm::mat4 matrix = transform().localToWorldMatrix();
    // The fourth component of 1 makes the matrix's translation apply to the point.
    for (const auto& p : positions_) world.emplace_back(matrix * glm::vec4(p, 1.0f));
    return world;
}

Bounds LineRenderer::bounds() const {
    const auto points = WorldPositions();
    if (points.empty()) return {transform().position(), glm::vec3(0.0f)};
    // Starts from the first point, so that the box does not take in the origin by accident.
    Bounds b{points.front(), glm::vec3(0.0f)};
    for (const auto& p : points) b.Encapsulate(p);
    // The band reaches half its width to either side of the points. Widths 1 and 3 with a
    // multiplier of 2 widen the box by 3 * 2 * 0.5 = 3 on each axis. A negative multiplier counts
    // by its size.
    b.extents += glm::vec3(std::max(startWidth_, endWidth_) * std::abs(widthMultiplier_) * 0.5f);
    return b;
}

void LineRenderer::Collect(DrawList& list, const Camera& camera) const {
    const auto points = WorldPositions();
    if (points.size() < 2) return;
    const auto along = LengthFractions(points);
    const Color tint = MainColor();
    std::vector<StripPoint> strip;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = along[i];
        const Color c = LerpColor(startColor_, endColor_, t);
        // With widths 1 to 3, a multiplier of 2 and t = 0.25, the width here is (1 + 2 * 0.25) * 2
        // = 3.
        strip.push_back({points[i],
                         (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_,
                         {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a},
                         t});
    }
    const auto material = sharedMaterial();
    // Turns the fraction into a texture coordinate. This comes after the blending above, which
    // needs the plain fraction: with scale 2 and offset 0.5, 0.5 becomes 1.5.
    for (auto& p : strip)
        p.along = p.along * material->mainTextureScale().x + material->mainTextureOffset().x;
    // The whole strip gets one depth, that of the centre of its bounds.
    AddStrip(list, camera, strip, list.AddState(State(MainTexture())), Order(),
             list.ViewDepth(bounds().center));
}

namespace {

std::vector<FieldAccessor> LineRendererFields() {
    using L = LineRenderer;
    // Values are applied through the public setters.
    return {PropertyField<std::vector<glm::vec3>, L>(
                "positions", [](const L& l) { return l.positions(); },
                [](L& l, const std::vector<glm::vec3>& p) { l.SetPositions(p); }),
            PropertyField<bool, L>(
                "useWorldSpace", [](const L& l) { return l.useWorldSpace(); },
                [](L& l, bool w) { l.SetUseWorldSpace(w); }),
            PropertyField<float, L>(
                "startWidth", [](const L& l) { return l.startWidth(); },
                [](L& l, float w) { l.SetStartWidth(w); }),
            PropertyField<float, L>(
                "endWidth", [](const L& l) { return l.endWidth(); }, [](L& l, float w) { l.SetEndWidth(w); }),
            PropertyField<float, L>(
                "widthMultiplier", [](const L& l) { return l.widthMultiplier(); },
                [](L& l, float w) { l.SetWidthMultiplier(w); }),
            PropertyField<Color, L>(
                "startColor", [](const L& l) { return l.startColor(); },
                [](L& l, const Color& c) { l.SetStartColor(c); }),
            PropertyField<Color, L>(
                "endColor", [](const L& l) { return l.endColor(); },
                [](L& l, const Color& c) { l.SetEndColor(c); })};
}

// The constant exists to run the registration during static initialization.
[[maybe_unused]] const bool registered =
    RegisterComponent<LineRenderer, Renderer>("Platform.LineRenderer", LineRendererFields());

}  // namespace
}  // namespace platform
