/*
 * Raises onClick for a click, unless longPressFired shows that the press already counted as a long
 * one, and then ends the press.
 */
#include "ui/LongPressOrClickEventTrigger.h"

#include "platform/ComponentRegistry.h"

QUELLMOOR_COMPONENT("ui.LongPressOrClickEventTrigger", ui::LongPressOrClickEventTrigger,
                    ui::LongPressEventTrigger)

namespace ui {

void LongPressOrClickEventTrigger::OnPointerClick(platform::PointerEventData& /*eventData*/) {
    if (longPressFired) return;
    onClick.Invoke(*this);
    pressing = false;
}

}  // namespace ui
