#pragma once

#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace ui {

// Turns the UI system's pointer and selection events on its object into callback fields that code sets at
// run time. An empty field is skipped.
class EventListener : public platform::Behaviour,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerClickHandler,
                      public platform::IUpdateSelectedHandler,
                      public platform::ISelectHandler,
                      public platform::IMoveHandler {
public:
    using PointerDataDelegate = platform::Event<void(platform::PointerEventData&)>;
    using BaseDataDelegate = platform::Event<void(platform::BaseEventData&)>;
    using AxisDataDelegate = platform::Event<void(platform::AxisEventData&)>;

    PointerDataDelegate onClick;
    PointerDataDelegate onDown;
    PointerDataDelegate onEnter;
    PointerDataDelegate onExit;
    PointerDataDelegate onUp;
    BaseDataDelegate onSelect;
    BaseDataDelegate onUpdateSelect;
    AxisDataDelegate onMove;

    // The object's listener, added when it has none.
    static EventListener& Get(platform::SceneObject& object);
    static EventListener& Get(const platform::Component& component);

    void OnPointerEnter(platform::PointerEventData& eventData) override { onEnter.Invoke(eventData); }
    void OnPointerExit(platform::PointerEventData& eventData) override { onExit.Invoke(eventData); }
    void OnPointerDown(platform::PointerEventData& eventData) override { onDown.Invoke(eventData); }
    void OnPointerUp(platform::PointerEventData& eventData) override { onUp.Invoke(eventData); }
    void OnPointerClick(platform::PointerEventData& eventData) override { onClick.Invoke(eventData); }
    void OnUpdateSelected(platform::BaseEventData& eventData) override { onUpdateSelect.Invoke(eventData); }
    void OnSelect(platform::BaseEventData& eventData) override { onSelect.Invoke(eventData); }
    void OnMove(platform::AxisEventData& eventData) override { onMove.Invoke(eventData); }
};

// Replaces whatever the field held by the one handler, as assigning a callback field does.
template <class E, class H>
void SetHandler(E& field, H&& handler) {
    field.Clear();
    field.Add(std::forward<H>(handler));
}

}  // namespace ui
