/*
 * Drains SDL's event queue and passes it on as engine input and application events. The
 * constructor registers Pump as an input source; each run translates the waiting events with the
 * helpers here and queues them on Input in the order they arrived. Focus and pause changes go to
 * World, which holds them for later delivery, while a quit request runs the quit hooks at once.
 * The finger map and the minimised flag carry state from one run to the next.
 */
#include "platform/WindowInput.h"

#include <algorithm>

#include <SDL.h>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "platform/World.h"

namespace platform {
namespace {

// SDL's mouse positions are already in the logical (screen) size, from the top; ours count from the bottom.
glm::vec2 ScreenPoint(int x, int y) {
    // The vertical axis is flipped: SDL's y of 0 at the top becomes the full screen height.
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

// Finger positions come normalised to the logical size.
glm::vec2 FingerPoint(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// SDL numbers the middle button 2 and the right one 3, while the result has right as 1 and middle
// as 2, so the value can't be had by subtraction. -1 tells Pump to drop the event.
int ButtonOf(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

KeyCode KeyOf(SDL_Keycode key) {
    // Printable ASCII keys share the engine's codes.
    if (key > 0 && key < 128) {
        // A code without a name in the engine's table becomes None, so Key queues no press or
        // release for it.
        const auto code = static_cast<KeyCode>(key);
        return KeyCodeName(code).empty() ? KeyCode::None : code;
    }
    // SDL's codes for F1 to F12 and F13 to F15 are two separate runs, so each has its own offset.
    // The sums here hold only while KeyCode keeps the same keys consecutive.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F15)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + key - SDLK_F13);
    // Keypad 0 is not part of this run: SDL places it after 9, so the switch handles it.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + key - SDLK_KP_1);
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the phone's back key
        default:
            return KeyCode::None;
    }
}

// Backspace and the enter keys are turned into text here because SDL's text events don't report
// them. That happens before the repeat check, so holding Backspace keeps deleting while KeyDown is
// queued once per press.
void Key(const SDL_KeyboardEvent& e) {
    const KeyCode key = KeyOf(e.keysym.sym);
    if (e.type == SDL_KEYDOWN) {
        // Editing keys repeat into the typed text, as on the engine.
        if (key == KeyCode::Backspace) Input::Queue(InputEvent::Text("\b"));
        if (key == KeyCode::Return || key == KeyCode::KeypadEnter) Input::Queue(InputEvent::Text("\n"));
        if (!e.repeat && key != KeyCode::None) Input::Queue(InputEvent::KeyDown(key));
        return;
    }
    if (key != KeyCode::None) Input::Queue(InputEvent::KeyUp(key));
}

void WindowEvent(const SDL_WindowEvent& e, bool& minimised) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            World::Get().SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            World::Get().SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            World::Get().SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also sends this event when a maximised window returns to its normal size. The
            // flag makes sure that only a window that was minimised before resumes the world.
            if (!minimised) break;
            minimised = false;
            World::Get().SetPaused(false);
            break;
        default:
            break;
    }
}

}  // namespace

WindowInput::WindowInput(Window& window) : window_(window) {
    // The callback holds `this`, so the object must stay at its address and the destructor must
    // remove the source before the object goes.
    sourceId_ = Input::AddSource([this] { Pump(); });
}

WindowInput::~WindowInput() {
    Input::RemoveSource(sourceId_);
}

// Gives a finger the lowest number not in use and keeps it until the finger lifts. With 0 and 1
// down, lifting 0 frees that number and the next new finger gets 0, while the other stays 1. A
// motion or lift of an unknown finger also gets a number.
int WindowInput::FingerFor(std::int64_t sdlFinger) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void WindowInput::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Runs the OnApplicationQuit hooks right here, with later events still waiting in
                // SDL's queue.
                World::Get().Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID == SDL_GetWindowID(window_.sdlWindow()))
                    WindowEvent(e.window, minimised_);
                break;
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events under this id. They are skipped here
                // and in the cases below, or each touch would count twice, as finger and as mouse.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::Queue(InputEvent::MouseMove(ScreenPoint(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = ButtonOf(e.button.button);
                if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
                const glm::vec2 at = ScreenPoint(e.button.x, e.button.y);
                Input::Queue(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, at)
                                                           : InputEvent::MouseUp(button, at));
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With natural scrolling SDL reports the wheel reversed; the sign turns it back,
                // so one wheel direction has the same meaning on every system.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Queue(InputEvent::Wheel({sign * e.wheel.preciseX, sign * e.wheel.preciseY}));
                break;
            }
            case SDL_FINGERDOWN:
                Input::Queue(InputEvent::FingerDown(FingerFor(e.tfinger.fingerId),
                                                    FingerPoint(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERMOTION:
                Input::Queue(InputEvent::FingerMove(FingerFor(e.tfinger.fingerId),
                                                    FingerPoint(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERUP:
                Input::Queue(InputEvent::FingerUp(FingerFor(e.tfinger.fingerId),
                                                  FingerPoint(e.tfinger.x, e.tfinger.y)));
                // The entry must go after FingerFor has read it: erased earlier, the lift could be
                // reported under another number, and the new entry would stay behind.
                fingers_.erase(e.tfinger.fingerId);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                Key(e.key);
                break;
            case SDL_TEXTINPUT:
                Input::Queue(InputEvent::Text(e.text.text));
                break;
            default:
                break;
        }
    }
}

}  // namespace platform
