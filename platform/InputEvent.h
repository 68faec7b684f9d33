#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/KeyCode.h"

namespace platform {

// One raw event from a device or a script, in screen pixels (origin bottom-left, y up). Input turns the
// events queued during a frame into the next frame's touch, mouse and key state.
struct InputEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };

    Type type = Type::Text;
    int id = 0;  // finger id, or mouse button (0 left, 1 right, 2 middle)
    KeyCode key = KeyCode::None;
    std::optional<glm::vec2> position;  // a finger lifted without a position stays where it was
    glm::vec2 scroll{0.0f};
    std::string text;

    static InputEvent FingerDown(int finger, glm::vec2 at) { return Make(Type::FingerDown, finger, at); }
    static InputEvent FingerMove(int finger, glm::vec2 to) { return Make(Type::FingerMove, finger, to); }
    static InputEvent FingerUp(int finger, std::optional<glm::vec2> at = std::nullopt) {
        return Make(Type::FingerUp, finger, at);
    }
    static InputEvent FingerCancel(int finger) { return Make(Type::FingerCancel, finger); }
    static InputEvent MouseDown(int button, glm::vec2 at) { return Make(Type::MouseDown, button, at); }
    static InputEvent MouseUp(int button, glm::vec2 at) { return Make(Type::MouseUp, button, at); }
    static InputEvent MouseMove(glm::vec2 to) { return Make(Type::MouseMove, 0, to); }
    static InputEvent Wheel(glm::vec2 delta) {
        InputEvent e = Make(Type::Wheel);
        e.scroll = delta;
        return e;
    }
    static InputEvent KeyDown(KeyCode key) {
        InputEvent e = Make(Type::KeyDown);
        e.key = key;
        return e;
    }
    static InputEvent KeyUp(KeyCode key) {
        InputEvent e = Make(Type::KeyUp);
        e.key = key;
        return e;
    }
    static InputEvent Text(std::string typed) {
        InputEvent e = Make(Type::Text);
        e.text = std::move(typed);
        return e;
    }

private:
    static InputEvent Make(Type type, int id = 0, std::optional<glm::vec2> position = std::nullopt) {
        InputEvent e;
        e.type = type;
        e.id = id;
        e.position = position;
        return e;
    }
};

}  // namespace platform
