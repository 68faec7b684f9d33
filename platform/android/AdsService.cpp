#include "platform/android/AdsService.h"

#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {
namespace {

using IntArray = std::vector<std::int32_t>;

}  // namespace

AdsService::AdsService(Device& device) : device_(device) {
    const char* const t = kAdsManagerTemplate;
    device.DefineAction<void(std::int32_t)>(t, "showBannerStatic");
    device.DefineAction<void(std::int32_t, bool)>(t, "showBannerStatic");
    device.DefineAction<void()>(t, "hideBannerStatic");
    device.Define<void(std::string)>(t, "showInterstitialStatic",
                                     [this](const std::string&) { ShowInterstitial(); });
    device.DefineAnswer<bool>(t, "isShowVideoStatic");
    device.DeclareAnswer<bool>("isVideoReadyStatic");
    device.Define<bool()>(t, "isVideoReadyStatic", [this] { return VideoReady(); });
    device.Define<void(std::int32_t)>(t, "showVideoStatic", [this](std::int32_t flag) { ShowVideo(flag); });
    device.DeclareAnswer<std::int32_t>("getRemoveAdsState");
    device.Define<std::int32_t()>(t, "getRemoveAdsState", [this] { return RemoveAdsState(); });
    device.Define<bool()>(t, "isOpenRemoveAds", [this] { return RemoveAdsState() == 1; });
    device.Define<void()>(t, "setRemoveAdsStatic", [this] { removeAdsState_ = 1; });
    device.Define<void()>(t, "setRestoreAdsStatic", [this] { removeAdsState_ = 0; });
    device.DefineAnswer<std::int32_t>(t, "getVideoStatus");
    device.DefineAnswer<float, std::int32_t>(t, "getBannerSizeScale");

    const char* const feed = kCocos2dxAdsViewHelper;
    device.DefineAnswer<std::int32_t, std::int32_t, std::int32_t>(feed, "getAdsStatusStatic");
    device.Define<std::int32_t(std::int32_t, std::int32_t, IntArray, IntArray, IntArray, IntArray, IntArray,
                               IntArray)>(feed, "showAdsStatic",
                                          [this](auto&&...) { return nextFeedWidget_++; });
    device.DefineAction<void(std::int32_t)>(feed, "removeAdsWidgetStatic");
    device.DefineAction<void(std::int32_t, bool)>(feed, "setAdsVisibleStatic");
    device.Define<void()>(kFeedAdsGameHelper, "requestGameOverBigAdsStatic", [this] {
        const auto& s = device_.settings();
        device_.Post("requestGameOverBigAdsCallback", {{"result", s.Int("bigAds", "result")}},
                     s.Seconds("bigAds", "delay"));
    });

    device.DefineAnswer<std::int32_t>(kAdsManager, "getDrawVideoButtonStatusStatic");
    device.DefineAction<void()>(kAdsManager, "showDrawVideoStatic");
    device.Define<bool(std::string, std::string, std::string)>(
        kAdsManager, "showInterstitialResult", [this](auto&&...) { return ShowInterstitial(); });

    device.DefineAnswer<bool>(kGameActHelper, "delayShowBigAdsStatic");
    // The game reports its start once its loading screen is up; the adverts then tell whether a video is
    // loaded, as the phone's SDK does once its first video has been fetched.
    device.Define<void()>(kGameActHelper, "gameStart",
                          [this] { ReportVideoStatus(device_.settings().Seconds("video", "statusDelay")); });
}

void AdsService::Reset() {
    videoReady_.reset();
    videoReadyAt_ = 0.0;
    removeAdsState_.reset();
    nextFeedWidget_ = 0;
}

std::int32_t AdsService::RemoveAdsState() const {
    return removeAdsState_.value_or(device_.settings().Answer<std::int32_t>("getRemoveAdsState"));
}

bool AdsService::VideoReady() const {
    const bool available = videoReady_.value_or(device_.settings().Answer<bool>("isVideoReadyStatic"));
    return available && Time::unscaledTimeAsDouble() + 1e-9 >= videoReadyAt_;
}

void AdsService::SetVideoReady(bool ready) {
    videoReady_ = ready;
    videoReadyAt_ = 0.0;
    ReportVideoStatus(0.0);
}

// "2" means a video can be shown; "1" that none is loaded.
void AdsService::ReportVideoStatus(double delaySeconds) {
    device_.Post("setVideoButtonStatus", {{"status", VideoReady() ? "2" : "1"}}, delaySeconds);
}

// A video without a loaded one fails at once; a shown one ends after its delay, successful ("0") or not
// ("1") as the settings say, and the next video is loaded after the reload delay.
void AdsService::ShowVideo(std::int32_t flag) {
    const auto& s = device_.settings();
    const bool shown = VideoReady();
    const double end = shown ? s.Seconds("video", "delay") : 0.0;
    const bool success = shown && s.Flag("video", "succeeds");
    device_.Post("afterVideo", {{"videoFlag", std::to_string(flag)}, {"result", success ? "0" : "1"}}, end);
    if (!shown) return;
    const double reload = s.Seconds("video", "reloadDelay");
    videoReadyAt_ = Time::unscaledTimeAsDouble() + end + reload;
    device_.Post("setVideoButtonStatus", {{"status", "1"}}, end);
    device_.Post("setVideoButtonStatus", {{"status", "2"}}, end + reload);
}

// An interstitial opens (result "1") and later closes, or does not open (result "0"); with the adverts
// removed it never opens.
bool AdsService::ShowInterstitial() {
    const auto& s = device_.settings();
    const bool opens = s.Flag("interstitial", "opens") && RemoveAdsState() != 1;
    const double open = s.Seconds("interstitial", "openDelay");
    device_.Post("showInterstitialResult", {{"result", opens ? "1" : "0"}}, open);
    if (opens) device_.PostText("showInterstitialClose", "", open + s.Seconds("interstitial", "closeDelay"));
    return opens;
}

}  // namespace platform::android
