/*
 * Draws one UI frame: Render brings the canvases up to date, picks a backend, sorts the canvases
 * into batches and walks each batch's hierarchy, turning its graphics' meshes into draw calls in
 * target pixels. Alpha, clip and mask rectangles travel down the walk by value, so what one branch
 * adds never reaches its siblings. Before each batch the cameras' world renderers are advanced to
 * that batch's sorting place, which lets world and UI interleave on one target. The counts of the
 * last frame are kept in one static that Render writes and lastFrame reads.
 */
#include "platform/ui/UIRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SdlDrawBackend.h"
#include "platform/ui/SoftwareFrame.h"
#include "platform/ui/SoftwareRasterizer.h"
#include "platform/ui/StencilMaterial.h"
#include "platform/ui/UIScreen.h"

namespace platform {
namespace {

// A function-local static is built on first use, so it doesn't depend on the order in which static
// objects are initialised.
UIRenderer::Stats& LastStats() {
    static UIRenderer::Stats stats;
    return stats;
}

// An absent first rectangle means "no limit yet", so the result is then b itself.
std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const PixelRect& b) {
    return a ? a->Intersect(b) : b;
}

// One canvas's drawing: a root canvas, or a nested one that sorts on its own.
struct Batch {
    Canvas* canvas;
    bool overlay;
    int layer;
    int order;
    // Collection order, the last tie-breaker between canvases of equal layer and order.
    int sequence;
};

struct DrawState {
    float alpha = 1.0f;
    std::optional<PixelRect> clip;
    // Kept apart from clip because each graphic's material decides whether it draws inside the
    // masks, outside them or regardless of them.
    std::vector<PixelRect> masks;
};

// Walks the canvases in drawing order and hands their graphics' meshes, in target pixels, to a backend.
class Frame {
public:
    Frame(UIDrawBackend& backend, int width, int height) : backend_(backend), width_(width), height_(height) {
        const glm::ivec2 screen = UIScreen::size();
        screenHeight_ = static_cast<float>(screen.y);
        // Target pixels per screen pixel: a 720 x 1280 screen on a 360 x 640 target gives 0.5 both
        // ways.
        scaleX_ = static_cast<float>(width) / static_cast<float>(screen.x);
        scaleY_ = static_cast<float>(height) / static_cast<float>(screen.y);
    }

    void Draw(const Batch& batch) {
        // The root decides the projection for nested canvases too. A null camera means that world
        // positions already are screen pixels.
        const Canvas* root = batch.canvas->rootCanvas();
        camera_ = root->drawsAsOverlay() ? nullptr : root->camera();
        DrawState state;
        // The walk starts at the canvas itself, so the alpha of the groups above a nested canvas
        // has to be fetched here. Clip and masks start empty for each batch.
        if (const Transform* parent = batch.canvas->transform().parent())
            state.alpha = CanvasGroup::GroupAlpha(*parent);
        ++canvases_;
        Visit(batch.canvas->transform(), batch.canvas, state);
    }

    int canvases() const { return canvases_; }
    int graphics() const { return graphics_; }

private:
    // Screen y grows upwards and target y downwards, hence the flip. With a screen height of 1280
    // and scales of 0.5, the point (100, 1280) lands on (50, 0) and (100, 0) on (50, 640).
    glm::vec2 ToTarget(const glm::vec3& world) const {
        const glm::vec2 screen = camera_ ? glm::vec2(camera_->WorldToScreenPoint(world)) : glm::vec2(world);
        return {screen.x * scaleX_, (screenHeight_ - screen.y) * scaleY_};
    }

    // The upright box around the projected corners; a rotated rectangle therefore clips by its
    // bounds and not by its slanted edges.
    PixelRect ScreenBox(const RectTransform& rect) const {
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const glm::vec3& corner : rect.GetWorldCorners()) {
            const glm::vec2 p = ToTarget(corner);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // The edges are rounded first and the size is taken from them, so rectangles that share an
        // edge still meet. From 10.4 to 20.6 gives x 10 and width 11, while rounding the width of
        // 10.2 by itself would lose a pixel.
        const int x0 = static_cast<int>(std::lround(minX)), y0 = static_cast<int>(std::lround(minY));
        return {x0, y0, static_cast<int>(std::lround(maxX)) - x0, static_cast<int>(std::lround(maxY)) - y0};
    }

