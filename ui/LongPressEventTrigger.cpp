/*
 * Times a press and reports it once. Pointer down starts the clock and clears the fired mark,
 * Update compares the elapsed time, and leaving the object stops the wait.
 */
#include "ui/LongPressEventTrigger.h"

#include <glm/geometric.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"

QUELLMOOR_COMPONENT("ui.LongPressEventTrigger", ui::LongPressEventTrigger, platform::Behaviour)

namespace ui {

void LongPressEventTrigger::OnPointerDown(platform::PointerEventData& /*eventData*/) {
    pressStartTime = platform::Time::time();
    pressing = true;
    longPressFired = false;
}

void LongPressEventTrigger::OnPointerUp(platform::PointerEventData& eventData) {
    if (glm::length(eventData.delta) > moveDisCancel) pressing = false;
}

void LongPressEventTrigger::OnPointerExit(platform::PointerEventData& /*eventData*/) {
    pressing = false;
}

void LongPressEventTrigger::Update() {
    // The time must exceed the threshold: with 1.0, exactly 1.0 does not fire yet.
    if (!pressing || longPressFired || platform::Time::time() - pressStartTime <= durationThreshold) return;
    // Marked before the listeners run, so later frames of this press do not fire again.
    longPressFired = true;
    onLongPress.Invoke(*this);
}

void LongPressEventTrigger::OnPointerClick(platform::PointerEventData& /*eventData*/) {
    if (!longPressFired) pressing = false;
}

}  // namespace ui
