#pragma once

namespace platform {

// Sends OnMouseDown: in the frame the left mouse button goes down, the nearest collider under the pointer,
// seen through the main camera, tells the active behaviours of its object. Input::Attach runs it after the
// frame's input is read.
class MouseDownEvents {
public:
    static void Send();
};

}  // namespace platform
