/*
 * Draws a fading band behind a moving object. LateUpdate maintains points_, dropping expired
 * points at the front and adding the object's position at the back. Collect walks that queue from
 * newest to oldest, turns age into width and colour, and passes the result to AddStrip. The last
 * part registers the component and its fields, which are read and written through the public
 * getters and setters.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/JsonColor.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/StripGeometry.h"

namespace platform {

// One material is shared by all trails that use the default, so a change to it shows on each of
// them.
std::shared_ptr<Material> TrailRenderer::DefaultMaterial() const {
    static const auto trails = std::make_shared<Material>("Default-Trail", "Sprites/Default");
    return trails;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Without this, a trail enabled again somewhere else would stretch a band from its old place
    // to the new one.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    // Births never decrease from front to back, so only the front needs testing. This runs before
    // the emitting check so that a stopped trail still fades out.
    const double now = Time::timeAsDouble();
    while (!points_.empty() && now - points_.front().born >= time_) points_.pop_front();
    if (!emitting_) return;
    const glm::vec3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, now});
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return points_[static_cast<std::size_t>(index)].position;
}

Bounds TrailRenderer::bounds() const {
    Bounds b{transform().position(), glm::vec3(0.0f)};
    for (const auto& p : points_) b.Encapsulate(p.position);
    // Widened by half the widest band on every axis, since the band can turn any way to face the
    // camera. The multiplier may be negative, hence its absolute value.
    b.extents += glm::vec3(std::max(startWidth_, endWidth_) * std::abs(widthMultiplier_) * 0.5f);
    return b;
}

void TrailRenderer::Collect(DrawList& list, const Camera& camera) const {
    // A time of zero or less would break the division by time_ below.
    if (points_.empty() || time_ <= 0.0f) return;
    const double now = Time::timeAsDouble();
    const Color tint = MainColor();
    std::vector<StripPoint> strip;
    auto add = [&](const glm::vec3& position, double born) {
        // With time 5, a point born 2 seconds ago has age 0.4; widths from 1 to 0 then give 0.6
        // there.
        const float age = std::clamp(static_cast<float>((now - born) / time_), 0.0f, 1.0f);
        const Color c = LerpColor(startColor_, endColor_, age);
        strip.push_back({position,
                         (startWidth_ + (endWidth_ - startWidth_) * age) * widthMultiplier_,
                         {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a},
                         age});
    };
    // From the object back to the oldest point.
    const glm::vec3 head = transform().position();
    // The newest kept point may lag behind the object by up to minVertexDistance, so the band is
    // joined to the object itself. An equal position is skipped, as it would add a segment of no
    // length.
    if (emitting_ && head != points_.back().position) add(head, now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
    // One depth, taken at the centre of the bounds, serves the whole trail, so it sorts as a unit.
    AddStrip(list, camera, strip, list.AddState(State(MainTexture())), Order(),
             list.ViewDepth(bounds().center));
}

namespace {

std::vector<FieldAccessor> TrailRendererFields() {
    using T = TrailRenderer;
    return {PropertyField<float, T>(
                "time", [](const T& t) { return t.time(); }, [](T& t, float s) { t.SetTime(s); }),
            PropertyField<float, T>(
                "startWidth", [](const T& t) { return t.startWidth(); },
                [](T& t, float w) { t.SetStartWidth(w); }),
            PropertyField<float, T>(
                "endWidth", [](const T& t) { return t.endWidth(); }, [](T& t, float w) { t.SetEndWidth(w); }),
            PropertyField<float, T>(
                "widthMultiplier", [](const T& t) { return t.widthMultiplier(); },
                [](T& t, float w) { t.SetWidthMultiplier(w); }),
            PropertyField<Color, T>(
                "startColor", [](const T& t) { return t.startColor(); },
                [](T& t, const Color& c) { t.SetStartColor(c); }),
            PropertyField<Color, T>(
                "endColor", [](const T& t) { return t.endColor(); },
                [](T& t, const Color& c) { t.SetEndColor(c); }),
            PropertyField<float, T>(
                "minVertexDistance", [](const T& t) { return t.minVertexDistance(); },
                [](T& t, float d) { t.SetMinVertexDistance(d); }),
            PropertyField<bool, T>(
                "emitting", [](const T& t) { return t.emitting(); }, [](T& t, bool e) { t.SetEmitting(e); })};
}

[[maybe_unused]] const bool registered =
    RegisterComponent<TrailRenderer, Renderer>("Platform.TrailRenderer", TrailRendererFields());

}  // namespace
}  // namespace platform
