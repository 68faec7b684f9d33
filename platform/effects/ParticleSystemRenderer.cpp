/*
 * Turns the particles of the ParticleSystem on the same object into camera-facing squares, two
 * triangles each, added to a DrawList. System() looks the component up on each call and may give
 * null, which bounds, HasGeometry and Collect each handle. bounds and Collect both take position
 * and size from the system and multiply the size by Scale(), so a change to sizing belongs in
 * both.
 */
#include "platform/effects/ParticleSystemRenderer.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

[[maybe_unused]] const bool registered =
    RegisterComponent<ParticleSystemRenderer, Renderer>("Platform.ParticleSystemRenderer", {});

}  // namespace

std::shared_ptr<Material> ParticleSystemRenderer::DefaultMaterial() const {
    // Made on the first call and shared by the renderers that fall back on it.
    static const auto particles = std::make_shared<Material>("Default-Particle", "Particles/Standard Unlit");
    return particles;
}

const ParticleSystem* ParticleSystemRenderer::System() const {
    return GetComponent<ParticleSystem>();
}

float ParticleSystemRenderer::Scale() const {
    // Averages the axes' absolute scales, so a mirrored axis cannot cancel another: (2, -2, 5)
    // gives 3.
    const glm::vec3 lossy = glm::abs(transform().lossyScale());
    return (lossy.x + lossy.y + lossy.z) / 3.0f;
}

bool ParticleSystemRenderer::HasGeometry() const {
    const ParticleSystem* system = System();
    return system && system->particleCount() > 0;
}

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = System();
    // With no particles the loop below would leave low above high, so a box of no size at the
    // transform's position is returned instead.
    if (!system || system->particleCount() == 0) return {transform().position(), glm::vec3(0.0f)};
    const float scale = Scale();
    glm::vec3 low(1e30f), high(-1e30f);
    for (const Particle& particle : system->particles()) {
        const glm::vec3 centre = system->GetWorldPosition(particle);
        // A size of 2 at a scale of 3 reaches 3 units from the centre along each axis.
        const glm::vec3 half(0.5f * system->GetCurrentSize(particle) * scale);
        low = glm::min(low, centre - half);
        high = glm::max(high, centre + half);
    }
    return Bounds::FromMinMax(low, high);
}

void ParticleSystemRenderer::Collect(DrawList& list, const Camera& camera) const {
    const ParticleSystem* system = System();
    if (!system) return;
    const float scale = Scale();
    const glm::vec3 viewRight = camera.transform().right();
    const glm::vec3 viewUp = camera.transform().up();
    const Color base = MainColor();
    const int state = list.AddState(State(MainTexture()));
    for (const Particle& particle : system->particles()) {
        const glm::vec3 centre = system->GetWorldPosition(particle);
        const float half = 0.5f * system->GetCurrentSize(particle) * scale;
        const glm::vec3 right = viewRight * half;
        const glm::vec3 up = viewUp * half;
        const Color c = system->GetCurrentColor(particle);
        const Color tint{c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a};
        const DrawList::Corner corners[4] = {{centre - right - up, tint, {0.0f, 0.0f}},
                                             {centre + right - up, tint, {1.0f, 0.0f}},
                                             {centre + right + up, tint, {1.0f, 1.0f}},
                                             {centre - right + up, tint, {0.0f, 1.0f}}};
        // One depth for the whole square keeps its two halves together in the painter's order.
        const float depth = list.ViewDepth(centre);
        // Both triangles run the same way round, clockwise as seen along the camera's right and up
        // axes; reordering only one would make the halves face opposite ways.
        list.AddTriangle({corners[0], corners[2], corners[1]}, state, Order(), depth, false);
        list.AddTriangle({corners[0], corners[3], corners[2]}, state, Order(), depth, false);
    }
}

}  // namespace platform
