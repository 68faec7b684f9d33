#include "ui/UIModuleLink.h"

#include "framework/GameFrameEntry.h"
#include "ui/UIModule.h"

namespace ui {
namespace {

// The UI module when it has been created; asking never creates it.
UIModule* Module() {
    return framework::GameFrameEntry::HaveModule<UIModule>();
}

}  // namespace

platform::SceneObject* UIModuleLink::Canvas() {
    UIModule* module = Module();
    return module ? module->canvas.get() : nullptr;
}

platform::RectTransform* UIModuleLink::UIRoot() {
    UIModule* module = Module();
    return module ? module->UIRoot.get() : nullptr;
}

platform::Camera* UIModuleLink::UICamera() {
    UIModule* module = Module();
    return module ? module->UICamera.get() : nullptr;
}

void UIModuleLink::RefreshLang() {
    if (UIModule* module = Module()) module->RefreshLang();
}

}  // namespace ui
