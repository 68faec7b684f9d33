#include "framework/APPInfo.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/SdkBridge.h"

namespace framework {
namespace {

// The packer enciphers the packaged file lists only for release builds.
#ifdef QUELLMOOR_RELEASE_BUILD
constexpr bool kReleaseFileLists = true;
#else
constexpr bool kReleaseFileLists = false;
#endif

}  // namespace

int APPInfo::releasePlatform() {
    return static_cast<int>(EReleasePlatform::RPGoogle);
}

void APPInfo::InitializeApp() {
    CLog::Log("InitAppInfo");
    SdkBridge::Get().InitSDK();
    GameFrameWorkMono::Init();
    AppSetting::SetEPlatformType(EReleasePlatform::RPGoogle);
    AppSetting::SetIsReleaseAB(kReleaseFileLists);
}

}  // namespace framework
