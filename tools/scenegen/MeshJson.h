#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "tools/scenegen/TreeJson.h"

namespace scenegen {

// An authored mesh with a colour per vertex, in the JSON form of a mesh filter's "mesh": each triangle
// turned so that its front faces away from the centre of the part it belongs to.
class MeshJson {
public:
    explicit MeshJson(std::string name) : name_(std::move(name)) {}

    void AddBox(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour);
    // A four-sided point from a square base (centre, half width) to the tip.
    void AddSpike(const glm::vec3& base, float halfWidth, const glm::vec3& tip, const glm::vec4& colour);
    // A flat quad of two faces (seen from both sides).
    void AddFin(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                const glm::vec4& colour);
    // Colours running from the first (bottom) to the second (top), over a rectangle in the xy plane facing
    // +z, from y 0 up to the height.
    void AddGradientQuad(float width, float height, const glm::vec4& bottom, const glm::vec4& top);

    Json ToJson() const;

private:
    int Vertex(const glm::vec3& position, const glm::vec4& colour);
    void Triangle(int a, int b, int c, const glm::vec3& outward);

    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec4> colours_;
    std::vector<int> triangles_;
};

// The two arrows of the battle, pointing along -z (an arrow's forward axis looks back along its path),
// 2.4 long at scale 1: the normal arrow, and the bomb arrow with its round black charge.
Json NormalArrowMesh();
Json BombArrowMesh();

}  // namespace scenegen
