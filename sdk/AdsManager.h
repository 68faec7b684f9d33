#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "sdk/VideFlag.h"

namespace platform {
class Camera;
}

namespace sdk {

// The game's single entry to the publisher's advertising: the remove-ads state, banners, interstitials with
// their first-show rule and a short pause of the game, rewarded videos with their request interval, video
// readiness and the draw video. A component of the SDK manager's object, so that the native SDK's advert
// answers reach it; while the ignore-SDK setting is on nothing is asked and queries answer their defaults.
// Feed adverts are native views drawn over a rectangle of a screen whose template has the children
// "PictureRect", "FooterRect", "SnowflakeImg", "PictureMask" and, for the outlet-based layout, "afterAd".
class AdsManager : public platform::Behaviour {
public:
    using VideoCallBack = std::function<void(const std::string& videoFlag, bool success)>;
    using InterstPlayCallBack = std::function<void(bool opened)>;
    using InterstCloseCallBack = std::function<void()>;

    static constexpr double kShowVideoInterval = 4.0;
    static constexpr double kVideoWait = 0.2;
    static constexpr double kInterstPause = 0.5;

    // May be absent: the manager exists from the first SDK initialisation on.
    static AdsManager* Instance() { return instance_.get(); }

    // The label sent with every interstitial: the game's name, a comma and the game mode's name.
    std::string GameName = "SDKTest";
    // While set, a successful video is also reported; a later SDK initialisation clears it.
    bool IsOpenAdsRepory = false;
    // The application's run time, as the native SDK counts it, before which no interstitial shows.
    float FirstInterstTimes = 0.0f;
    // The earliest unscaled time at which the next video request is served.
    double ShowVideoInterval = 0.0;
    std::array<std::int32_t, 3> TitleColor{};
    std::array<std::int32_t, 3> ActionBackgroundColor{};
    std::array<std::int32_t, 3> ActionColor{};
    std::int32_t InformationFlowscene = 2;
    std::int32_t InformationFlowID = 99;
    // Whether the last feed advert was laid out from the outlets of its rectangle.
    bool isUseNewInfoFlow = false;
    // The feed advert on show, -1 for none.
    std::int32_t currInformationFlowId = -1;
    // The screen rectangle of the last feed advert.
    platform::Ref<platform::RectTransform> LstInformationFlowRoot;

    void Awake() override;
    void OnDestroy() override;

    // Remove-ads state: 1 when the native SDK or the bridge's own record says so.
    void SetRemoveAds_M();
    std::int32_t GetRemoveAdsState_Override();
    bool IsOpenRemoveAds_Override() { return GetRemoveAdsState_Override() == 1; }
    void SetRestoreAdsStatic_Override();

    void ShowBanner(std::int32_t Pos, bool filterHighMemorySDK);
    void HideBanner();

    // An interstitial when allowed; with IsPauseGame the game stands still for half a second of real time.
    void ShowInterst(bool IsPauseGame);
    void ShowInterstNew(const std::string& interName, bool IsPauseGame);
    void ShowTimerInterst(const std::string& interName, bool IsPauseGame);
    // With result callbacks and without a pause.
    void ShowInterst(InterstCloseCallBack InterstCloseCallBack, InterstPlayCallBack InterstPlayCallBack);
    void SetFirstInterstTimes(float tiems) { FirstInterstTimes = tiems; }

    // Whether videos are offered at all: always in a build without adverts.
    bool IsCanShowVideo();
    // Whether a video can be shown now: always in a build without adverts, never in review mode.
    bool isVideoReady();
    // Requests a rewarded video. A request within 4 s of the last served one is dropped without an answer;
    // every other one is answered exactly once, through its own callback: with the native result, or false
    // when it cannot be shown.
    void ShowVide(VideFlag videFlag, VideoCallBack CallBack);
    // Requests served and not yet answered by the native SDK.
    std::size_t pendingVideoCount() const { return pendingVideos_.size(); }
    bool IsInterstPauseActive() const { return pauseDepth_ > 0; }

