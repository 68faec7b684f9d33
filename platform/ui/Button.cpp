/*
 * Funnels left clicks and submits into one Press, which raises onClick only while the button is
 * active, enabled and interactable; other pointer buttons are ignored.
 */
#include "platform/ui/Button.h"

#include "platform/ui/EventData.h"
#include "platform/ui/UIFields.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace platform

QUELLMOOR_COMPONENT("Platform.Button", platform::Button, platform::Selectable)
