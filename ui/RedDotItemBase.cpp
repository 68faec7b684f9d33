#include "ui/RedDotItemBase.h"

#include "framework/GameFrameEntry.h"
#include "ui/RedDotModule.h"

namespace ui {

void RedDotItemBase::Awake() {
    SaveRedDotTyoes();
    framework::GameFrameEntry::GetModule<RedDotModule>().RegisterItem(&redDotTypes, *this);
}

void RedDotItemBase::Start() {
    CheckRedDot();
}

void RedDotItemBase::OnDestroy() {
    // Objects destroyed after the framework shut down have no module to leave, and must not make a new one.
    if (auto* module = framework::GameFrameEntry::HaveModule<RedDotModule>()) module->UnregisterItem(*this);
}

void RedDotItemBase::CheckRedDot() {
    const bool show =
        framework::GameFrameEntry::GetModule<RedDotModule>().IsShowRedDot(&redDotTypes, nullptr);
    RefreshRedDot(show);
    lastShow = show;
}

}  // namespace ui
