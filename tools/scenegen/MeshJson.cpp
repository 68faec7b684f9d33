/*
 * Builds coloured meshes from simple parts and writes them out as JSON. Each part adds its own
 * corners through Vertex and passes the returned indices to Triangle, which settles the winding,
 * so the parts need not list corners in a fixed turning direction. Parts pile up in the same lists
 * in any order, and ToJson writes what has been gathered so far. The two arrows share a body and
 * differ in the head added to it.
 */
#include "tools/scenegen/MeshJson.h"

#include <glm/geometric.hpp>

namespace scenegen {

// Positions and colours grow together, so one index serves both lists; pushing to only one of them
// would shift every later colour.
int MeshJson::Vertex(const glm::vec3& position, const glm::vec4& colour) {
    vertices_.push_back(position);
    colours_.push_back(colour);
    return static_cast<int>(vertices_.size()) - 1;
}

void MeshJson::Triangle(int a, int b, int c, const glm::vec3& outward) {
    const auto at = [this](int i) { return vertices_[static_cast<std::size_t>(i)]; };
    // The cross product gives the side the corners face; when it points against outward, swapping
    // two corners turns the triangle round. A dot product of exactly 0 leaves the order as given.
    if (glm::dot(glm::cross(at(b) - at(a), at(c) - at(a)), outward) < 0.0f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
}

// Six faces of four corners each make 24 vertices and 12 triangles; no corner is shared between
// faces.
void MeshJson::AddBox(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour) {
    const glm::vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            glm::vec3 u(0.0f);
            glm::vec3 v(0.0f);
            // u and v span the face along the next two axes in cyclic order, so u cross v points
            // along +axis. Triangle therefore keeps the order for sign 1 and swaps it for sign -1.
            u[(axis + 1) % 3] = half[(axis + 1) % 3];
            v[(axis + 2) % 3] = half[(axis + 2) % 3];
            const glm::vec3 face = centre + normal * half[axis];
            const int a = Vertex(face - u - v, colour);
            const int b = Vertex(face + u - v, colour);
            const int c = Vertex(face + u + v, colour);
            const int d = Vertex(face - u + v, colour);
            Triangle(a, b, c, normal);
            Triangle(a, c, d, normal);
        }
    }
}

void MeshJson::AddSpike(const glm::vec3& base, float halfWidth, const glm::vec3& tip,
                        const glm::vec4& colour) {
    const glm::vec3 axis = glm::normalize(tip - base);
    // The helper direction must not be parallel to the axis, or the cross product would be zero
    // and could not be normalised. An axis along -z has y 0 and takes (0, 1, 0); a nearly vertical
    // one takes x. The tip must differ from the base for the same reason.
    const glm::vec3 side = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, side)) * halfWidth;
    const glm::vec3 v = glm::normalize(glm::cross(axis, u)) * halfWidth;
    const glm::vec3 corners[4] = {base + u + v, base - u + v, base - u - v, base + u - v};
    // A point inside the spike, a quarter of the way to the tip: from it, the middle of each base
    // edge lies outwards, which gives Triangle the side to face.
    const glm::vec3 middle = base + (tip - base) * 0.25f;
    for (int i = 0; i < 4; ++i) {
        const int a = Vertex(corners[i], colour);
        const int b = Vertex(corners[(i + 1) % 4], colour);
        const int t = Vertex(tip, colour);
        Triangle(a, b, t, (corners[i] + corners[(i + 1) % 4]) * 0.5f - middle);
    }
    const int a = Vertex(corners[0], colour);
    const int b = Vertex(corners[1], colour);
    const int c = Vertex(corners[2], colour);
    const int d = Vertex(corners[3], colour);
    // The base is closed with two triangles facing away from the tip.
    Triangle(a, b, c, -axis);
    Triangle(a, c, d, -axis);
}

