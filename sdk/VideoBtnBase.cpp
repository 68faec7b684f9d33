/*
 * Carries a button from its table row through the click to the video's result. LookUpRow fills
 * videoBtnData from videoID, and the showing paths go on only when HasRowToShow agrees. An
 * accepted click passes through AcceptClick, which starts the cool-downs that Update ends, tells
 * the listeners and asks AdsManager for the video; VideoCallBack then reports the result and tells
 * the second set of listeners. btnReportState links the delayed reports with SetButtonState, so a
 * ready report can follow a created one later.
 */
#include "sdk/VideoBtnBase.h"

#include <string>

#include "framework/CLog.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/Value.h"
#include "sdk/AdsManager.h"
#include "sdk/ModelVideoBtn.h"
#include "sdk/SDKExtension.h"
#include "sdk/UIVideoBtn.h"
#include "sdk/VideoBtnManager.h"
#include "sdk/VideoBtnReport.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace sdk {
namespace {

std::string Seconds(float seconds) {
    return platform::Value(seconds).ToString();
}

}  // namespace

// Life of the button. The host's own hooks run first where it has them.

template <class Self, class Host>
void VideoBtnBase<Self, Host>::Awake() {
    Host::Awake();
    LookUpRow();
    // A Condition button starts hidden even with a row; CheckCanShowVideo is what switches it on.
    if (!videoBtnData || videoBtnData->showType == BtnShowType::Condition) HideObject();
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::OnEnable() {
    Host::OnEnable();
    if (!HasRowToShow()) {
        HideObject();
        return;
    }
    if (AutoCallBtnShow) VideoBtnShow(true);
    // A Condition button sends its created report from CheckCanShowVideo instead, so the delayed
    // one is for the other kinds.
    if (videoBtnData->showType != BtnShowType::Condition)
        platform::StartRoutine(this, DelayReport(kReportDelay));
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::Start() {
    if (!HasRowToShow()) {
        HideObject();
        return;
    }
    if (videoBtnData->showType == BtnShowType::Condition) return;
    FollowReadiness();
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::Update() {
    Host::Update();
    const float now = platform::Time::unscaledTime();
    // Unscaled time lets the cool-downs run out while game time stands still. The comparison is
    // strict: a click accepted at 20.0 sets the ends 21.0 and, for an Active button, 25.0, and the
    // flags fall in the first Update after those times.
    if (m_isClickVideo && now > m_ClickVideoTimer) m_isClickVideo = false;
    if (m_isPlayVideo && now > m_PlayVideoTimer) m_isPlayVideo = false;
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::OnDestroy() {
    BtnOnClick.reset();
    VideoPlayCallBack.reset();
}

template <class Self, class Host>
bool VideoBtnBase<Self, Host>::VideoIsReady(bool refresh) {
    return framework::SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, refresh);
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::LookUpRow() {
    // Both halves of HasRowToShow are refreshed together, so a new id is also judged by the
    // current advert switch.
    IsCanShowAdsVideo = framework::SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    videoBtnData = VideoBtnManager::GetVideoBtnData(videoID);
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::HideObject() {
    this->gameObject().SetActive(false);
}

// Listeners.

template <class Self, class Host>
void VideoBtnBase<Self, Host>::AddVideoPlayCallBack(Listener listener) {
    // The event is made with its first listener; until then the pointer is null, which is why each
    // Invoke tests it.
    if (!VideoPlayCallBack) VideoPlayCallBack = std::make_unique<VideoBtnEvent>();
    VideoPlayCallBack->Add(std::move(listener));
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::AddVideoBtnEvent(Listener listener) {
    if (!BtnOnClick) BtnOnClick = std::make_unique<VideoBtnEvent>();
    BtnOnClick->Add(std::move(listener));
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::RemoveVideoBtnListeners() {
    if (BtnOnClick) BtnOnClick->Clear();
    if (VideoPlayCallBack) VideoPlayCallBack->Clear();
}

// State.

template <class Self, class Host>
void VideoBtnBase<Self, Host>::SetButtonState(BtnState state) {
    // AcceptClick reads this stored state to decide whether a video plays. set_btnstate stores it
    // without the effects below.
    btnstate_ = state;
    switch (state) {
        case BtnState::Active:
            SetGay(false);
            // Completes a created report that found no video ready at the time. In the states None
            // and Ready nothing is sent.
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

template <class Self, class Host>
void VideoBtnBase<Self, Host>::VideoBtnShow(bool IsAvailable) {
    if (videoBtnData) VideoBtnReport::Show(*videoBtnData, IsAvailable);
}

template <class Self, class Host>
bool VideoBtnBase<Self, Host>::CheckCanShowVideo() {
    if (!HasRowToShow()) return false;
    // The other kinds answer true for having a row, without asking whether a video is ready.
    if (videoBtnData->showType != BtnShowType::Condition) return true;
    CreateVideoReport();
    const bool ready = VideoIsReady(true);
    this->gameObject().SetActive(ready);
    SetButtonState(ready ? BtnState::Active : BtnState::ActiveNotClick);
    if (!ready) return false;
    VideoIsReadyReport();
    return true;
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::ResetVideoBtnData(std::int32_t id) {
    if (id == videoID) {
        framework::CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    LookUpRow();
    // This can only hide: a button hidden earlier for lack of a row stays hidden when the new id
    // has one.
    if (!HasRowToShow()) HideObject();
}

// The click.

template <class Self, class Host>
void VideoBtnBase<Self, Host>::AcceptClick(const std::function<void()>& ordinaryClick) {
    // The sound comes before the cool-down checks, so a refused click is heard too.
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
    // Set before the listeners run, so a click raised from inside one of them is refused. It
    // counts for a button that is not Active as well.
    m_isClickVideo = true;
    m_ClickVideoTimer = now + CLICKBTNCD;
    VideoBtnReport::Click(*videoBtnData);
    // Read once, before the listeners, because one of them may call SetButtonState; what they are
    // told and whether the video plays then agree.
    const bool active = btnstate_ == BtnState::Active;
    if (BtnOnClick) BtnOnClick->Invoke(active);
    if (ordinaryClick) ordinaryClick();
    if (!active) return;
    // The flag is static, so the other buttons of this class are refused too until the time is
    // over.
    m_isPlayVideo = true;
    m_PlayVideoTimer = now + PLAYVIDEOCD;
    VideoBtnReport::Play(*videoBtnData);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The answer can arrive after the button is gone, so the callback tests a Ref instead of using
    // a bare this.
    platform::Ref<VideoBtnBase> self(this);
    ads->ShowVide(videoBtnData->videFlag, [self](const std::string&, bool success) {
        if (self) self->VideoCallBack(success);
    });
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::PlayAudio() {
    if (videoBtnData)
        ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {videoBtnData->AudioId});
}

// The video's result and the funnel reports.

template <class Self, class Host>
void VideoBtnBase<Self, Host>::VideoCallBack(bool success) {
    // Starts the next round of created and ready reports, whether the video succeeded or failed.
    if (videoBtnData && videoBtnData->showType == BtnShowType::MultipleShow) {
        btnReportState = BtnReportState::None;
        platform::StartRoutine(this, DelayReport(kReportDelay));
    }
    // The result is reported before the listeners hear of it, so a listener that calls
    // ResetVideoBtnData cannot change the row it is reported under.
    if (videoBtnData && success)
        VideoBtnReport::PlayOver(*videoBtnData, [this] { CustomizeReport(); });
    else if (videoBtnData)
        VideoBtnReport::Fail(*videoBtnData);
    if (VideoPlayCallBack) VideoPlayCallBack->Invoke(success);
}

// Waits in game time, so that a paused game holds its reports back.
template <class Self, class Host>
platform::Routine VideoBtnBase<Self, Host>::DelayReport(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    CreateVideoReport();
    // With no video ready the state stays at Create, and SetButtonState sends the ready report
    // when the button turns Active.
    if (VideoIsReady(false)) VideoIsReadyReport();
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::CreateVideoReport() {
    VideoBtnReport::Created();
    btnReportState = BtnReportState::Create;
}

template <class Self, class Host>
void VideoBtnBase<Self, Host>::VideoIsReadyReport() {
    VideoBtnReport::Ready();
    btnReportState = BtnReportState::Ready;
}

// The two buttons: the screen button and the 3D-object button.
template class VideoBtnBase<UIVideoBtn, platform::Button>;
// The member definitions are visible in this source file alone, so a further button class needs
// its own line here or it will not link.
template class VideoBtnBase<ModelVideoBtn, platform::Behaviour>;

}  // namespace sdk
