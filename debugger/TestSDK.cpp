/*
 * Connects the panel's buttons and input fields to the SDK managers and writes what comes back
 * into its texts. Start initialises the SDK, then subscribes to the button status message;
 * OnDestroy ends that subscription. The ad buttons look up the ads manager on each press and
 * tolerate a null one. Results return by two paths: the callback handed to ShowVide, and the
 * status message that drives the play button.
 */
#include "debugger/TestSDK.h"

#include <stdexcept>

#include "framework/InvariantNumber.h"
#include "framework/Utility.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Value.h"
#include "sdk/AdsManager.h"
#include "sdk/ReportManager.h"
#include "sdk/VexoSDKManager.h"

namespace debugger {
namespace {

// The constant exists for its initialiser, which registers the component and its scene fields
// during static initialisation; no code reads the value.
[[maybe_unused]] const bool registered = platform::RegisterComponent<TestSDK, platform::Behaviour>(
    "debugger.TestSDK", TestSDK::ObjectTreeFields());

constexpr const char* kVideoButtonStatus = "VideoButtonStatus";

// The field's text read as a whole number; 0 for none, for text that is not one and out of range.
std::int32_t ReadCount(const platform::InputField* field) {
    if (!field) return 0;
    try {
        return framework::InvariantNumber::ParseInt32(field->text());
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

std::string TextOf(const platform::InputField* field) {
    return field ? field->text() : std::string();
}

}  // namespace

std::vector<platform::FieldAccessor> TestSDK::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(TestSDK, canPlayVideo, canPlayVideo_),
            QUELLMOOR_TREE_REF(TestSDK, videoButtonStatus, videoButtonStatus_),
            QUELLMOOR_TREE_REF(TestSDK, PlayVideoBack, playVideoBack_),
            QUELLMOOR_TREE_REF(TestSDK, BtnPlayVideo, btnPlayVideo_),
            QUELLMOOR_TREE_REF(TestSDK, ReportEventKey, reportEventKey_),
            QUELLMOOR_TREE_REF(TestSDK, ReportEventLabel, reportEventLabel_),
            QUELLMOOR_TREE_REF(TestSDK, ReportEventCount, reportEventCount_),
            QUELLMOOR_TREE_REF(TestSDK, ReportGameTimeKey, reportGameTimeKey_),
            QUELLMOOR_TREE_REF(TestSDK, ReportGameTime, reportGameTime_),
            QUELLMOOR_TREE_REF(TestSDK, ReportGameTimeLabel, reportGameTimeLabel_)};
}

// Adding and removing the listener both build their handler here, so the removal names the same
// object and method as the registration did.
framework::MsgDispatcher::EventHandler TestSDK::StatusHandler() {
    return framework::MsgDispatcher::EventHandler::Bind(this, &TestSDK::VideoButtonStatus);
}

void TestSDK::Start() {
    sdk::VexoSDKManager::InitSDK();
    framework::MsgDispatcher::AddEventListener(kVideoButtonStatus, StatusHandler());
    platform::StartRoutine(this, GetCanShowVide());
}

void TestSDK::OnDestroy() {
    framework::MsgDispatcher::RemoveEventListener(kVideoButtonStatus, StatusHandler());
}

platform::Routine TestSDK::GetCanShowVide() {
    co_await platform::WaitForSeconds{kVideoCheckDelay};
}

void TestSDK::Btn_ShowBanner(int Pos) {
    platform::Log::Info("显示Banner：Pos" + std::to_string(Pos));
    if (sdk::AdsManager* ads = sdk::AdsManager::Instance()) ads->ShowBanner(Pos, true);
}

void TestSDK::Btn_HideBanner() {
    platform::Log::Info("HideBanne");
    if (sdk::AdsManager* ads = sdk::AdsManager::Instance()) ads->HideBanner();
}

void TestSDK::Btn_ShowInterst() {
    platform::Log::Info("ShowInterst");
    if (sdk::AdsManager* ads = sdk::AdsManager::Instance()) ads->ShowInterst(true);
}

void TestSDK::Btn_CheckVideoReady() {
    platform::Log::Info("CheckVideoReady");
    sdk::AdsManager* ads = sdk::AdsManager::Instance();
    // With no manager the button is greyed out, and the short circuit keeps isVideoReady from
    // being called on null.
    if (platform::Button* play = BtnPlayVideo()) play->SetInteractable(ads && ads->isVideoReady());
}

void TestSDK::Btn_PlayVideo(const platform::Dropdown& dropdown) {
    platform::Log::Info("PlayVideo");
    sdk::AdsManager* ads = sdk::AdsManager::Instance();
    if (!ads) return;
    // The dropdown's value is cast straight to the flag, so the order of its options has to follow
    // the values of VideFlag: value 2 asks for the flag numbered 2.
    ads->ShowVide(static_cast<sdk::VideFlag>(dropdown.value()),
                  [self = platform::Ref<TestSDK>(this)](const std::string& flag, bool result) {
                      // The result can arrive after the panel is destroyed; the reference then
                      // tests false and the result is dropped.
                      if (self) self->PlayVideCallBack(flag, result);
                  });
}

void TestSDK::PlayVideCallBack(const std::string& flg, bool result) {
    if (platform::Text* text = PlayVideoBack())
        text->SetText(framework::Utility::Text::Format("播放视频结果:视频标识[{0}]  结果[{1}]", flg, result));
}

void TestSDK::VideoButtonStatus(const framework::MsgArgs& Args) {
    // The status is the first argument; a message without one carries no status.
    if (!Args || Args->empty()) return;
    const std::string status = platform::Value::FromAny(Args->front()).ToString();
    // The text is written before the button is looked up, so the status still shows in a scene
    // that has no play button.
    if (platform::Text* text = videoButtonStatus()) text->SetText("SDK发送的按钮状态===" + status);
    platform::Button* play = BtnPlayVideo();
    if (!play) return;
    // Switched on before the status is examined, so that "1", "2" and unknown statuses all bring
    // back a button hidden by an earlier "0". An unknown status leaves the clickable state as it
    // last was.
    play->gameObject().SetActive(true);
    if (status == "0") {
        play->gameObject().SetActive(false);
    } else if (status == "1") {
        play->SetInteractable(false);
    } else if (status == "2") {
        play->SetInteractable(true);
    }
}

void TestSDK::Btn_ReportEvent() {
    sdk::ReportManager* report = sdk::ReportManager::Instance();
    if (!report) return;
    // Blank or missing fields do not stop the report: they go out as empty strings, and a count
    // typed as "abc" goes out as 0.
    report->ReportEvent(TextOf(ReportEventKey()), TextOf(ReportEventLabel()), ReadCount(ReportEventCount()));
}

void TestSDK::Btn_ReportGameTime() {
    (void)ReadCount(ReportGameTime());
}

}  // namespace debugger
