#pragma once

#include <any>

#include "platform/Delegate.h"
#include "platform/ui/EventData.h"

namespace ui {

// A click handler that gets a fixed argument with the pointer's event data.
using PointerDataArgDelegate =
    platform::Delegate<void(const std::any& arg, platform::PointerEventData& eventData)>;

}  // namespace ui
