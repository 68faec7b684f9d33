#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ui/EventData.h"

namespace platform {

class UIInputSource;
struct FieldAccessor;

// Turns pointer, wheel and key input into UI events, once a frame in its Update: raycasts each pointer
// against the enabled raycasters, and sends enter and exit, down, up and click, drag (once the pointer has
// moved the drag threshold from the press), drop, scroll, select and deselect, update-selected and move
// events to handler components. Touches are processed when there are any, the mouse otherwise. The first
// enabled event system is the current one; only it processes input.
class EventSystem : public Behaviour {
public:
    static EventSystem* current();
    // Where event systems read input; without one they see no pointer.
    static void SetDefaultInput(std::shared_ptr<UIInputSource> input);
    void SetInput(std::shared_ptr<UIInputSource> input) { input_ = std::move(input); }
    const UIInputSource* input() const;

    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old and select to the new object.
    void SetSelectedGameObject(SceneObject* selected);
    void SetSelectedGameObject(SceneObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }

    // Every enabled raycaster's hits for the pointer, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (the left mouse button by default, or a finger) was over a UI object at the last
    // processing.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The last state of a pointer, or null.
    const PointerEventData* GetLastPointerEventData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    PointerEventData& PointerData(int pointerId, bool& created);
    void RaycastInto(PointerEventData& data);
    void ProcessTouches(const UIInputSource& input);
    void ProcessMouse(const UIInputSource& input);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void Press(PointerEventData& data, SceneObject* over);
    void Release(PointerEventData& data, SceneObject* over);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* target);
    void DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data);
    void SendUpdateSelected();
    void SendMove(const UIInputSource& input);
    void SendSubmit(const UIInputSource& input);

    std::shared_ptr<UIInputSource> input_;
    Ref<SceneObject> selected_;
    bool selecting_ = false;
    int pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    // Pointers dropped while they were being handled (a click that switched this system off): they live
    // until the handling has returned.
    std::vector<std::unique_ptr<PointerEventData>> dropped_;
};

}  // namespace platform
