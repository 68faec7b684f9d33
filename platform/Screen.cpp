/*
 * Keeps the screen's size, density and sleep timeout in one shared state that the getters read and
 * the setters change.
 */
#include "platform/Screen.h"

namespace platform {
namespace {

struct ScreenState {
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
    float dpi = Screen::kDefaultDpi;
    int sleepTimeout = Screen::kSystemSetting;
};

// Built on first use, so static initialisers elsewhere can already call it.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

Rect Screen::safeArea() {
    return Rect{0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}

void Screen::SetSize(int width, int height) {
    // Both sides are checked before either is stored, so a bad size changes nothing.
    if (width <= 0 || height <= 0) return;
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // NaN fails this comparison too, and the old value stays.
    if (dpi > 0.0f) State().dpi = dpi;
}

}  // namespace platform
