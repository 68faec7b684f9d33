#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/KeyCode.h"
#include "platform/Ref.h"

namespace ui {

// One live touch of a frame with several touches. `id` is the touch's index in that frame's list of
// touches, not a finger identifier.
struct MulTouchData {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// Turns the engine's touches, mouse, wheel and keys into a few events that game code subscribes to:
// one pointer's begin, move, hold, end and click; several touches' move, hold and end; a pinch or wheel
// scale step; key down, up and hold. Positions are screen pixels (origin bottom-left, y up). It lives on
// its own object "InputManager", kept across scene loads.
class InputManager : public platform::Behaviour {
public:
    using OnTouchHandle = platform::Delegate<void(float x, float y)>;
    using OnMulTouchHandle = platform::Delegate<void(int count, const std::vector<MulTouchData>& touches)>;
    using OnMulTouchEndHandle = platform::Delegate<void()>;
    using OnScaleHandle = platform::Delegate<void(float step)>;
    using OnKeyHandle = platform::Delegate<void(platform::KeyCode key)>;
    using OnKeyHoldHandle = platform::Delegate<void(const std::vector<platform::KeyCode>& keys)>;
    using OnTouchDebugHandle = platform::Delegate<void(const std::string& text)>;

    static constexpr const char* kObjectName = "InputManager";

    // A release closer than this many pixels to its press counts as a click.
    static inline int MoveStep = 1;

    // The manager on the object "InputManager", made (object and component) when there is none.
    static InputManager& Instance();
    // Empties every listener list of the live manager.
    static void Shutdown();

    // Each Add appends (making the manager when needed); each Remove drops the last equal registration.
    static void AddTouchBeginListener(OnTouchHandle handler);
    static void RemoveTouchBeginListener(const OnTouchHandle& handler);
    static void AddTouchMoveListener(OnTouchHandle handler);
    static void RemoveTouchMoveListener(const OnTouchHandle& handler);
    static void AddTouchHoldListener(OnTouchHandle handler);
    static void RemoveTouchHoldListener(const OnTouchHandle& handler);
    static void AddTouchEndListener(OnTouchHandle handler);
    static void RemoveTouchEndListener(const OnTouchHandle& handler);
    static void AddClickListener(OnTouchHandle handler);
    static void RemoveClickListener(const OnTouchHandle& handler);
    static void AddTouchDebugListener(OnTouchDebugHandle handler);
    static void RemoveTouchDebugListener(const OnTouchDebugHandle& handler);
    static void AddMulTouchBeginListener(OnMulTouchHandle handler);
    static void RemoveMulTouchBeginListener(const OnMulTouchHandle& handler);
    static void AddMulTouchHoldListener(OnMulTouchHandle handler);
    static void RemoveMulTouchHoldListener(const OnMulTouchHandle& handler);
    static void AddMulTouchMoveListener(OnMulTouchHandle handler);
    static void RemoveMulTouchMoveListener(const OnMulTouchHandle& handler);
    static void AddMulTouchEndListener(OnMulTouchEndHandle handler);
    static void RemoveMulTouchEndListener(const OnMulTouchEndHandle& handler);
    static void AddScaleListener(OnScaleHandle handler);
    static void RemoveScaleListener(const OnScaleHandle& handler);
    static void AddKeyDownListener(OnKeyHandle handler);
    static void RemoveKeyDownListener(const OnKeyHandle& handler);
    static void AddKeyUpListener(OnKeyHandle handler);
    static void RemoveKeyUpListener(const OnKeyHandle& handler);
    static void AddKeyHoldListener(OnKeyHoldHandle handler);
    static void RemoveKeyHoldListener(const OnKeyHoldHandle& handler);

    float MouseX() const { return mouseX_; }
    float MouseY() const { return mouseY_; }
    int MulTouchLen() const { return mulTouchLen_; }
    float LastScale() const { return lastScale_; }
    platform::KeyCode LastKey() const { return lastKey_; }

    // One input step: the touch step on the phone, the mouse step elsewhere.
    void CheckTouch();
    void GetTouchInput();
    // The left button as the pointer, and the wheel.
    void GetMouseInput();
    // One key event, as the immediate-mode GUI delivers it.
    void OnKeyEvent(bool keyDown, platform::KeyCode key);

    void Update() override;
    // The key events of the frame, after every behaviour's Update.
    void LateUpdate() override;

private:
    void SingleTouch();
    void MultiTouch(int count);
    void PinchStep(const std::optional<std::vector<MulTouchData>>& previous);
    void ClearListeners();

    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
    float lastMouseX_ = 0.0f;
    float lastMouseY_ = 0.0f;
    glm::vec3 pressPosition_{0.0f};
    int mulTouchLen_ = 0;
    // The live touches of the latest frame with several touches; absent until the first such frame.
    std::optional<std::vector<MulTouchData>> touches_;
    float lastScale_ = 0.0f;
    platform::KeyCode lastKey_ = platform::KeyCode::None;
    std::vector<platform::KeyCode> holdKeys_;

    platform::Event<void(float, float)> touchBegin_;
    platform::Event<void(float, float)> touchMove_;
    platform::Event<void(float, float)> touchHold_;
    platform::Event<void(float, float)> touchEnd_;
    platform::Event<void(float, float)> click_;
    platform::Event<void(const std::string&)> touchDebug_;
    platform::Event<void(int, const std::vector<MulTouchData>&)> mulTouchBegin_;
    platform::Event<void(int, const std::vector<MulTouchData>&)> mulTouchHold_;
    platform::Event<void(int, const std::vector<MulTouchData>&)> mulTouchMove_;
    platform::Event<void()> mulTouchEnd_;
    platform::Event<void(float)> scale_;
    platform::Event<void(platform::KeyCode)> keyDown_;
    platform::Event<void(platform::KeyCode)> keyUp_;
    platform::Event<void(const std::vector<platform::KeyCode>&)> keyHold_;

    static inline platform::Ref<InputManager> instance_;
};

}  // namespace ui