    // The steps are ordered: groups and rect masks apply to the object's own graphics, masks only
    // to what lies below it.
    void Visit(Transform& t, const Canvas* batchRoot, DrawState state) {
        SceneObject& object = t.gameObject();
        if (!object.activeInHierarchy() || object.IsDestroying()) return;
        // A nested canvas with its own sorting has a batch of its own from CollectNested, so the
        // walk stops here or its graphics would be drawn twice. The batch's own canvas is exempt,
        // as it would otherwise stop its own walk.
        for (auto* canvas : object.GetComponents<Canvas>())
            if (canvas != batchRoot && canvas->isActiveAndEnabled() && canvas->overrideSorting()) return;
        for (auto* group : object.GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
            // parents.
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
        }
        for (auto* mask : object.GetComponents<RectMask2D>())
            if (mask->isActiveAndEnabled() && mask->rectTransform())
                state.clip = Intersect(state.clip, ScreenBox(*mask->rectTransform()));
        for (auto* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled()) DrawGraphic(*graphic, state);
        // Added after the object's own graphics are drawn, so a mask's own graphic isn't cut by
        // its own rectangle.
        for (auto* mask : object.GetComponents<Mask>())
            if (mask->MaskEnabled() && mask->rectTransform())
                state.masks.push_back(ScreenBox(*mask->rectTransform()));
        const auto children = t.children();
        for (Transform* child : children) Visit(*child, batchRoot, state);
    }

    void DrawGraphic(Graphic& graphic, const DrawState& state) {
        const Color tint = graphic.rendererColor();
        const float alpha = tint.a * state.alpha;
        if (alpha <= 0.0f) return;
        const VertexHelper& mesh = graphic.mesh();
        if (mesh.indices().empty()) return;
        // A colour mask of 0 writes no channel, so there is nothing to draw. The mask still works
        // for the children, since Visit takes its rectangle separately.
        const MaterialRef material = graphic.materialForRendering();
        if (material->HasProperty("_ColorMask") && static_cast<int>(material->GetFloat("_ColorMask")) == 0)
            return;
        std::optional<PixelRect> clip = state.clip;
        std::optional<PixelRect> excluded;
        // Equal draws inside the masks and NotEqual outside them; with other comparisons the masks
        // are ignored.
        const CompareFunction compare = StencilMaterial::CompareOf(*material);
        if (!state.masks.empty() &&
            (compare == CompareFunction::Equal || compare == CompareFunction::NotEqual)) {
            std::optional<PixelRect> inside;
            // Nested masks narrow each other: {0, 0, 100, 100} and {50, 0, 100, 100} leave {50, 0,
            // 50, 100}.
            for (const PixelRect& m : state.masks) inside = Intersect(inside, m);
            if (compare == CompareFunction::Equal) {
                clip = Intersect(clip, *inside);
            } else {
                excluded = inside;
            }
        }
        if (clip && clip->empty()) return;
        UIDrawCall call;
        call.texels = material->effect() == ShaderEffect::Gray ? TexelMode::Gray : TexelMode::Normal;
        const float bright =
            material->effect() == ShaderEffect::Bright ? material->GetFloat(Material::kBright) : 1.0f;
        const Color materialColour = material->color();
        const glm::vec4 modulate(tint.r * materialColour.r, tint.g * materialColour.g,
                                 tint.b * materialColour.b, alpha * materialColour.a);
        call.texture = graphic.mainTexture();
        // The call only points at the shared vertex buffer, which is refilled for each pass. Every
        // pass must be submitted before the next BuildVertices.
        call.vertices = &vertices_;
        call.indices = &mesh.indices();
        ++graphics_;
        // The first pass carries brightness up to 1, so values below 1 darken here and need no
        // second pass.
        BuildVertices(graphic, mesh, modulate, std::min(bright, 1.0f));
        Submit(call, clip, excluded);
        // Brighter than the texture: the excess is added on top.
        if (bright > 1.0f) {
            // For a brightness of 1.5 the first pass drew at 1.0 and this one adds 0.5 of the
            // colour. Alpha keeps its value, so the excess keeps the graphic's shape.
            BuildVertices(graphic, mesh, modulate * glm::vec4(glm::vec3(bright - 1.0f), 1.0f), 1.0f);
            call.additive = true;
            Submit(call, clip, excluded);
        }
        // A flash adds white in the graphic's shape.
        const float flash =
            material->effect() == ShaderEffect::Flash ? material->GetFloat(Material::kFlash) : 0.0f;
        if (flash > 0.0f) {
            // Rebuilt because the vertices may still hold the colours of the excess pass; only
            // position, alpha and texture coordinates survive the loop below.
            BuildVertices(graphic, mesh, modulate, 1.0f);
            // A flash of 0.5 gives 128 and anything from 1 upwards gives 255.
            const auto white = static_cast<std::uint8_t>(std::min(flash, 1.0f) * 255.0f + 0.5f);
            for (UIDrawVertex& v : vertices_) v.color.r = v.color.g = v.color.b = white;
            call.texels = TexelMode::White;
            call.additive = true;
            Submit(call, clip, excluded);
        }
    }

