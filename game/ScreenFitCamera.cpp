/*
 * Compares the world width an orthographic camera shows with devWidth and enlarges the view once,
 * at start, when it is too narrow; devHeight takes no part.
 */
#include "game/ScreenFitCamera.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<ScreenFitCamera, platform::Behaviour>(
    "game.ScreenFitCamera", ScreenFitCamera::ObjectTreeFields());

}  // namespace

void ScreenFitCamera::Start() {
    auto* camera = gameObject().GetComponent<platform::Camera>();
    if (!camera || platform::Screen::height() <= 0) return;
    const float aspect =
        static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    if (aspect <= 0.0f) return;
    // orthographicSize is half the visible height, so the width is 2 * size * aspect. With size
    // 6.4 on 1080x2400, aspect 0.45 shows 5.76 units, below 7.2, and the size becomes 8.
    if (2.0f * camera->orthographicSize() * aspect < devWidth)
        camera->SetOrthographicSize(devWidth / (2.0f * aspect));
}

std::vector<platform::FieldAccessor> ScreenFitCamera::ObjectTreeFields() {
    return {platform::MemberField<ScreenFitCamera>("devWidth", &ScreenFitCamera::devWidth),
            platform::MemberField<ScreenFitCamera>("devHeight", &ScreenFitCamera::devHeight)};
}

}  // namespace game
