#pragma once

#include "platform/Delegate.h"
#include "platform/ui/Selectable.h"

namespace platform {

// A control that raises onClick when clicked with the left button, or submitted while selected, while
// interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<void()>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    // Raises onClick as a click would.
    void Press();

private:
    Event<void()> onClick_;
};

}  // namespace platform
