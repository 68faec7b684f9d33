#pragma once

#include <functional>

struct SDL_Renderer;

namespace platform {

class World;

// What a frame draws, pass by pass in order: the world's cameras, then the UI canvases, then the
// immediate-mode GUI. Each pass draws into the renderer it is handed, at the given size in pixels. The
// world's Render phase draws into the target (the window's renderer); a screenshot hands its own.
class FrameRenderer {
public:
    using Pass = std::function<void(SDL_Renderer* renderer, int width, int height)>;
    static constexpr int kWorldOrder = 100;
    static constexpr int kUiOrder = 200;
    static constexpr int kGuiOrder = 300;

    // Passes of equal order run in the order they were added.
    static int AddPass(int order, Pass pass);
    static void RemovePass(int id);
    static void RenderAll(SDL_Renderer* renderer, int width, int height);

    // Without a target the Render phase draws nothing.
    static void SetTarget(SDL_Renderer* renderer, int width, int height);
    static SDL_Renderer* target();
    // Draws every pass into the target in the world's Render phase.
    static int Attach(World& world);
};

}  // namespace platform
