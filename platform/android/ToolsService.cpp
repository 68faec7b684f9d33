/*
 * Answers the Java tool methods of the phone, partly from fixed settings and partly from a little
 * state of its own: the clipboard text, a debug override and the finish times of asset pack
 * downloads. The constructor registers everything by name on the device, and the handlers with
 * behaviour call back into this object, so it must stay in place while the device can call them.
 * Delayed results are posted to the device as callbacks, while clocks and downloads are worked out
 * from the unscaled time whenever they are asked for.
 */
#include "platform/android/ToolsService.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {
namespace {

using Text = std::string;

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits are
// 10. The bytes C3 A9 (one accented letter) count as 1, since A9 & C0 is 80.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

ToolsService::ToolsService(Device& device) : device_(device) {
    const char* const g = kGameActHelper;
    for (const char* name : {"isShowPolicy", "isShowRealNameRegistration", "isShowContactInformation",
                             "onlineResStatic", "isDebugVersion", "canShowOppoGameCenterStatic",
                             "gameGetNotificationOpenState", "IsPocoTestStatic"})
        device.DefineAnswer<bool>(g, name);
    for (const char* name : {"getDaysByFirstLaunch", "getGameBanHaoType", "getNetworkingStateStatic",
                             "getKeyboardHeightStatic", "getAppInfoPageVersion"})
        device.DefineAnswer<std::int32_t>(g, name);
    for (const char* name :
         {"getNetworkTypeStatic", "getPreviousVersion", "getShiLingTiShiStatic", "getGlobelIntent"})
        device.DefineAnswer<JavaString>(g, name);
    for (const char* name : {"createQRcodeSyncStatic", "createQRcodeAsyncStatic"})
        device.DefineAnswer<JavaString, Text, std::int32_t, std::int32_t, std::int32_t>(g, name);
    device.DefineAnswer<std::int32_t, std::int32_t>(g, "getPhotoCameraAuthorizationStateStatic");

    for (const char* name : {"showExitDialog", "gotoTermsServiceStatic", "gotoPrivacyPolicyStatic",
                             "showGameBanHao", "openOppoGameCenterStatic"})
        device.DefineAction<void()>(g, name);
    for (const char* name : {"showToast", "openUrl", "copy2SystemDCIM", "gotoAppStore", "gameShowDelayNotify",
                             "gameClearLocalNotify"})
        device.DefineAction<void(Text)>(g, name);
    device.DefineAction<void(std::int64_t, std::int32_t)>(g, "vibrateStatic");
    device.DefineAction<void(std::int32_t)>(g, "openApp");

    device.Define<void(JavaString)>(g, "copyMsgToClipboard",
                                    [this](const JavaString& text) { clipboard_ = text; });
    device.Define<JavaString()>(g, "getClipboardMsg", [this] { return clipboard_; });
    device.Define<std::int32_t()>(g, "getDurationTimeStatic", [this] { return RunSeconds(); });
    device.Define<std::int64_t()>(g, "getServerTimeByServerTimeZoneStatic", [this] { return ServerTime(); });
    device.Define<bool(std::int32_t)>(g, "isAppInstalled", [this](std::int32_t id) {
        const auto& apps = device_.settings().root().at("installedApps");
        return std::find(apps.begin(), apps.end(), id) != apps.end();
    });
    device.Define<Text(Text)>(g, "checkSensitiveWord", [this](const Text& text) { return Masked(text); });
    // The text is masked at the time of the call; only the delivery of the callback waits for the
    // delay.
    device.Define<void(Text)>(g, "checkSensitiveWordByUrlStatic", [this](const Text& text) {
        device_.Post("checkSensitiveWordCallback", {{"word", Masked(text)}},
                     device_.settings().Seconds("sensitiveWords", "delay"));
    });
    // The result is read from the settings now, not when the callback arrives, and the caller's
    // type is handed back so that it can match the answer to its request.
    device.Define<void(std::int32_t)>(g, "showPhotoCameraAuthorizationStatic", [this](std::int32_t type) {
        const auto& s = device_.settings();
        device_.Post("showPhotoCameraAuthorizationCallback",
                     {{"type", type}, {"result", s.Int("camera", "result")}}, s.Seconds("camera", "delay"));
    });
    device.Define<void(Text)>(g, "downloadGoogleAsset",
                              [this](const Text& name) { DownloadAssetPack(name); });
    device.Define<JavaString(Text)>(g, "getGoogleAssetPath",
                                    [this](const Text& name) { return AssetPackPath(name); });

    device.DeclareAnswer<std::int32_t>("getAppDebugStatic");
    // A value set through setAppDebugStatic wins, even 0, because the optional tells "set to 0"
    // from "never set". Until then, and again after Reset, the settings answer.
    device.Define<std::int32_t()>(kBaseActivityHelper, "getAppDebugStatic", [this] {
        return appDebug_.value_or(device_.settings().Answer<std::int32_t>("getAppDebugStatic"));
    });
    device.Define<void(std::int32_t)>(kBaseActivityHelper, "setAppDebugStatic",
                                      [this](std::int32_t debug) { appDebug_ = debug; });
}

// Forgets what calls have changed, but leaves the registered methods and the settings alone. Run
// time and server time go on, since they come from the clock and not from this object.
void ToolsService::Reset() {
    clipboard_.reset();
    appDebug_.reset();
    assetPackDownloads_.clear();
}

// The run time counts whole seconds of real time from the start, on top of the settings' starting value.
std::int32_t ToolsService::RunSeconds() const {
    // Floored before the sum, so only full seconds count: a start value of 100 and 12.7 seconds of
    // running give 112.
    const double seconds = std::floor(Time::unscaledTimeAsDouble());
    return device_.settings().Int("clock", "runSecondsAtStart") + static_cast<std::int32_t>(seconds);
}

// Milliseconds in the server's time zone, going on from the settings' start; 0 (no server time known)
// when the settings give none.
std::int64_t ToolsService::ServerTime() const {
    const std::int64_t start = device_.settings().Long("clock", "serverTimeAtStart");
    // Zero means unknown, so it has to be returned before the elapsed time is added; otherwise an
    // unknown time would look like a small valid one. With a start of 5000, 2.5 seconds later
    // gives 7500.
    if (start == 0) return 0;
    return start + static_cast<std::int64_t>(std::floor(Time::unscaledTimeAsDouble() * 1000.0));
}

// Puts one star in place of each character of every listed word. Words are handled in list order
// on text already masked: with "ab" before "abc", the text "abc" becomes "**c" and the longer word
// no longer matches.
std::string ToolsService::Masked(std::string text) const {
    for (const auto& entry : device_.settings().Value("sensitiveWords", "words")) {
        const auto word = entry.get<std::string>();
        // An empty word is found at every position and replaced by nothing, so the search below
        // would never move on.
        if (word.empty()) continue;
        const std::string stars(CodePoints(word), '*');
        // The search goes on behind the stars, not behind the old word, because the text may have
        // shrunk: a word of two three-byte characters takes 6 bytes and leaves 2 stars.
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + stars.size()))
            text.replace(at, word.size(), stars);
    }
    return text;
}

