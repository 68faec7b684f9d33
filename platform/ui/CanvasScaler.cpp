/*
 * Computes the scale factor that a canvas fetches while it is being placed. The result is either
 * the constant factor or a comparison of the screen with the reference resolution, and Positive
 * guards the computed results so that the canvas can divide by them.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(CanvasScaler::ScaleMode,
                    {{CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                     {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}})
QUELLMOOR_JSON_ENUM(CanvasScaler::ScreenMatchMode,
                    {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                     {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
                     {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}})

namespace {

// Replaces zero, negative, infinite and NaN values with 1.
float Positive(float value) {
    return value > 0.0f && std::isfinite(value) ? value : 1.0f;
}

}  // namespace

float CanvasScaler::ComputeScaleFactor(const glm::vec2& screen) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return Positive(scaleFactor_);
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float widthRatio = screen.x / referenceResolution_.x;
    const float heightRatio = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area visible: 1600 x 600 against 800 x
            // 600 gives min(2, 1) = 1, a canvas of 1600 x 600 units.
            return Positive(std::min(widthRatio, heightRatio));
        case ScreenMatchMode::Shrink:
            // The larger ratio keeps the canvas within the reference size: the same screen gives
            // 2, a canvas of 800 x 300 units.
            return Positive(std::max(widthRatio, heightRatio));
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a screen twice as wide and half as high at scale 1 with the match at 0.5.
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // Ratios of 2 and 1 have logarithms 1 and 0; a match of 0.5 blends them to 0.5, a scale of
    // about 1.41. A screen side of zero ends in zero or NaN here, which Positive turns into 1.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return Positive(std::exp2(logWidth + (logHeight - logWidth) * match));
}

std::vector<FieldAccessor> CanvasScaler::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(CanvasScaler, ScaleMode, uiScaleMode, SetUiScaleMode),
            QUELLMOOR_PROPERTY(CanvasScaler, float, scaleFactor, SetScaleFactor),
            QUELLMOOR_PROPERTY(CanvasScaler, glm::vec2, referenceResolution, SetReferenceResolution),
            QUELLMOOR_PROPERTY(CanvasScaler, ScreenMatchMode, screenMatchMode, SetScreenMatchMode),
            QUELLMOOR_PROPERTY(CanvasScaler, float, matchWidthOrHeight, SetMatchWidthOrHeight),
            QUELLMOOR_PROPERTY(CanvasScaler, float, referencePixelsPerUnit, SetReferencePixelsPerUnit)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.CanvasScaler", platform::CanvasScaler, platform::Behaviour)
