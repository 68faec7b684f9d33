/*
 * Hands out the listener already on an object or adds one on first request, so later calls reach
 * the same callback fields.
 */
#include "ui/EventListener.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

QUELLMOOR_COMPONENT("ui.EventListener", ui::EventListener, platform::Behaviour)

namespace ui {

EventListener& EventListener::Get(platform::SceneObject& object) {
    if (auto* listener = object.GetComponent<EventListener>()) return *listener;
    return *object.AddComponent<EventListener>();
}

EventListener& EventListener::Get(const platform::Component& component) {
    return Get(component.gameObject());
}

}  // namespace ui
