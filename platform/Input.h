#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/InputEvent.h"
#include "platform/KeyCode.h"

namespace platform {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen during the current frame. Positions are screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
    float deltaTime = 0.0f;         // unscaled seconds since the touch last moved or began
    int tapCount = 1;               // 2 for the second of two quick taps at the same place, and so on
    TouchPhase phase = TouchPhase::Began;
};

// The engine's input: touches, mouse, wheel and keys as they are in the current frame. Devices and scripts
// queue raw events; the world's input step turns them into this frame's state. A press and its release
// never fall into the same frame: the release (and what follows it for that finger, button or key) waits
// for the next frame. On the desktop the held left mouse button is a touch, and the first finger acts as
// the left mouse button (simulateMouseWithTouches).
class Input {
public:
    static int touchCount();
    // Throws std::out_of_range for an index outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
    static bool mousePresent() { return true; }
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);

    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();
    static glm::vec2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held, or pressed in this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed in this frame; a backspace is "\b", a return "\n".
    static const std::string& inputString();

    // Queues a raw event for the next input step.
    static void Queue(InputEvent event);
    // A source runs at the start of every input step, before the queued events are applied.
    static int AddSource(std::function<void()> source);
    static void RemoveSource(int id);

    // Starts from a clean state and runs the input step in the world's Input phase (once per world).
    static void Attach(World& world);
    // The input step: runs the sources, then applies the queued events.
    static void Step();
    // Forgets every touch, button, key and queued event (sources stay).
    static void Clear();
};

}  // namespace platform
