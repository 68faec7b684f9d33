#pragma once

#include "ui/LongPressEventTrigger.h"

namespace ui {

// A long-press trigger that also raises onClick for a tap that did not become a long press; after a long
// press the click is swallowed.
class LongPressOrClickEventTrigger : public LongPressEventTrigger, public platform::IPointerClickHandler {
public:
    platform::EngineEvent onClick;

    QUELLMOOR_FIELDS(LongPressOrClickEventTrigger, onClick)

    void OnPointerClick(platform::PointerEventData& eventData) override;
};

}  // namespace ui
