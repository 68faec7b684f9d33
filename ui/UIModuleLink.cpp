#include "ui/UIModuleLink.h"

#include "framework/GameFrameEntry.h"
#include "platform/SceneObject.h"
#include "ui/IUILang.h"
#include "ui/UIModule.h"

namespace ui {

namespace {

// The running UI module; none before one was created, so that asking never makes one.
UIModule* RunningUI() {
    return framework::GameFrameEntry::HaveModule<UIModule>();
}

}  // namespace

platform::SceneObject* UIModuleLink::Canvas() {
    UIModule* ui = RunningUI();
    return ui ? ui->canvas.get() : nullptr;
}

platform::RectTransform* UIModuleLink::UIRoot() {
    UIModule* ui = RunningUI();
    return ui ? ui->UIRoot.get() : nullptr;
}

platform::Camera* UIModuleLink::UICamera() {
    UIModule* ui = RunningUI();
    return ui ? ui->UICamera.get() : nullptr;
}

void UIModuleLink::RefreshLang() {
    platform::SceneObject* canvas = Canvas();
    if (!canvas) return;
    const auto components = canvas->GetComponentsInChildren<IUILang>();
    // From the last found to the first, as the windows' own refresh order expects.
    for (auto it = components.rbegin(); it != components.rend(); ++it) (*it)->Refresh();
}

}  // namespace ui
