/*
 * Holds the mesh of an object, either shared or the filter's own. Whenever own_ is set, shared_
 * points to the same mesh, so readers need only sharedMesh(). The registered field reads a
 * primitive's name or a full mesh object and writes back the matching form.
 */
#include "platform/render/MeshFilter.h"

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"

namespace platform {

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    shared_ = std::move(mesh);
    // Drops the earlier copy; otherwise mesh() would go on answering the old mesh.
    own_.reset();
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!own_) {
        own_ = shared_ ? std::make_shared<Mesh>(*shared_) : std::make_shared<Mesh>();
        // Makes changes to the copy visible through sharedMesh(). Without a mesh, the copy starts
        // empty.
        shared_ = own_;
    }
    return own_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    // The given mesh becomes the filter's own without being copied, so later calls to mesh()
    // answer this same object.
    own_ = std::move(mesh);
    shared_ = own_;
}

namespace {

// A primitive by name ("Cube") or an authored mesh.
std::shared_ptr<const Mesh> ReadMesh(const nlohmann::json& value) {
    if (!value.is_string()) return std::make_shared<const Mesh>(Mesh::FromJson(value));
    auto mesh = Mesh::Primitive(value.get<std::string>());
    if (!mesh)
        throw nlohmann::json::type_error::create(302,
                                                 "expected a mesh object or one of \"Cube\", \"Sphere\", "
                                                 "\"Capsule\", \"Cylinder\", \"Quad\", \"Plane\"",
                                                 &value);
    return mesh;
}

nlohmann::json WriteMesh(const MeshFilter& filter) {
    const auto& mesh = filter.sharedMesh();
    if (!mesh) return nullptr;
    // Compares pointers, not just names: a changed copy of the cube may still be called "Cube" and
    // must be written in full.
    if (Mesh::Primitive(mesh->name()) == mesh) return mesh->name();
    return mesh->ToJson();
}

std::vector<FieldAccessor> MeshFilterFields() {
    using nlohmann::json;
    // The first function reads the value and discards the result, so a bad one throws before a
    // filter is touched.
    return {
        FieldAccessor{"mesh", [](const json& v) { (void)ReadMesh(v); },
                      [](void* f, const json& v) { static_cast<MeshFilter*>(f)->SetSharedMesh(ReadMesh(v)); },
                      [](const void* f) { return WriteMesh(*static_cast<const MeshFilter*>(f)); }}};
}

[[maybe_unused]] const bool registered =
    RegisterComponent<MeshFilter, Component>("Platform.MeshFilter", MeshFilterFields());

}  // namespace
}  // namespace platform
