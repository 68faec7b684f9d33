/*
 * Draws the world through its cameras and tracks which renderers are visible. Render goes through
 * the screen cameras by depth; DrawCamera clears a camera's rectangle and, unless the UI pass will
 * do it, builds a CameraDrawing, which collects the seen renderers into a DrawList and paints
 * them. UpdateVisibility runs apart from drawing, through the hook set up by Watch, and sends
 * OnBecameInvisible. Both paths decide with Seen, which combines layer and bounds tests. The
 * screen size must be set before any camera rectangle or matrix is used.
 */
#include "platform/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/WorldHook.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadedDraw.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

Uint8 Channel(float value) {
    // Adding 0.5 rounds instead of cutting off: 0.5 becomes 128. The clamp comes first so that
    // colours outside 0 to 1 cannot overflow the byte.
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::vector<Camera*> CamerasByDepth() {
    auto cameras = Camera::allCameras();
    // A stable sort keeps cameras of equal depth in the order allCameras gives, so their overlap
    // does not change from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

glm::mat4 ToClip(const Camera& camera) {
    return camera.projectionMatrix() * camera.worldToCameraMatrix();
}

// Tests the box's eight corners in clip space. The answer leans towards true: a box near a corner
// of the view can lie outside without having all its corners beyond a single plane.
bool InView(const glm::mat4& toClip, const Bounds& bounds) {
    glm::vec4 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on x, y and z: i = 5 gives (+, -, +).
        const glm::vec3 sign(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        corners[i] = toClip * glm::vec4(bounds.center + bounds.extents * sign, 1.0f);
    }
    // Outside when every corner lies beyond one plane of the view.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            // Comparing with w instead of dividing by it avoids dividing by zero and keeps points
            // behind the eye, whose w is negative, from being mirrored into view.
            for (const auto& c : corners) allOutside = allOutside && side * c[axis] > c.w;
            if (allOutside) return false;
        }
    }
    return true;
}

// A camera's view, worked out once for all the renderers it is asked about.
struct View {
    const Camera* camera;
    glm::mat4 toClip;
};

// Whether some of the views sees the renderer; its geometry and bounds are looked up once, and only for a
// layer one of them shows.
bool Seen(const std::vector<View>& views, const Renderer& renderer) {
    if (!renderer.HasGeometry()) return false;
    const int layer = renderer.gameObject().layer();
    std::optional<Bounds> bounds;
    for (const View& view : views) {
        if (!view.camera->Sees(layer)) continue;
        if (!bounds) bounds = renderer.bounds();
        if (InView(view.toClip, *bounds)) return true;
    }
    return false;
}

void TellInvisible(SceneObject& object) {
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
        if (!b->isActiveAndEnabled()) continue;
        // Caught for each behaviour separately, so that one throwing does not keep the others from
        // being told.
        try {
            b->OnBecameInvisible();
        } catch (const std::exception& e) {
            Log::Exception(std::string(e.what()) + " (in '" + object.name() + "')");
        }
    }
}

// A camera that draws camera-mode canvases draws its renderers with them, in the UI pass.
bool DrawsCanvases(const Camera& camera) {
    const auto& canvases = Canvas::enabledCanvases();
    return std::any_of(canvases.begin(), canvases.end(), [&](const Canvas* canvas) {
        return canvas->renderMode() == Canvas::RenderMode::ScreenSpaceCamera && canvas->isRootCanvas() &&
               canvas->camera() == &camera;
    });
}

