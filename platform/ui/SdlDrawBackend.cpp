/*
 * Turns UI draw calls into SDL renderer commands: index triples that form a rectangle become fills
 * or texture copies, the rest are collected and sent as triangles. Pixels are uploaded on first
 * use into a static cache shared by the backends of the same renderer, with separate entries for
 * normal, grey and white versions of a texture. Constructing a backend prunes entries whose source
 * has expired, and Forget must run before a renderer is destroyed.
 */
#include "platform/ui/SdlDrawBackend.h"

#include <SDL.h>

#include <cmath>
#include <map>

namespace platform {
namespace {

// The weak pointer lets the source die while its entry exists. The SDL texture is owned by the
// entry and has to be destroyed by hand before the entry is dropped or replaced.
struct Uploaded {
    std::weak_ptr<UITexture> source;
    int version = 0;
    SDL_Texture* texture = nullptr;
};

using Key = std::pair<const UITexture*, TexelMode>;

// Grouped by renderer because an SDL texture belongs to the renderer that created it and dies with
// it.
std::map<SDL_Renderer*, std::map<Key, Uploaded>>& Cache() {
    static std::map<SDL_Renderer*, std::map<Key, Uploaded>> cache;
    return cache;
}

SDL_Texture* Upload(SDL_Renderer* renderer, const UITexture& source, TexelMode texels) {
    if (source.width() <= 0 || source.height() <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             source.width(), source.height());
    if (!texture) return nullptr;
    std::vector<std::uint8_t> pixels = source.pixels();
    // Pads short pixel data with transparent black, since SDL reads width * height * 4 bytes from
    // the buffer.
    pixels.resize(static_cast<std::size_t>(source.width()) * source.height() * 4, 0);
    // The grey weights add up to 256, so white stays 255 after the shift, and pure red becomes
    // 19635 >> 8 = 76. Alpha is left alone in both modes, which keeps the shape of the image.
    for (std::size_t i = 0; texels != TexelMode::Normal && i + 3 < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] =
            texels == TexelMode::White
                ? 255
                : static_cast<std::uint8_t>((pixels[i] * 77 + pixels[i + 1] * 150 + pixels[i + 2] * 29) >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), source.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// An untextured colour in grey, as grey textures are.
Color32 Grey(Color32 c) {
    const auto luma = static_cast<std::uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
    return {luma, luma, luma, c.a};
}

}  // namespace

SdlDrawBackend::SdlDrawBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    // Textures whose sources are gone go with them.
    auto& entries = Cache()[renderer_];
    std::erase_if(entries, [](auto& item) {
        if (!item.second.source.expired()) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

// Leaves the renderer without this backend's last clip rectangle or additive blending, which would
// affect whatever is drawn next.
SdlDrawBackend::~SdlDrawBackend() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawBackend::Forget(SDL_Renderer* renderer) {
    auto it = Cache().find(renderer);
    if (it == Cache().end()) return;
    for (auto& [key, e] : it->second)
        if (e.texture) SDL_DestroyTexture(e.texture);
    Cache().erase(it);
}

SDL_Texture* SdlDrawBackend::Texture(const TextureRef& source, TexelMode texels) {
    Uploaded& e = Cache()[renderer_][{source.get(), texels}];
    // The address alone is not enough, as a new texture may sit where a freed one was; comparing
    // owners catches that, and the version catches changed pixels. A failed upload leaves null, so
    // the next call tries again.
    if (e.texture && e.source.lock() == WeakOf(source).lock() && e.version == source->version())
        return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Uploaded{WeakOf(source), source->version(), Upload(renderer_, *source, texels)};
    ++textureUploads_;
    return e.texture;
}

// Sends the collected triangles and empties the list; with nothing collected it does nothing, so
// Draw can call it freely. The indices refer to the call's full vertex array, so all vertices are
// passed along. Textured grey was already applied at upload.
void SdlDrawBackend::Geometry(SDL_Texture* texture, const UIDrawCall& call) {
    if (pending_.empty()) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(call.vertices->size());
    const bool greyColours = !texture && call.texels == TexelMode::Gray;
    for (const UIDrawVertex& v : *call.vertices) {
        const Color32 c = greyColours ? Grey(v.color) : v.color;
        vertices.push_back({{v.x, v.y}, {c.r, c.g, c.b, c.a}, {v.u, v.v}});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
}

void SdlDrawBackend::Draw(const UIDrawCall& call) {
    ++drawCalls_;
    SDL_Texture* texture = call.texture ? Texture(call.texture, call.texels) : nullptr;
    const SDL_BlendMode blend = call.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Both are needed: SDL takes the blend mode from the texture for textured drawing and from the
    // renderer for plain fills and triangles.
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    if (call.clip) {
        const SDL_Rect clip{call.clip->x, call.clip->y, call.clip->w, call.clip->h};
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const auto& indices = *call.indices;
    pending_.clear();
    for (std::size_t t = 0; t + 2 < indices.size();) {
        // A quad uses up six indices, anything else one triangle of three.
        const auto q = AsQuad(call, t);
        if (!q) {
            pending_.insert(pending_.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                            indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
            t += 3;
            continue;
        }
        // Triangles collected so far go out before the quad, so that overlapping shapes keep the
        // order of the indices.
        Geometry(texture, call);
        const SDL_FRect target{q->x0, q->y0, q->x1 - q->x0, q->y1 - q->y0};
        const Color32 c = !texture && call.texels == TexelMode::Gray ? Grey(q->color) : q->color;
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &target);
        } else {
            const int tw = call.texture->width(), th = call.texture->height();
            // Mirrored coordinates become a forward rectangle plus a flip: u from 0.75 to 0.25 on
            // a width of 64 gives x 16, width 32 and a horizontal flip. The minimum of 1 keeps a
            // source area when the range rounds to nothing.
            const SDL_Rect source{static_cast<int>(std::lround(std::min(q->u0, q->u1) * tw)),
                                  static_cast<int>(std::lround(std::min(q->v0, q->v1) * th)),
                                  std::max(1, static_cast<int>(std::lround(std::abs(q->u1 - q->u0) * tw))),
                                  std::max(1, static_cast<int>(std::lround(std::abs(q->v1 - q->v0) * th)))};
            const int flip =
                (q->u1 < q->u0 ? SDL_FLIP_HORIZONTAL : 0) | (q->v1 < q->v0 ? SDL_FLIP_VERTICAL : 0);
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyExF(renderer_, texture, &source, &target, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            // The texture stays in the cache, so its tint is reset for later users.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        t += 6;
    }
    Geometry(texture, call);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
