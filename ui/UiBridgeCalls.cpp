// The UI layer's answers to the calls the framework makes through framework::UiBridge.
#include "framework/GameFrameEntry.h"
#include "framework/UiBridge.h"
#include "ui/ClickIsOverUI.h"
#include "ui/InputManager.h"
#include "ui/TransitionAnima.h"
#include "ui/UIModule.h"

namespace ui {
namespace {

// Holds no state of its own: each call is forwarded to the UI object that does the work, so the
// framework depends only on the interface.
class UiBridgeCalls final : public framework::UiBridge {
public:
    void HideTransition(std::function<void()> over) override { TransitionAnima::I().Hide(std::move(over)); }
    bool IsTransitionHidden() override { return TransitionAnima::type() == TransitionAnimaType::Hide; }
    // The empty argument means no callback follows the show, unlike HideTransition.
    void ShowTransition() override { TransitionAnima::I().Show({}); }
    void CloseAllWindowsNow() override {
        // Without a UIModule there is nothing to close, and the call does nothing.
        if (auto* windows = framework::GameFrameEntry::HaveModule<UIModule>()) windows->CloseAllNow();
    }
    void ShutdownInput() override { InputManager::Shutdown(); }
    bool IsPointerOverUIObject(const glm::vec2& position) override {
        return ClickIsOverUI::Instance().IsPointerOverUIObject(position);
    }
};

// Installed during static initialisation; the unique_ptr hands ownership to the bridge.
[[maybe_unused]] const bool kInstalled = framework::UiBridge::Install(std::make_unique<UiBridgeCalls>());

}  // namespace
}  // namespace ui