void MeshJson::AddFin(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const glm::vec4& colour) {
    // The first three corners set the plane, so they must not lie on one line; the corners go
    // round the edge in order, as the quad is split along a to c.
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    for (const glm::vec3& facing : {normal, -normal}) {
        // Each side gets four vertices of its own, and the opposite facing makes Triangle wind the
        // second side the other way.
        const int i = Vertex(a, colour);
        const int j = Vertex(b, colour);
        const int k = Vertex(c, colour);
        const int l = Vertex(d, colour);
        Triangle(i, j, k, facing);
        Triangle(i, k, l, facing);
    }
}

void MeshJson::AddGradientQuad(float width, float height, const glm::vec4& bottom, const glm::vec4& top) {
    const float w = width * 0.5f;
    const int a = Vertex({-w, 0.0f, 0.0f}, bottom);
    const int b = Vertex({w, 0.0f, 0.0f}, bottom);
    const int c = Vertex({w, height, 0.0f}, top);
    const int d = Vertex({-w, height, 0.0f}, top);
    Triangle(a, b, c, {0, 0, 1});
    Triangle(a, c, d, {0, 0, 1});
}

Json MeshJson::ToJson() const {
    Json vertices = Json::array();
    for (const auto& v : vertices_) vertices.push_back(Vec(v));
    Json colours = Json::array();
    for (const auto& c : colours_) colours.push_back(Rgba(c));
    // Triangles stay one flat list, three indices each, while vertices and colours are lists of
    // small arrays.
    return Json{{"name", name_}, {"vertices", vertices}, {"triangles", triangles_}, {"colors", colours}};
}

namespace {

constexpr glm::vec4 kShaft{0.55f, 0.36f, 0.18f, 1.0f};
constexpr glm::vec4 kSteel{0.78f, 0.8f, 0.84f, 1.0f};
constexpr glm::vec4 kFeather{0.95f, 0.95f, 0.92f, 1.0f};
constexpr glm::vec4 kCharge{0.12f, 0.12f, 0.14f, 1.0f};
constexpr glm::vec4 kFuse{0.95f, 0.35f, 0.1f, 1.0f};

// Shaft and feathers, shared by both arrows; the head goes at -z.
MeshJson ArrowBody(const std::string& name) {
    MeshJson mesh(name);
    // The shaft runs from z -0.9 to 1.2, since 0.15 - 1.05 = -0.9 and 0.15 + 1.05 = 1.2. The heads
    // are placed against that front end, so moving it means moving them too.
    mesh.AddBox({0.0f, 0.0f, 0.15f}, {0.12f, 0.12f, 2.1f}, kShaft);
    mesh.AddFin({0.0f, 0.0f, 0.75f}, {0.0f, 0.0f, 1.2f}, {0.0f, 0.28f, 1.25f}, {0.0f, 0.28f, 0.9f}, kFeather);
    mesh.AddFin({0.0f, 0.0f, 0.75f}, {0.0f, 0.0f, 1.2f}, {0.0f, -0.28f, 1.25f}, {0.0f, -0.28f, 0.9f},
                kFeather);
    return mesh;
}

}  // namespace

Json NormalArrowMesh() {
    MeshJson mesh = ArrowBody("NormalArrow");
    mesh.AddSpike({0.0f, 0.0f, -0.9f}, 0.16f, {0.0f, 0.0f, -1.2f}, kSteel);
    return mesh.ToJson();
}

Json BombArrowMesh() {
    MeshJson mesh = ArrowBody("BombArrow");
    mesh.AddBox({0.0f, 0.0f, -0.95f}, {0.42f, 0.42f, 0.5f}, kCharge);
    // The band is 0.44 wide against the charge's 0.42, so it stands out by 0.01 on each side
    // instead of sharing its faces' planes.
    mesh.AddBox({0.0f, 0.0f, -0.68f}, {0.44f, 0.44f, 0.06f}, kFuse);
    // The charge reaches from z -0.7 to -1.2, so the spike starts on its front face.
    mesh.AddSpike({0.0f, 0.0f, -1.2f}, 0.12f, {0.0f, 0.0f, -1.35f}, kSteel);
    return mesh.ToJson();
}

}  // namespace scenegen
