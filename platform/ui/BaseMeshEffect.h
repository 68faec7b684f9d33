#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace platform {

class Graphic;
class VertexHelper;
struct FieldAccessor;

// A component on a graphic's object that rewrites the graphic's mesh after the graphic built it, while the
// effect is enabled. Effects run in the order of the object's components.
class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // None of its own; object trees name it as the base of the effects they make.
    static std::vector<FieldAccessor> ObjectTreeFields();

    Graphic* graphic() const;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Settings changed: the graphic builds its mesh again before it is next drawn.
    void GraphicChanged() const;
};

}  // namespace platform
