#include "ui/UIModuleLink.h"

namespace ui {

// The UI module answers here once it is part of the system; until then there is no UI to reach.
platform::SceneObject* UIModuleLink::Canvas() {
    return nullptr;
}

platform::RectTransform* UIModuleLink::UIRoot() {
    return nullptr;
}

platform::Camera* UIModuleLink::UICamera() {
    return nullptr;
}

void UIModuleLink::RefreshLang() {}

}  // namespace ui
