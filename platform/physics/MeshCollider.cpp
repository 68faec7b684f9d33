/*
 * Turns a mesh into a box shape from its bounds, so a hollow or slanted mesh collides as the box
 * around it.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/render/MeshFilter.h"

namespace platform {
namespace {

[[maybe_unused]] const bool registered =
    RegisterComponent<MeshCollider, Collider>("Platform.MeshCollider", {});

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    Changed();
}

std::optional<ColliderShape> MeshCollider::shape() const {
    std::shared_ptr<const Mesh> mesh = mesh_;
    if (!mesh)
        if (const auto* filter = GetComponent<MeshFilter>()) mesh = filter->sharedMesh();
    // Without vertices there is nothing to bound: no shape is returned and the sync leaves the
    // collider out of the world.
    if (!mesh || mesh->vertices().empty()) return std::nullopt;
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = mesh->bounds().center;
    shape.size = mesh->bounds().size();
    return shape;
}

}  // namespace platform
