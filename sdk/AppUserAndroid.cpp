/*
 * Turns each C++ call into one call of a static Java method, through NativeCall::Call. A wrapper
 * supplies the Java class, the method name, a NativeLine choice for the log line, the argument
 * names and then the arguments themselves. The template type, where there is one, is the type of
 * the answer that comes back; without it nothing is returned. No state is kept here and the
 * ignore-SDK setting is not tested, so callers such as AppUserManager must test it before they
 * call. Answers that come later reach AppUserManager by its message handlers, not through these
 * wrappers.
 */
#include "sdk/AppUserAndroid.h"

#include "sdk/AndroidClass.h"
#include "sdk/NativeCall.h"

namespace sdk {

// The empty braces are the list of argument names: a Java method without parameters still passes
// an empty list, so the argument names and the arguments agree in number.
bool AppUserAndroid::IsShowShare() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isShowShare", NativeLine::Write, {});
}
// The template type has to fit what the Java method returns, here a Java int. The C++ compiler
// cannot check this, because the method is named only by a string.
std::int32_t AppUserAndroid::GetShareMode() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getShareMode", NativeLine::Write,
                                          {});
}
// The names in braces label the values that follow them, position by position. Adding, removing or
// reordering a parameter means changing both lists together, or the log would label values
// wrongly.
void AppUserAndroid::ShareImage(const std::string& title, const std::string& content, const std::string& url,
                                const std::string& imgFile) {
    NativeCall::Call(AndroidClass::GameActHelper(), "shareImage", NativeLine::Write,
                     {"title", "content", "url", "imgFile"}, title, content, url, imgFile);
}
void AppUserAndroid::ShareText(const std::string& title, const std::string& content, const std::string& url) {
    NativeCall::Call(AndroidClass::GameActHelper(), "shareText", NativeLine::Write,
                     {"title", "content", "url"}, title, content, url);
}
// The answer is a JavaString, which can be absent, so callers choose their own fallback with
// value_or, as AppUserManager::ShowShare does.
AppUserAndroid::JavaString AppUserAndroid::GetShareUrl() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getShareUrl", NativeLine::Write, {});
}
// This is the one wrapper that goes to ShareHelper; the others all use GameActHelper. Args travels
// as a whole list in a single argument, so six names stand for six values whatever the list's
// length.
void AppUserAndroid::ShareApp(std::int32_t Sharetype, const std::string& title, const std::string& content,
                              const std::string& imgFile, const std::vector<std::string>& Args,
                              std::int32_t count) {
    NativeCall::Call(AndroidClass::ShareHelper(), "shareApp", NativeLine::Write,
                     {"Sharetype", "title", "content", "imgFile", "Args", "count"}, Sharetype, title, content,
                     imgFile, Args, count);
}
bool AppUserAndroid::ShowLogin() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "showLogin", NativeLine::Write, {});
}
// Starts the login operation without returning a result. The outcome arrives as text at
// AppUserManager::loginCallback, so this call's return says nothing about success.
void AppUserAndroid::LoginComStatic(std::int32_t inOrOut) {
    NativeCall::Call(AndroidClass::GameActHelper(), "loginComStatic", NativeLine::Write, {"inOrOut"},
                     inOrOut);
}
bool AppUserAndroid::IsShowFeedback() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isShowFeedback", NativeLine::Write, {});
}
void AppUserAndroid::ShowFeedback() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showFeedback", NativeLine::Write, {});
}
// The method name is passed on as spelled here. Correcting the spelling on this side alone would
// ask for a different Java method.
void AppUserAndroid::ShowUpdateDalogStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showUpdateDalogStatic", NativeLine::Write, {});
}
bool AppUserAndroid::IsRequestLocationInEeaOrUnknownStatic() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isRequestLocationInEeaOrUnknownStatic",
                                  NativeLine::Write, {});
}
void AppUserAndroid::ShowGDPRDialogStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showGDPRDialogStatic", NativeLine::Write, {});
}
bool AppUserAndroid::IsShowEvaluate() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isShowEvaluate", NativeLine::Write, {});
}
std::int32_t AppUserAndroid::GetEvaluateMode() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getEvaluateMode", NativeLine::Write,
                                          {});
}
void AppUserAndroid::ShowEvaluate() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showEvaluate", NativeLine::Write, {});
}
void AppUserAndroid::CheckNeedCertification() {
    NativeCall::Call(AndroidClass::GameActHelper(), "checkNeedCertification", NativeLine::Write, {});
}
void AppUserAndroid::ShowCertification() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showCertification", NativeLine::Write, {});
}
std::int32_t AppUserAndroid::LoginServerStateStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "loginServerStateStatic",
                                          NativeLine::Write, {});
}
void AppUserAndroid::LoginAppServerStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "loginAppServerStatic", NativeLine::Write, {});
}
// MaskArguments is chosen instead of Write because both values are user data that should not stand
// readable in the log. Keep that choice when the parameters change.
void AppUserAndroid::LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {
    NativeCall::Call(AndroidClass::GameActHelper(), "loginUploadUserDataStatic", NativeLine::MaskArguments,
                     {"keyInfo", "valueInfo"}, keyInfo, valueInfo);
}
// Only the key is sent, so the plain Write line is used. There is no return value, and the data
// itself is not available when this call returns.
void AppUserAndroid::LoginGetUserDataStatic(const std::string& keyInfo) {
    NativeCall::Call(AndroidClass::GameActHelper(), "loginGetUserDataStatic", NativeLine::Write, {"keyInfo"},
                     keyInfo);
}
// Here the sensitive part is the answer, not the arguments, so MaskResult is used: the call has no
// arguments to hide, but its result describes the current user.
AppUserAndroid::JavaString AppUserAndroid::LoginGetCurrentUserInfo() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "loginGetCurrentUserInfo",
                                        NativeLine::MaskResult, {});
}
void AppUserAndroid::LoginDismissDialog() {
    NativeCall::Call(AndroidClass::GameActHelper(), "loginDismissDialog", NativeLine::Write, {});
}
std::int32_t AppUserAndroid::GetUnderAgeLimitLevelStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getUnderAgeLimitLevelStatic",
                                          NativeLine::Write, {});
}
void AppUserAndroid::ShowEligibleAgeAlertStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showEligibleAgeAlertStatic", NativeLine::Write, {});
}
std::int32_t AppUserAndroid::GetOrganicInstallStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getOrganicInstallStatic",
                                          NativeLine::Write, {});
}
// The three values keep their order from the signature down to the Java call; atype and increment
// are both integers, so swapping them would compile without complaint.
void AppUserAndroid::GameServiceUnlockAchievements(std::int32_t atype, const std::string& achievementId,
                                                   std::int32_t increment) {
    NativeCall::Call(AndroidClass::GameActHelper(), "gameServiceUnlockAchievements", NativeLine::Write,
                     {"atype", "achievementId", "increment"}, atype, achievementId, increment);
}
void AppUserAndroid::GameServiceShowAchievements() {
    NativeCall::Call(AndroidClass::GameActHelper(), "gameServiceShowAchievements", NativeLine::Write, {});
}
bool AppUserAndroid::GameServiceIsShowAchievements() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "gameServiceIsShowAchievements",
                                  NativeLine::Write, {});
}
// The JSON text is forwarded unchanged as one string. AppUserManager::FirebaseDynamicLinks builds
// it from a DynamicLinksData, so its fields are decided there.
void AppUserAndroid::GameShareDynamicLinks(const std::string& aJson) {
    NativeCall::Call(AndroidClass::GameActHelper(), "gameShareDynamicLinks", NativeLine::Write, {"aJson"},
                     aJson);
}
AppUserAndroid::JavaString AppUserAndroid::GameGetCurDynamicLinks() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "gameGetCurDynamicLinks",
                                        NativeLine::Write, {});
}
bool AppUserAndroid::IsShowForeignPolicy() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isShowForeignPolicy", NativeLine::Write,
                                  {});
}
void AppUserAndroid::GotoPrivacyPolicyForeignStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "gotoPrivacyPolicyForeignStatic", NativeLine::Write, {});
}
void AppUserAndroid::GotoTermsServiceForeignStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "gotoTermsServiceForeignStatic", NativeLine::Write, {});
}

}  // namespace sdk
