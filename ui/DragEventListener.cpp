/*
 * Forwards the object's pointer events to callback fields and tracks in isDragging whether a drag
 * is under way, which decides if a click is passed on.
 */
#include "ui/DragEventListener.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

QUELLMOOR_COMPONENT("ui.DragEventListener", ui::DragEventListener, platform::Behaviour)

namespace ui {

DragEventListener& DragEventListener::Get(platform::SceneObject& object, std::any arg) {
    auto* listener = object.GetComponent<DragEventListener>();
    if (!listener) listener = object.AddComponent<DragEventListener>();
    // Each call replaces the earlier argument, also on an existing listener.
    listener->arg = std::move(arg);
    return *listener;
}

void DragEventListener::OnBeginDrag(platform::PointerEventData& eventData) {
    onBeginDrag.Invoke(eventData);
    isDragging = true;
}

void DragEventListener::OnEndDrag(platform::PointerEventData& eventData) {
    onEndDrag.Invoke(eventData);
    // Cleared after the callbacks, so they still see isDragging as true.
    isDragging = false;
}

void DragEventListener::OnDrop(platform::PointerEventData& eventData) {
    onDrop.Invoke(eventData);
    isDragging = false;
}

void DragEventListener::OnPointerClick(platform::PointerEventData& eventData) {
    // A click is held back only if it arrives before the drop or the end of the drag clears the
    // flag.
    if (!isDragging) onClick.Invoke(eventData);
}

}  // namespace ui
