#pragma once

#include <glm/glm.hpp>

#include "platform/Color32.h"

namespace platform {

// One vertex of a UI mesh, in its graphic's local space. uv0 addresses the graphic's texture with (0, 0)
// at the texture's bottom-left corner.
struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{0.0f};

    static UIVertex simpleVert() { return {}; }
};

}  // namespace platform
