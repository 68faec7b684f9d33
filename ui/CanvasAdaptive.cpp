/*
 * Fits the UI to the screen's shape by setting the canvas scaler's match value and the ratio
 * fitter's mode together. Awake stores the design's ratio and orientation, which Adapt reads, so
 * both must be set before its first call. Update compares the screen's ratio with the one last
 * applied and runs Adapt again after a change.
 */
#include "ui/CanvasAdaptive.h"

#include "framework/AppSetting.h"
#include "framework/Utility.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"

QUELLMOOR_COMPONENT("ui.CanvasAdaptive", ui::CanvasAdaptive, platform::Behaviour)

namespace ui {

using platform::RatioFitter;

void CanvasAdaptive::Awake() {
    canvas = GetComponent<platform::CanvasScaler>();
    auto* fitter = GetComponent<RatioFitter>();
    aspect = fitter ? fitter : gameObject().AddComponent<RatioFitter>();
    if (!canvas) {
        platform::Log::Error("CanvasAdaptive needs a canvas scaler on '" + gameObject().name() + "'");
        return;
    }
    const glm::vec2 reference = canvas->referenceResolution();
    whRatioConst = reference.x / reference.y;
    framework::AppSetting::IsPortrait = reference.x < reference.y;
    framework::AppSetting::isHeightCtrWidthFixedWidth = isHeightCtrWidthFixedWidth;
    Adapt();
}

void CanvasAdaptive::Update() {
    // Exact comparison of floats works because the same division yields both values: an unchanged
    // screen gives equal ratios.
    if (canvas && ScreenRatio() != AspectWhRatio) Adapt();
}

void CanvasAdaptive::Adapt() {
    if (!canvas || !aspect) return;
    const float ratio = ScreenRatio();
    // A 720x1280 design has ratio 0.5625: a 1080x2400 screen (0.45) lets width control height, a
    // 1536x2048 one (0.75) lets height control width. A landscape design takes this first branch
    // at any ratio.
    if (!framework::AppSetting::IsPortrait || ratio <= whRatioConst) {
        canvas->SetMatchWidthOrHeight(widthControlsHeightFactor);
        aspect->SetRatioMode(RatioFitter::RatioMode::WidthControlsHeight);
    } else {
        canvas->SetMatchWidthOrHeight(heightControlsWidthFactor);
        aspect->SetRatioMode(RatioFitter::RatioMode::HeightControlsWidth);
    }
    aspect->SetRatio(ratio);
    AspectWhRatio = ratio;
    platform::StartRoutine(this, LogDesignResolution());
}

float CanvasAdaptive::ScreenRatio() {
    return static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
}

platform::Routine CanvasAdaptive::LogDesignResolution() {
    co_await platform::WaitForSeconds{1.0f};
    // The canvas may be gone after the one-second wait.
    if (!canvas) co_return;
    const glm::vec2 reference = canvas->referenceResolution();
    platform::Log::Info(framework::Utility::Text::Format(
        "DesignResolutionInfo:{{designWidth={0}, designHeight={1} , scaleX=0，scaleY=0，scaleWidth={2}, "
        "scaleHeight={3}}}",
        reference.x, reference.y, platform::Screen::width(), platform::Screen::height()));
}

}  // namespace ui
