/*
 * Turns a row of points into a flat band of triangles that faces the camera. AddStrip first works
 * out a left and a right edge position for each point, then joins neighbouring points with two
 * triangles handed to the DrawList. LengthFractions and LerpColor are helpers for the place and
 * the colour a StripPoint carries.
 */
#include "platform/render/StripGeometry.h"

#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace platform {

Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::vector<float> LengthFractions(const std::vector<glm::vec3>& points) {
    std::vector<float> fractions(points.size(), 0.0f);
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::length(points[i] - points[i - 1]);
        fractions[i] = total;
    }
    // Points that all coincide have no length to divide by, so they are spaced by index; a lone
    // point gets 0. Points at x = 0, 3 and 4 give 0, 0.75 and 1.
    for (std::size_t i = 0; i < points.size(); ++i)
        fractions[i] =
            total > 0.0f
                ? fractions[i] / total
                : (points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f);
    return fractions;
}

void AddStrip(DrawList& list, const Camera& camera, const std::vector<StripPoint>& points, int state,
              DrawOrder order, float depth) {
    if (points.size() < 2) return;
    const Transform& eye = camera.transform();
    std::vector<glm::vec3> left(points.size());
    std::vector<glm::vec3> right(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 previous = points[i == 0 ? 0 : i - 1].position;
        const glm::vec3 next = points[i + 1 == points.size() ? i : i + 1].position;
        glm::vec3 tangent = next - previous;
        // An orthographic camera's view rays are parallel, so one direction serves all points.
        const glm::vec3 towardsEye =
            camera.orthographic() ? -eye.forward() : eye.position() - points[i].position;
        glm::vec3 side = glm::cross(tangent, towardsEye);
        // The cross product vanishes when the neighbours coincide or the band runs straight at the
        // eye; normalizing it would give NaN.
        if (glm::dot(side, side) < 1e-12f) side = eye.right();
        side = glm::normalize(side) * (points[i].width * 0.5f);
        left[i] = points[i].position + side;
        right[i] = points[i].position - side;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const StripPoint& a = points[i];
        const StripPoint& b = points[i + 1];
        const DrawList::Corner la{left[i], a.color, {a.along, 1.0f}};
        const DrawList::Corner ra{right[i], a.color, {a.along, 0.0f}};
        const DrawList::Corner lb{left[i + 1], b.color, {b.along, 1.0f}};
        const DrawList::Corner rb{right[i + 1], b.color, {b.along, 0.0f}};
        list.AddTriangle({la, lb, rb}, state, order, depth, false);
        list.AddTriangle({la, rb, ra}, state, order, depth, false);
    }
}

}  // namespace platform
