/*
 * Turns, stretches and moves the effect's object so that it spans two points. The base Play must
 * come first, as the rest works on effectObject_ and stops when there is none.
 */
#include "ui/LineEffect.h"

#include <glm/geometric.hpp>

#include "framework/GameFrameEntry.h"
#include "ui/EffectModule.h"

namespace ui {

LineEffect::LineEffect(EffectData config, const glm::vec3& position, const glm::vec3& rotation,
                       const glm::vec3& start, const glm::vec3& end, platform::Transform* parent)
    : BaseEffect(std::move(config), position, rotation, parent), m_targetPos(end), m_startPos(start) {}

platform::Task<> LineEffect::Play() {
    // The base shows the line and ends it after the record's duration; it runs on by itself.
    BaseEffect::Play();
    if (!effectObject_) co_return;
    platform::Transform& transform = effectObject_->transform();
    PointUpAlong(transform, m_targetPos - m_startPos);
    auto& effects = framework::GameFrameEntry::GetModule<EffectModule>();
    // Measured between canvas-local points, not world ones, to match the template's units: a
    // distance of 512 gives a y scale of 512 / 256 = 2.
    const float distance =
        glm::distance(effects.WorldToRectLocalPoint(m_startPos), effects.WorldToRectLocalPoint(m_targetPos));
    const glm::vec3 scale = transform.localScale();
    transform.SetLocalScale({scale.x, distance / kTemplateLength, scale.z});
    transform.SetPosition(m_startPos);
    effectObject_->SetActive(m_isActive);
}

}  // namespace ui
