/*
 * Turns queued raw events into one consistent input state per frame. Step runs the sources, clears
 * what lasted one frame, applies the queue and then works out touch movement; the getters only
 * read the result until the next step. All functions share one static InputState without locking.
 * Fingers and the left mouse button can stand in for each other, and primaryFinger and mouseFinger
 * record which one is doing so.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/Clock.h"
#include "platform/MouseDownEvents.h"
#include "platform/World.h"

namespace platform {
namespace {

// Two taps count as a double tap when the second begins this soon after the first ended, this close to it.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 50.0f;
constexpr int kButtons = 7;

struct LiveTouch {
    Touch touch;
    glm::vec2 frameStart{0.0f};  // position at the start of this frame
    // Time the touch began or last changed; deltaTime is measured from here.
    double lastChange = 0.0;
    bool fromMouse = false;
};

// What a press and its release belong to: a finger, a mouse button or a key.
struct Channel {
    int kind;
    int id;
    auto operator<=>(const Channel&) const = default;
};

// The held sets last from press to release, while the pressed and released sets, scroll and typed
// text last one frame.
struct InputState {
    std::vector<LiveTouch> touches;
    std::vector<InputEvent> queue;
    std::vector<std::pair<int, std::function<void()>>> sources;
    int nextSourceId = 1;
    bool simulateMouse = true;
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> pressed{};
    std::array<bool, kButtons> released{};
    std::bitset<kKeyCodeCount> keysHeld;
    std::bitset<kKeyCodeCount> keysPressed;
    std::bitset<kKeyCodeCount> keysReleased;
    glm::vec2 mouse{0.0f};
    glm::vec2 scroll{0.0f};
    std::string typed;
    int primaryFinger = -1;  // the finger acting as the left mouse button
    int mouseFinger = -1;    // the touch made by the held left mouse button
    // Minus infinity keeps the very first tap from counting as a repeat.
    double lastTapEnd = -std::numeric_limits<double>::infinity();
    glm::vec2 lastTapPosition{0.0f};
    int lastTapCount = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

// Such touches stay listed for the rest of the frame so that callers can see the end; BeginFrame
// then drops them.
bool Ended(const LiveTouch& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
}

// The pointer goes into the touches vector, so it must not be kept across a BeginTouch, which may
// reallocate it.
LiveTouch* FindActive(InputState& s, int finger) {
    for (auto& t : s.touches)
        if (t.touch.fingerId == finger && !Ended(t)) return &t;
    return nullptr;
}

// Touches that ended this frame still occupy their id, since BeginTouch refuses any id in the
// list. With 0 and 2 listed the answer is 1.
int LowestFreeFinger(const InputState& s) {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& t : s.touches) used = used || t.touch.fingerId == id;
        if (!used) return id;
    }
}

bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

// Index 0 stands for no usable key; callers test for it before touching the bitsets.
std::size_t KeyIndex(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeCount ? static_cast<std::size_t>(code) : 0;
}

void Press(InputState& s, int button) {
    s.held[button] = true;
    s.pressed[button] = true;
}

void Release(InputState& s, int button) {
    s.held[button] = false;
    s.released[button] = true;
}

// Starts a touch unless its id is still listed, even as ended. A tap that ended at 1.0 s followed
// by one at 1.3 s within 50 pixels gets tapCount 2, and a third quick one gets 3.
void BeginTouch(InputState& s, int finger, glm::vec2 at, bool fromMouse, double now) {
    for (const auto& t : s.touches)
        if (t.touch.fingerId == finger) return;
    const bool repeat =
        now - s.lastTapEnd <= kMultiTapSeconds && glm::distance(at, s.lastTapPosition) <= kMultiTapPixels;
    LiveTouch live;
    live.touch = Touch{finger, at, glm::vec2(0.0f), 0.0f, repeat ? s.lastTapCount + 1 : 1, TouchPhase::Began};
    live.frameStart = at;
    live.lastChange = now;
    live.fromMouse = fromMouse;
    s.touches.push_back(live);
    // Only a real finger may take over the left button, and only while nothing else holds it, so
    // the two simulations never feed each other.
    if (!fromMouse && s.simulateMouse && s.primaryFinger < 0 && !s.held[0]) {
        s.primaryFinger = finger;
        s.mouse = at;
        Press(s, 0);
    }
}

void MoveTouch(InputState& s, int finger, glm::vec2 to) {
    LiveTouch* t = FindActive(s, finger);
    if (!t) return;
    t->touch.position = to;
    if (s.primaryFinger == finger) s.mouse = to;
}

// Does nothing for an unknown or already ended finger. Without a position the touch ends where it
// last was.
void EndTouch(InputState& s, int finger, std::optional<glm::vec2> at, TouchPhase phase, double now) {
    LiveTouch* t = FindActive(s, finger);
    if (!t) return;
    if (at) t->touch.position = *at;
    t->touch.phase = phase;
    // A canceled touch leaves the tap record alone, so it can't be the first half of a double tap.
    if (phase == TouchPhase::Ended) {
        s.lastTapEnd = now;
        s.lastTapPosition = t->touch.position;
        s.lastTapCount = t->touch.tapCount;
    }
    // Runs for canceled touches too; otherwise the simulated left button would stay held.
    if (s.primaryFinger == finger) {
        s.primaryFinger = -1;
        s.mouse = t->touch.position;
        Release(s, 0);
    }
}

void MouseDown(InputState& s, int button, glm::vec2 at, double now) {
    s.mouse = at;
    // The pointer position is updated even when the press is ignored as a repeat or an unknown
    // button.
    if (!ValidButton(button) || s.held[button]) return;
    Press(s, button);
    if (button != 0) return;
    // Taking a free id means BeginTouch can't reject this touch as a duplicate.
    s.mouseFinger = LowestFreeFinger(s);
    BeginTouch(s, s.mouseFinger, at, true, now);
}

void MouseUp(InputState& s, int button, glm::vec2 at, double now) {
    s.mouse = at;
    if (!ValidButton(button) || !s.held[button]) return;
    Release(s, button);
    // Only the left button has a touch to end, and it has none when a finger made the press.
    if (button != 0 || s.mouseFinger < 0) return;
    EndTouch(s, s.mouseFinger, at, TouchPhase::Ended, now);
    s.mouseFinger = -1;
}

void MouseMove(InputState& s, glm::vec2 to) {
    s.mouse = to;
    if (s.mouseFinger >= 0) MoveTouch(s, s.mouseFinger, to);
}

// Repeated key-downs while the key is held are ignored, so holding a key reports only one press.
void KeyDown(InputState& s, KeyCode key) {
    const std::size_t i = KeyIndex(key);
    if (!i || s.keysHeld[i]) return;
    s.keysHeld.set(i);
    s.keysPressed.set(i);
}

void KeyUp(InputState& s, KeyCode key) {
    const std::size_t i = KeyIndex(key);
    if (!i || !s.keysHeld[i]) return;
    s.keysHeld.reset(i);
    s.keysReleased.set(i);
}

void Apply(InputState& s, const InputEvent& e, double now) {
    // Events without a position happen at the current pointer position.
    const glm::vec2 at = e.position.value_or(s.mouse);
    switch (e.type) {
        case InputEvent::Type::FingerDown:
            BeginTouch(s, e.id, at, false, now);
            break;
        case InputEvent::Type::FingerMove:
            MoveTouch(s, e.id, at);
            break;
        case InputEvent::Type::FingerUp:
            // Passes the raw optional instead of the fallback, so a finger lifted without a
            // position does not jump to the mouse.
            EndTouch(s, e.id, e.position, TouchPhase::Ended, now);
            break;
        case InputEvent::Type::FingerCancel:
            EndTouch(s, e.id, std::nullopt, TouchPhase::Canceled, now);
            break;
        case InputEvent::Type::MouseDown:
            MouseDown(s, e.id, at, now);
            break;
        case InputEvent::Type::MouseUp:
            MouseUp(s, e.id, at, now);
            break;
        case InputEvent::Type::MouseMove:
            MouseMove(s, at);
            break;
        case InputEvent::Type::Wheel:
            s.scroll += e.scroll;
            break;
        case InputEvent::Type::KeyDown:
            KeyDown(s, e.key);
            break;
        case InputEvent::Type::KeyUp:
            KeyUp(s, e.key);
            break;
        case InputEvent::Type::Text:
            s.typed += e.text;
            break;
    }
}

// The kind number keeps finger 0, button 0 and a key with code 0 apart. Wheel and text events have
// no channel and never wait.
std::optional<Channel> ChannelOf(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::FingerDown:
        case InputEvent::Type::FingerMove:
        case InputEvent::Type::FingerUp:
        case InputEvent::Type::FingerCancel:
            return Channel{0, e.id};
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp:
            return Channel{1, e.id};
        case InputEvent::Type::MouseMove:
            return Channel{1, 0};  // moves the left button's touch
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
            return Channel{2, static_cast<int>(e.key)};
        default:
            return std::nullopt;
    }
}

// Moves may repeat freely within a frame; only presses, releases and cancels count towards the
// limit of one per channel.
bool IsEdge(const InputEvent& e) {
    return e.type != InputEvent::Type::FingerMove && e.type != InputEvent::Type::MouseMove;
}

// Must run before the queue is applied: it removes last frame's ended touches, which frees their
// ids, and records the positions that this frame's movement is measured from.
void BeginFrame(InputState& s) {
    std::erase_if(s.touches, Ended);
    for (auto& t : s.touches) {
        t.frameStart = t.touch.position;
        t.touch.phase = TouchPhase::Stationary;
    }
    s.pressed.fill(false);
    s.released.fill(false);
    s.keysPressed.reset();
    s.keysReleased.reset();
    s.scroll = glm::vec2(0.0f);
    s.typed.clear();
}

// Applies the events in order; the second press or release of one finger, button or key in a frame waits
// for the next frame, and so does everything after it for that finger, button or key.
void ApplyQueue(InputState& s, double now) {
    std::vector<InputEvent> events = std::move(s.queue);
    s.queue.clear();
    std::vector<InputEvent> later;
    std::set<Channel> edged;
    std::set<Channel> blocked;
    for (auto& e : events) {
        const auto channel = ChannelOf(e);
        // With down, move, up and down queued for one finger, the first down and the move apply
        // now. The up fails to enter edged and blocks the channel, so the last down waits too. The
        // next frame applies the up and holds the down for the frame after.
        if (channel && (blocked.contains(*channel) || (IsEdge(e) && !edged.insert(*channel).second))) {
            blocked.insert(*channel);
            later.push_back(std::move(e));
            continue;
        }
        Apply(s, e, now);
    }
    // Held-back events keep their order and come ahead of whatever is queued before the next step.
    s.queue = std::move(later);
}

// Compares positions over the whole frame, so moves from x 10 to 14 to 20 give one delta of 10,
// and a finger that returns to its start stays Stationary.
void FinishFrame(InputState& s, double now) {
    for (auto& t : s.touches) {
        Touch& touch = t.touch;
        if (touch.phase == TouchPhase::Stationary && touch.position != t.frameStart)
            touch.phase = TouchPhase::Moved;
        // A new touch reports no movement, even if it was moved in the frame it began.
        if (touch.phase == TouchPhase::Began) {
            touch.deltaPosition = glm::vec2(0.0f);
            touch.deltaTime = 0.0f;
            continue;
        }
        touch.deltaPosition = touch.position - t.frameStart;
        touch.deltaTime = static_cast<float>(now - t.lastChange);
        // Updated after deltaTime is taken, and not for resting touches, so their time keeps
        // growing: a touch moved at 2.0 s reads 0.1 at 2.1 s and 0.2 at 2.2 s.
        if (touch.phase != TouchPhase::Stationary) t.lastChange = now;
    }
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Index out of bounds.");
    return touches[static_cast<std::size_t>(index)].touch;
}

bool Input::simulateMouseWithTouches() {
    return State().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool enabled) {
    State().simulateMouse = enabled;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().pressed[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().released[button];
}
glm::vec3 Input::mousePosition() {
    return glm::vec3(State().mouse, 0.0f);
}
glm::vec2 Input::mouseScrollDelta() {
    return State().scroll;
}

namespace {
// Relies on the mouse key codes being consecutive from Mouse0; anything outside the range gives -1
// and is treated as a keyboard key.
int MouseButtonOf(KeyCode key) {
    const int offset = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
    return offset >= 0 && offset < kButtons ? offset : -1;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButton(b);
    return KeyIndex(key) && State().keysHeld[KeyIndex(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonDown(b);
    return KeyIndex(key) && State().keysPressed[KeyIndex(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonUp(b);
    return KeyIndex(key) && State().keysReleased[KeyIndex(key)];
}

bool Input::anyKey() {
    const auto& s = State();
    return s.keysHeld.any() || std::find(s.held.begin(), s.held.end(), true) != s.held.end();
}

bool Input::anyKeyDown() {
    const auto& s = State();
    return s.keysPressed.any() || std::find(s.pressed.begin(), s.pressed.end(), true) != s.pressed.end();
}

// The reference is to the live buffer, which the next step clears; copy the text to keep it
// longer.
const std::string& Input::inputString() {
    return State().typed;
}

void Input::Queue(InputEvent event) {
    State().queue.push_back(std::move(event));
}

int Input::AddSource(std::function<void()> source) {
    auto& s = State();
    s.sources.emplace_back(s.nextSourceId, std::move(source));
    return s.nextSourceId++;
}

void Input::RemoveSource(int id) {
    std::erase_if(State().sources, [id](const auto& source) { return source.first == id; });
}

void Input::Attach(World& world) {
    Clear();
    world.AddPhaseHook(FramePhase::Input, &Input::Step);
    world.AddPhaseHook(FramePhase::Input, &MouseDownEvents::Send);
}

void Input::Step() {
    auto& s = State();
    // A copy lets a source add or remove sources while running. Events that sources queue here are
    // applied in this same step.
    const auto sources = s.sources;
    for (const auto& source : sources) source.second();
    const double now = Clock::Get().unscaledTime;
    BeginFrame(s);
    ApplyQueue(s, now);
    FinishFrame(s, now);
}

// Also turns mouse simulation back on. The id counter survives along with the sources, so a new
// source can't receive an id that is still in use.
void Input::Clear() {
    auto& s = State();
    auto sources = std::move(s.sources);
    const int nextSourceId = s.nextSourceId;
    s = InputState();
    s.sources = std::move(sources);
    s.nextSourceId = nextSourceId;
}

}  // namespace platform
