/*
 * Invokes engineEvent on a press, dropping it only when it lands on the UI and NeedCheck() is
 * true.
 */
#include "ui/ModelClick.h"

#include "framework/Utils.h"
#include "platform/ComponentRegistry.h"

QUELLMOOR_COMPONENT("ui.ModelClick", ui::ModelClick, platform::Behaviour)

namespace ui {

void ModelClick::MouseDown() {
    if (framework::Utils::IsClickOnUI() && NeedCheck()) return;
    engineEvent.Invoke(*this);
}

}  // namespace ui
