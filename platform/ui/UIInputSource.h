#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// One finger in the current frame.
struct TouchSample {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels from the bottom-left corner
    bool began = false;        // went down in this frame
    bool ended = false;        // lifted (or cancelled) in this frame
    bool cancelled = false;
};

// Where the event system reads the pointer, the wheel and the keyboard from, as they are in the current
// frame. The engine's input answers it in a game; tests and scripts feed their own.
class UIInputSource {
public:
    virtual ~UIInputSource() = default;

    virtual std::vector<TouchSample> touches() const = 0;
    virtual bool mousePresent() const = 0;
    virtual glm::vec2 mousePosition() const = 0;
    // Buttons: 0 left, 1 right, 2 middle.
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;
    virtual bool GetMouseButton(int button) const = 0;
    virtual glm::vec2 mouseScrollDelta() const = 0;
    // Text typed in this frame; a backspace is "\b", a return "\n".
    virtual std::string inputString() const = 0;
    // Arrow keys pressed in this frame: x -1 left, 1 right; y 1 up, -1 down.
    virtual glm::ivec2 navigation() const = 0;
    // The submit key (return or enter) went down in this frame.
    virtual bool submitDown() const = 0;
};

// An input source set by hand: a mouse (or nothing) and touches for the next frames. Presses and releases
// last one frame: call NextFrame after each frame.
class ManualUIInput : public UIInputSource {
public:
    std::vector<TouchSample> touches() const override { return touches_; }
    bool mousePresent() const override { return mousePresent_; }
    glm::vec2 mousePosition() const override { return mouse_; }
    bool GetMouseButtonDown(int button) const override { return ValidButton(button) && down_[button]; }
    bool GetMouseButtonUp(int button) const override { return ValidButton(button) && up_[button]; }
    bool GetMouseButton(int button) const override { return ValidButton(button) && held_[button]; }
    glm::vec2 mouseScrollDelta() const override { return scroll_; }
    std::string inputString() const override { return typed_; }
    glm::ivec2 navigation() const override { return navigation_; }
    bool submitDown() const override { return submit_; }

    void SetMousePresent(bool present) { mousePresent_ = present; }
    void MoveMouse(glm::vec2 position) { mouse_ = position; }
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);
    void Scroll(glm::vec2 delta) { scroll_ = delta; }
    void Type(std::string text) { typed_ += text; }
    void Navigate(glm::ivec2 direction) { navigation_ = direction; }
    void Submit() { submit_ = true; }
    // Finger down at a place, moved, lifted.
    void Touch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void Lift(int fingerId);
    // Ends the frame: presses and releases become held or gone, typed text and wheel steps are spent.
    void NextFrame();

private:
    static bool ValidButton(int button) { return button >= 0 && button < 3; }

    bool mousePresent_ = true;
    glm::vec2 mouse_{0.0f};
    bool down_[3] = {false, false, false};
    bool up_[3] = {false, false, false};
    bool held_[3] = {false, false, false};
    glm::vec2 scroll_{0.0f};
    std::string typed_;
    glm::ivec2 navigation_{0};
    bool submit_ = false;
    std::vector<TouchSample> touches_;
};

}  // namespace platform
