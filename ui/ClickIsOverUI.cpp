/*
 * Answers by raycasting at the given point and checking whether the result list has entries; no
 * state is kept between calls.
 */
#include "ui/ClickIsOverUI.h"

#include <vector>

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"

namespace ui {

ClickIsOverUI& ClickIsOverUI::Instance() {
    static ClickIsOverUI instance;
    return instance;
}

bool ClickIsOverUI::IsPointerOverUIObject(const glm::vec2& position) const {
    platform::EventSystem* events = platform::EventSystem::current();
    // Without an event system the point counts as UI, so a caller that keeps UI touches from the
    // world holds this one back.
    if (!events) return true;
    platform::PointerEventData data(events);
    data.position = position;
    std::vector<platform::RaycastResult> results;
    events->RaycastAll(data, results);
    return !results.empty();
}

bool ClickIsOverUI::IsPointerOverUIObject(const platform::Canvas& canvas, const glm::vec2& position) const {
    auto* raycaster = canvas.gameObject().GetComponent<platform::GraphicRaycaster>();
    // A canvas without a raycaster cannot be hit, so the answer is false here, unlike for the
    // missing event system above.
    if (!raycaster) return false;
    platform::PointerEventData data(platform::EventSystem::current());
    data.position = position;
    std::vector<platform::RaycastResult> results;
    raycaster->Raycast(data, results);
    return !results.empty();
}

}  // namespace ui
