#include "sdk/UIVideoBtn.h"

#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "sdk/SDKExtension.h"
#include "sdk/VexoSDKManager.h"

QUELLMOOR_COMPONENT("sdk.UIVideoBtn", sdk::UIVideoBtn, platform::Button)

namespace sdk {

void UIVideoBtn::SetButtonState(BtnState state) {
    if (!videoBtnData) return;
    VideoBtnBase::SetButtonState(state);
}

bool UIVideoBtn::CheckCanShowVideo() {
    LookUpRow();
    return VideoBtnBase::CheckCanShowVideo();
}

// The button's ordinary click listeners run between the click report and the video.
void UIVideoBtn::OnPointerClick(platform::PointerEventData& eventData) {
    if (!videoBtnData) return;
    AcceptClick([&] { Button::OnPointerClick(eventData); });
}

void UIVideoBtn::PlayAudio() {
    if (!videoBtnData || videoBtnData->AudioId == -1) return;
    VideoBtnBase::PlayAudio();
}

// The SDK manager pushes the video's readiness to every button bound to the video switch.
void UIVideoBtn::FollowReadiness() {
    platform::Ref<UIVideoBtn> self(this);
    framework::SDKExtension::BindFunctionBtn(
        SDKOpenFunction::AdsVideo,
        VexoSDKManager::FunctionButton{platform::Ref<platform::Component>(this),
                                       [self](const VexoSDKManager::ClickAction& action) {
                                           if (self) self->onClick().Add(action);
                                       }});
    VexoSDKManager::Instance().CheckVideoIsReady();
}

}  // namespace sdk
