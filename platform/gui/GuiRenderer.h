#pragma once

struct SDL_Renderer;

namespace platform::gui {

// The frame renderer's GUI pass: runs the frame's GUI (when the render step has not yet) and draws what it
// made over the UI, in a window's renderer or straight into the pixels of a software frame.
class GuiRenderer {
public:
    static void Render(SDL_Renderer* renderer, int width, int height);
};

}  // namespace platform::gui
