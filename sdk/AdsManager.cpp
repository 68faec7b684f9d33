/*
 * Decides whether an advert may be asked for, passes the request to AdsAndroid and routes the
 * native answers back to the game. Requests go out as direct calls, while answers come in later
 * through the message handlers registered in Awake. Interstitials keep one pair of callbacks that
 * a newer request replaces; rewarded videos wait in a queue and are answered in order. Native
 * calls are made only after NativeSdk::Ignored has been asked, with a fixed default otherwise. The
 * pause counter and the saved clock and input state tie overlapping interstitial pauses together.
 */
#include "sdk/AdsManager.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "sdk/AdsAndroid.h"
#include "sdk/CashDataUtility.h"
#include "sdk/NativeSdk.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"
#include "sdk/Util.h"
#include "sdk/VexoSDKManager.h"

QUELLMOOR_COMPONENT("sdk.AdsManager", sdk::AdsManager, platform::Behaviour)

namespace sdk {
namespace {

// In such a build a video request succeeds without a video, and the readiness queries answer true
// before the native SDK is asked.
bool WithoutAdverts() {
    return framework::AppSetting::IsVersionPackage;
}

// Callbacks take the flag as text; an enumerator with value 3 becomes "3".
std::string FlagText(VideFlag flag) {
    return std::to_string(static_cast<std::int32_t>(flag));
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AdsManager::Awake() {
    // Set before the handlers are registered, so Instance() already answers when the first message
    // arrives.
    instance_ = this;
    RegisterMessageHandler("showInterstitialResult",
                           [this](const std::string& data) { showInterstitialResult(data); });
    RegisterMessageHandler("showInterstitialClose", [this](const std::string&) { showInterstitialClose(); });
    RegisterMessageHandler("afterVideo", [this](const std::string& data) { afterVideo(data); });
    RegisterMessageHandler("setVideoButtonStatus",
                           [this](const std::string& data) { setVideoButtonStatus(data); });
    RegisterMessageHandler("requestGameOverBigAdsCallback",
                           [this](const std::string& data) { requestGameOverBigAdsCallback(data); });
}

// A pause cut short by the end of the component still gives the game back its clock and its input.
void AdsManager::OnDestroy() {
    if (pauseDepth_ == 0) return;
    // Forces the next decrement to reach zero. With three overlapping pauses, a plain call would
    // go from 3 to 2 and return without restoring anything.
    pauseDepth_ = 1;
    EndInterstPause();
}

// Remove-ads state.

std::int32_t AdsManager::GetRemoveAdsState_Override() {
    // Either source is enough. While the native SDK is ignored its state reads as 0, so the saved
    // record alone decides.
    if (GetRemoveAdsState() == 1) {
        platform::Log::Info("SDK去广告值为1");
        return 1;
    }
    if (CashDataUtility::SDKCashData().RemoveAdsState == 1) {
        platform::Log::Info("框架去广告值为1");
        return 1;
    }
    return 0;
}

void AdsManager::SetRemoveAds_M() {
    auto& cash = CashDataUtility::SDKCashData();
    // The record is saved before the native SDK is told, so the removal holds even where no native
    // call is made. A repeated call skips the needless save.
    if (cash.RemoveAdsState != 1) {
        cash.RemoveAdsState = 1;
        CashDataUtility::SaveCashData();
    }
    // Asks the native state alone, not the combined one, which would already be 1 because of the
    // record just written.
    if (GetRemoveAdsState() != 1) {
        if (!NativeSdk::Ignored()) AdsAndroid::SetRemoveAdsStatic();
    } else {
        framework::CLog::Log("Ads:已经处于去广告状态了");
    }
}

void AdsManager::SetRestoreAdsStatic_Override() {
    if (!NativeSdk::Ignored()) AdsAndroid::SetRestoreAdsStatic();
    // Clears just the bridge's own record; the combined state can still be 1 afterwards if the
    // native SDK keeps reporting it.
    CashDataUtility::SDKCashData().RemoveAdsState = 0;
    CashDataUtility::SaveCashData();
}

// Banner.

void AdsManager::ShowBanner(std::int32_t Pos, bool filterHighMemorySDK) {
    if (GetRemoveAdsState_Override() == 1) return;
    if (!NativeSdk::Ignored()) AdsAndroid::ShowBannerStatic(Pos, filterHighMemorySDK);
}

void AdsManager::HideBanner() {
    // Unlike ShowBanner this ignores the remove-ads state, so a banner already on screen can still
    // be hidden after adverts were removed.
    if (!NativeSdk::Ignored()) AdsAndroid::HideBannerStatic();
}

// Interstitials.

// Whether the application has run long enough for a first interstitial; when it has, the interstitial is
// announced and the callbacks of an earlier callback request are dropped.
bool AdsManager::CheckCanShowInterst() {
    const auto runTime = static_cast<float>(SDKToolManager::GetDurationTimeStatic());
    // Strictly greater, so the limit itself counts as long enough: with 30 seconds set, a run time
    // of 29 is refused and 30 is allowed.
    if (FirstInterstTimes > runTime) {
        framework::CLog::Log("Ads:App运行时长为[" + platform::Value(runTime).ToString() +
                             "],设置的插屏第一次显示时间为[" + platform::Value(FirstInterstTimes).ToString() +
                             "] 是否显示插屏[False]");
        return false;
    }
    framework::MsgDispatcher::SendMessage("GF_ShowInterst");
    // Without this, the native answers to the coming interstitial would reach the callbacks of
    // whoever asked before.
    m_InterstPlayCallBack = nullptr;
    m_InterstCloseCallBack = nullptr;
    return true;
}

// With adverts removed nothing happens; otherwise the pause runs whether or not the interstitial shows.
void AdsManager::ShowInterstWith(const std::function<void()>& show, bool IsPauseGame) {
    if (GetRemoveAdsState_Override() == 1) return;
    // The refusal concerns the advert alone; the pause below does not depend on it.
    if (CheckCanShowInterst()) show();
    if (IsPauseGame) platform::StartRoutine(this, Wait05());
}

void AdsManager::ShowInterst(bool IsPauseGame) {
    ShowInterstWith(
        [this] {
            if (!NativeSdk::Ignored()) AdsAndroid::ShowInterstitialStatic(GameName);
        },
        IsPauseGame);
}

void AdsManager::ShowInterstNew(const std::string& interName, bool IsPauseGame) {
    // The second argument is the mtype sent to Java: "0" here, "1" for the timer interstitial. The
    // bool result is dropped by both callers and survives only in the log.
    ShowInterstWith([this, interName] { ShowInterstitialResult(interName, "0"); }, IsPauseGame);
}

void AdsManager::ShowTimerInterst(const std::string& interName, bool IsPauseGame) {
    ShowInterstWith([this, interName] { ShowInterstitialResult(interName, "1"); }, IsPauseGame);
}

bool AdsManager::ShowInterstitialResult(const std::string& interName, const std::string& mtype) {
    // The ignore test comes first, so the Java call is skipped and the result is false. The
    // message handler showInterstitialResult differs from this method only by its first letter and
    // works the other way, receiving the native answer.
    const bool result =
        !NativeSdk::Ignored() && AdsAndroid::ShowInterstitialResult(GameName, interName, mtype);
    framework::CLog::LogCode("调用代理层showInterstitialResult:game[" + GameName + "]interName[" + interName +
                             "]mtype[" + mtype + "] 结果为:[" + Bool(result) + "]");
    return result;
}

void AdsManager::ShowInterst(InterstCloseCallBack InterstCloseCallBack,
                             InterstPlayCallBack InterstPlayCallBack) {
    // Returns before the callbacks are stored, so with adverts removed neither of them is called.
    if (GetRemoveAdsState_Override() == 1) return;
    framework::MsgDispatcher::SendMessage("GF_ShowInterst");
    // Stored before the native call, so that an answer arriving at once already finds them.
    m_InterstPlayCallBack = std::move(InterstPlayCallBack);
    m_InterstCloseCallBack = std::move(InterstCloseCallBack);
    const auto runTime = static_cast<float>(SDKToolManager::GetDurationTimeStatic());
    const bool show = runTime >= FirstInterstTimes;
    framework::CLog::Log("Ads:App运行时长为[" + platform::Value(runTime).ToString() +
                         "],设置的插屏第一次显示时间为[" + platform::Value(FirstInterstTimes).ToString() +
                         "] 是否显示插屏[" + Bool(show) + "]");
    if (show) {
        if (!NativeSdk::Ignored()) AdsAndroid::ShowInterstitialStatic(GameName);
    } else if (m_InterstPlayCallBack) {
        // Too early for an interstitial: the play callback hears false straight away, since no
        // native answer will come.
        m_InterstPlayCallBack(false);
    }
}

void AdsManager::showInterstitialResult(const std::string& data) {
    framework::CLog::Log("Ads:收到插屏打开结果回调：" + data);
    // Here "1" means opened, whereas in afterVideo a result of "0" means success.
    const bool opened = Util::Value(Util::DataParse(data), "result") == "1";
    if (m_InterstPlayCallBack) m_InterstPlayCallBack(opened);
}

void AdsManager::showInterstitialClose() {
    framework::CLog::Log("Ads:收到插屏关闭回调");
    if (m_InterstCloseCallBack) m_InterstCloseCallBack();
}

platform::Routine AdsManager::Wait05() {
    BeginInterstPause();
    // Waits in real time because the time scale is 0 by now; a wait counted in game time would not
    // end.
    co_await platform::WaitForSecondsRealtime{kInterstPause};
    EndInterstPause();
}

void AdsManager::BeginInterstPause() {
    platform::Log::Info("暂停游戏---开始");
    // Only the outermost pause saves the state. A second one starting 0.3 s after the first would
    // read a time scale of 0 and later give that back, leaving the game frozen.
    if (pauseDepth_++ == 0) {
        timeScaleBeforePause_ = platform::Time::timeScale();
        platform::EventSystem* current = platform::EventSystem::current();
        eventSystem = current ? &current->gameObject() : nullptr;
        // Remembered so that input the game had switched off itself is not switched on by the end
        // of the pause.
        eventSystemWasActive_ = eventSystem && eventSystem->activeSelf();
        if (eventSystem) eventSystem->SetActive(false);
    }
    platform::Time::SetTimeScale(0.0f);
}

void AdsManager::EndInterstPause() {
    // With pauses begun at 0 s and 0.3 s, the end at 0.5 s lowers the count from 2 to 1 and
    // returns; the one at 0.8 s reaches 0 and restores.
    if (--pauseDepth_ > 0) return;
    if (eventSystem && eventSystemWasActive_) eventSystem->SetActive(true);
    eventSystem = nullptr;
    platform::Time::SetTimeScale(timeScaleBeforePause_);
    platform::Log::Info("激活游戏---开始 ");
}

// Rewarded videos.

bool AdsManager::IsCanShowVideo() {
    if (WithoutAdverts()) return true;
    return !NativeSdk::Ignored() && AdsAndroid::IsShowVideoStatic();
}

bool AdsManager::isVideoReady() {
    if (WithoutAdverts()) return true;
    // Tested before the native query, so a closed switch gives false whatever the native SDK has
    // loaded.
    if (!framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return false;
    return !NativeSdk::Ignored() && AdsAndroid::IsVideoReadyStatic();
}

void AdsManager::Answer(const VideoRequest& request, bool success) {
    // A request without a callback is allowed and simply ends here.
    if (request.callBack) request.callBack(FlagText(request.flag), success);
}

void AdsManager::ShowVide(VideFlag videFlag, VideoCallBack CallBack) {
    // A request within the interval is dropped unanswered: a false answer would count as a failed video.
    if (platform::Time::unscaledTimeAsDouble() < ShowVideoInterval) return;
    VideoRequest request{videFlag, std::move(CallBack)};
    // Moved forward before the routine starts, so a second tap during its short wait is already
    // refused. A request at 10.0 s sets 14.0: one at 13.9 is dropped, one at 14.0 is served.
    ShowVideoInterval = platform::Time::unscaledTimeAsDouble() + kShowVideoInterval;
    platform::StartRoutine(this, ShowVideoRoutine(std::move(request)));
}

platform::Routine AdsManager::ShowVideoRoutine(VideoRequest request) {
    co_await platform::WaitForSecondsRealtime{kVideoWait};
    framework::MsgDispatcher::SendMessage("GF_ShowAdsVideo");
    if (WithoutAdverts()) {
        // Lifts the 4 s interval, since no video was played and the next request may follow at
        // once.
        ShowVideoInterval = platform::Time::unscaledTimeAsDouble();
        Answer(request, true);
    } else if (framework::GlobalData::IsReleaseVersion() || !framework::GlobalData::JumpVideo()) {
        if (NativeSdk::Ignored()) {
            // Nothing will answer: the request is refused rather than left waiting.
            Answer(request, false);
            co_return;
        }
        // Stays true until afterVideo clears it.
        framework::GlobalData::IsLookVideo = true;
        // Queued before the native call, so an answer that comes during the call finds its
        // request. The request has been moved from, which is why the next line reads the flag from
        // the queue.
        pendingVideos_.push_back(std::move(request));
        AdsAndroid::ShowVideoStatic(static_cast<std::int32_t>(pendingVideos_.back().flag));
    } else {
        Answer(request, true);
    }
}

void AdsManager::afterVideo(const std::string& data) {
    framework::GlobalData::IsLookVideo = false;
    const auto parsed = Util::DataParse(data);
    const std::string flag = Util::Value(parsed, "videoFlag");
    const std::string result = Util::Value(parsed, "result");
    platform::Log::Info("Ads:解析视频回调：videoFlag[" + flag + "] result[" + result + "] ");
    const bool success = result == "0";
    if (success && IsOpenAdsRepory)
        if (ReportManager* report = ReportManager::Instance()) report->ReportVideo(flag);
    // Sent for each native answer, even when no request is waiting, and before the request's own
    // callback runs.
    framework::MsgDispatcher::SendMessage("GF_AdsPlayCallBack", framework::MsgDispatcher::Args(success));
    // Each served request hears its own answer once; an answer nobody waits for reaches no callback.
    if (pendingVideos_.empty()) return;
    // The oldest request gets the answer; the returned flag is not compared with the requested
    // one. Taking it off the queue first means the callback already sees pendingVideoCount without
    // it.
    VideoRequest request = std::move(pendingVideos_.front());
    pendingVideos_.pop_front();
    if (request.callBack) request.callBack(flag, success);
}

void AdsManager::setVideoButtonStatus(const std::string& data) {
    const std::string status = Util::Value(Util::DataParse(data), "status");
    platform::Log::Info("Ads:收到插件视频按钮状态：status[" + status + "]");
    if (!VexoSDKManager::Instance().IsInstance) return;
    // Status "2" alone counts as ready for the button state, while the message below carries the
    // status text unchanged.
    const bool isReady = status == "2";
    // The button state is passed on under the same switch that isVideoReady uses, and not at all
    // in a build without adverts.
    if (WithoutAdverts() || !framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return;
    platform::Log::Info("发送按钮状态到业务层：status[" + status + "]");
    VexoSDKManager::Instance().ChangeVideoBtnState(isReady);
    framework::MsgDispatcher::SendMessage("VideoButtonStatus", framework::MsgDispatcher::Args(status));
}

// Plain forwarding operations.

void AdsManager::ShowBannerStatic(std::int32_t pos) {
    // Skips the remove-ads check that ShowBanner makes; a caller that needs it must ask first.
    if (!NativeSdk::Ignored()) AdsAndroid::ShowBannerStatic(pos);
}
void AdsManager::SetAdsVisibleStatic(std::int32_t index, bool visible) {
    if (!NativeSdk::Ignored()) AdsAndroid::SetAdsVisibleStatic(index, visible);
}
std::int32_t AdsManager::GetRemoveAdsState() {
    // The native state by itself; GetRemoveAdsState_Override adds the saved record.
    return NativeSdk::Ignored() ? 0 : AdsAndroid::GetRemoveAdsState();
}
bool AdsManager::IsOpenRemoveAds() {
    return !NativeSdk::Ignored() && AdsAndroid::IsOpenRemoveAds();
}
std::int32_t AdsManager::GetVideoStatus() {
    return NativeSdk::Ignored() ? 0 : AdsAndroid::GetVideoStatus();
}
float AdsManager::GetBannerSizeScale(std::int32_t pos) {
    // A scale of 0 is the answer while the SDK is ignored, so callers should not divide by it
    // unchecked.
    return NativeSdk::Ignored() ? 0.0f : AdsAndroid::GetBannerSizeScale(pos);
}
bool AdsManager::DelayShowBigAdsStatic() {
    return !NativeSdk::Ignored() && AdsAndroid::DelayShowBigAdsStatic();
}
void AdsManager::RequestGameOverBigAdsStatic() {
    if (!NativeSdk::Ignored()) AdsAndroid::RequestGameOverBigAdsStatic();
}

std::int32_t AdsManager::GetDrawVideoButtonStatusStatic() {
    // The default 0 is logged like a real result, so the log line does not prove that Java was
    // called.
    const std::int32_t status = NativeSdk::Ignored() ? 0 : AdsAndroid::GetDrawVideoButtonStatusStatic();
    framework::CLog::LogCode("调用代理层getDrawVideoButtonStatusStatic: 结果为:[" + std::to_string(status) +
                             "]");
    return status;
}

void AdsManager::ShowDrawVideoStatic() {
    if (!NativeSdk::Ignored()) AdsAndroid::ShowDrawVideoStatic();
    framework::CLog::LogCode("调用代理层showDrawVideoStatic:");
}

}  // namespace sdk
