#pragma once

#include <optional>

#include "platform/render/Bounds.h"
#include "platform/render/Renderer.h"

namespace platform {

// Draws the mesh of the object's mesh filter in its material's colour and main texture; vertex colours,
// when the mesh has them, tint it. Lit shaders ("Standard", the default) shade each triangle flat by the
// scene's light (see Light). Only the front of each triangle is drawn.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    bool HasGeometry() const override;
    void Collect(DrawList& list, const Camera& camera) const override;

private:
    // The world bounds as last worked out, for the transform's version and the mesh's own bounds they came
    // from: every frame asks for them, and most objects do not move.
    struct WorldBounds {
        unsigned version;
        Bounds local;
        Bounds world;
    };
    mutable std::optional<WorldBounds> bounds_;
};

}  // namespace platform
