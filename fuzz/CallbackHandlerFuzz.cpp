// Every native callback of the SDK bridge, and the channel parser, fed arbitrary text through the SDK's scene
// object, as the native side would send it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/Messages.h"
#include "platform/android/Device.h"
#include "sdk/AppInfoManager.h"
#include "sdk/VexoSDKManager.h"

namespace {

// Names of the native messages sent on every run. They go out in this order, so state left by an
// earlier callback is there when a later one runs.
constexpr const char* kCallbacks[] = {"onBackPressedCallback",
                                      "onBackPressedCallbackIOS",
                                      "showGame",
                                      "notifyScreenSizeChanged",
                                      "applicationWillResignActive",
                                      "OnlineIsoCountryCodeCallback",
                                      "loginCallback",
                                      "loginAppServerCallback",
                                      "loginUploadUserDataCallback",
                                      "loginGetUserDataCallback",
                                      "checkSensitiveWordCallback",
                                      "showPhotoCameraAuthorizationCallback"};

bool SetUp() {
    platform::Log::SetConsole(false);
    sdk::VexoSDKManager::InitSDK();
    // The empty action gives the SDK a start-game listener that does nothing with its text.
    sdk::VexoSDKManager::Instance().AdddStartGameAction([](const std::string&) {});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static runs SetUp on the first input only. Later inputs meet the same SDK object, with
    // whatever state earlier ones left in it.
    static const bool ready = SetUp();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* callback : kCallbacks) platform::SendMessage("VexoSDKManager", callback, text);
    // Messages still queued are delivered here, before the channel answer changes and before the
    // run ends.
    platform::DeliverQueuedMessages();
    // The same text now stands as the device's answer to getAppChannel, which the next call
    // parses.
    platform::android::Device::Get().SetAnswer("getAppChannel", text);
    const auto [code, number] = sdk::AppInfoManager::GetAppChannel_Override();
    // The code must lie in 0 to 6, and code 0 must come with number 0: (3, 5) passes, while (0, 5)
    // and (7, 0) trap.
    if (code < 0 || code > 6 || (code == 0 && number != 0)) __builtin_trap();
    return 0;
}
