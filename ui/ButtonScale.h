#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
struct FieldAccessor;
}

namespace ui {

// Gives a button a tactile response: its target grows or shrinks smoothly on hover, press and release, or,
// for a repeating button, pulses once per OnHold. Every change is a quadratic ease-in-out tween of the
// target's local scale, started without stopping one that runs.
class ButtonScale : public platform::Behaviour,
                    public platform::IPointerEnterHandler,
                    public platform::IPointerExitHandler,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
public:
    static constexpr float kPulseStepSeconds = 0.05f;

    platform::Ref<platform::Transform> tweenTarget;
    bool showHover = false;
    glm::vec3 hoverScale{1.0f};
    float hoverDuration = 0.2f;
    bool showPressed = true;
    glm::vec3 pressedScale{0.8f};
    float pressedDuration = 0.1f;
    bool IsRepeating = false;
    glm::vec3 baseScale{1.0f};
    bool isStarted = false;
    bool isPressed = false;
    bool canPulse = true;

    void Awake() override;
    void Start() override { Setup(); }

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

    void OnHover(bool over);
    void OnPress(bool pressed);
    void RefreshInteractable();
    // One pulse of a repeating button; templates bind it to a held button's repeat event ("OnHold").
    void OnHold();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void Setup();
    void ScaleTo(const glm::vec3& goal, float duration);

    std::string tweenTargetPath_;  // as read from an object tree, until the setup
};

}  // namespace ui
