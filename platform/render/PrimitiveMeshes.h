#pragma once

#include "platform/render/Mesh.h"

namespace platform {

// The built-in shapes of Mesh::Primitive.
Mesh BuildCube();
Mesh BuildSphere();
Mesh BuildCapsule();
Mesh BuildCylinder();
Mesh BuildQuad();
Mesh BuildPlane();

}  // namespace platform
