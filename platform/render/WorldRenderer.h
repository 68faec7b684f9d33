#pragma once

struct SDL_Renderer;

namespace platform {

struct Bounds;
class Camera;

// Draws the world: every enabled camera from the lowest depth to the highest, each clearing its rectangle
// as its clear flags say and then painting the renderers it sees (culling mask and view), far to near.
// Separately, once a frame in the render phase, it works out which renderers some camera sees and tells the
// objects of those no longer seen (OnBecameInvisible), also when nothing is drawn (headless runs).
class WorldRenderer {
public:
    // Into the renderer's target of the given size in pixels, which becomes the cameras' screen size.
    static void Render(SDL_Renderer* renderer, int width, int height);
    static void UpdateVisibility();
    // Makes sure the visibility pass runs in the current world; renderers call it when enabled.
    static void Watch();
    static bool Sees(const Camera& camera, const Bounds& bounds);
};

// The frame's world drawing, called in the render phase before the UI.
void RenderWorld(SDL_Renderer* renderer, int width, int height);

}  // namespace platform
