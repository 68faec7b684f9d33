/*
 * Builds the shared primitive shapes, guards the link between triangles and vertices, and converts
 * meshes to and from JSON. SetVertices, SetTriangles and FromJson all rely on TrianglesFit to keep
 * one rule: the stored triangles come in threes and each index names an existing vertex. Code that
 * walks the triangles can therefore index the vertices directly. Counts of texture coordinates and
 * colours are checked only when reading JSON, not by their setters.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/JsonColor.h"
#include "platform/JsonGlm.h"
#include "platform/Log.h"
#include "platform/render/PrimitiveMeshes.h"

namespace platform {

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // The order must follow the enumerators of PrimitiveType, since the type is the index: Cube is
    // 3 and picks the fourth entry. All six shapes are built at the first call.
    static const std::shared_ptr<const Mesh> meshes[] = {
        std::make_shared<const Mesh>(BuildSphere()),   std::make_shared<const Mesh>(BuildCapsule()),
        std::make_shared<const Mesh>(BuildCylinder()), std::make_shared<const Mesh>(BuildCube()),
        std::make_shared<const Mesh>(BuildPlane()),    std::make_shared<const Mesh>(BuildQuad())};
    return meshes[static_cast<int>(type)];
}

std::shared_ptr<const Mesh> Mesh::Primitive(const std::string& name) {
    static const std::pair<const char*, PrimitiveType> names[] = {
        {"Sphere", PrimitiveType::Sphere},     {"Capsule", PrimitiveType::Capsule},
        {"Cylinder", PrimitiveType::Cylinder}, {"Cube", PrimitiveType::Cube},
        {"Plane", PrimitiveType::Plane},       {"Quad", PrimitiveType::Quad}};
    for (const auto& [n, type] : names)
        if (name == n) return Primitive(type);
    return nullptr;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    // Checked after the new vertices are stored, because TrianglesFit counts those. Going from 8
    // vertices to 4 drops the whole list if one index is 4 or more.
    if (!TrianglesFit(triangles_)) triangles_.clear();
    RecalculateBounds();
}

bool Mesh::TrianglesFit(const std::vector<int>& triangles) const {
    // Four indices leave a remainder of 1 and are refused; an empty list passes.
    if (triangles.size() % 3 != 0) return false;
    const int count = static_cast<int>(vertices_.size());
    return std::all_of(triangles.begin(), triangles.end(), [count](int i) { return i >= 0 && i < count; });
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    // On refusal the previous triangles stay in place.
    if (!TrianglesFit(triangles)) {
        Log::Error("Mesh '" + name_ + "': the triangles need three indices each, each naming one of the " +
                   std::to_string(vertices_.size()) + " vertices.");
        return false;
    }
    triangles_ = std::move(triangles);
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts from a real vertex; starting from zero would pull the origin into the box.
    glm::vec3 lo = vertices_.front();
    glm::vec3 hi = lo;
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

Mesh Mesh::FromJson(const nlohmann::json& tree) {
    using nlohmann::json;
    if (!tree.is_object() || !tree.contains("vertices") || !tree.contains("triangles"))
        throw json::type_error::create(302, "expected a mesh with \"vertices\" and \"triangles\"", &tree);
    Mesh mesh(tree.value("name", std::string("Mesh")));
    // The vertices must come before the triangles, whose indices are checked against them.
    mesh.SetVertices(tree["vertices"].get<std::vector<glm::vec3>>());
    auto triangles = tree["triangles"].get<std::vector<int>>();
    // Checked here rather than through SetTriangles, which would log and return false where
    // reading has to throw.
    if (!mesh.TrianglesFit(triangles))
        throw json::type_error::create(302, "the triangles need three indices each, each naming a vertex",
                                       &tree);
    mesh.triangles_ = std::move(triangles);
    const std::size_t count = mesh.vertices_.size();
    if (tree.contains("uv")) {
        mesh.uv_ = tree["uv"].get<std::vector<glm::vec2>>();
        // An empty list is refused too when there are vertices; a mesh without texture coordinates
        // leaves the key out.
        if (mesh.uv_.size() != count)
            throw json::type_error::create(302, "expected one uv per vertex", &tree);
    }
    if (tree.contains("colors")) {
        mesh.colors_ = tree["colors"].get<std::vector<Color>>();
        if (mesh.colors_.size() != count)
            throw json::type_error::create(302, "expected one colour per vertex", &tree);
    }
    return mesh;
}

nlohmann::json Mesh::ToJson() const {
    nlohmann::json tree{{"name", name_}, {"vertices", vertices_}, {"triangles", triangles_}};
    // Empty lists are left out, since FromJson would refuse them for a mesh with vertices. Bounds
    // are not written because reading computes them again.
    if (!uv_.empty()) tree["uv"] = uv_;
    if (!colors_.empty()) tree["colors"] = colors_;
    return tree;
}

}  // namespace platform
