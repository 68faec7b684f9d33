#pragma once

#include <glm/vec3.hpp>

#include "ui/BaseEffect.h"

namespace ui {

// A line on the line canvas from a start to an end point (world positions): its template is 256 units long
// along its up axis and is stretched to the distance between the two points as the line canvas sees them.
class LineEffect final : public BaseEffect {
public:
    static constexpr float kTemplateLength = 256.0f;

protected:
    platform::Task<> Play() override;

private:
    friend class BaseEffect;
    LineEffect(EffectData config, const glm::vec3& position, const glm::vec3& rotation,
               const glm::vec3& start, const glm::vec3& end, platform::Transform* parent);

    glm::vec3 m_targetPos;
    glm::vec3 m_startPos;
};

}  // namespace ui
