/*
 * Polls the platform's input every frame and passes it on as events to registered listeners.
 * Update reads touches on Android and iPhone and the mouse elsewhere, and both feed the same
 * begin, move, hold, end, click and scale events. LateUpdate reads the keys and keeps the list of
 * those held down. Listeners are added and removed through static functions that go to one shared
 * component, which is made on first use.
 */
#include "ui/InputManager.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"

namespace ui {
namespace {

// Pixels of change in the distance between two fingers per scale step.
constexpr float kPinchPixelsPerStep = 50.0f;

using platform::Input;
using platform::KeyCode;
using platform::TouchPhase;

bool IsPhone() {
    const auto p = platform::Application::platform();
    return p == platform::RuntimePlatform::Android || p == platform::RuntimePlatform::IPhonePlayer;
}

float Distance(const MulTouchData& a, const MulTouchData& b) {
    return glm::distance(glm::vec2(a.x, a.y), glm::vec2(b.x, b.y));
}

// Key codes that a key event can carry: the mouse buttons are pointer events, never key events.
bool IsKeyboardKey(int code) {
    // Every code from Mouse0 upwards is left out, not just the buttons themselves.
    return code != 0 && code < static_cast<int>(KeyCode::Mouse0);
}

}  // namespace

InputManager& InputManager::Instance() {
    if (instance_) return *instance_;
    // An object of this name already in the scene is reused, with its component if it has one, so
    // a second manager is not made beside it.
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (!object) object = platform::SceneObject::Create(kObjectName);
    InputManager* manager = object->GetComponent<InputManager>();
    if (!manager) manager = object->AddComponent<InputManager>();
    object->DontDestroyOnLoad();
    instance_ = manager;
    return *manager;
}

void InputManager::Shutdown() {
    // Tests the pointer instead of calling Instance(), which would create the object just to clear
    // it. The component itself stays and can take new listeners.
    if (instance_) instance_->ClearListeners();
}

// Drops subscriptions only; held keys and recorded touches are kept. The events are grouped by
// handler type because a braced list needs pointers of one type. An event added to the class has
// to be cleared here too.
void InputManager::ClearListeners() {
    for (auto* e : {&touchBegin_, &touchMove_, &touchHold_, &touchEnd_, &click_}) e->Clear();
    for (auto* e : {&mulTouchBegin_, &mulTouchHold_, &mulTouchMove_}) e->Clear();
    touchDebug_.Clear();
    mulTouchEnd_.Clear();
    scale_.Clear();
    keyDown_.Clear();
    keyUp_.Clear();
    keyHold_.Clear();
}

// Defines one Add and Remove pair per event: the name Click with member click_ gives
// AddClickListener and RemoveClickListener. Both go through Instance(), so even a removal creates
// the manager if there is none.
#define QUELLMOOR_INPUT_LISTENER(Name, Type, member)                 \
    void InputManager::Add##Name##Listener(Type handler) {           \
        Instance().member.Add(std::move(handler));                   \
    }                                                                \
    void InputManager::Remove##Name##Listener(const Type& handler) { \
        Instance().member.Remove(handler);                           \
    }

QUELLMOOR_INPUT_LISTENER(TouchBegin, OnTouchHandle, touchBegin_)
QUELLMOOR_INPUT_LISTENER(TouchMove, OnTouchHandle, touchMove_)
QUELLMOOR_INPUT_LISTENER(TouchHold, OnTouchHandle, touchHold_)
QUELLMOOR_INPUT_LISTENER(TouchEnd, OnTouchHandle, touchEnd_)
QUELLMOOR_INPUT_LISTENER(Click, OnTouchHandle, click_)
QUELLMOOR_INPUT_LISTENER(TouchDebug, OnTouchDebugHandle, touchDebug_)
QUELLMOOR_INPUT_LISTENER(MulTouchBegin, OnMulTouchHandle, mulTouchBegin_)
QUELLMOOR_INPUT_LISTENER(MulTouchHold, OnMulTouchHandle, mulTouchHold_)
QUELLMOOR_INPUT_LISTENER(MulTouchMove, OnMulTouchHandle, mulTouchMove_)
QUELLMOOR_INPUT_LISTENER(MulTouchEnd, OnMulTouchEndHandle, mulTouchEnd_)
QUELLMOOR_INPUT_LISTENER(Scale, OnScaleHandle, scale_)
QUELLMOOR_INPUT_LISTENER(KeyDown, OnKeyHandle, keyDown_)
QUELLMOOR_INPUT_LISTENER(KeyUp, OnKeyHandle, keyUp_)
QUELLMOOR_INPUT_LISTENER(KeyHold, OnKeyHoldHandle, keyHold_)

#undef QUELLMOOR_INPUT_LISTENER

void InputManager::Update() {
    CheckTouch();
}

void InputManager::LateUpdate() {
    // The platform keeps no key-repeat events: each key gives one down event and one up event.
    for (int code = 1; code < platform::kKeyCodeCount; ++code) {
        if (!IsKeyboardKey(code)) continue;
        const auto key = static_cast<KeyCode>(code);
        // Down is handled before up, so a key pressed and released within one frame is added to
        // the held list and then taken off it. In the reverse order it would stay listed as held.
        if (Input::GetKeyDown(key)) OnKeyEvent(true, key);
        if (Input::GetKeyUp(key)) OnKeyEvent(false, key);
    }
}

void InputManager::CheckTouch() {
    if (IsPhone())
        GetTouchInput();
    else
        GetMouseInput();
}

void InputManager::GetTouchInput() {
    const int count = Input::touchCount();
    if (count == 1) {
        SingleTouch();
    } else if (count > 1) {
        MultiTouch(count);
    } else if (mulTouchLen_ > 0) {
        // A length above zero means the last frame with touches left a finger counted. SingleTouch
        // sets it to 1, so this end event also follows a one-finger touch. Zeroing it makes the
        // event fire once, not on every idle frame.
        mulTouchLen_ = 0;
        mulTouchEnd_.Invoke();
    }
}

