#pragma once

#include <glm/vec3.hpp>

#include "ui/BaseEffect.h"

namespace ui {

// An effect that flies to a world position over its fly time, its up axis turned towards the target, and
// ends on arrival whatever its record's duration.
class FlyEffect final : public BaseEffect {
protected:
    platform::Task<> Play() override;

private:
    friend class BaseEffect;
    FlyEffect(EffectData config, const glm::vec3& position, const glm::vec3& rotation,
              const glm::vec3& target, float flyTime, platform::Transform* parent);

    glm::vec3 m_targetPos;
    float m_flyTime;
};

}  // namespace ui
