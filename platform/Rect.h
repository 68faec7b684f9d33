#pragma once

#include <glm/vec2.hpp>

namespace platform {

// An axis-aligned rectangle: its corner with the smallest coordinates, and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(glm::vec2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
