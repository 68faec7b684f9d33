#pragma once

struct SDL_Renderer;

namespace platform {

// Draws the UI into an SDL renderer: lays the canvases out, then draws every enabled canvas by sorting
// layer and order (camera canvases before overlays; a nested canvas that overrides the sorting on its own),
// each in hierarchy order, with canvas-group alpha, rect masks and masks clipping by scissor rectangles and
// inverted masks drawing around them. It is the frame renderer's UI pass.
class UIRenderer {
public:
    struct Stats {
        int canvases = 0;
        int graphics = 0;
        int drawCalls = 0;
        int textureUploads = 0;
    };

    // The target is width x height pixels showing the UI screen.
    static void Render(SDL_Renderer* renderer, int width, int height);
    static Stats lastFrame();
    // Drops the textures made for a renderer that is about to be destroyed.
    static void ForgetRenderer(SDL_Renderer* renderer);
};

}  // namespace platform
