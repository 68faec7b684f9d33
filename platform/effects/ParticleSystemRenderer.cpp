#include "platform/effects/ParticleSystemRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/effects/ParticleSystem.h"

namespace platform {
namespace {

[[maybe_unused]] const bool registered = RegisterComponent<ParticleSystemRenderer, Behaviour>(
    "Platform.ParticleSystemRenderer",
    {PropertyField<std::string, ParticleSystemRenderer>(
         "sortingLayerName", [](const ParticleSystemRenderer& r) { return r.sortingLayerName(); },
         [](ParticleSystemRenderer& r, const std::string& name) { r.SetSortingLayerName(name); }),
     PropertyField<int, ParticleSystemRenderer>(
         "sortingOrder", [](const ParticleSystemRenderer& r) { return r.sortingOrder(); },
         [](ParticleSystemRenderer& r, int order) { r.SetSortingOrder(order); })});

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

struct Quad {
    float depth;
    std::array<SDL_FPoint, 4> corners;  // bottom-left, bottom-right, top-right, top-left
    SDL_Color color;
};

// The particle's square seen by the camera, none when a corner is out of its sight.
std::optional<Quad> Project(const ParticleSystem& system, const Particle& particle, float scale,
                            const ParticleProjection& projection) {
    const glm::vec3 centre = system.GetWorldPosition(particle);
    const std::optional<glm::vec3> middle = projection.worldToScreen(centre);
    if (!middle) return std::nullopt;
    const float half = 0.5f * system.GetCurrentSize(particle) * scale;
    const glm::vec3 right = projection.viewRight * half;
    const glm::vec3 up = projection.viewUp * half;
    const std::array<glm::vec3, 4> world = {centre - right - up, centre + right - up, centre + right + up,
                                            centre - right + up};
    Quad quad{middle->z, {}, {}};
    for (std::size_t i = 0; i < world.size(); ++i) {
        const std::optional<glm::vec3> corner = projection.worldToScreen(world[i]);
        if (!corner) return std::nullopt;
        quad.corners[i] = {corner->x, corner->y};
    }
    const Color c = system.GetCurrentColor(particle);
    quad.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    return quad;
}

}  // namespace

void ParticleSystemRenderer::Draw(SDL_Renderer* renderer, const ParticleProjection& projection) const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!renderer || !projection.worldToScreen || !isActiveAndEnabled() || !system ||
        system->particleCount() == 0)
        return;
    const glm::vec3 lossy = glm::abs(transform().lossyScale());
    const float scale = (lossy.x + lossy.y + lossy.z) / 3.0f;
    std::vector<Quad> quads;
    for (const Particle& particle : system->particles())
        if (auto quad = Project(*system, particle, scale, projection)) quads.push_back(*quad);
    std::stable_sort(quads.begin(), quads.end(),
                     [](const Quad& a, const Quad& b) { return a.depth > b.depth; });

    static constexpr std::array<SDL_FPoint, 4> kTexture = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    static constexpr std::array<int, 6> kCorners = {0, 1, 2, 0, 2, 3};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(quads.size() * 4);
    indices.reserve(quads.size() * 6);
    for (const Quad& quad : quads) {
        const int first = static_cast<int>(vertices.size());
        for (std::size_t i = 0; i < 4; ++i) vertices.push_back({quad.corners[i], quad.color, kTexture[i]});
        for (int corner : kCorners) indices.push_back(first + corner);
    }
    SDL_BlendMode previous;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture_.get(), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_SetRenderDrawBlendMode(renderer, previous);
}

}  // namespace platform
