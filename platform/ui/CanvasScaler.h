#pragma once

#include <glm/glm.hpp>

#include "platform/Behaviour.h"

namespace platform {

struct FieldAccessor;

// Sets its root canvas's scale factor: a constant one, or one that scales a design resolution to the
// screen, matching the width, the height or a logarithmic blend of the two.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    const glm::vec2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 matches the width alone, 1 the height alone.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // The canvas's scale factor for a screen of this size; never 0 or less.
    float ComputeScaleFactor(const glm::vec2& screen) const;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    glm::vec2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace platform
