/*
 * Translates the engine's polled input into the form the UI event system reads. No state is kept
 * here: every call asks platform::Input again. The mouse and text queries forward directly, while
 * touches and navigation convert phases and arrow keys.
 */
#include "platform/ui/EngineUIInput.h"

#include "platform/Input.h"

namespace platform {

std::vector<TouchSample> EngineUIInput::touches() const {
    std::vector<TouchSample> samples;
    const int count = Input::touchCount();
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        TouchSample sample;
        sample.fingerId = touch.fingerId;
        sample.position = touch.position;
        sample.began = touch.phase == TouchPhase::Began;
        // A cancelled touch counts as ended too, so code that looks at ended alone still lets go
        // of the finger. Phases other than these set none of the three flags.
        sample.ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        sample.cancelled = touch.phase == TouchPhase::Canceled;
        samples.push_back(sample);
    }
    return samples;
}

bool EngineUIInput::mousePresent() const {
    return Input::mousePresent();
}

glm::vec2 EngineUIInput::mousePosition() const {
    return glm::vec2(Input::mousePosition());
}

bool EngineUIInput::GetMouseButtonDown(int button) const {
    return Input::GetMouseButtonDown(button);
}

bool EngineUIInput::GetMouseButtonUp(int button) const {
    return Input::GetMouseButtonUp(button);
}

bool EngineUIInput::GetMouseButton(int button) const {
    return Input::GetMouseButton(button);
}

glm::vec2 EngineUIInput::mouseScrollDelta() const {
    return Input::mouseScrollDelta();
}

std::string EngineUIInput::inputString() const {
    return Input::inputString();
}

// Reads key presses, not held keys, so holding an arrow gives a single step. Opposite arrows
// cancel out: Left and Right going down together leave x at 0.
glm::ivec2 EngineUIInput::navigation() const {
    glm::ivec2 step{0};
    if (Input::GetKeyDown(KeyCode::LeftArrow)) step.x -= 1;
    if (Input::GetKeyDown(KeyCode::RightArrow)) step.x += 1;
    if (Input::GetKeyDown(KeyCode::UpArrow)) step.y += 1;
    if (Input::GetKeyDown(KeyCode::DownArrow)) step.y -= 1;
    return step;
}

bool EngineUIInput::submitDown() const {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
}

}  // namespace platform
