#pragma once

#include <array>
#include <vector>

#include "platform/ui/UIVertex.h"

namespace platform {

// The mesh a graphic builds and mesh effects rewrite: vertices and triangles (three indices each). The
// "stream" form is one vertex per triangle corner, six per quad.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void Clear();

    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);
    void AddVert(const glm::vec3& position, Color32 color, const glm::vec2& uv0);
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int a, int b, int c);
    // Corners in the order they are given; triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Every three vertices make a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
