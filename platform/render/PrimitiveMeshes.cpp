/*
 * Builds six basic shapes as meshes in code. Each build function fills a local MeshBuilder, which
 * hands out vertex indices, turns triangles to face outward and at the end gives its arrays to a
 * Mesh. The round shapes pass a ring profile to Revolve, which sweeps it around the y axis, and
 * the cylinder closes its ends with Cap. The cube, quad and plane place their corners directly.
 * Every shape is centred on the origin.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

constexpr int kSegments = 24;  // around the y axis
// Must stay even: the capsule splits the sphere at ring kRings / 2, which has to be the equator.
constexpr int kRings = 16;     // from pole to pole

// Gathers vertices and triangles; each triangle is turned so that its front faces the given way out.
class MeshBuilder {
public:
    // Position and texture coordinate are appended together, so the returned index is good for
    // both arrays and stays valid as more vertices follow.
    int Vertex(const glm::vec3& position, const glm::vec2& uv) {
        vertices_.push_back(position);
        uv_.push_back(uv);
        return static_cast<int>(vertices_.size()) - 1;
    }

    // The cross product gives the side the order a, b, c faces; when it points against outward,
    // swapping b and c turns the triangle over. Only the sign of the dot product counts, so
    // outward need not have unit length. A triangle without area gives 0 and keeps its order. For
    // BuildQuad's first triangle the cross product is (0, 0, 1), its dot with (0, 0, -1) is -1,
    // and the corners are swapped.
    void Triangle(int a, int b, int c, const glm::vec3& outward) {
        const glm::vec3 normal = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        if (glm::dot(normal, outward) < 0.0f) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }

    // Two triangles over the corners a, b, c, d in order around the quad.
    void Quad(int a, int b, int c, int d, const glm::vec3& outward) {
        // Both triangles share the diagonal from a to c, so the corners must go around the quad,
        // in either direction; crosswise corners would make the triangles overlap.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

    // The reference points into the vector and ends with the next Vertex call that makes it grow.
    const glm::vec3& at(int i) const { return vertices_[static_cast<std::size_t>(i)]; }

    // Moves the arrays out, so a builder is used for one mesh only.
    Mesh Build(const char* name) {
        Mesh mesh(name);
        mesh.SetVertices(std::move(vertices_));
        mesh.SetTriangles(std::move(triangles_));
        mesh.SetUV(std::move(uv_));
        return mesh;
    }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
};

// A surface of revolution about y from the top (ring 0) to the bottom (the last ring); profile gives the
// radius and height of each ring, centre the point of the axis its normals leave from.
void Revolve(MeshBuilder& b, int rings, const std::function<glm::vec2(int ring)>& profile,
             const std::function<glm::vec3(const glm::vec3&)>& centre) {
    std::vector<std::vector<int>> grid;
    for (int r = 0; r <= rings; ++r) {
        const glm::vec2 p = profile(r);
        std::vector<int> ring;
        // Runs one past the last segment, giving 25 vertices a ring. The last lies where the first
        // does but has u = 1 instead of 0; sharing one vertex would squeeze the whole texture
        // backwards into the last segment.
        for (int s = 0; s <= kSegments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            ring.push_back(
                b.Vertex({p.x * std::cos(a), p.y, p.x * std::sin(a)},
                         {static_cast<float>(s) / kSegments, 1.0f - static_cast<float>(r) / rings}));
        }
        grid.push_back(std::move(ring));
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            // Opposite corners of the quad, so their midpoint stands for the whole quad when the
            // way out is worked out. Where a ring shrinks to a pole, one of the quad's two
            // triangles has practically no area and the other closes the surface.
            const int a = grid[r][s], c = grid[r + 1][s + 1];
            const glm::vec3 middle = (b.at(a) + b.at(c)) * 0.5f;
            b.Quad(a, grid[r][s + 1], c, grid[r + 1][s], middle - centre(middle));
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void Cap(MeshBuilder& b, float y, float facing) {
    // The disc has vertices of its own, 1 + 2 * 24 = 49, because its texture coordinates map a
    // circle around (0.5, 0.5) and differ from those of the side it meets.
    const int centre = b.Vertex({0, y, 0}, {0.5f, 0.5f});
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / kSegments;
        const int p0 = b.Vertex({0.5f * std::cos(a0), y, 0.5f * std::sin(a0)},
                                {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)});
        const int p1 = b.Vertex({0.5f * std::cos(a1), y, 0.5f * std::sin(a1)},
                                {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)});
        b.Triangle(centre, p0, p1, {0, facing, 0});
    }
}

glm::vec2 SphereRing(int ring, int rings, float radius, float yOffset) {
    // The angle runs from 0 at the top pole to pi at the bottom one. With 16 rings and radius 0.5,
    // ring 0 gives (0, 0.5), ring 8 gives (0.5, 0) and ring 16 gives (0, -0.5), each before the
    // offset.
    const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    return {radius * std::sin(polar), radius * std::cos(polar) + yOffset};
}

}  // namespace

Mesh BuildCube() {
    MeshBuilder b;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * side;
            // The two axes that span the face are the ones after the face's own, wrapping around:
            // for axis 2 they are 0 and 1.
            const glm::vec3 u = axes[(axis + 1) % 3] * 0.5f;
            const glm::vec3 v = axes[(axis + 2) % 3] * 0.5f;
            const glm::vec3 c = n * 0.5f;
            // Each face gets four vertices of its own, 24 in all, so that each shows the full
            // texture. C++ leaves open which Vertex argument runs first; the numbering may differ,
            // but each index still reaches its own corner.
            b.Quad(b.Vertex(c - u - v, {0, 0}), b.Vertex(c + u - v, {1, 0}), b.Vertex(c + u + v, {1, 1}),
                   b.Vertex(c - u + v, {0, 1}), n);
        }
    }
    return b.Build("Cube");
}

Mesh BuildSphere() {
    MeshBuilder b;
    Revolve(
        b, kRings, [](int r) { return SphereRing(r, kRings, 0.5f, 0.0f); },
        [](const glm::vec3&) { return glm::vec3(0.0f); });
    return b.Build("Sphere");
}

Mesh BuildCapsule() {
    // Two half spheres 0.5 above and below the centre, joined by the rings between them.
    MeshBuilder b;
    constexpr int half = kRings / 2;
    Revolve(
        b, kRings + 1,
        [](int r) {
            // Rings 0 to 8 are the upper half sphere; ring 9 repeats the equator as sphere ring 8,
            // now at y = -0.5, and ring 17 is the bottom pole. The quads between rings 8 and 9 are
            // the straight side. The repeated equator is why Revolve gets kRings + 1.
            return r <= half ? SphereRing(r, kRings, 0.5f, 0.5f) : SphereRing(r - 1, kRings, 0.5f, -0.5f);
        },
        [](const glm::vec3& p) { return glm::vec3(0.0f, std::clamp(p.y, -0.5f, 0.5f), 0.0f); });
    return b.Build("Capsule");
}

Mesh BuildCylinder() {
    MeshBuilder b;
    // Two rings make the side, 2 high and 1 across. The centre is taken at the point's own height,
    // so the side faces straight outward.
    Revolve(
        b, 1, [](int r) { return glm::vec2(0.5f, r == 0 ? 1.0f : -1.0f); },
        [](const glm::vec3& p) { return glm::vec3(0.0f, p.y, 0.0f); });
    Cap(b, 1.0f, 1.0f);
    Cap(b, -1.0f, -1.0f);
    return b.Build("Cylinder");
}

Mesh BuildQuad() {
    MeshBuilder b;
    // Lies in the xy plane with its front towards negative z.
    b.Quad(b.Vertex({-0.5f, -0.5f, 0}, {0, 0}), b.Vertex({0.5f, -0.5f, 0}, {1, 0}),
           b.Vertex({0.5f, 0.5f, 0}, {1, 1}), b.Vertex({-0.5f, 0.5f, 0}, {0, 1}), {0, 0, -1});
    return b.Build("Quad");
}

Mesh BuildPlane() {
    constexpr int cells = 10;
    MeshBuilder b;
    std::vector<int> index;
    // Stores 11 by 11 vertices row by row, x fastest, which the index in at() relies on: at(3, 2)
    // is 2 * 11 + 3 = 25. Positions run from -5 to 5, so each cell is one unit wide.
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            index.push_back(b.Vertex({static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f},
                                     {static_cast<float>(x) / cells, static_cast<float>(z) / cells}));
    auto at = [&](int x, int z) { return index[static_cast<std::size_t>(z * (cells + 1) + x)]; };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            b.Quad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1), {0, 1, 0});
    return b.Build("Plane");
}

}  // namespace platform
