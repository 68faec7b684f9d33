/*
 * Turns the steps of a script into input at the pace of the unscaled clock. The constructor
 * registers Feed as an input source; each call first moves the drags under way and then plays the
 * steps that have come due. A drag is the one action that lasts over several frames, so it lives
 * in drags_ until its finger is lifted.
 */
#include "platform/ScriptedInput.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace platform {
namespace {

// Frame times add up in floating point; a step due at 0.5 s plays in the frame that reaches 0.4999999.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

// The source captures this, so the object must stay at its address, and the destructor must remove
// the source.
ScriptedInput::ScriptedInput(InputScript script) : script_(std::move(script)) {
    sourceId_ = Input::AddSource([this] { Feed(); });
}

ScriptedInput::~ScriptedInput() {
    Input::RemoveSource(sourceId_);
}

void ScriptedInput::Feed() {
    const double now = Time::unscaledTimeAsDouble();
    // Running drags go first, so a drag that starts in this call gets its first move in the next
    // one.
    AdvanceDrags(now);
    // The loop stops at the first step that is not due, so it relies on steps ordered by time.
    // After a long frame several steps play in one call.
    const auto& steps = script_.steps();
    while (next_ < steps.size() && steps[next_].at <= now + kTimeTolerance) Play(steps[next_++]);
}

// A drag moves its finger every frame after the press, shows the end point in a frame of its own, and
// lifts the finger in the frame after that.
void ScriptedInput::AdvanceDrags(double now) {
    for (auto& d : drags_) {
        if (d.reachedEnd) {
            Input::Queue(InputEvent::FingerUp(d.finger, d.to));
            // The mark -1 keeps the entry out of the way until the loop is over, when erase_if
            // removes it.
            d.finger = -1;
            continue;
        }
        // Progress counts from the scripted start, not from the frame that played it: start 1.0,
        // duration 0.5 and now 1.2 give 0.4.
        const double t = (now - d.start) / d.duration;
        d.reachedEnd = t >= 1.0 - kTimeTolerance;
        const glm::vec2 at = d.reachedEnd ? d.to : d.from + (d.to - d.from) * static_cast<float>(t);
        Input::Queue(InputEvent::FingerMove(d.finger, at));
    }
    std::erase_if(drags_, [](const Drag& d) { return d.finger < 0; });
}

// Finds the lowest id that neither a running drag nor the script's own finger steps use. With
// finger 0 named and a drag on 1, it gives 2.
int ScriptedInput::FreeFinger() const {
    const auto& named = script_.namedFingers();
    for (int id = 0;; ++id) {
        const bool dragging =
            std::any_of(drags_.begin(), drags_.end(), [id](const Drag& d) { return d.finger == id; });
        if (!dragging && std::find(named.begin(), named.end(), id) == named.end()) return id;
    }
}

void ScriptedInput::Play(const InputScript::Step& s) {
    using Action = InputScript::Step::Action;
    switch (s.action) {
        // Press and release are queued together, so the finger is free again for the next step.
        case Action::Tap: {
            const int finger = FreeFinger();
            Input::Queue(InputEvent::FingerDown(finger, s.from));
            Input::Queue(InputEvent::FingerUp(finger, s.from));
            break;
        }
        case Action::Drag: {
            const int finger = FreeFinger();
            Input::Queue(InputEvent::FingerDown(finger, s.from));
            drags_.push_back(Drag{finger, s.from, s.to, s.at, s.duration});
            break;
        }
        case Action::FingerDown:
            Input::Queue(InputEvent::FingerDown(s.id, s.from));
            break;
        case Action::FingerMove:
            Input::Queue(InputEvent::FingerMove(s.id, s.from));
            break;
        case Action::FingerUp:
            Input::Queue(InputEvent::FingerUp(s.id));
            break;
        case Action::FingerCancel:
            Input::Queue(InputEvent::FingerCancel(s.id));
            break;
        case Action::KeyDown:
            Input::Queue(InputEvent::KeyDown(s.key));
            break;
        case Action::KeyUp:
            Input::Queue(InputEvent::KeyUp(s.key));
            break;
        case Action::MouseDown:
            Input::Queue(InputEvent::MouseDown(s.id, s.from));
            break;
        case Action::MouseUp:
            Input::Queue(InputEvent::MouseUp(s.id, s.from));
            break;
        case Action::MouseMove:
            Input::Queue(InputEvent::MouseMove(s.from));
            break;
        case Action::Scroll:
            Input::Queue(InputEvent::Wheel({0.0f, s.amount}));
            break;
        case Action::Text:
            Input::Queue(InputEvent::Text(s.text));
            break;
        // Focus, pause and quit go straight to the World instead of through the input queue.
        case Action::Focus:
            World::Get().SetFocus(s.flag);
            break;
        case Action::Pause:
            World::Get().SetPaused(s.flag);
            break;
        case Action::Quit:
            World::Get().Quit();
            break;
    }
}

}  // namespace platform
