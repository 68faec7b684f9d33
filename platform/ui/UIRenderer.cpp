#include "platform/ui/UIRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StencilMaterial.h"
#include "platform/ui/UIScreen.h"

namespace platform {
namespace {

constexpr const char* kGrayShader = "UI/Gray";
constexpr const char* kLightShader = "UI/Light";

// Textures uploaded to one renderer, by source texture and its version; a gray copy is kept apart.
class TextureCache {
public:
    SDL_Texture* Get(SDL_Renderer* renderer, const TextureRef& source, bool gray, UIRenderer::Stats& stats) {
        if (!source) return nullptr;
        auto& entries = byRenderer_[renderer];
        Entry& e = entries[{source.get(), gray}];
        if (e.texture && e.source.lock() == source && e.version == source->version()) return e.texture;
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{source, source->version(), Upload(renderer, *source, gray)};
        ++stats.textureUploads;
        return e.texture;
    }
    void Purge(SDL_Renderer* renderer) {
        auto& entries = byRenderer_[renderer];
        std::erase_if(entries, [](auto& item) {
            if (!item.second.source.expired()) return false;
            if (item.second.texture) SDL_DestroyTexture(item.second.texture);
            return true;
        });
    }
    void Forget(SDL_Renderer* renderer) {
        auto it = byRenderer_.find(renderer);
        if (it == byRenderer_.end()) return;
        for (auto& [key, e] : it->second)
            if (e.texture) SDL_DestroyTexture(e.texture);
        byRenderer_.erase(it);
    }

private:
    struct Entry {
        std::weak_ptr<UITexture> source;
        int version = 0;
        SDL_Texture* texture = nullptr;
    };
    static SDL_Texture* Upload(SDL_Renderer* renderer, const UITexture& source, bool gray) {
        if (source.width() <= 0 || source.height() <= 0) return nullptr;
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 source.width(), source.height());
        if (!texture) return nullptr;
        std::vector<std::uint8_t> pixels = source.pixels();
        if (gray) {
            for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
                const auto luma = static_cast<std::uint8_t>(
                    std::lround(0.299f * pixels[i] + 0.587f * pixels[i + 1] + 0.114f * pixels[i + 2]));
                pixels[i] = pixels[i + 1] = pixels[i + 2] = luma;
            }
        }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), source.width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
    std::map<SDL_Renderer*, std::map<std::pair<const UITexture*, bool>, Entry>> byRenderer_;
};

TextureCache& Textures() {
    static TextureCache cache;
    return cache;
}

UIRenderer::Stats& LastStats() {
    static UIRenderer::Stats stats;
    return stats;
}

