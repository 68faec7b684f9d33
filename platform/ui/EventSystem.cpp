/*
 * Polls an input source once per frame and turns the samples into calls on handler components.
 * Touch or mouse samples are written into one PointerEventData per pointer id, which carries
 * press, hover and drag state between frames; each is raycast, then pressed or released, then
 * moved and dragged. Key events go to the selected object instead. Handlers run in the middle of
 * this work and may change the selection or disable the system, hence the selection guard and the
 * delayed destruction of dropped pointers. Enabled systems share a static list, and its front
 * entry processes input.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIInputSource.h"

namespace platform {
namespace {

// Keys in pointers_, beside the finger ids. The left button's value is also the default pointerId
// and the default argument of IsPointerOverGameObject, so these must change together.
constexpr int kMouseLeft = -1;
constexpr int kMouseRight = -2;
constexpr int kMouseMiddle = -3;
constexpr float kDoubleClickSeconds = 0.3f;

// Kept in the order of enabling. When the front system is disabled, the next one becomes current.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

std::shared_ptr<UIInputSource>& DefaultInput() {
    static std::shared_ptr<UIInputSource> input;
    return input;
}

SceneObject* ParentObject(SceneObject* o) {
    Transform* parent = o ? o->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// Walks up from a and, for each step, up the whole chain of b, so the first match is the nearest
// shared ancestor. An object counts as its own ancestor: for a child and its parent the result is
// the parent. Objects in separate trees give null.
SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    for (SceneObject* x = a; x; x = ParentObject(x))
        for (SceneObject* y = b; y; y = ParentObject(y))
            if (x == y) return x;
    return nullptr;
}

// The sort of raycast hits: the raycasters' priorities, then sorting layer and order, then the drawing
// depth within one drawing, then distance, then the order found.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    // Priorities belong to raycasters, so they can only separate hits from two different ones;
    // hits of the same raycaster go straight to the sorting values.
    if (a.module != b.module && a.module && b.module) {
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    // The one value besides index where smaller wins: a hit at distance 2 comes before one at
    // distance 5.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

const CanvasCamera* RaycastResult::eventCamera() const {
    return module ? module->eventCamera() : nullptr;
}

SceneObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

EventSystem* EventSystem::current() {
    const auto& systems = Enabled();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetDefaultInput(std::shared_ptr<UIInputSource> input) {
    DefaultInput() = std::move(input);
}

// A source set on this system takes precedence over the shared default; the result is null when
// neither is set.
const UIInputSource* EventSystem::input() const {
    return input_ ? input_.get() : DefaultInput().get();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Pointers held over objects let go of them.
    for (auto& [id, data] : pointers_) {
        HandlePointerExitAndEnter(*data, nullptr);
        // The data is moved, not destroyed, because a caller may still be using it: Release goes
        // on writing to its pointer after the click handler that disabled this system returns.
        dropped_.push_back(std::move(data));
    }
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData& eventData) {
    // Refuses a selection made from inside OnDeselect or OnSelect, which would otherwise nest and
    // leave the outer call overwriting or announcing the wrong object.
    if (selecting_) {
        Log::Error("Attempting to select '" + (selected ? selected->name() : std::string("nothing")) +
                   "' while already selecting an object.");
        return;
    }
    if (selected == selected_.get()) return;
    selecting_ = true;
    // The old object is still the current selection while it hears OnDeselect; selected_ changes
    // before OnSelect, so the new object already finds itself selected.
    ExecuteEvents::Execute(selected_.get(), eventData, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    ExecuteEvents::Execute(selected_.get(), eventData, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const auto raycasters = BaseRaycaster::enabledRaycasters();
    for (BaseRaycaster* raycaster : raycasters)
        if (raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
    // A stable sort keeps hits that compare equal in the order in which their raycasters were
    // asked.
    std::stable_sort(results.begin(), results.end(), Above);
}

// False for a pointer without a record, such as a finger that has already lifted.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetLastPointerEventData(pointerId);
    return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetLastPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// Finds or creates the record for an id. The record is held by pointer in a map, so the reference
// stays good while other ids are added, which ProcessMouse needs for its left button.
PointerEventData& EventSystem::PointerData(int pointerId, bool& created) {
    auto& slot = pointers_[pointerId];
    created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystem::RaycastInto(PointerEventData& data) {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::Update() {
    // No handler of an earlier frame is still running here, so the parked pointers can go.
    dropped_.clear();
    if (current() != this) return;
    const UIInputSource* source = input();
    // Raycasts see this frame's layout.
    Canvas::ForceUpdateCanvases();
    // Comes before the check for a source, so the selected object gets its per-frame event even
    // without input.
    SendUpdateSelected();
    if (!source) return;
    const auto touches = source->touches();
    // Any touch makes the mouse be ignored for this frame.
    if (!touches.empty()) {
        ProcessTouches(*source);
    } else if (source->mousePresent()) {
        ProcessMouse(*source);
    }
    SendMove(*source);
    SendSubmit(*source);
}

void EventSystem::SendUpdateSelected() {
    if (!selected_) return;
    BaseEventData data(this);
    ExecuteEvents::Execute(selected_.get(), data, &IUpdateSelectedHandler::OnUpdateSelected);
}

void EventSystem::SendMove(const UIInputSource& input) {
    const glm::ivec2 step = input.navigation();
    if (!sendNavigationEvents_ || !selected_ || (step.x == 0 && step.y == 0)) return;
    AxisEventData data(this);
    data.moveVector = glm::vec2(step);
    // A tie goes to the horizontal: step (1, 1) gives Right, while (0, 1) gives Up. The zero step
    // was turned away above, so the None direction is never sent.
    if (std::abs(step.x) >= std::abs(step.y)) {
        data.moveDir = step.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    } else {
        data.moveDir = step.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    ExecuteEvents::Execute(selected_.get(), data, &IMoveHandler::OnMove);
}

void EventSystem::SendSubmit(const UIInputSource& input) {
    if (!sendNavigationEvents_ || !selected_ || !input.submitDown()) return;
    BaseEventData data(this);
    ExecuteEvents::Execute(selected_.get(), data, &ISubmitHandler::OnSubmit);
}

void EventSystem::ProcessTouches(const UIInputSource& input) {
    for (const TouchSample& touch : input.touches()) {
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId, created);
        data.Reset();
        // A finger seen for the first time counts as pressed even if its began phase was not
        // observed.
        const bool pressed = created || touch.began;
        const bool released = touch.ended || touch.cancelled;
        if (created) data.position = touch.position;
        data.delta = pressed ? glm::vec2(0.0f) : touch.position - data.position;
        data.position = touch.position;
        data.button = PointerEventData::InputButton::Left;
        if (touch.cancelled) {
            // With no hit, the release finds no object under the finger to click or drop on; the
            // pressed object is still sent its OnPointerUp.
            data.pointerCurrentRaycast = RaycastResult{};
        } else {
            RaycastInto(data);
        }
        ProcessPress(data, pressed, released, true);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // Ends the life of data, which must not be used past this point.
            pointers_.erase(touch.fingerId);
        }
    }
}

void EventSystem::ProcessMouse(const UIInputSource& input) {
    bool created = false;
    PointerEventData& left = PointerData(kMouseLeft, created);
    left.Reset();
    const glm::vec2 position = input.mousePosition();
    // Without this, the first frame would report a jump from (0, 0) to the mouse as movement.
    if (created) left.position = position;
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = input.mouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    RaycastInto(left);
    ProcessPress(left, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false);
    ProcessMove(left);
    ProcessDrag(left);
    const std::pair<int, PointerEventData::InputButton> others[] = {
        {kMouseRight, PointerEventData::InputButton::Right},
        {kMouseMiddle, PointerEventData::InputButton::Middle}};
    for (int b = 1; b <= 2; ++b) {
        const auto [id, button] = others[b - 1];
        PointerEventData& data = PointerData(id, created);
        data.Reset();
        data.position = left.position;
        data.delta = left.delta;
        data.scrollDelta = left.scrollDelta;
        data.pointerCurrentRaycast = left.pointerCurrentRaycast;
        // The right and middle buttons borrow the left pointer's hit and hover, found just before.
        // Their own hovered list is not filled here, so leaving objects is reported through the
        // left pointer and not three times.
        data.pointerEnter = left.pointerEnter;
        data.button = button;
        ProcessPress(data, input.GetMouseButtonDown(b), input.GetMouseButtonUp(b), false);
        ProcessDrag(data);
    }
    if (left.IsScrolling()) {
        SceneObject* handler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::ExecuteHierarchy(handler, left, &IScrollHandler::OnScroll);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        // A finger has no hover before it lands, so the object is entered before it is pressed.
        // This also covers a tap that begins and ends in one frame, for which ProcessMove is not
        // called.
        if (touch && data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);
        Press(data, over);
    }
    if (!released) return;
    Release(data, over);
    if (touch) {
        // A finger that lifts leaves what it was over.
        HandlePointerExitAndEnter(data, nullptr);
    } else if (over != data.pointerEnter.get()) {
        // The pointer may have moved over objects it ignored while pressed.
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, over);
    }
}

// Starts a press: resets the drag and click state, updates the selection, sends the down event and
// records who will get the later events. Zeroing delta also keeps ProcessDrag from starting a drag
// in this same frame.
void EventSystem::Press(PointerEventData& data, SceneObject* over) {
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, data);
    SceneObject* pressedObject =
        ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not presses still counts as pressed, so repeated clicks on
    // it can be counted.
    if (!pressedObject) pressedObject = clickHandler;
    const float now = Time::unscaledTime();
    // The interval runs from the previous press, not the first: presses at 1.0, 1.2 and 1.45 s
    // count 1, 2, 3, and one at 1.8 s starts again at 1.
    if (pressedObject && pressedObject == data.lastPress.get() &&
        now - data.clickTime < kDoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressedObject;
    data.lastPress = pressedObject;
    data.rawPointerPress = over;
    data.pointerClick = clickHandler;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent after useDragThreshold was set to true, so the handler can clear it to have the drag
    // begin at the first movement.
    if (data.pointerDrag)
        ExecuteEvents::Execute(data.pointerDrag.get(), data,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends up, click, drop and end-drag in that order. pointerDrag and dragging are cleared last, so
// drop and end-drag handlers can still see what was dragged.
void EventSystem::Release(PointerEventData& data, SceneObject* over) {
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click needs the same handler at press and release, not the same object: pressing a
    // button's label and releasing on its icon still clicks the button.
    if (data.pointerClick && data.pointerClick.get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    const bool dragged = data.pointerDrag && data.dragging;
    if (dragged) ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    if (dragged) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.Reset();
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.pressPosition - data.position;
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squares to avoid a root. With the default threshold of 10, a move of (6, 8)
        // gives 100 >= 100 and starts the drag; (6, 7) gives 85 and does not.
        if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    // Checked again because OnBeginDrag receives the data and may have cleared the drag.
    if (!data.dragging || !data.pointerDrag) return;
    // A drag is no press: the pressed object hears its release now and gets no click.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        // Reached when press and drag belong to different objects. If one object handles both, it
        // keeps its press and stays eligible for a click at release.
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

// Moves the hover to target, or to nothing when it is null. Ancestors shared by the old and new
// object hear nothing: going from one button to another in a panel exits the first and enters the
// second, while the panel stays entered.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* target) {
    if (!target || !data.pointerEnter) {
        // Iterates over a copy, since an exit handler that disables this system re-enters this
        // method and clears the list.
        const auto hovered = data.hovered;
        for (const auto& h : hovered)
            ExecuteEvents::Execute(h.get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!target) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.get() == target) return;
    SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), target);
    for (SceneObject* o = data.pointerEnter.get(); o && o != commonRoot; o = ParentObject(o)) {
        ExecuteEvents::Execute(o, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [o](const Ref<SceneObject>& h) { return h.get() == o; });
    }
    data.pointerEnter = target;
    for (SceneObject* o = target; o && o != commonRoot; o = ParentObject(o)) {
        ExecuteEvents::Execute(o, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(Ref<SceneObject>(o));
    }
}

// Pressing anything outside the selected object's select handler clears the selection, empty space
// included. The newly pressed object is not selected here.
void EventSystem::DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data) {
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.get()) SetSelectedGameObject(nullptr, data);
}

// Lists the two settings; selection, pointers and input source are left out.
std::vector<FieldAccessor> EventSystem::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(EventSystem, int, pixelDragThreshold, SetPixelDragThreshold),
            QUELLMOOR_PROPERTY(EventSystem, bool, sendNavigationEvents, SetSendNavigationEvents)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.EventSystem", platform::EventSystem, platform::Behaviour)
