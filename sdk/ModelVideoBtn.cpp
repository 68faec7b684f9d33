#include "sdk/ModelVideoBtn.h"

#include <any>
#include <string>

#include "framework/CLog.h"
#include "platform/ComponentRegistry.h"
#include "platform/Time.h"
#include "platform/Value.h"
#include "sdk/AdsManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/VideoBtnManager.h"
#include "sdk/VideoBtnReport.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

QUELLMOOR_COMPONENT("sdk.ModelVideoBtn", sdk::ModelVideoBtn, platform::Behaviour)

namespace sdk {
namespace {

constexpr const char* kVideoButtonStatus = "VideoButtonStatus";

bool VideoIsReady(bool refresh) {
    return framework::SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, refresh);
}

std::string Seconds(float seconds) {
    return platform::Value(seconds).ToString();
}

}  // namespace

// Life of the button.

void ModelVideoBtn::Awake() {
    LookUpRow();
    if (!videoBtnData || videoBtnData->showType == BtnShowType::Condition) HideObject();
}

void ModelVideoBtn::OnEnable() {
    if (!HasRowToShow()) {
        HideObject();
        return;
    }
    if (AutoCallBtnShow) VideoBtnShow(true);
    if (videoBtnData->showType != BtnShowType::Condition)
        platform::StartRoutine(this, DelayReport(kReportDelay));
}

void ModelVideoBtn::Start() {
    if (!HasRowToShow()) {
        HideObject();
        return;
    }
    if (videoBtnData->showType == BtnShowType::Condition) return;
    framework::MsgDispatcher::AddEventListener(kVideoButtonStatus, StatusHandler());
    btnstate_ = VideoIsReady(true) ? BtnState::Active : BtnState::ActiveNotClick;
}

void ModelVideoBtn::Update() {
    const float now = platform::Time::unscaledTime();
    if (m_isClickVideo && now > m_ClickVideoTimer) m_isClickVideo = false;
    if (m_isPlayVideo && now > m_PlayVideoTimer) m_isPlayVideo = false;
}

void ModelVideoBtn::OnDestroy() {
    framework::MsgDispatcher::RemoveEventListener(kVideoButtonStatus, StatusHandler());
    BtnOnClick.reset();
    VideoPlayCallBack.reset();
}

void ModelVideoBtn::LookUpRow() {
    IsCanShowAdsVideo = framework::SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    videoBtnData = VideoBtnManager::GetVideoBtnData(videoID);
}

void ModelVideoBtn::HideObject() {
    gameObject().SetActive(false);
}

framework::MsgDispatcher::EventHandler ModelVideoBtn::StatusHandler() {
    return framework::MsgDispatcher::EventHandler::Bind(this, &ModelVideoBtn::OnVideoButtonStatus);
}

// The video status the ads manager passes on: "0" hidden, "1" greyed, "2" playable.
void ModelVideoBtn::OnVideoButtonStatus(const framework::MsgArgs& args) {
    if (IsDestroying()) {
        framework::MsgDispatcher::RemoveEventListener(kVideoButtonStatus, StatusHandler());
        return;
    }
    if (!args || args->empty()) return;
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

// Listeners.

void ModelVideoBtn::AddVideoPlayCallBack(Listener listener) {
    if (!VideoPlayCallBack) VideoPlayCallBack = std::make_unique<VideoBtnEvent>();
    VideoPlayCallBack->Add(std::move(listener));
}

void ModelVideoBtn::AddVideoBtnEvent(Listener listener) {
    if (!BtnOnClick) BtnOnClick = std::make_unique<VideoBtnEvent>();
    BtnOnClick->Add(std::move(listener));
}

void ModelVideoBtn::RemoveVideoBtnListeners() {
    if (BtnOnClick) BtnOnClick->Clear();
    if (VideoPlayCallBack) VideoPlayCallBack->Clear();
}

// State.

void ModelVideoBtn::SetButtonState(BtnState state) {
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

void ModelVideoBtn::VideoBtnShow(bool IsAvailable) {
    if (videoBtnData) VideoBtnReport::Show(*videoBtnData, IsAvailable);
}

bool ModelVideoBtn::CheckCanShowVideo() {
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

void ModelVideoBtn::ResetVideoBtnData(std::int32_t id) {
    if (id == videoID) {
        framework::CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    LookUpRow();
    if (!HasRowToShow()) HideObject();
}

// The click.

void ModelVideoBtn::ClickVideoBtn() {
    if (!videoBtnData || !IsCanShowAdsVideo) return;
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
    if (!active) return;
    m_isPlayVideo = true;
    m_PlayVideoTimer = now + PLAYVIDEOCD;
    VideoBtnReport::Play(*videoBtnData);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    platform::Ref<ModelVideoBtn> self(this);
    ads->ShowVide(videoBtnData->videFlag, [self](const std::string&, bool success) {
        if (self) self->VideoCallBack(success);
    });
}

void ModelVideoBtn::PlayAudio() {
    if (videoBtnData)
        ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {videoBtnData->AudioId});
}

// The video's result and the funnel reports.

void ModelVideoBtn::VideoCallBack(bool success) {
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

platform::Routine ModelVideoBtn::DelayReport(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    CreateVideoReport();
    if (VideoIsReady(false)) VideoIsReadyReport();
}

void ModelVideoBtn::CreateVideoReport() {
    VideoBtnReport::Created();
    btnReportState = BtnReportState::Create;
}

void ModelVideoBtn::VideoIsReadyReport() {
    VideoBtnReport::Ready();
    btnReportState = BtnReportState::Ready;
}

}  // namespace sdk