    // Vertex colours run from 0 to 255 and modulate is a factor, so the products stay on the byte
    // scale.
    void BuildVertices(const Graphic& graphic, const VertexHelper& mesh, const glm::vec4& modulate,
                       float bright) {
        const glm::mat4 toWorld = graphic.transform().localToWorldMatrix();
        vertices_.resize(mesh.vertices().size());
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const UIVertex& v = mesh.vertices()[i];
            const glm::vec2 p = ToTarget(glm::vec3(toWorld * glm::vec4(v.position, 1.0f)));
            const glm::vec4 c = glm::vec4(v.color.r, v.color.g, v.color.b, v.color.a) * modulate *
                                glm::vec4(bright, bright, bright, 1.0f);
            // Adding a half rounds to the nearest byte. The clamp must come before the cast,
            // because converting an out-of-range float to an integer is undefined.
            auto channel = [](float x) {
                return static_cast<std::uint8_t>(std::clamp(x + 0.5f, 0.0f, 255.0f));
            };
            // uv0 counts v from the texture's bottom and the draw vertex from its top, so 0.25
            // becomes 0.75.
            vertices_[i] = {
                p.x, p.y, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, v.uv0.x, 1.0f - v.uv0.y};
        }
    }

    // Clipped to the clip rectangle, and around the excluded rectangle when there is one.
    void Submit(UIDrawCall& call, const std::optional<PixelRect>& clip,
                const std::optional<PixelRect>& excluded) {
        if (!excluded) {
            call.clip = clip;
            backend_.Draw(call);
            return;
        }
        const PixelRect area = clip.value_or(PixelRect{0, 0, width_, height_});
        const PixelRect& e = *excluded;
        // Full-width bands above and below the hole, then the pieces left and right of it. Area
        // {0, 0, 100, 100} with hole {20, 30, 40, 50} gives {0, 0, 100, 30}, {0, 80, 100, 20}, {0,
        // 30, 20, 50} and {60, 30, 40, 50}. They don't overlap, so no pixel is blended twice.
        const PixelRect bands[] = {{area.x, area.y, area.w, e.y - area.y},
                                   {area.x, e.y + e.h, area.w, area.y + area.h - (e.y + e.h)},
                                   {area.x, e.y, e.x - area.x, e.h},
                                   {e.x + e.w, e.y, area.x + area.w - (e.x + e.w), e.h}};
        for (const PixelRect& band : bands) {
            // A hole that sticks out of the area yields bands that leave it or have negative
            // sizes, so each is cut to the area before use.
            const PixelRect part = area.Intersect(band);
            if (part.empty()) continue;
            call.clip = part;
            backend_.Draw(call);
        }
    }

    UIDrawBackend& backend_;
    int width_;
    int height_;
    float screenHeight_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    // Set by Draw for the batch being walked and read by ToTarget; null for overlays.
    const CanvasCamera* camera_ = nullptr;
    std::vector<UIDrawVertex> vertices_;
    int canvases_ = 0;
    int graphics_ = 0;
};

// Goes on below a canvas it has added, so an overriding canvas inside another gets its own batch
// as well. The overlay flag is the root's.
void CollectNested(Transform& t, const Canvas& root, std::vector<Batch>& batches, int& sequence,
                   bool overlay) {
    SceneObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    for (auto* canvas : object.GetComponents<Canvas>()) {
        if (canvas == &root || !canvas->isActiveAndEnabled() || !canvas->overrideSorting()) continue;
        batches.push_back({canvas, overlay, canvas->sortingLayerValue(), canvas->sortingOrder(), sequence++});
    }
    for (Transform* child : t.children()) CollectNested(*child, root, batches, sequence, overlay);
}

std::vector<Batch> CollectBatches() {
    std::vector<Batch> batches;
    int sequence = 0;
    for (Canvas* canvas : Canvas::enabledCanvases()) {
        if (!canvas->isRootCanvas() || canvas->renderMode() == Canvas::RenderMode::WorldSpace) continue;
        const bool overlay = canvas->drawsAsOverlay();
        batches.push_back({canvas, overlay, canvas->sortingLayerValue(), canvas->sortingOrder(), sequence++});
        for (Transform* child : canvas->transform().children())
            CollectNested(*child, *canvas, batches, sequence, overlay);
    }
    // Camera canvases first (their camera draws them with the world), overlays above everything.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        // The layer outranks the order: layer 0 with order 99 comes before layer 1 with order 0.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return batches;
}

