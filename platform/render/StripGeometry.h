#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/render/DrawList.h"

namespace platform {

class Camera;

// A point of a line or trail: where it is, how wide the band is there, its colour and its place along the
// band (0 at the start, 1 at the end), which is also its texture's u.
struct StripPoint {
    glm::vec3 position;
    float width;
    Color color;
    float along;
};

// Adds a band through the points that always faces the camera, as two triangles between each two points.
void AddStrip(DrawList& list, const Camera& camera, const std::vector<StripPoint>& points, int state,
              DrawOrder order, float depth);

// The fractions of the length of a polyline at each of its points.
std::vector<float> LengthFractions(const std::vector<glm::vec3>& points);

Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace platform
