/*
 * Turns typed C++ calls into calls of Java methods through NativeCall::Call. A wrapper passes the
 * Java class, the method name, a choice of log line, the parameter names and then the arguments,
 * and hands back the result type named as template argument. The wrappers keep no state and set no
 * order among themselves. They differ mainly in the Java class addressed and in whether NativeCall
 * or the wrapper writes the log line.
 */
#include "sdk/AdsAndroid.h"

#include "framework/CLog.h"
#include "sdk/AndroidClass.h"
#include "sdk/NativeCall.h"

namespace sdk {
namespace {

// Shorthand for the Java class that most wrappers here address. The feed advert, big advert, draw
// video and named interstitial calls go to other classes, so check the class before copying a
// wrapper.
platform::android::JavaClass& Template() {
    return AndroidClass::AdsManagerTemplate();
}

// Formats one argument for a hand-written log line: the name pos with the value text 1 gives
// pos[1].
std::string Bracket(const std::string& name, const std::string& value) {
    return name + "[" + value + "]";
}

}  // namespace

void AdsAndroid::ShowBannerStatic(std::int32_t pos) {
    // The names in braces label the arguments and must stand in the same order and number as the
    // values after them. The method name is plain text, so the compiler does not notice a
    // misspelling.
    NativeCall::Call(Template(), "showBannerStatic", NativeLine::Write, {"pos"}, pos);
}

// Lines that do not follow the common form are written here.
void AdsAndroid::ShowBannerStatic(std::int32_t pos, bool filterHighMemorySDK) {
    // Skip leaves the log line to the statement below; with Write the call would be logged twice.
    // The Java method name is the same as in the overload above, and the extra argument tells the
    // two apart.
    NativeCall::Call(Template(), "showBannerStatic", NativeLine::Skip, {"pos", "filterHighMemorySDK"}, pos,
                     filterHighMemorySDK);
    // Written after the call returns, so the line shows that the Java call was passed, not merely
    // that it was about to start.
    framework::CLog::LogCode("调用安卓showBannerStatic: " + Bracket("pos", NativeCall::ArgText(pos)) +
                             Bracket("filterHighMemorySDK", NativeCall::ArgText(filterHighMemorySDK)));
}

void AdsAndroid::HideBannerStatic() {
    NativeCall::Call(Template(), "hideBannerStatic", NativeLine::Write, {});
}

void AdsAndroid::ShowInterstitialStatic(const std::string& game) {
    NativeCall::Call(Template(), "showInterstitialStatic", NativeLine::Write, {"game"}, game);
}

bool AdsAndroid::IsShowVideoStatic() {
    // The template argument is the type the Java result is read as, so it has to agree with the
    // return type of the Java method.
    return NativeCall::Call<bool>(Template(), "isShowVideoStatic", NativeLine::Write, {});
}

bool AdsAndroid::IsVideoReadyStatic() {
    return NativeCall::Call<bool>(Template(), "isVideoReadyStatic", NativeLine::Write, {});
}

void AdsAndroid::ShowVideoStatic(std::int32_t flag) {
    // Logged by hand like the two-argument banner call, hence Skip here as well.
    NativeCall::Call(Template(), "showVideoStatic", NativeLine::Skip, {"flag"}, flag);
    framework::CLog::LogCode("调用安卓showVideoStatic:  " + Bracket("flag", NativeCall::ArgText(flag)));
}

std::int32_t AdsAndroid::GetAdsStatusStatic(std::int32_t scene, std::int32_t id) {
    // The four feed advert wrappers from here to SetAdsVisibleStatic address the view helper class
    // instead of the template class.
    return NativeCall::Call<std::int32_t>(AndroidClass::Cocos2dxAdsViewHelper(), "getAdsStatusStatic",
                                          NativeLine::Write, {"scene", "id"}, scene, id);
}

std::int32_t AdsAndroid::ShowAdsStatic(std::int32_t scene, std::int32_t id, const IntArray& rootRect,
                                       const IntArray& pictureRect, const IntArray& footerRect,
                                       const IntArray& titleColor, const IntArray& actionBackgroundColor,
                                       const IntArray& actionColor) {
    // Eight names face eight values: two numbers, three rectangles, then three colours. The six
    // arrays share one type, so swapping two of them still compiles and would merely draw the
    // advert wrongly; keep both lists in step.
    return NativeCall::Call<std::int32_t>(
        AndroidClass::Cocos2dxAdsViewHelper(), "showAdsStatic", NativeLine::Write,
        {"scene", "id", "rootRect", "pictureRect", "footerRect", "titleColor", "actionBackgroundColor",
         "actionColor"},
        scene, id, rootRect, pictureRect, footerRect, titleColor, actionBackgroundColor, actionColor);
}

void AdsAndroid::RemoveAdsWidgetStatic(std::int32_t index) {
    NativeCall::Call(AndroidClass::Cocos2dxAdsViewHelper(), "removeAdsWidgetStatic", NativeLine::Write,
                     {"index"}, index);
}

void AdsAndroid::SetAdsVisibleStatic(std::int32_t index, bool visible) {
    NativeCall::Call(AndroidClass::Cocos2dxAdsViewHelper(), "setAdsVisibleStatic", NativeLine::Write,
                     {"index", "visible"}, index, visible);
}

void AdsAndroid::SetRemoveAdsStatic() {
    NativeCall::Call(Template(), "setRemoveAdsStatic", NativeLine::Write, {});
}

std::int32_t AdsAndroid::GetRemoveAdsState() {
    return NativeCall::Call<std::int32_t>(Template(), "getRemoveAdsState", NativeLine::Write, {});
}

bool AdsAndroid::IsOpenRemoveAds() {
    return NativeCall::Call<bool>(Template(), "isOpenRemoveAds", NativeLine::Write, {});
}

void AdsAndroid::SetRestoreAdsStatic() {
    NativeCall::Call(Template(), "setRestoreAdsStatic", NativeLine::Write, {});
}

std::int32_t AdsAndroid::GetVideoStatus() {
    return NativeCall::Call<std::int32_t>(Template(), "getVideoStatus", NativeLine::Write, {});
}

float AdsAndroid::GetBannerSizeScale(std::int32_t pos) {
    return NativeCall::Call<float>(Template(), "getBannerSizeScale", NativeLine::Write, {"pos"}, pos);
}

bool AdsAndroid::DelayShowBigAdsStatic() {
    // This call and the next one each have a helper class of their own.
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "delayShowBigAdsStatic", NativeLine::Write,
                                  {});
}

void AdsAndroid::RequestGameOverBigAdsStatic() {
    NativeCall::Call(AndroidClass::FeedAdsGameHelper(), "requestGameOverBigAdsStatic", NativeLine::Write, {});
}

std::int32_t AdsAndroid::GetDrawVideoButtonStatusStatic() {
    // The draw video calls and the named interstitial go to AdsManager, a different Java class
    // from the one Template returns.
    return NativeCall::Call<std::int32_t>(AndroidClass::AdsManager(), "getDrawVideoButtonStatusStatic",
                                          NativeLine::Write, {});
}

void AdsAndroid::ShowDrawVideoStatic() {
    NativeCall::Call(AndroidClass::AdsManager(), "showDrawVideoStatic", NativeLine::Write, {});
}

bool AdsAndroid::ShowInterstitialResult(const std::string& game, const std::string& interName,
                                        const std::string& mtype) {
    // All three arguments are strings, so their order is the one thing that keeps game, interName
    // and mtype apart.
    return NativeCall::Call<bool>(AndroidClass::AdsManager(), "showInterstitialResult", NativeLine::Write,
                                  {"game", "interName", "mtype"}, game, interName, mtype);
}

}  // namespace sdk
