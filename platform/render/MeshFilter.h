#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

// The mesh a mesh renderer on the same object draws.
class MeshFilter : public Component {
public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return shared_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    // This filter's own copy of its mesh, made at the first call, to change freely.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<const Mesh> shared_;
    std::shared_ptr<Mesh> own_;
};

}  // namespace platform
