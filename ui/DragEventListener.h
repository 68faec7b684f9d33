#pragma once

#include <any>

#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace ui {

// Turns drag and drop events on its object into callback fields; a click that ends a drag is not passed on.
class DragEventListener : public platform::Behaviour,
                          public platform::IBeginDragHandler,
                          public platform::IDragHandler,
                          public platform::IEndDragHandler,
                          public platform::IDropHandler,
                          public platform::IPointerClickHandler {
public:
    using PointerDataDelegate = platform::Event<void(platform::PointerEventData&)>;

    PointerDataDelegate onDrag;
    PointerDataDelegate onBeginDrag;
    PointerDataDelegate onEndDrag;
    PointerDataDelegate onDrop;
    PointerDataDelegate onClick;
    // Stored by Get; nothing reads it.
    std::any arg;
    bool isDragging = false;

    // The object's drag listener, added when it has none; the argument is stored every time.
    static DragEventListener& Get(platform::SceneObject& object, std::any arg);

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override { onDrag.Invoke(eventData); }
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnDrop(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
};

}  // namespace ui
