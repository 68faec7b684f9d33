#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace platform {

// A mesh's bounding box as a collider: the mesh set here, else the one of the object's mesh filter.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    std::optional<ColliderShape> shape() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace platform
