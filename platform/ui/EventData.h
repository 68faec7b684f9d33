#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace platform {

class BaseRaycaster;
class CanvasCamera;
class EventSystem;

// What a raycast hit, for this frame only: a graphic's object and how it sorts.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f;
    int index = 0;  // place in the order the raycaster found it
    int depth = 0;  // drawing order within its canvas's drawing: higher is above
    int sortingLayer = 0;
    int sortingOrder = 0;
    glm::vec3 worldPosition{0.0f};
    glm::vec2 screenPosition{0.0f};

    bool isValid() const { return module && gameObject; }
    // The camera the hit was seen through; null for overlays.
    const CanvasCamera* eventCamera() const;
};

// Data handed to event handlers; a handler may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem() const { return eventSystem_; }
    SceneObject* selectedObject() const;

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// The state of one pointer (a finger, or a mouse button) as the event system follows it. Positions are
// screen pixels from the bottom-left corner.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    using BaseEventData::BaseEventData;

    int pointerId = -1;  // fingers: their id; the mouse: -1 left, -2 right, -3 middle
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement since the last frame
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    float clickTime = 0.0f;  // unscaled time of the last press
    int clickCount = 0;      // presses on the same object less than 0.3 s apart
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    Ref<SceneObject> pointerEnter;     // the object the pointer is over
    Ref<SceneObject> pointerPress;     // the object that took the press (its down or click handler)
    Ref<SceneObject> rawPointerPress;  // the object under the pointer at the press
    Ref<SceneObject> pointerClick;     // the click handler chosen at the press
    Ref<SceneObject> pointerDrag;      // the drag handler chosen at the press
    Ref<SceneObject> lastPress;
    std::vector<Ref<SceneObject>> hovered;  // pointerEnter and its ancestors that were entered
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    // The cameras through which the press and the current position were seen; null for overlays.
    const CanvasCamera* pressEventCamera() const { return pointerPressRaycast.eventCamera(); }
    const CanvasCamera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation step (arrow keys) sent to the selected object.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    glm::vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace platform
