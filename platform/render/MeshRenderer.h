#pragma once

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
};

}  // namespace platform
