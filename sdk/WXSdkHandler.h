/*
 * Defines the parameters for three kinds of advert and the abstract handler that receives them.
 * WXSdkManager holds one such handler and passes its own calls on to it, so callers need not know
 * the implementation.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

struct Style {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct WXCreateBannerAdParam {
    std::string adUnitId;
    std::int32_t adIntervals = 0;
    std::int32_t FixedHeight = 0;
    Style style;
};

struct WXCreateInterstitialAdParam {
    std::string adUnitId;
};

struct WXCreateRewardedVideoAdParam {
    std::string adUnitId;
    bool multiton = false;
};

// Goes with ReportEventCount only; ReportEventNow takes no type.
enum class WxReportType : std::int32_t { Time = 0, Count = 1 };

// What a build for the mini-game advert platform supplies: its adverts and event reports.
class WXSdkHandler {
public:
    using VideoCallback = std::function<void(const std::string&, bool)>;

    virtual ~WXSdkHandler() = default;
    virtual void Update() = 0;
    // The list is lent for the call, so an implementation that needs it later has to copy it.
    virtual void CreateBanner(const std::vector<WXCreateBannerAdParam>& AdParam) = 0;
    virtual void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& AdParam) = 0;
    virtual void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& AdParam) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    // Taken by value, so an implementation can move the callback away and keep it until the video
    // has ended.
    virtual void ShowVideo(VideoCallback CallBack) = 0;
    virtual bool AdsIsReady() = 0;
    virtual void ReportEventNow(const std::string& eventStr, const std::string& labelStr) = 0;
    virtual void ReportEventCount(const std::string& eventStr, const std::string& labelStr,
                                  WxReportType type) = 0;
};

}  // namespace sdk
