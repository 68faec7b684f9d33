#pragma once

#include "platform/ui/UIAssets.h"

namespace platform {

// A component on a graphic's object (the graphic itself included) that changes the material the graphic
// draws with; masks turn it into a stencil variant this way.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual MaterialRef GetModifiedMaterial(const MaterialRef& baseMaterial) = 0;
};

}  // namespace platform
