/*
 * Registers the account, sharing and achievement calls on the device under the names the game
 * uses. Most are plain answers or actions; the login and user-data calls run code here, which
 * posts a named callback back to the game after the configured login delay. Uploaded values live
 * in a map that later downloads read, until Reset empties it.
 */
#include "platform/android/AccountService.h"

#include <cstdint>
#include <vector>

#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {
namespace {

using Text = std::string;

}  // namespace

// The handlers defined with lambdas capture this, so the service must stay at its address for as
// long as the device can call them.
AccountService::AccountService(Device& device) : device_(device) {
    const char* const g = kGameActHelper;
    for (const char* name :
         {"isShowShare", "showLogin", "isShowFeedback", "isRequestLocationInEeaOrUnknownStatic",
          "isShowEvaluate", "gameServiceIsShowAchievements", "isShowForeignPolicy"})
        device.DefineAnswer<bool>(g, name);
    for (const char* name : {"getShareMode", "getEvaluateMode", "loginServerStateStatic",
                             "getUnderAgeLimitLevelStatic", "getOrganicInstallStatic"})
        device.DefineAnswer<std::int32_t>(g, name);
    for (const char* name : {"getShareUrl", "loginGetCurrentUserInfo", "gameGetCurDynamicLinks"})
        device.DefineAnswer<JavaString>(g, name);
    for (const char* name :
         {"showFeedback", "showUpdateDalogStatic", "showGDPRDialogStatic", "showEvaluate",
          "checkNeedCertification", "showCertification", "loginDismissDialog", "showEligibleAgeAlertStatic",
          "gameServiceShowAchievements", "gotoPrivacyPolicyForeignStatic", "gotoTermsServiceForeignStatic"})
        device.DefineAction<void()>(g, name);
    device.DefineAction<void(Text, Text, Text, Text)>(g, "shareImage");
    device.DefineAction<void(Text, Text, Text)>(g, "shareText");
    device.DefineAction<void(std::int32_t, Text, std::int32_t)>(g, "gameServiceUnlockAchievements");
    device.DefineAction<void(Text)>(g, "gameShareDynamicLinks");
    device.DefineAction<void(std::int32_t, Text, Text, Text, std::vector<Text>, std::int32_t)>(kShareHelper,
                                                                                               "shareApp");

    // The integer argument is ignored: both login calls give the same answer and differ only in
    // the callback that carries it.
    device.Define<void(std::int32_t)>(g, "loginComStatic",
                                      [this](std::int32_t) { AnswerLogin("loginCallback"); });
    device.Define<void()>(g, "loginAppServerStatic", [this] { AnswerLogin("loginAppServerCallback"); });
    device.Define<void(Text, Text)>(g, "loginUploadUserDataStatic",
                                    [this](const Text& key, const Text& value) { Upload(key, value); });
    device.Define<void(Text)>(g, "loginGetUserDataStatic", [this](const Text& key) { Download(key); });
}

void AccountService::Reset() {
    // Only the stored values go; the registrations from the constructor stay, and callbacks
    // already posted are not withdrawn here.
    userData_.clear();
}

void AccountService::AnswerLogin(const char* callback) {
    const auto& s = device_.settings();
    // The settings are read now and only the delivery waits, so a setting changed during the delay
    // does not alter this answer.
    device_.Post(callback, {{"code", s.Value("login", "code")}, {"userInfo", s.Text("login", "userInfo")}},
                 s.Seconds("login", "delay"));
}

void AccountService::Upload(const std::string& key, const std::string& value) {
    const auto& s = device_.settings();
    // Stored at once and whatever code is configured, so a download made before the upload's
    // callback arrives already sees the new value, and a second upload of a key replaces the
    // first.
    userData_[key] = value;
    device_.Post("loginUploadUserDataCallback", {{"code", s.Value("login", "code")}, {"key", key}},
                 s.Seconds("login", "delay"));
}

void AccountService::Download(const std::string& key) {
    const auto& s = device_.settings();
    // The lookup happens at the call, not at delivery: with "1" stored under a key, a download
    // followed by an upload of "2" still reports "1". An unknown key gives an empty info with the
    // same code, just like a key stored with an empty value.
    auto it = userData_.find(key);
    device_.Post(
        "loginGetUserDataCallback",
        {{"code", s.Value("login", "code")}, {"key", key}, {"info", it == userData_.end() ? "" : it->second}},
        s.Seconds("login", "delay"));
}

}  // namespace platform::android
