/*
 * Draws the mesh of the filter on the same object, triangle by triangle, in world space. Collect
 * combines the material's colour and texture transform with the mesh's own data, shades each
 * triangle as a whole when the material is lit, and adds it to the draw list. The world bounds are
 * cached, while the triangles are computed again at each call.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"

namespace platform {
namespace {

// The brightness left to a triangle that faces away from the light.
constexpr float kAmbient = 0.4f;

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// One brightness for the whole triangle, from the angle between its normal and the light. A dot
// product of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7; facing the light fully gives 1.
float Shade(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool mirrored,
            const glm::vec3& towardsLight) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // A triangle without area has no normal, and dividing by its length would be a division by
    // zero.
    if (length <= 0.0f) return 1.0f;
    // Mirroring reverses the turn of the corners and so the cross product; the minus sign turns
    // the normal back to the front.
    normal /= mirrored ? -length : length;
    return kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, towardsLight));
}

}  // namespace

bool MeshRenderer::HasGeometry() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() && !filter->sharedMesh()->triangles().empty();
}

Bounds MeshRenderer::bounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return {transform().position(), glm::vec3(0.0f)};
    const Bounds& local = filter->sharedMesh()->bounds();
    const unsigned version = transform().version();
    // The transform's version alone is not enough, as the mesh can be swapped or reshaped while
    // the object stands still. Another mesh with equal local bounds may reuse the result, which
    // depends only on the matrix and those bounds.
    const bool known = bounds_ && bounds_->version == version && bounds_->local.center == local.center &&
                       bounds_->local.extents == local.extents;
    if (!known)
        bounds_ = WorldBounds{version, local, TransformBounds(transform().localToWorldMatrix(), local)};
    return bounds_->world;
}

void MeshRenderer::Collect(DrawList& list, const Camera& /*camera*/) const {
    const auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const Mesh& mesh = *filter->sharedMesh();
    const auto material = sharedMaterial();
    const glm::mat4 matrix = transform().localToWorldMatrix();
    // Negative when an odd number of axes is flipped: a scale of (-1, 1, 1) mirrors, while (-1,
    // -1, 1) is only a rotation.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
    const Color colour = MainColor();
    const bool lit = material->lit();
    const glm::vec3 towardsLight = Light::TowardsLight();
    const glm::vec2 scale = material->mainTextureScale();
    const glm::vec2 offset = material->mainTextureOffset();
    const int state = list.AddState(State(MainTexture()));
    const auto& triangles = mesh.triangles();
    const auto& vertices = mesh.vertices();
    // Transforms each vertex once, however many triangles share it.
    std::vector<glm::vec3> world(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        world[i] = glm::vec3(matrix * glm::vec4(vertices[i], 1.0f));
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        DrawList::Corner corners[3];
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(triangles[t + static_cast<std::size_t>(k)]);
            // White leaves the material's colour as it is when the mesh has no colour for this
            // vertex.
            const Color vertexColour = i < mesh.colors().size() ? mesh.colors()[i] : Color::White();
            const glm::vec2 uv = i < mesh.uv().size() ? mesh.uv()[i] * scale + offset : glm::vec2(0.0f);
            corners[k] = {world[i], Times(colour, vertexColour), uv};
        }
        // Shading uses the world positions, so uneven scaling is already in the normal. Alpha is
        // left alone, as light must not change transparency.
        if (lit) {
            const float light =
                Shade(corners[0].world, corners[1].world, corners[2].world, mirrored, towardsLight);
            for (auto& corner : corners)
                corner.color = {corner.color.r * light, corner.color.g * light, corner.color.b * light,
                                corner.color.a};
        }
        list.AddTriangle(corners, state, Order(), std::nullopt, true, mirrored);
    }
}

namespace {
// The empty list adds no fields for this type.
[[maybe_unused]] const bool registered =
    RegisterComponent<MeshRenderer, Renderer>("Platform.MeshRenderer", {});
}  // namespace

}  // namespace platform
