/*
 * Scales a camera's view once at its start by the height the design width needs on this screen,
 * taken relative to the design height.
 */
#include "ui/CameraAdjust.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"

QUELLMOOR_COMPONENT("ui.CameraAdjust", ui::CameraAdjust, platform::Behaviour)

namespace ui {

float CameraAdjust::Factor(int screenWidth, int screenHeight) const {
    const float screenAspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    const float designAspect = static_cast<float>(ManualHeight) / static_cast<float>(ManualWidth);
    // With the default 720x1280, a 1080x2400 screen has aspect 2.22 against 1.78, so the height is
    // 720 / 1080 * 2400 = 1600 and the factor 1600 / 1280 = 1.25. A screen of the same or a wider
    // shape keeps the design height and gets factor 1.
    const int height = screenAspect > designAspect
                           ? static_cast<int>(std::nearbyint(static_cast<float>(ManualWidth) /
                                                             static_cast<float>(screenWidth) *
                                                             static_cast<float>(screenHeight)))
                           : ManualHeight;
    return static_cast<float>(height) / static_cast<float>(ManualHeight);
}

void CameraAdjust::Start() {
    auto* camera = GetComponent<platform::Camera>();
    if (!camera) return;
    const float factor = Factor(platform::Screen::width(), platform::Screen::height());
    // The factor multiplies the camera's current value, so running this twice would widen the view
    // twice.
    if (camera->orthographic()) {
        camera->SetOrthographicSize(camera->orthographicSize() * factor);
    } else {
        camera->SetFieldOfView(camera->fieldOfView() * factor);
    }
}

}  // namespace ui
