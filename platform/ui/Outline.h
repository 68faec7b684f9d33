#pragma once

#include "platform/ui/Shadow.h"

namespace platform {

// Four shadows, one toward each diagonal, drawn under the graphic.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace platform
