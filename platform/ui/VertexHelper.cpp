/*
 * Stores a mesh as a vertex list and an index list, and converts it to and from the stream form.
 * Vertices must be added before the triangles that name them are read back as a stream.
 */
#include "platform/ui/VertexHelper.h"

#include <stdexcept>

namespace platform {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

// An index out of range, negative ones included, throws std::out_of_range.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    vertex = vertices_.at(static_cast<std::size_t>(index));
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    vertices_.at(static_cast<std::size_t>(index)) = vertex;
}

void VertexHelper::AddVert(const glm::vec3& position, Color32 color, const glm::vec2& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    vertices_.push_back(vertex);
}

// The indices aren't checked here; a bad one shows up only when the mesh is read.
void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Indices count from the vertices already present: after 4 of them the triangles are (4, 5, 6)
    // and (6, 7, 4).
    const int start = currentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    const int start = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    // One or two vertices left over at the end are stored but belong to no triangle.
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3)
        AddTriangle(start + i, start + i + 1, start + i + 2);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) stream.push_back(vertices_.at(static_cast<std::size_t>(i)));
}

}  // namespace platform