std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a) return b;
    SDL_Rect out;
    if (!SDL_IntersectRect(&*a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

// One canvas's drawing: a root canvas, or a nested one that sorts on its own.
struct Batch {
    Canvas* canvas;
    bool overlay;
    int layer;
    int order;
    int sequence;
};

struct DrawState {
    float alpha = 1.0f;
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Rect> masks;
};

class Frame {
public:
    Frame(SDL_Renderer* renderer, int width, int height)
        : renderer_(renderer), width_(width), height_(height), stats_(LastStats()) {
        const glm::ivec2 screen = UIScreen::size();
        screenHeight_ = static_cast<float>(screen.y);
        scaleX_ = static_cast<float>(width) / static_cast<float>(screen.x);
        scaleY_ = static_cast<float>(height) / static_cast<float>(screen.y);
    }

    void Draw(const Batch& batch) {
        const Canvas* root = batch.canvas->rootCanvas();
        camera_ = root->drawsAsOverlay() ? nullptr : root->camera();
        DrawState state;
        if (const Transform* parent = batch.canvas->transform().parent())
            state.alpha = CanvasGroup::GroupAlpha(*parent);
        ++stats_.canvases;
        Visit(batch.canvas->transform(), batch.canvas, state);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

private:
    glm::vec2 ToTarget(const glm::vec3& world) const {
        const glm::vec2 screen = camera_ ? glm::vec2(camera_->WorldToScreenPoint(world)) : glm::vec2(world);
        return {screen.x * scaleX_, (screenHeight_ - screen.y) * scaleY_};
    }

    SDL_Rect ScreenBox(const RectTransform& rect) const {
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const glm::vec3& corner : rect.GetWorldCorners()) {
            const glm::vec2 p = ToTarget(corner);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        const int x0 = static_cast<int>(std::lround(minX)), y0 = static_cast<int>(std::lround(minY));
        return {x0, y0, static_cast<int>(std::lround(maxX)) - x0, static_cast<int>(std::lround(maxY)) - y0};
    }

    void Visit(Transform& t, const Canvas* batchRoot, DrawState state) {
        SceneObject& object = t.gameObject();
        if (!object.activeInHierarchy() || object.IsDestroying()) return;
        for (auto* canvas : object.GetComponents<Canvas>())
            if (canvas != batchRoot && canvas->isActiveAndEnabled() && canvas->overrideSorting()) return;
        for (auto* group : object.GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
        }
        for (auto* mask : object.GetComponents<RectMask2D>())
            if (mask->isActiveAndEnabled() && mask->rectTransform())
                state.clip = Intersect(state.clip, ScreenBox(*mask->rectTransform()));
        for (auto* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled()) DrawGraphic(*graphic, state);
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
        const MaterialRef material = graphic.materialForRendering();
        if (material->HasProperty("_ColorMask") && static_cast<int>(material->GetFloat("_ColorMask")) == 0)
            return;
        std::optional<SDL_Rect> clip = state.clip;
        std::optional<SDL_Rect> excluded;
        const CompareFunction compare = StencilMaterial::CompareOf(*material);
        if (!state.masks.empty() &&
            (compare == CompareFunction::Equal || compare == CompareFunction::NotEqual)) {
            std::optional<SDL_Rect> inside;
            for (const SDL_Rect& m : state.masks) inside = Intersect(inside, m);
            if (compare == CompareFunction::Equal) {
                clip = Intersect(clip, *inside);
            } else {
                excluded = inside;
            }
        }
        if (clip && (clip->w <= 0 || clip->h <= 0)) return;
        const bool gray = material->shader() == kGrayShader;
        const float bright = material->shader() == kLightShader && material->HasProperty("_Bright")
                                 ? material->GetFloat("_Bright")
                                 : 1.0f;
        const glm::vec4 materialColour = material->color();
        const glm::vec4 modulate(tint.r * materialColour.r, tint.g * materialColour.g,
                                 tint.b * materialColour.b, alpha * materialColour.a);
        SDL_Texture* texture = Textures().Get(renderer_, graphic.mainTexture(), gray, stats_);
        BuildVertices(graphic, mesh, modulate, gray, std::min(bright, 1.0f));
        ++stats_.graphics;
        Submit(texture, mesh, clip, excluded, SDL_BLENDMODE_BLEND);
        if (bright > 1.0f) {
            BuildVertices(graphic, mesh, modulate * glm::vec4(glm::vec3(bright - 1.0f), 1.0f), gray, 1.0f);
            Submit(texture, mesh, clip, excluded, SDL_BLENDMODE_ADD);
        }
    }

    void BuildVertices(const Graphic& graphic, const VertexHelper& mesh, const glm::vec4& modulate, bool gray,
                       float bright) {
        const glm::mat4 toWorld = graphic.transform().localToWorldMatrix();
        vertices_.resize(mesh.vertices().size());
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const UIVertex& v = mesh.vertices()[i];
            const glm::vec2 p = ToTarget(glm::vec3(toWorld * glm::vec4(v.position, 1.0f)));
            glm::vec4 c = glm::vec4(v.color.r, v.color.g, v.color.b, v.color.a) * modulate;
            if (gray) c = glm::vec4(glm::vec3(0.299f * c.r + 0.587f * c.g + 0.114f * c.b), c.a);
            c = glm::vec4(glm::vec3(c) * bright, c.a);
            vertices_[i].position = {p.x, p.y};
            vertices_[i].color = {static_cast<Uint8>(std::clamp(c.r, 0.0f, 255.0f)),
                                  static_cast<Uint8>(std::clamp(c.g, 0.0f, 255.0f)),
                                  static_cast<Uint8>(std::clamp(c.b, 0.0f, 255.0f)),
                                  static_cast<Uint8>(std::clamp(c.a, 0.0f, 255.0f))};
            vertices_[i].tex_coord = {v.uv0.x, 1.0f - v.uv0.y};
        }
    }

    void Submit(SDL_Texture* texture, const VertexHelper& mesh, const std::optional<SDL_Rect>& clip,
                const std::optional<SDL_Rect>& excluded, SDL_BlendMode blend) {
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        if (!excluded) {
            Issue(texture, mesh, clip);
        } else {
            // Around the excluded rectangle: the bands above, below, left and right of it.
            const SDL_Rect area = clip.value_or(SDL_Rect{0, 0, width_, height_});
            const SDL_Rect& e = *excluded;
            const SDL_Rect bands[] = {{area.x, area.y, area.w, e.y - area.y},
                                      {area.x, e.y + e.h, area.w, area.y + area.h - (e.y + e.h)},
                                      {area.x, e.y, e.x - area.x, e.h},
                                      {e.x + e.w, e.y, area.x + area.w - (e.x + e.w), e.h}};
            for (const SDL_Rect& band : bands) {
                const auto part = Intersect(area, band);
                if (part->w > 0 && part->h > 0) Issue(texture, mesh, part);
            }
        }
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void Issue(SDL_Texture* texture, const VertexHelper& mesh, const std::optional<SDL_Rect>& clip) {
        SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           mesh.indices().data(), static_cast<int>(mesh.indices().size()));
        ++stats_.drawCalls;
    }

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    float screenHeight_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    const CanvasCamera* camera_ = nullptr;
    UIRenderer::Stats& stats_;
    std::vector<SDL_Vertex> vertices_;
};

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
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return batches;
}

[[maybe_unused]] const int registered = FrameRenderer::AddPass(
    FrameRenderer::kUiOrder, [](SDL_Renderer* r, int w, int h) { UIRenderer::Render(r, w, h); });

}  // namespace

void UIRenderer::Render(SDL_Renderer* renderer, int width, int height) {
    LastStats() = Stats{};
    if (!renderer || width <= 0 || height <= 0) return;
    Canvas::ForceUpdateCanvases();
    Textures().Purge(renderer);
    Frame frame(renderer, width, height);
    for (const Batch& batch : CollectBatches()) frame.Draw(batch);
}

UIRenderer::Stats UIRenderer::lastFrame() {
    return LastStats();
}

void UIRenderer::ForgetRenderer(SDL_Renderer* renderer) {
    Textures().Forget(renderer);
}

}  // namespace platform
