#include "sdk/UIVideoBtn.h"

#include "framework/CLog.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Value.h"
#include "sdk/AdsManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/VexoSDKManager.h"
#include "sdk/VideoBtnManager.h"
#include "sdk/VideoBtnReport.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

QUELLMOOR_COMPONENT("sdk.UIVideoBtn", sdk::UIVideoBtn, platform::Button)

namespace sdk {
namespace {

bool VideoIsReady(bool refresh) {
    return framework::SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, refresh);
}

std::string Seconds(float seconds) {
    return platform::Value(seconds).ToString();
}

}  // namespace

// Life of the button.

void UIVideoBtn::Awake() {
    Button::Awake();
    LookUpRow();
    if (!videoBtnData || videoBtnData->showType == BtnShowType::Condition) HideObject();
}

void UIVideoBtn::OnEnable() {
    Button::OnEnable();
    if (!HasRowToShow()) {
        HideObject();
        return;
    }
    if (AutoCallBtnShow) VideoBtnShow(true);
    if (videoBtnData->showType != BtnShowType::Condition)
        platform::StartRoutine(this, DelayReport(kReportDelay));
}

void UIVideoBtn::Start() {
    if (!HasRowToShow()) {
        HideObject();
        return;
    }
    if (videoBtnData->showType == BtnShowType::Condition) return;
    platform::Ref<UIVideoBtn> self(this);
    framework::SDKExtension::BindFunctionBtn(
        SDKOpenFunction::AdsVideo,
        VexoSDKManager::FunctionButton{platform::Ref<platform::Component>(this),
                                       [self](const VexoSDKManager::ClickAction& action) {
                                           if (self) self->onClick().Add(action);
                                       }});
    VexoSDKManager::Instance().CheckVideoIsReady();
}

void UIVideoBtn::Update() {
    Button::Update();
    const float now = platform::Time::unscaledTime();
    if (m_isClickVideo && now > m_ClickVideoTimer) m_isClickVideo = false;
    if (m_isPlayVideo && now > m_PlayVideoTimer) m_isPlayVideo = false;
}

void UIVideoBtn::OnDestroy() {
    BtnOnClick.reset();
    VideoPlayCallBack.reset();
}

void UIVideoBtn::LookUpRow() {
    IsCanShowAdsVideo = framework::SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    videoBtnData = VideoBtnManager::GetVideoBtnData(videoID);
}

void UIVideoBtn::HideObject() {
    gameObject().SetActive(false);
}

// Listeners.

void UIVideoBtn::AddVideoPlayCallBack(Listener listener) {
    if (!VideoPlayCallBack) VideoPlayCallBack = std::make_unique<VideoBtnEvent>();
    VideoPlayCallBack->Add(std::move(listener));
}

void UIVideoBtn::AddVideoBtnEvent(Listener listener) {
    if (!BtnOnClick) BtnOnClick = std::make_unique<VideoBtnEvent>();
    BtnOnClick->Add(std::move(listener));
}

void UIVideoBtn::RemoveVideoBtnListeners() {
    if (BtnOnClick) BtnOnClick->Clear();
    if (VideoPlayCallBack) VideoPlayCallBack->Clear();
}

// State.

void UIVideoBtn::SetButtonState(BtnState state) {
    if (!videoBtnData) return;
    btnstate_ = state;
    switch (state) {
        case BtnState::Active:
            SetGay(false);
            if (btnReportState == BtnReportState::Create) VideoIsReadyReport();
            break;
        case BtnState::ActiveNotClick:
            SetGay(true);
            break;
        case BtnState::Hide:
            HideObject();
            break;
    }
}

void UIVideoBtn::VideoBtnShow(bool IsAvailable) {
    if (videoBtnData) VideoBtnReport::Show(*videoBtnData, IsAvailable);
}

bool UIVideoBtn::CheckCanShowVideo() {
    LookUpRow();
    if (!HasRowToShow()) return false;
    if (videoBtnData->showType != BtnShowType::Condition) return true;
    CreateVideoReport();
    const bool ready = VideoIsReady(true);
    gameObject().SetActive(ready);
    SetButtonState(ready ? BtnState::Active : BtnState::ActiveNotClick);
    if (!ready) return false;
    VideoIsReadyReport();
    return true;
}

void UIVideoBtn::ResetVideoBtnData(std::int32_t id) {
    if (id == videoID) {
        framework::CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    LookUpRow();
    if (!HasRowToShow()) HideObject();
}

// The click.

void UIVideoBtn::OnPointerClick(platform::PointerEventData& eventData) {
    if (!videoBtnData) return;
    PlayAudio();
    const float now = platform::Time::unscaledTime();
    if (m_isPlayVideo) {
        framework::CLog::Log("目前正处于视频播放CD中:" + Seconds(m_PlayVideoTimer - now));
        return;
    }
    if (m_isClickVideo) {
        framework::CLog::Log("目前正处于视频点击CD中" + Seconds(m_ClickVideoTimer - now));
        return;
    }
    m_isClickVideo = true;
    m_ClickVideoTimer = now + CLICKBTNCD;
    VideoBtnReport::Click(*videoBtnData);
    const bool active = btnstate_ == BtnState::Active;
    if (BtnOnClick) BtnOnClick->Invoke(active);
    Button::OnPointerClick(eventData);
    if (!active) return;
    m_isPlayVideo = true;
    m_PlayVideoTimer = now + PLAYVIDEOCD;
    VideoBtnReport::Play(*videoBtnData);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    platform::Ref<UIVideoBtn> self(this);
    ads->ShowVide(videoBtnData->videFlag, [self](const std::string&, bool success) {
        if (self) self->VideoCallBack(success);
    });
}

void UIVideoBtn::PlayAudio() {
    if (!videoBtnData || videoBtnData->AudioId == -1) return;
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {videoBtnData->AudioId});
}

// The video's result and the funnel reports.

void UIVideoBtn::VideoCallBack(bool success) {
    if (videoBtnData && videoBtnData->showType == BtnShowType::MultipleShow) {
        btnReportState = BtnReportState::None;
        platform::StartRoutine(this, DelayReport(kReportDelay));
    }
    if (videoBtnData && success)
        VideoBtnReport::PlayOver(*videoBtnData, [this] { CustomizeReport(); });
    else if (videoBtnData)
        VideoBtnReport::Fail(*videoBtnData);
    if (VideoPlayCallBack) VideoPlayCallBack->Invoke(success);
}

// Waits in game time, so that a paused game holds its reports back.
platform::Routine UIVideoBtn::DelayReport(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    CreateVideoReport();
    if (VideoIsReady(false)) VideoIsReadyReport();
}

void UIVideoBtn::CreateVideoReport() {
    VideoBtnReport::Created();
    btnReportState = BtnReportState::Create;
}

void UIVideoBtn::VideoIsReadyReport() {
    VideoBtnReport::Ready();
    btnReportState = BtnReportState::Ready;
}

}  // namespace sdk
