// The native answers of the ads manager fed arbitrary text through the SDK's scene object, as the native side
// would send them, with videos and interstitials waiting for them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/Messages.h"
#include "sdk/AdsManager.h"
#include "sdk/VexoSDKManager.h"

namespace {

constexpr const char* kCallbacks[] = {"afterVideo", "setVideoButtonStatus", "showInterstitialResult",
                                      "showInterstitialClose", "requestGameOverBigAdsCallback"};

bool SetUp() {
    platform::Log::SetConsole(false);
    sdk::VexoSDKManager::InitSDK();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    auto* ads = sdk::AdsManager::Instance();
    if (!ads) __builtin_trap();
    int answers = 0;
    ads->ShowInterst([] {}, [](bool) {});
    ads->currInformationFlowId = 0;  // a feed advert on show, whose rectangle has gone
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* callback : kCallbacks) platform::SendMessage("VexoSDKManager", callback, text);
    platform::DeliverQueuedMessages();
    ads->ShowVide(sdk::VideFlag::Flag1, [&](const std::string&, bool) { ++answers; });
    if (answers > 1) __builtin_trap();
    return 0;
}
