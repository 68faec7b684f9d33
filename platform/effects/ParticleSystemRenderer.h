#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace platform {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object: each a square of its current size and colour
// facing the camera (the material's texture, when it has one, modulated by the colour). Sizes follow the
// scale of the system's transform and its parents. As every renderer, it sorts by sorting layer and order,
// and within them far to near, particle by particle.
class ParticleSystemRenderer : public Renderer {
public:
    Bounds bounds() const override;
    // Only while there are particles.
    bool HasGeometry() const override;
    void Collect(DrawList& list, const Camera& camera) const override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    const ParticleSystem* System() const;
    float Scale() const;
};

}  // namespace platform
