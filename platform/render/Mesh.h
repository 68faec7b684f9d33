#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/render/Bounds.h"

namespace platform {

// The built-in shapes, centred on the origin: a cube of side 1, a sphere of diameter 1, a capsule and a
// cylinder 2 high and 1 wide along y, a quad of side 1 facing -z, and a plane of 10 by 10 in x and z facing
// +y.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Triangles over vertices, with texture coordinates (origin at the texture's bottom left) and optional vertex
// colours. A triangle's front is the side from which its corners run clockwise.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    // One shared, unchanging mesh per shape.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // A shape by name ("Cube", "Sphere", ...), or null.
    static std::shared_ptr<const Mesh> Primitive(const std::string& name);

    // {"name": ..., "vertices": [[x, y, z], ...], "triangles": [i, ...], "uv": [[u, v], ...],
    // "colors": [[r, g, b, a], ...]}; uv and colors, when given, have one entry per vertex. Throws
    // nlohmann::json::exception otherwise.
    static Mesh FromJson(const nlohmann::json& tree);
    nlohmann::json ToJson() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }

    // Setting the vertices keeps the triangles only while their indices still fit.
    void SetVertices(std::vector<glm::vec3> vertices);
    // Refused (false, and logged) unless a multiple of three indices, each naming a vertex.
    bool SetTriangles(std::vector<int> triangles);
    void SetUV(std::vector<glm::vec2> uv) { uv_ = std::move(uv); }
    void SetColors(std::vector<Color> colours) { colors_ = std::move(colours); }

    // Local bounds of the vertices.
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

private:
    bool TrianglesFit(const std::vector<int>& triangles) const;

    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<int> triangles_;
    std::vector<glm::vec2> uv_;
    std::vector<Color> colors_;
    Bounds bounds_;
};

}  // namespace platform
