#pragma once

#include <cstdint>
#include <map>

namespace platform {

class Window;

// Turns the window's SDL events into input (mouse, wheel, fingers, keys, text) and application events
// (focus, pause on minimise, quit on close) at the start of every input step, while it exists.
class WindowInput {
public:
    explicit WindowInput(Window& window);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

private:
    void Pump();
    int FingerFor(std::int64_t sdlFinger);

    Window& window_;
    int sourceId_ = 0;
    bool minimised_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> our small finger id
};

}  // namespace platform