// A pack is on the phone when the settings give its folder, or once a download of it has finished; a
// downloaded pack lies in the download folder under its name.
JavaString ToolsService::AssetPackPath(const std::string& moduleName) const {
    const auto& s = device_.settings();
    const auto& paths = s.Value("assetPacks", "paths");
    // The settings' folder comes first; an entry that is not a string counts as no folder and
    // falls through to the downloads.
    if (auto it = paths.find(moduleName); it != paths.end() && it->is_string()) return it->get<std::string>();
    auto download = assetPackDownloads_.find(moduleName);
    // The small tolerance keeps rounding in the clock from holding back a download that is due at
    // this very moment.
    if (download == assetPackDownloads_.end() || download->second > Time::unscaledTimeAsDouble() + 1e-9)
        return std::nullopt;
    return s.Text("assetPacks", "downloadFolder") + "/" + moduleName;
}

void ToolsService::DownloadAssetPack(const std::string& moduleName) {
    // A repeated request must not write a new finish time, or asking again and again would keep
    // pushing the download back. With a delay of 3, a request at 10 finishes at 13 even if it is
    // repeated at 12.
    if (AssetPackPath(moduleName) || assetPackDownloads_.contains(moduleName)) return;
    assetPackDownloads_[moduleName] =
        Time::unscaledTimeAsDouble() + device_.settings().Seconds("assetPacks", "downloadDelay");
}

}  // namespace platform::android