// The world renderers of the cameras that draw camera-mode canvases, each drawn among those canvases by
// sorting layer and order: below a canvas of the same layer and order, above one sorting lower. What sorts
// above every camera canvas comes before the overlays.
class CanvasCameraRenderers {
public:
    CanvasCameraRenderers(SDL_Renderer* target, int width, int height, const std::vector<Batch>& batches,
                          bool direct)
        : target_(target), direct_(direct) {
        // Several batches may share a camera, but its world must be drawn once, so each camera
        // gets a single drawing.
        for (const Batch& batch : batches) {
            const Camera* camera = CameraOf(batch);
            if (!camera || std::any_of(cameras_.begin(), cameras_.end(),
                                       [&](const auto& c) { return c.first == camera; }))
                continue;
            if (cameras_.empty()) Camera::SetScreenSize(width, height);
            cameras_.emplace_back(camera, std::make_unique<CameraDrawing>(target, *camera, height));
        }
        // Where several cameras still have something left to draw, the one with the lower depth
        // goes first.
        std::stable_sort(cameras_.begin(), cameras_.end(),
                         [](const auto& a, const auto& b) { return a.first->depth() < b.first->depth(); });
    }

    // Before the batch is drawn.
    void Before(const Batch& batch) {
        // Runs before every overlay and once more in Finish, so DrawRest has to tolerate being
        // repeated.
        if (batch.overlay) {
            for (auto& [camera, drawing] : cameras_) drawing->DrawRest();
        } else if (const Camera* camera = CameraOf(batch)) {
            for (auto& [c, drawing] : cameras_)
                if (c == camera) drawing->DrawThrough({batch.layer, batch.order});
        }
        // What SDL still holds must reach the pixels before the UI draws straight into them.
        if (direct_) SDL_RenderFlush(target_);
    }

    // Needed for frames without an overlay, where nothing else has drawn what sorts above the last
    // camera canvas.
    void Finish() {
        for (auto& [camera, drawing] : cameras_) drawing->DrawRest();
        if (direct_) SDL_RenderFlush(target_);
    }

private:
    static const Camera* CameraOf(const Batch& batch) {
        if (batch.overlay) return nullptr;
        // A canvas camera that isn't a Camera, or none at all, gives null here: the canvas is
        // still drawn, but no world is interleaved with it.
        const auto* camera = dynamic_cast<const Camera*>(batch.canvas->rootCanvas()->camera());
        return camera && camera->isActiveAndEnabled() ? camera : nullptr;
    }

    SDL_Renderer* target_;
    bool direct_;
    std::vector<std::pair<const Camera*, std::unique_ptr<CameraDrawing>>> cameras_;
};

// Initialising this constant adds the UI pass to the frame renderer; the value itself isn't read.
[[maybe_unused]] const int registered = FrameRenderer::AddPass(
    FrameRenderer::kUiOrder, [](SDL_Renderer* r, int w, int h) { UIRenderer::Render(r, w, h); });

}  // namespace

void UIRenderer::Render(SDL_Renderer* renderer, int width, int height) {
    // Cleared before the early return, so a frame that draws nothing reports zeros.
    LastStats() = Stats{};
    if (!renderer || width <= 0 || height <= 0) return;
    // Must come before the batches are collected and walked, which read the rectangles and meshes
    // as they stand.
    Canvas::ForceUpdateCanvases();
    // A software frame is drawn into directly: far faster than SDL's software renderer for UI quads.
    std::unique_ptr<UIDrawBackend> backend;
    const auto pixels = SoftwareFrame::PixelsOf(renderer);
    if (pixels) {
        // SDL queues its commands. Without the flush, earlier drawing could reach the pixels after
        // the UI and cover it.
        SDL_RenderFlush(renderer);
        backend = std::make_unique<SurfaceDrawBackend>(*pixels);
    } else {
        backend = std::make_unique<SdlDrawBackend>(renderer);
    }
    Frame frame(*backend, width, height);
    const std::vector<Batch> batches = CollectBatches();
    CanvasCameraRenderers renderers(renderer, width, height, batches, pixels.has_value());
    for (const Batch& batch : batches) {
        renderers.Before(batch);
        frame.Draw(batch);
    }
    renderers.Finish();
    // Read after Finish, once all drawing is done. The canvas count is the number of batches,
    // nested ones included.
    LastStats() = {frame.canvases(), frame.graphics(), backend->drawCalls(), backend->textureUploads()};
}

UIRenderer::Stats UIRenderer::lastFrame() {
    return LastStats();
}

void UIRenderer::ForgetRenderer(SDL_Renderer* renderer) {
    SdlDrawBackend::Forget(renderer);
}

}  // namespace platform
