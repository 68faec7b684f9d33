#pragma once

#include "platform/Behaviour.h"
#include "platform/EngineEvent.h"
#include "platform/Record.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace ui {

// Raises onLongPress once when a press on its object lasts longer than durationThreshold seconds of game
// time. Leaving the object cancels the press, and so does a release whose last movement step is longer than
// moveDisCancel pixels.
class LongPressEventTrigger : public platform::Behaviour,
                              public platform::IPointerDownHandler,
                              public platform::IPointerUpHandler,
                              public platform::IPointerExitHandler {
public:
    float durationThreshold = 0.7f;
    float moveDisCancel = 10.0f;
    platform::EngineEvent onLongPress;
    bool pressing = false;
    bool longPressFired = false;
    float pressStartTime = 0.0f;

    QUELLMOOR_FIELDS(LongPressEventTrigger, durationThreshold, moveDisCancel, onLongPress)

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void Update() override;
    // Ends the press unless it already became a long press. The UI system does not send clicks here.
    virtual void OnPointerClick(platform::PointerEventData& eventData);
};

}  // namespace ui
