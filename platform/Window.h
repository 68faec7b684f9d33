#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// The game's window and the renderer everything is drawn through. It shows the portrait design screen
// (Screen's size) at a fixed logical size: the window opens at the design size, scaled down to fit a
// smaller display with the same aspect, and may be resized; the picture is scaled to fit it.
class Window {
public:
    // None, with the reason in `error`, when there is no display or the video system fails.
    static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // Fills the frame with the background colour; the frame's drawing follows, then Present.
    void Clear();
    void Present();

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace platform