    void SetInformationFlowUIColor(std::int32_t titleColorR, std::int32_t titleColorG,
                                   std::int32_t titleColorB, std::int32_t actionBackgroundColorR,
                                   std::int32_t actionBackgroundColorG, std::int32_t actionBackgroundColorB,
                                   std::int32_t actionColorR, std::int32_t actionColorG,
                                   std::int32_t actionColorB);

    // Lays a feed advert out over the rectangle and asks the native SDK to draw it; answers the advert's
    // index, or -1 when none is to be shown. The older layout finds the parts as children of the rectangle,
    // the new one through the rectangle's outlets.
    std::int32_t ShowInformationFlow(platform::RectTransform& InformationFlowRoot);
    std::int32_t ShowInformationFlowNew(platform::RectTransform& InformationFlowRoot);
    // Removes the feed advert on show; a negative id does nothing.
    void RemoveInformationFlow(std::int32_t id);

    // Plain forwarding operations.
    void ShowBannerStatic(std::int32_t pos);
    void SetAdsVisibleStatic(std::int32_t index, bool visible);
    std::int32_t GetRemoveAdsState();
    bool IsOpenRemoveAds();
    std::int32_t GetVideoStatus();
    float GetBannerSizeScale(std::int32_t pos);
    bool DelayShowBigAdsStatic();
    void RequestGameOverBigAdsStatic();
    std::int32_t GetDrawVideoButtonStatusStatic();
    void ShowDrawVideoStatic();

    // The native SDK's answers.
    void showInterstitialResult(const std::string& data);
    void showInterstitialClose();
    void afterVideo(const std::string& data);
    void setVideoButtonStatus(const std::string& data);
    void requestGameOverBigAdsCallback(const std::string& data);
    // A feed advert on show is drawn again, in the older layout, for the new screen size.
    void NotifyScreenSizeChanged();

private:
    struct VideoRequest {
        VideFlag flag;
        VideoCallBack callBack;
    };

    bool CheckCanShowInterst();
    void ShowInterstWith(const std::function<void()>& show, bool IsPauseGame);
    bool ShowInterstitialResult(const std::string& interName, const std::string& mtype);
    platform::Routine Wait05();
    void BeginInterstPause();
    void EndInterstPause();
    platform::Routine ShowVideoRoutine(VideoRequest request);
    static void Answer(const VideoRequest& request, bool success);

    // The parts of a feed advert's rectangle; each may be missing.
    struct FeedParts {
        platform::SceneObject* picture = nullptr;
        platform::SceneObject* footer = nullptr;
        platform::SceneObject* snowflake = nullptr;
        platform::SceneObject* mask = nullptr;
        platform::SceneObject* afterAd = nullptr;
    };
    static FeedParts FindOutletParts(platform::RectTransform& root);
    static FeedParts FindChildParts(platform::RectTransform& root, bool createMask);
    std::int32_t FeedStatus(bool logRemoved);
    std::int32_t ShowFeedView(platform::RectTransform& root, const FeedParts& parts);
    // The rectangle as the native view takes it: left, distance from the top, width and height in pixels.
    static std::vector<std::int32_t> CalculationPlatformRect(const platform::RectTransform& rect,
                                                             const platform::Camera& camera);
    platform::Routine RedrawFeedAfterResize();

    InterstPlayCallBack m_InterstPlayCallBack;
    InterstCloseCallBack m_InterstCloseCallBack;
    // The input event system's object, switched off during the interstitial pause.
    platform::Ref<platform::SceneObject> eventSystem;
    // What the pause found and gives back: pauses may overlap, the last to end restores.
    int pauseDepth_ = 0;
    float timeScaleBeforePause_ = 1.0f;
    bool eventSystemWasActive_ = false;
    std::deque<VideoRequest> pendingVideos_;

    static inline platform::Ref<AdsManager> instance_;
};

}  // namespace sdk
