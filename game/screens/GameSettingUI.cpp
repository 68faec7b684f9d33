/*
 * Shows the settings window, linking two toggles to the stored sound and vibration settings and
 * handing four buttons to the SDK. Toggle states are loaded before their listeners are attached,
 * and later changes go straight to the audio manager or the global data. A control that is absent
 * from the layout is skipped.
 */
#include "game/screens/GameSettingUI.h"

#include "framework/DataManagerPool.h"
#include "framework/GlobalData.h"
#include "framework/TypeRegistration.h"
#include "game/screens/IapModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "sdk/SDKExtension.h"
#include "ui/AudioManager.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::GameSettingUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {
namespace {

void SetShown(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

GameSettingUI::GameSettingUI() {
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::ScaleIn;
    CloseAnim = ui::EUIAnim::ScaleOut;
}

void GameSettingUI::InitializeComponent() {
    if (auto* mute = Get<platform::Toggle>("ToggleMute")) {
        // The toggle means muted, so it is on only at volume 0. Setting it without notifying keeps
        // opening the window from counting as a change by the player.
        mute->SetIsOnWithoutNotify(framework::GlobalData::MusicGameVolume() == 0.0f);
        mute->onValueChanged().Add([this](bool on) { OnMuteChanged(on); });
    }
    if (auto* shake = Get<platform::Toggle>("ToggleShake")) {
        shake->SetIsOnWithoutNotify(framework::GlobalData::Vibration() == 0);
        shake->onValueChanged().Add([this](bool on) { OnShakeChanged(on); });
    }
    if (auto* close = Get<platform::Button>("BtnClose")) close->onClick().Add([this] { CloseSelf(); });
    SetShown(Get("huifu"), false);
}

void GameSettingUI::Initialize() {
    BindSdkButton("lianxi_Btn", sdk::SDKOpenFunction::ShowFeedback);
    BindSdkButton("yinsi_Btn", sdk::SDKOpenFunction::ShowPolicy);
    BindSdkButton("yonghu_Btn", sdk::SDKOpenFunction::ShowUserProtocol);
    BindSdkButton("GDPR", sdk::SDKOpenFunction::GDPRUser);
}

void GameSettingUI::BindSdkButton(const char* outlet, sdk::SDKOpenFunction function) {
    auto* button = Get<platform::Button>(outlet);
    if (!button) return;
    // The callback holds this Ref and tests it when it runs, because the click action may be
    // supplied after this method has returned.
    platform::Ref<platform::Button> target(button);
    framework::SDKExtension::BindFunctionBtn(
        function,
        sdk::VexoSDKManager::FunctionButton{platform::Ref<platform::Component>(button),
                                            [target](const sdk::VexoSDKManager::ClickAction& action) {
                                                if (target) target->onClick().Add(action);
                                            }});
}

void GameSettingUI::OnMuteChanged(bool on) {
    // Switching mute off sets full volume, not the level that was in use before muting.
    ui::AudioManager::Instance().SetGameVolume(on ? 0.0f : 1.0f);
}

void GameSettingUI::OnShakeChanged(bool on) {
    // The toggle is inverted here too: on stores 0, off stores 1.
    framework::GlobalData::SetVibration(on ? 0 : 1);
}

void GameSettingUI::OnHuiFu() {
    // Without a purchase model the request is silently dropped.
    if (auto* model = framework::DataManagerPool::Instance().GetModel<game::IapModel>())
        model->RequestRestore();
}

}  // namespace Quellmoor::UI::MainMenu