void InputManager::SingleTouch() {
    const platform::Touch touch = Input::GetTouch(0);
    mulTouchLen_ = 1;
    mouseX_ = touch.position.x;
    mouseY_ = touch.position.y;
    switch (touch.phase) {
        case TouchPhase::Began:
            pressPosition_ = glm::vec3(touch.position, 0.0f);
            touchBegin_.Invoke(mouseX_, mouseY_);
            break;
        case TouchPhase::Moved:
            touchMove_.Invoke(mouseX_, mouseY_);
            break;
        case TouchPhase::Stationary:
            touchHold_.Invoke(mouseX_, mouseY_);
            break;
        case TouchPhase::Ended:
            touchEnd_.Invoke(mouseX_, mouseY_);
            // Only the distance between press and release counts, so a finger that wanders off and
            // comes back still clicks. A distance of exactly MoveStep is no click.
            if (glm::distance(pressPosition_, glm::vec3(touch.position, 0.0f)) < static_cast<float>(MoveStep))
                click_.Invoke(mouseX_, mouseY_);
            break;
        case TouchPhase::Canceled:
            break;
    }
}

void InputManager::MultiTouch(int count) {
    // The fingers recorded last are taken out before the new list is started, because PinchStep
    // compares the two.
    auto previous = std::move(touches_);
    touches_.emplace();
    mulTouchLen_ = 0;
    bool moving = false;
    for (int i = 0; i < count; ++i) {
        const platform::Touch touch = Input::GetTouch(i);
        // Lifted fingers are not counted, but the others keep their touch index: with three
        // touches of which the first has ended, the length is 2 and the records carry 1 and 2.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        ++mulTouchLen_;
        touches_->push_back({i, touch.position.x, touch.position.y});
        moving = moving || touch.phase == TouchPhase::Moved;
    }
    if (mulTouchLen_ <= 1) return;
    if (!moving) {
        mulTouchHold_.Invoke(mulTouchLen_, *touches_);
        return;
    }
    mulTouchMove_.Invoke(mulTouchLen_, *touches_);
    PinchStep(previous);
}

// Compares the first two fingers of both lists; the caller has made sure that the new list holds
// at least two. If they were 200 pixels apart and are now 300, the step is (300 - 200) / 50 = 2;
// closing from 300 to 250 gives -1. Without a scale listener nothing is computed and lastScale_
// keeps its value.
void InputManager::PinchStep(const std::optional<std::vector<MulTouchData>>& previous) {
    if (!previous || previous->size() < 2 || scale_.Empty()) return;
    const auto& now = *touches_;
    const float step =
        (Distance(now[0], now[1]) - Distance((*previous)[0], (*previous)[1])) / kPinchPixelsPerStep;
    lastScale_ = step;
    if (step != 0.0f) scale_.Invoke(step);
}

void InputManager::GetMouseInput() {
    const glm::vec3 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        mouseX_ = lastMouseX_ = mouse.x;
        mouseY_ = lastMouseY_ = mouse.y;
        pressPosition_ = glm::vec3(mouse.x, mouse.y, 0.0f);
        touchBegin_.Invoke(mouseX_, mouseY_);
    } else if (Input::GetMouseButtonUp(0)) {
        mouseX_ = mouse.x;
        mouseY_ = mouse.y;
        // The same click test as for a touch, but here the click is sent before the end event,
        // while a touch sends it after.
        if (glm::distance(pressPosition_, glm::vec3(mouse.x, mouse.y, 0.0f)) < static_cast<float>(MoveStep))
            click_.Invoke(mouseX_, mouseY_);
        lastMouseX_ = mouseX_;
        lastMouseY_ = mouseY_;
        touchEnd_.Invoke(mouseX_, mouseY_);
    } else if (Input::GetMouseButton(0)) {
        // The old position must be saved before the new one is stored, since the comparison below
        // tells a move from a hold. Any difference at all counts as a move.
        lastMouseX_ = mouseX_;
        lastMouseY_ = mouseY_;
        mouseX_ = mouse.x;
        mouseY_ = mouse.y;
        if (mouseX_ != lastMouseX_ || mouseY_ != lastMouseY_)
            touchMove_.Invoke(mouseX_, mouseY_);
        else
            touchHold_.Invoke(mouseX_, mouseY_);
    }
    // The wheel's axis is its vertical step; it is read whatever the button does.
    const float wheel = Input::mouseScrollDelta().y;
    // Wheel steps are sent as they come, without the pixel division used for a pinch, so scale
    // listeners get values from either source.
    if (wheel != 0.0f) {
        lastScale_ = wheel;
        scale_.Invoke(wheel);
    }
}

void InputManager::OnKeyEvent(bool keyDown, KeyCode key) {
    if (key != KeyCode::None) {
        lastKey_ = key;
        if (!keyDown) {
            // Listeners run while the key is still in the held list; it is removed afterwards.
            keyUp_.Invoke(key);
            holdKeys_.erase(std::remove(holdKeys_.begin(), holdKeys_.end(), key), holdKeys_.end());
        } else if (std::find(holdKeys_.begin(), holdKeys_.end(), key) == holdKeys_.end()) {
            holdKeys_.push_back(key);
            keyDown_.Invoke(key);
        }
    }
    // Sent once per key event that leaves a key held, not once per frame. Pressing A and then B
    // reports [A] and [A, B]; releasing A reports [B], and releasing B reports nothing.
    if (!holdKeys_.empty()) keyHold_.Invoke(holdKeys_);
}

}  // namespace ui
