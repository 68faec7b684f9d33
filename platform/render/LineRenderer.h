#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A band through a list of points, facing the camera, its width and colour running from the start values at
// the first point to the end values at the last, by length. The points are in world space, or in the
// object's space when not useWorldSpace.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int count);
    // An index outside the points is ignored (GetPosition answers the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    const std::vector<glm::vec3>& positions() const { return positions_; }
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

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

    Bounds bounds() const override;
    bool HasGeometry() const override { return positions_.size() >= 2; }
    void Collect(DrawList& list, const Camera& camera) const override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<glm::vec3> WorldPositions() const;

    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
};

}  // namespace platform
