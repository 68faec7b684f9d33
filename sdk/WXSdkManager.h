#pragma once

#include <memory>

#include "sdk/WXSdkHandler.h"

namespace sdk {

// The facade of the mini-game advert platform: every call goes to the handler a build for that platform
// supplies, and does nothing before there is one. Nothing on the phone build makes one.
class WXSdkManager {
public:
    void Init(std::shared_ptr<WXSdkHandler> handler);

    void CreateBanner(const std::vector<WXCreateBannerAdParam>& AdParam);
    void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& AdParam);
    void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& AdParam);
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowVideo(WXSdkHandler::VideoCallback CallBack);
    void Update();
    // False, with a warning, before there is a handler.
    bool AdsIsReady();
    void ReportEventNow(const std::string& eventStr, const std::string& labelStr);
    void ReportEventCount(const std::string& eventStr, const std::string& labelStr, WxReportType type);

private:
    std::shared_ptr<WXSdkHandler> adsHandler;
};

}  // namespace sdk
