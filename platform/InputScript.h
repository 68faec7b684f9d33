#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/KeyCode.h"

namespace platform {

// A bad script: the message names the file, the line and the problem ("input.txt:3: unknown action 'jmp'").
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Timed touches, drags, keys and application events read from a text file, one per line:
//   at <seconds> <action> <arguments>
// Times are unscaled seconds since the start; lines may come in any order (equal times keep theirs).
// Blank lines and lines starting with "#" are ignored. Positions are screen pixels, origin bottom-left.
// Actions:
//   tap <x> <y>                      a finger presses and lifts in the next frame
//   drag <x0> <y0> <x1> <y1> <secs>  a finger presses at x0 y0, moves each frame, lifts after reaching x1 y1
//   down <finger> <x> <y>, move <finger> <x> <y>, up <finger>, cancel <finger>
//   key <name> [hold <secs>]         a press, released after the hold (default: the next frame)
//   keydown <name>, keyup <name>
//   mousedown <button> <x> <y>, mouseup <button> <x> <y>, mousemove <x> <y>   (0 left, 1 right, 2 middle)
//   scroll <dy>                      one wheel step (positive: away from the user)
//   text <characters>                typed text, the rest of the line
//   focus true|false, pause true|false, quit
// Taps and drags use the lowest finger id that is neither held by another tap or drag nor named by any
// down line of the script. Key names are the engine's (A, Alpha1, Space, Return, Escape, UpArrow, F1, ...),
// in any case.
class InputScript {
public:
    struct Step {
        enum class Action {
            Tap,
            Drag,
            FingerDown,
            FingerMove,
            FingerUp,
            FingerCancel,
            KeyDown,
            KeyUp,
            MouseDown,
            MouseUp,
            MouseMove,
            Scroll,
            Text,
            Focus,
            Pause,
            Quit
        };
        double at = 0.0;
        int line = 0;
        Action action = Action::Quit;
        int id = 0;  // finger or mouse button
        KeyCode key = KeyCode::None;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        double duration = 0.0;
        float amount = 0.0f;
        bool flag = false;
        std::string text;
    };

    // Throws InputScriptError.
    static InputScript Parse(const std::string& text, const std::string& fileName);
    static InputScript Load(const std::string& path);

    // In playing order: by time, lines of equal time in file order. A key with a hold is a KeyDown and a
    // later KeyUp.
    const std::vector<Step>& steps() const { return steps_; }
    // Finger ids named by down lines; taps and drags keep clear of them.
    const std::vector<int>& namedFingers() const { return namedFingers_; }

private:
    std::vector<Step> steps_;
    std::vector<int> namedFingers_;
};

}  // namespace platform
