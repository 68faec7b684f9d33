#pragma once

#include <optional>

#include <SDL_rect.h>

#include "platform/render/DrawList.h"

struct SDL_Renderer;

namespace platform {

struct Bounds;
class Camera;
class TextureCache;

// What one camera draws of the renderers it sees, handed out in the painter's order a part at a time, so that
// the canvases of a camera-mode canvas camera can be drawn in between.
class CameraDrawing {
public:
    // The target is height pixels tall; the cameras' screen size must already be the target's size.
    CameraDrawing(SDL_Renderer* target, const Camera& camera, int height);

    // What sorts at or below the sorting layer value and order and was not drawn yet.
    void DrawThrough(DrawOrder last) { Draw(last); }
    void DrawRest() { Draw(std::nullopt); }

private:
    void Draw(std::optional<DrawOrder> last);

    SDL_Renderer* target_;
    TextureCache& textures_;
    DrawList list_;
    SDL_Rect area_;  // the camera's rectangle, drawing is clipped to
};

// Draws the world: every enabled camera without a target texture from the lowest depth to the highest, each
// clearing its rectangle as its clear flags say and then painting the renderers it sees (culling mask and
// view) by sorting layer, order and distance. A camera that draws camera-mode canvases leaves its renderers
// to the UI pass, which sorts them in among those canvases. Separately, once a frame in the render phase, it
// works out which renderers some camera sees and tells the objects of those no longer seen
// (OnBecameInvisible), also when nothing is drawn (headless runs).
class WorldRenderer {
public:
    // Into the renderer's target of the given size in pixels, which becomes the cameras' screen size.
    static void Render(SDL_Renderer* renderer, int width, int height);
    // The one camera into a target of the given height, as Render draws each camera on the screen; for
    // cameras that draw into a render texture.
    static void RenderCamera(SDL_Renderer* renderer, const Camera& camera, int height);
    static void UpdateVisibility();
    // Makes sure the visibility pass runs in the current world; renderers call it when enabled.
    static void Watch();
    static bool Sees(const Camera& camera, const Bounds& bounds);
};

// The frame's world drawing, called in the render phase before the UI.
void RenderWorld(SDL_Renderer* renderer, int width, int height);

}  // namespace platform