// The camera's rectangle in target pixels (SDL's, from the top).
SDL_Rect AreaOf(const Camera& camera, int height) {
    const Rect pixels = camera.pixelRect();
    // Flips y, as the camera's rectangle counts from the bottom: in a target 600 tall, y = 100
    // with height 200 gives a top of 600 - 300 = 300.
    return {static_cast<int>(pixels.x), height - static_cast<int>(pixels.y + pixels.height),
            static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
}

void DrawCamera(SDL_Renderer* target, const Camera& camera, int height) {
    const CameraClearFlags flags = camera.clearFlags();
    // A skybox is painted as the plain background colour. With the other flags the target keeps
    // what earlier cameras drew.
    if (flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor();
        const SDL_Rect clip = AreaOf(camera, height);
        SDL_RenderSetClipRect(target, &clip);
        // With blending off, the background replaces the old pixels, alpha included, even when it
        // is translucent.
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        SDL_RenderFillRect(target, &clip);
    }
    // The clearing above happens in either case; only the renderers are left to the UI pass.
    if (!DrawsCanvases(camera)) CameraDrawing(target, camera, height).DrawRest();
}

}  // namespace

CameraDrawing::CameraDrawing(SDL_Renderer* target, const Camera& camera, int height)
    : target_(target),
      textures_(TextureCache::For(target)),
      list_(camera, height),
      area_(AreaOf(camera, height)) {
    // Collecting happens here, once, so changes made to renderers between two Draw calls do not
    // show in this drawing.
    const std::vector<View> view{{&camera, ToClip(camera)}};
    for (const Renderer* renderer : Renderer::enabledRenderers())
        if (Seen(view, *renderer)) renderer->Collect(list_, camera);
}

void CameraDrawing::Draw(std::optional<DrawOrder> last) {
    SDL_RenderSetClipRect(target_, &area_);
    list_.ForEachRun(
        [&](const DrawState& state, const std::vector<ScreenVertex>& vertices) {
            DrawShaded(target_, textures_, state, vertices);
        },
        last);
    // Clipping and blend mode are put back after each part, because canvases may be drawn before
    // the next one.
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

bool WorldRenderer::Sees(const Camera& camera, const Bounds& bounds) {
    return InView(ToClip(camera), bounds);
}

void WorldRenderer::Render(SDL_Renderer* renderer, int width, int height) {
    if (!renderer || width <= 0 || height <= 0) return;
    // Must precede the drawing, since the cameras' pixel rectangles follow from the screen size.
    Camera::SetScreenSize(width, height);
    TextureCache::For(renderer).Prune();
    for (const Camera* camera : CamerasByDepth())
        if (!camera->targetTexture()) DrawCamera(renderer, *camera, height);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void WorldRenderer::RenderCamera(SDL_Renderer* renderer, const Camera& camera, int height) {
    // Unlike Render, this neither sets the screen size nor prunes textures, so the caller must
    // have set the size to the target's.
    if (!renderer || height <= 0) return;
    DrawCamera(renderer, camera, height);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void WorldRenderer::UpdateVisibility() {
    std::vector<View> views;
    // Cameras with a target texture count too: a renderer seen only by one of those is still
    // visible.
    for (const Camera* camera : Camera::allCameras()) views.push_back({camera, ToClip(*camera)});
    std::vector<Ref<Renderer>> gone;
    for (Renderer* renderer : Renderer::enabledRenderers()) {
        const bool seen = Seen(views, *renderer);
        // Only the step from seen to unseen is reported. The callbacks wait until the loop is
        // over, because they may enable, disable or destroy renderers and so change the list being
        // walked.
        if (renderer->visible_ && !seen) gone.emplace_back(renderer);
        renderer->visible_ = seen;
    }
    for (const auto& renderer : gone)
        if (renderer) TellInvisible(renderer->gameObject());
}

void WorldRenderer::Watch() {
    // Never destroyed: each world holds the hook until it goes.
    static auto* hook = new WorldHook(FramePhase::Render, [] { UpdateVisibility(); });
    hook->Ensure();
}

void RenderWorld(SDL_Renderer* renderer, int width, int height) {
    WorldRenderer::Render(renderer, width, height);
}

namespace {

// Every frame (the window's and a screenshot's) draws the world's cameras first.
[[maybe_unused]] const int registered = FrameRenderer::AddPass(FrameRenderer::kWorldOrder, &RenderWorld);

}  // namespace

}  // namespace platform
