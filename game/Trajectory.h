#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

// A dotted preview of a 2D throw: dots along the parabola, shrinking towards its end. Self-contained; it
// runs only where a scene carries it.
class Trajectory : public platform::Behaviour {
public:
    int m_dotsNum = 20;
    float m_dotSpacing = 0.01f;
    float m_dotMinScale = 0.1f;
    float m_dotMaxScale = 1.0f;
    std::vector<platform::Ref<platform::Transform>> m_dotsList;
    glm::vec2 m_pos{0.0f};
    float m_timeStamp = 0.0f;

    // The scene's dot template and the parent of the dots.
    platform::Transform* m_dotObj() const { return dot_.get(*this); }
    platform::Transform* m_dotsParent() const { return parent_.get(*this); }
    void SetDot(platform::Transform* dot) { dot_.Set(dot); }
    void SetDotsParent(platform::Transform* parent) { parent_.Set(parent); }

    void Start() override;

    void PrepareDots();
    // Places the dots along the throw from the position with the push speed, under the 2D physics gravity.
    void UpdateDots(const glm::vec2& birdPos, const glm::vec2& pushSpeed);
    void Show();
    void Hide();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    platform::TreeRef<platform::Transform> dot_;
    platform::TreeRef<platform::Transform> parent_;
};

}  // namespace game
