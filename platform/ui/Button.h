#pragma once

#include "platform/Delegate.h"
#include "platform/ui/Selectable.h"

namespace platform {

// A control that raises onClick when clicked with the left button while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<void()>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick as a click would.
    void Press();

private:
    Event<void()> onClick_;
};

}  // namespace platform
