/*
 * Keeps a 3D object's video button in step with the video status messages and passes its clicks
 * on. FollowReadiness subscribes and sets the first state, messages change it from then on, and
 * OnDestroy unsubscribes.
 */
#include "sdk/ModelVideoBtn.h"

#include <any>
#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

QUELLMOOR_COMPONENT("sdk.ModelVideoBtn", sdk::ModelVideoBtn, platform::Behaviour)

namespace sdk {
namespace {

constexpr const char* kVideoButtonStatus = "VideoButtonStatus";

}  // namespace

void ModelVideoBtn::FollowReadiness() {
    framework::MsgDispatcher::AddEventListener(kVideoButtonStatus, StatusHandler());
    btnstate_ = VideoIsReady(true) ? BtnState::Active : BtnState::ActiveNotClick;
}

void ModelVideoBtn::OnDestroy() {
    framework::MsgDispatcher::RemoveEventListener(kVideoButtonStatus, StatusHandler());
    VideoBtnBase::OnDestroy();
}

// Builds a new handler on each call, so removal depends on it comparing equal to the one
// registered for the same object and method.
framework::MsgDispatcher::EventHandler ModelVideoBtn::StatusHandler() {
    return framework::MsgDispatcher::EventHandler::Bind(this, &ModelVideoBtn::OnVideoButtonStatus);
}

// The video status the ads manager passes on: "0" hidden, "1" greyed, "2" playable.
void ModelVideoBtn::OnVideoButtonStatus(const framework::MsgArgs& args) {
    // A message can still arrive during destruction; it then only unsubscribes.
    if (IsDestroying()) {
        framework::MsgDispatcher::RemoveEventListener(kVideoButtonStatus, StatusHandler());
        return;
    }
    if (!args || args->empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a status
    // sent as a char pointer is ignored.
    const std::string* status = std::any_cast<std::string>(&args->front());
    if (!status) return;
    if (*status == "0") {
        SetButtonState(BtnState::Hide);
    } else if (*status == "1") {
        btnstate_ = BtnState::ActiveNotClick;
        SetGay(true);
    } else if (*status == "2") {
        SetButtonState(BtnState::Active);
    }
}

void ModelVideoBtn::OnMouseDown() {
    if (!UseThisMousDwon) return;
    platform::Log::Info("点击OnMouseDown");
    ClickVideoBtn();
}

void ModelVideoBtn::ClickVideoBtn() {
    if (!videoBtnData || !IsCanShowAdsVideo) return;
    AcceptClick({});
}

}  // namespace sdk
