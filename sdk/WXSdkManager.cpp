/*
 * Passes advert and report calls on to the one handler that Init stores. Each call tests
 * adsHandler first, so the order of Init and the other calls matters only in that earlier calls
 * have no effect.
 */
#include "sdk/WXSdkManager.h"

#include "platform/Log.h"

namespace sdk {

void WXSdkManager::Init(std::shared_ptr<WXSdkHandler> handler) {
    // A second Init replaces the handler and gives up this manager's share of the old one; a null
    // handler brings back the state before Init.
    adsHandler = std::move(handler);
}

void WXSdkManager::CreateBanner(const std::vector<WXCreateBannerAdParam>& AdParam) {
    if (adsHandler) adsHandler->CreateBanner(AdParam);
}

void WXSdkManager::CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& AdParam) {
    if (adsHandler) adsHandler->CreateInterstitial(AdParam);
}

void WXSdkManager::CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& AdParam) {
    if (adsHandler) adsHandler->CreateVideo(AdParam);
}

void WXSdkManager::ShowBanner() {
    if (adsHandler) adsHandler->ShowBanner();
}

void WXSdkManager::HideBanner() {
    if (adsHandler) adsHandler->HideBanner();
}

void WXSdkManager::ShowInterstitial() {
    if (adsHandler) adsHandler->ShowInterstitial();
}

void WXSdkManager::ShowVideo(WXSdkHandler::VideoCallback CallBack) {
    // Without a handler the callback is dropped uncalled, so no result reaches the caller.
    if (adsHandler) adsHandler->ShowVideo(std::move(CallBack));
}

void WXSdkManager::Update() {
    if (adsHandler) adsHandler->Update();
}

bool WXSdkManager::AdsIsReady() {
    // This call has to return an answer, and without a handler the answer is that no advert is
    // ready.
    if (!adsHandler) {
        platform::Log::Warning("微信广告实例未初始化");
        return false;
    }
    return adsHandler->AdsIsReady();
}

void WXSdkManager::ReportEventNow(const std::string& eventStr, const std::string& labelStr) {
    if (adsHandler) adsHandler->ReportEventNow(eventStr, labelStr);
}

void WXSdkManager::ReportEventCount(const std::string& eventStr, const std::string& labelStr,
                                    WxReportType type) {
    if (adsHandler) adsHandler->ReportEventCount(eventStr, labelStr, type);
}

}  // namespace sdk
