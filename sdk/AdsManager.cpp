#include "sdk/AdsManager.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "platform/ComponentRegistry.h"
#include "sdk/AdsAndroid.h"
#include "sdk/SDKExtension.h"

QUELLMOOR_COMPONENT("sdk.AdsManager", sdk::AdsManager, platform::Behaviour)

namespace sdk {
namespace {

bool Ignored() {
    return framework::AppSetting::IsIgnoreSDK;
}

}  // namespace

void AdsManager::Awake() {
    instance_ = this;
}

void AdsManager::HideBanner() {
    if (!Ignored()) AdsAndroid::HideBannerStatic();
}

bool AdsManager::IsCanShowVideo() {
    if (framework::AppSetting::IsVersionPackage) return true;
    return !Ignored() && AdsAndroid::IsShowVideoStatic();
}

bool AdsManager::isVideoReady() {
    if (framework::AppSetting::IsVersionPackage) return true;
    if (!framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return false;
    return !Ignored() && AdsAndroid::IsVideoReadyStatic();
}

std::int32_t AdsManager::GetDrawVideoButtonStatusStatic() {
    const std::int32_t status = Ignored() ? 0 : AdsAndroid::GetDrawVideoButtonStatusStatic();
    framework::CLog::LogCode("调用代理层getDrawVideoButtonStatusStatic: 结果为:[" + std::to_string(status) +
                             "]");
    return status;
}

void AdsManager::ShowDrawVideoStatic() {
    if (!Ignored()) AdsAndroid::ShowDrawVideoStatic();
    framework::CLog::LogCode("调用代理层showDrawVideoStatic:");
}

}  // namespace sdk
