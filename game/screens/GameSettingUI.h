#pragma once

#include "sdk/SDKOpenFunction.h"
#include "ui/BaseUI.h"

namespace platform {
class Button;
class Toggle;
}  // namespace platform

namespace Quellmoor::UI::MainMenu {

// The settings window of the main screen: sound and vibration, and the publisher's pages whose switches are
// open when the window opens.
class GameSettingUI : public ui::BaseUI {
public:
    GameSettingUI();

    void InitializeComponent() override;
    void Initialize() override;

    // Restores purchases; no control of the window is bound to it.
    void OnHuiFu();

private:
    void OnMuteChanged(bool on);
    void OnShakeChanged(bool on);
    void BindSdkButton(const char* outlet, sdk::SDKOpenFunction function);
};

}  // namespace Quellmoor::UI::MainMenu
