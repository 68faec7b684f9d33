#pragma once

#include <deque>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A band left behind by the moving object: a point is kept each time the object has moved at least
// minVertexDistance, and forgotten time seconds (game time) later. Width and colour run from the start values
// at the object to the end values at the oldest point, by age.
class TrailRenderer : public Renderer {
public:
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float factor) { widthMultiplier_ = factor; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& colour) { startColor_ = colour; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& colour) { endColor_ = colour; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    // While not emitting no new points are kept; the old ones still age away.
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    // Forgets every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const;

    Bounds bounds() const override;
    bool HasGeometry() const override { return !points_.empty(); }
    void Collect(DrawList& list, const Camera& camera) const override;

    void LateUpdate() override;
    void OnEnable() override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };

    std::deque<Point> points_;  // oldest first
    float time_ = 5.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
};

}  // namespace platform
