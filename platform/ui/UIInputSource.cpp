/*
 * Input state set by calls instead of a device. Presses, releases and ended touches stay readable
 * until NextFrame clears them, while held buttons and touches not yet lifted carry over.
 */
#include "platform/ui/UIInputSource.h"

#include <algorithm>

namespace platform {

void ManualUIInput::PressMouse(int button) {
    if (!ValidButton(button)) return;
    down_[button] = true;
    held_[button] = true;
}

// A press and release within one frame leave down_ and up_ both set and held_ false.
void ManualUIInput::ReleaseMouse(int button) {
    if (!ValidButton(button)) return;
    up_[button] = true;
    held_[button] = false;
}

// An earlier sample of the same finger is replaced, so a finger has at most one.
void ManualUIInput::Touch(int fingerId, glm::vec2 position) {
    std::erase_if(touches_, [&](const TouchSample& t) { return t.fingerId == fingerId; });
    touches_.push_back({fingerId, position, true, false, false});
}

void ManualUIInput::MoveTouch(int fingerId, glm::vec2 position) {
    for (TouchSample& t : touches_)
        if (t.fingerId == fingerId) t.position = position;
}

void ManualUIInput::Lift(int fingerId) {
    for (TouchSample& t : touches_)
        if (t.fingerId == fingerId) t.ended = true;
}

void ManualUIInput::NextFrame() {
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    std::erase_if(touches_, [](const TouchSample& t) { return t.ended; });
    for (TouchSample& t : touches_) t.began = false;
    scroll_ = glm::vec2(0.0f);
    typed_.clear();
    navigation_ = glm::ivec2(0);
    submit_ = false;
}

}  // namespace platform
