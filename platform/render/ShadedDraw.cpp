#include "platform/render/ShadedDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/TextureCache.h"

namespace platform {
namespace {

// Four additive passes reach five times the colour; brighter asks are clamped there.
constexpr int kMaxBrightPasses = 4;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

float Luminance(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

bool Opaque(const SDL_Vertex* triangle) {
    return triangle[0].color.a == SDL_ALPHA_OPAQUE && triangle[1].color.a == SDL_ALPHA_OPAQUE &&
           triangle[2].color.a == SDL_ALPHA_OPAQUE;
}

// Coloured triangles blended over the target, in their order. An opaque one blended gives its colours
// themselves, and SDL's software renderer fills it straight into the target when told so, where a blended
// one is filled into a surface of its own, blitted over the target afterwards: the triangles go in runs of
// like ones, the opaque runs unblended.
void DrawBlended(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) {
    constexpr std::size_t kCorners = 3;
    const std::size_t count = vertices.size() - vertices.size() % kCorners;
    for (std::size_t start = 0; start < count;) {
        const bool opaque = Opaque(&vertices[start]);
        std::size_t end = start + kCorners;
        while (end < count && Opaque(&vertices[end]) == opaque) end += kCorners;
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, &vertices[start], static_cast<int>(end - start), nullptr, 0);
        start = end;
    }
}

// One pass: every vertex colour through the given change.
template <class Recolour>
void Pass(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
          std::span<const ScreenVertex> vertices, Recolour recolour) {
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const ScreenVertex& v : vertices) {
        const Color c = recolour(v.color);
        out.push_back({{v.position.x, v.position.y},
                       {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)},
                       {v.uv.x, v.uv.y}});
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderGeometry(renderer, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
        return;
    }
    if (blend != SDL_BLENDMODE_BLEND) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, nullptr, out.data(), static_cast<int>(out.size()), nullptr, 0);
        return;
    }
    DrawBlended(renderer, out);
}

}  // namespace

void DrawShaded(SDL_Renderer* renderer, TextureCache& textures, const DrawState& state,
                std::span<const ScreenVertex> vertices) {
    if (vertices.empty()) return;
    if (state.texture && !state.texture->hasPixels()) return;
    using Variant = TextureCache::Variant;
    const bool gray = state.effect == ShaderEffect::Gray;
    SDL_Texture* texture = textures.Get(state.texture, gray ? Variant::Gray : Variant::Normal);
    if (state.texture && !texture) return;

    if (gray) {
        Pass(renderer, texture, SDL_BLENDMODE_BLEND, vertices, [](const Color& c) {
            const float l = Luminance(c);
            return Color{l, l, l, c.a};
        });
        return;
    }
    if (state.effect == ShaderEffect::Bright) {
        const float bright = std::max(0.0f, state.amount);
        const float first = std::min(bright, 1.0f);
        Pass(renderer, texture, SDL_BLENDMODE_BLEND, vertices, [first](const Color& c) {
            return Color{c.r * first, c.g * first, c.b * first, c.a};
        });
        float rest = bright - 1.0f;
        for (int pass = 0; pass < kMaxBrightPasses && rest > 0.0f; ++pass, rest -= 1.0f) {
            const float part = std::min(rest, 1.0f);
            Pass(renderer, texture, SDL_BLENDMODE_ADD, vertices, [part](const Color& c) {
                return Color{c.r * part, c.g * part, c.b * part, c.a};
            });
        }
        return;
    }
    Pass(renderer, texture, SDL_BLENDMODE_BLEND, vertices, [](const Color& c) { return c; });
    if (state.effect != ShaderEffect::Flash || state.amount <= 0.0f) return;
    SDL_Texture* shape = textures.Get(state.texture, Variant::Silhouette);
    const float white = std::min(state.amount, 1.0f);
    Pass(renderer, shape, SDL_BLENDMODE_ADD, vertices, [white](const Color& c) {
        return Color{white, white, white, c.a};
    });
}

}  // namespace platform
