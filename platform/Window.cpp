/*
 * Opens the SDL window with its renderer, or gives a reason why nobody would see it. Window::Open
 * checks for a display, starts SDL's video system, rejects drivers that show nothing, and only
 * then creates the window at a size that fits the display. Each failure after the start undoes
 * what was set up, because the destructor runs only for a finished Window.
 */
#include "platform/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/Screen.h"

namespace platform {
namespace {

// A variable that is set but empty counts as no display.
bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// SDL falls back to these when no display answers: a window on them is seen by nobody.
bool ShowsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// The design size, scaled down (never up) to fit the usable area of the first display.
SDL_Point FittedSize(int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {width, height};
    // One factor for both sides keeps the aspect: 1000x2000 on a usable 1600x1000 gives 0.5 and a
    // 500x1000 window.
    const double scale =
        std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::string& error) {
    if (!DisplayAvailable()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothing(driver)) {
        // The driver cannot be null here, since ShowsNothing is false for null.
        error = std::string("the video driver '") + driver + "' shows nothing";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const int width = Screen::width();
    const int height = Screen::height();
    const SDL_Point size = FittedSize(width, height);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        // The SDL error is read before the cleanup calls, which could replace it.
        error = std::string("SDL window: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Drawing stays in Screen units whatever size the window is resized to.
    SDL_RenderSetLogicalSize(renderer, width, height);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window() {
    // The renderer belongs to the window, and both need the video system, so they go in this
    // order.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Clear() {
    // The engine camera's default background.
    SDL_SetRenderDrawColor(renderer_, 49, 77, 121, 255);
    SDL_RenderClear(renderer_);
}

void Window::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
