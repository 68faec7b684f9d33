/*
 * Gives the game its user features and decides when the native SDK may be asked. The plain
 * wrappers test NativeSdk::Ignored and either forward to AppUserAndroid or answer a default; the
 * methods built on them add online parameters, application settings and logging. Answers flow the
 * other way: Awake registers handlers for native messages and for the data server's error codes,
 * and these pass login results and token expiry to LoginProcedure and LoginCallBack. Awake must
 * therefore run before a login is started, and OnDestroy takes the error listener away again. The
 * health notice and the rating dialog are shown from here too, each after its own conditions.
 */
#include "sdk/AppUserManager.h"

#include <any>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/GlobalEventType.h"
#include "framework/Json.h"
#include "platform/ComponentRegistry.h"
#include "platform/Value.h"
#include "resources/ILoginProcedure.h"
#include "sdk/AppInfoManager.h"
#include "sdk/AppUserAndroid.h"
#include "sdk/DynamicLinksData.h"
#include "sdk/EvaluateUI.h"
#include "sdk/IAntiAddiction.h"
#include "sdk/IDriveEvaluateProcedure.h"
#include "sdk/NativeSdk.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"
#include "sdk/SecretMask.h"
#include "sdk/Util.h"
#include "ui/BuiltinWindow.h"
#include "ui/UIModule.h"

QUELLMOOR_COMPONENT("sdk.AppUserManager", sdk::AppUserManager, platform::Behaviour)

namespace sdk {
namespace {

constexpr const char* kAntiAddictionPath = "AntiAddiction";
// The native SDK shows a public information page in the health notice's place.
constexpr std::int32_t kPublicInfoPage = 2;

// The integer a message argument carries, when it carries one.
std::optional<std::int64_t> IntegerArgument(const std::any& value) {
    // The pointer form of any_cast yields null for another type instead of throwing. It matches
    // the stored type exactly, so both integer widths are tried; an int32 of 7 comes back as an
    // int64 of 7, while a string gives nullopt.
    if (const auto* i = std::any_cast<std::int32_t>(&value)) return *i;
    if (const auto* l = std::any_cast<std::int64_t>(&value)) return *l;
    return std::nullopt;
}

// Parses an answer and discards the result, so the message has a handler although nothing here
// uses its content.
void ReadAndDrop(const std::string& data) {
    Util::DataParse(data);
}

}  // namespace

// Prepares the component to receive answers. The static instance is set first, so code reached
// during the later steps can already find the manager.
void AppUserManager::Awake() {
    instance_ = this;
    LoadAntiAddiction();
    // The data server reports an expired token also after a game cleared the dispatcher on its exit.
    framework::MsgDispatcher::AddServiceListener(framework::GlobalEventType::HttpServerErrorCode,
                                                 ErrorCodeHandler());
    // The lambda captures this, so the handler is usable only while this component exists.
    RegisterMessageHandler("loginCallback", [this](const std::string& data) { loginCallback(data); });
    // Three answers share one handler that needs no object, hence a plain function in place of a
    // lambda.
    for (const char* answer :
         {"loginAppServerCallback", "loginUploadUserDataCallback", "loginGetUserDataCallback"})
        RegisterMessageHandler(answer, ReadAndDrop);
}

// The listener is bound to this object, so it has to go before the object does; otherwise a later
// server error would call into a destroyed manager.
void AppUserManager::OnDestroy() {
    framework::MsgDispatcher::RemoveServiceListener(framework::GlobalEventType::HttpServerErrorCode,
                                                    ErrorCodeHandler());
}

// Creates the health notice once and places it under this object. If it cannot be instantiated,
// AntiAddictionPrefab stays as it was, and showing or closing the notice then ends in a warning.
void AppUserManager::LoadAntiAddiction() {
    platform::SceneObject* notice = ui::BuiltinWindow::Instantiate(kAntiAddictionPath);
    if (!notice) return;
    notice->transform().SetParent(&transform(), false);
    AntiAddictionPrefab = notice;
}

// Searches the notice object's components on each call and returns the first that implements
// IAntiAddiction, whatever its concrete class. Null means either no object or no such component;
// the pointer is borrowed, not owned by the caller.
IAntiAddiction* AppUserManager::antiAddiction() const {
    if (!AntiAddictionPrefab) return nullptr;
    for (const auto& component : AntiAddictionPrefab->components())
        if (auto* notice = dynamic_cast<IAntiAddiction*>(component.get())) return notice;
    return nullptr;
}

// Shows the health notice unless the native public information page replaces it. That test comes
// first, so in page mode a missing notice is not reported.
void AppUserManager::ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor,
                                       const std::string& txtContent) {
    if (SDKToolManager::GetAppInfoPageVersion() == kPublicInfoPage) {
        framework::CLog::LogCode("显示防沉迷失败----启用公共信息页");
        return;
    }
    IAntiAddiction* notice = antiAddiction();
    if (!notice) {
        framework::CLog::Warning("ShowAntiAddiction, antiAddiction = null");
        return;
    }
    auto& module = framework::GameFrameEntry::GetModule<ui::UIModule>();
    // Without a UIRoot the notice receives a default Rect instead of a dereferenced null.
    const platform::Rect area = module.UIRoot ? module.UIRoot->rect() : platform::Rect{};
    // Parent node, area and position are handed over before the notice is shown, since the second
    // call carries only colour and text.
    notice->InitAntiAddiction(module._GetUINode("UIMessage"), area, IsTop, OffsetY);
    notice->ShowAntiAddiction(ContentCorlor, txtContent);
}

// Mirrors ShowAntiAddiction: in page mode no notice was shown, so there is nothing to close and no
// log line.
void AppUserManager::CloseAntiAddiction() {
    if (SDKToolManager::GetAppInfoPageVersion() == kPublicInfoPage) return;
    if (IAntiAddiction* notice = antiAddiction()) {
        notice->CloseAntiAddiction();
        return;
    }
    // Tells the two null cases of antiAddiction apart: the object exists but lacks the component,
    // or there is no object at all.
    framework::CLog::Warning(AntiAddictionPrefab ? "CloseAntiAddiction, this = null"
                                                 : "CloseAntiAddiction, gameObject = null");
}

// Awake and OnDestroy both build their handler here, so the removal names the same object and
// method as the registration.
framework::MsgDispatcher::EventHandler AppUserManager::ErrorCodeHandler() {
    return framework::MsgDispatcher::EventHandler::Bind(this, &AppUserManager::HttpServerErrorCode);
}

// The pattern of the wrappers below: the setting is tested before Java is touched, and an ignored
// SDK answers false, 0 or an absent string, or does nothing for a void method.
bool AppUserManager::IsShowShare() {
    return NativeSdk::Ignored() ? false : AppUserAndroid::IsShowShare();
}
std::int32_t AppUserManager::GetShareMode() {
    return NativeSdk::Ignored() ? 0 : AppUserAndroid::GetShareMode();
}
void AppUserManager::ShareImage(const std::string& title, const std::string& content, const std::string& url,
                                const std::string& imgFile) {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShareImage(title, content, url, imgFile);
}
void AppUserManager::ShareText(const std::string& title, const std::string& content, const std::string& url) {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShareText(title, content, url);
}
AppUserManager::JavaString AppUserManager::GetShareUrl() {
    return NativeSdk::Ignored() ? JavaString() : AppUserAndroid::GetShareUrl();
}
void AppUserManager::ShareApp(std::int32_t Sharetype, const std::string& title, const std::string& content,
                              const std::string& imgFile, const std::vector<std::string>& Args,
                              std::int32_t count) {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShareApp(Sharetype, title, content, imgFile, Args, count);
}
bool AppUserManager::ShowLogin() {
    return NativeSdk::Ignored() ? false : AppUserAndroid::ShowLogin();
}
void AppUserManager::LoginComStatic(std::int32_t inOrOut) {
    if (!NativeSdk::Ignored()) AppUserAndroid::LoginComStatic(inOrOut);
}
bool AppUserManager::IsShowFeedback() {
    return NativeSdk::Ignored() ? false : AppUserAndroid::IsShowFeedback();
}
void AppUserManager::ShowFeedback() {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShowFeedback();
}
void AppUserManager::ShowUpdateDalogStatic() {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShowUpdateDalogStatic();
}
bool AppUserManager::IsRequestLocationInEeaOrUnknownStatic() {
    return NativeSdk::Ignored() ? false : AppUserAndroid::IsRequestLocationInEeaOrUnknownStatic();
}
void AppUserManager::ShowGDPRDialogStatic() {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShowGDPRDialogStatic();
}
bool AppUserManager::IsShowEvaluate() {
    return NativeSdk::Ignored() ? false : AppUserAndroid::IsShowEvaluate();
}
std::int32_t AppUserManager::GetEvaluateMode() {
    return NativeSdk::Ignored() ? 0 : AppUserAndroid::GetEvaluateMode();
}
void AppUserManager::ShowEvaluate() {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShowEvaluate();
}
void AppUserManager::CheckNeedCertification() {
    if (!NativeSdk::Ignored()) AppUserAndroid::CheckNeedCertification();
}
void AppUserManager::ShowCertification() {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShowCertification();
}
std::int32_t AppUserManager::LoginServerStateStatic() {
    return NativeSdk::Ignored() ? 0 : AppUserAndroid::LoginServerStateStatic();
}
void AppUserManager::LoginAppServerStatic() {
    if (!NativeSdk::Ignored()) AppUserAndroid::LoginAppServerStatic();
}
void AppUserManager::LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {
    if (!NativeSdk::Ignored()) AppUserAndroid::LoginUploadUserDataStatic(keyInfo, valueInfo);
}
void AppUserManager::LoginGetUserDataStatic(const std::string& keyInfo) {
    if (!NativeSdk::Ignored()) AppUserAndroid::LoginGetUserDataStatic(keyInfo);
}
AppUserManager::JavaString AppUserManager::LoginGetCurrentUserInfo() {
    return NativeSdk::Ignored() ? JavaString() : AppUserAndroid::LoginGetCurrentUserInfo();
}
void AppUserManager::LoginDismissDialog() {
    if (!NativeSdk::Ignored()) AppUserAndroid::LoginDismissDialog();
}
std::int32_t AppUserManager::GetUnderAgeLimitLevelStatic() {
    return NativeSdk::Ignored() ? 0 : AppUserAndroid::GetUnderAgeLimitLevelStatic();
}
void AppUserManager::ShowEligibleAgeAlertStatic() {
    if (!NativeSdk::Ignored()) AppUserAndroid::ShowEligibleAgeAlertStatic();
}
bool AppUserManager::IsShowForeignPolicy() {
    return NativeSdk::Ignored() ? false : AppUserAndroid::IsShowForeignPolicy();
}
void AppUserManager::GotoPrivacyPolicyForeignStatic() {
    if (!NativeSdk::Ignored()) AppUserAndroid::GotoPrivacyPolicyForeignStatic();
}
void AppUserManager::GotoTermsServiceForeignStatic() {
    if (!NativeSdk::Ignored()) AppUserAndroid::GotoTermsServiceForeignStatic();
}

// The log line is written in either case, so a logged 0 can be Java's answer or the default of an
// ignored SDK. ShowEvaluate_M reads 0 as a user it must refuse.
std::int32_t AppUserManager::GetOrganicInstallStatic() {
    const std::int32_t kind = NativeSdk::Ignored() ? 0 : AppUserAndroid::GetOrganicInstallStatic();
    framework::CLog::LogCode("调用代理层getOrganicInstallStatic: 结果为:[" + std::to_string(kind) + "]");
    return kind;
}

// The log line follows the call and is written even when the SDK is ignored, so it shows that the
// game asked, not that Java was reached.
void AppUserManager::GameServiceUnlockAchievements(std::int32_t atype, const std::string& achievementId,
                                                   std::int32_t increment) {
    if (!NativeSdk::Ignored()) AppUserAndroid::GameServiceUnlockAchievements(atype, achievementId, increment);
    framework::CLog::LogCode("调用代理层gameServiceUnlockAchievements:atype[" + std::to_string(atype) +
                             "]achievementId[" + achievementId + "]increment[" + std::to_string(increment) +
                             "]");
}

void AppUserManager::GameServiceShowAchievements() {
    if (!NativeSdk::Ignored()) AppUserAndroid::GameServiceShowAchievements();
    framework::CLog::LogCode("调用代理层gameServiceShowAchievements:");
}

bool AppUserManager::GameServiceIsShowAchievements() {
    // The short circuit keeps Java from being called while the SDK is ignored.
    const bool shown = !NativeSdk::Ignored() && AppUserAndroid::GameServiceIsShowAchievements();
    framework::CLog::LogCode(std::string("调用代理层gameServiceIsShowAchievements: 结果为:[") +
                             (shown ? "True" : "False") + "]");
    return shown;
}

void AppUserManager::GameShareDynamicLinks(const std::string& aJson) {
    if (!NativeSdk::Ignored()) AppUserAndroid::GameShareDynamicLinks(aJson);
    framework::CLog::LogCode("调用代理层gameShareDynamicLinks:aJson[" + aJson + "]");
}

// An absent link is logged as empty text, but the caller still receives the absent value and can
// tell the two apart.
AppUserManager::JavaString AppUserManager::GameGetCurDynamicLinks() {
    JavaString links = NativeSdk::Ignored() ? JavaString() : AppUserAndroid::GameGetCurDynamicLinks();
    framework::CLog::LogCode("调用代理层gameGetCurDynamicLinks: 结果为:[" + links.value_or("") + "]");
    return links;
}

// Needs both an account type above 10 and a token not marked invalid. Type 10 gives false, type 11
// gives true, and type 11 gives false once HttpServerErrorCode has marked the token.
bool AppUserManager::IsUseServer() {
    return static_cast<int>(resources::ILoginProcedure::accountType) > 10 &&
           !resources::ILoginProcedure::IsTokenInvalid;
}

// In a version package the answer is false without asking Java, because the setting stands on the
// left of the &&.
bool AppUserManager::IsShowShare_Override() {
    return !framework::AppSetting::IsVersionPackage && IsShowShare();
}

bool AppUserManager::ShowLogin_Override() {
    return !framework::AppSetting::IsVersionPackage && ShowLogin();
}

// The callback is stored before the login starts, so an answer that comes at once finds it. Each
// call replaces the previous callback, and an empty one clears it.
void AppUserManager::LoginComStatic_Override(std::int32_t inOrOut, LoginCallback callback) {
    LoginCallBack = std::move(callback);
    LoginComStatic(inOrOut);
}

// Shares the online title, or DefaultTitle when the online one is absent or empty. The link is
// appended without a separator and serves as title, content and url: title \"Play\" and link \"L\"
// give \"PlayL\", \"PlayL\" and \"L\". Without a link the title goes out alone.
void AppUserManager::ShowShare(const std::string& DefaultTitle, const std::string& /*Url*/) {
    std::string title = AppInfoManager::GetOnlineConfigParams("EnShare").value_or("");
    if (title.empty()) title = DefaultTitle;
    const std::string link = GetShareUrl().value_or("");
    ShareText(title + link, title + link, link);
}

// The three overloads differ only in what they leave out: a missing image becomes an empty string,
// missing arguments an empty list, and the count is 0 in each.
void AppUserManager::ShowShareApp(std::int32_t ShareType, const std::string& Title,
                                  const std::string& DefaulContent) {
    ShareApp(ShareType, Title, DefaulContent, "", {}, 0);
}

void AppUserManager::ShowShareApp(std::int32_t ShareType, const std::string& Title,
                                  const std::string& DefaulContent, const std::string& ShareImg,
                                  const std::vector<std::string>& Args) {
    ShareApp(ShareType, Title, DefaulContent, ShareImg, Args, 0);
}

void AppUserManager::ShowShareApp(std::int32_t ShareType, const std::string& Title,
                                  const std::string& DefaulContent, const std::vector<std::string>& Args) {
    ShareApp(ShareType, Title, DefaulContent, "", Args, 0);
}

// Packs the three texts into one JSON string, because the native method takes a single argument.
// The order of the initialisers must follow the fields of DynamicLinksData.
void AppUserManager::FirebaseDynamicLinks(const std::string& Title, const std::string& DefaulContent,
                                          const std::string& urlparam) {
    GameShareDynamicLinks(framework::Json::ToJson(DynamicLinksData{Title, DefaulContent, urlparam}));
}

AppUserManager::JavaString AppUserManager::FirebaseGetDynamicLinks() {
    return GameGetCurDynamicLinks();
}

// Answers true when the SDK is ignored or this is not an install version, whatever the parameter
// says. Otherwise only the exact text \"0\" gives true; an absent parameter compares unequal and
// gives false.
bool AppUserManager::IsShowGameCollection() {
    const JavaString parameter = AppInfoManager::GetOnlineConfigParams("ShowMoreGame");
    if (NativeSdk::Ignored() || !AppInfoManager::IsInstallVersion()) return true;
    return parameter == "0";
}

namespace {

// Refuses with its reason in the log.
bool RatingRefused(const std::string& reason) {
    // Returning false lets each condition in ShowEvaluate_M log and leave in a single statement.
    framework::CLog::LogCode(reason);
    return false;
}

}  // namespace

// Runs through the conditions in order and stops at the first that fails, so the log names just
// one reason. True means the request passed them, though in a version package the ordinary dialog
// is left out and true is still returned. CloseBackCall goes to the ordinary dialog only; the
// incentive procedure is started without it.
bool AppUserManager::ShowEvaluate_M(std::function<void()> CloseBackCall) {
    const JavaString param = AppInfoManager::GetOnlineConfigParams("pingjia2020");
    if (SDKToolManager::GetNetworkingStateStatic() == 0) return RatingRefused("显示评价失败----网络未打开");
    if (framework::GlobalData::IsShowEvaluate() == 1) return RatingRefused("显示评价失败----已经弹出了评价");
    // The day check has to precede the comparison below, which relies on the current day. A last
    // display on day 5 refuses on day 5 and passes on day 6.
    framework::GlobalData::CheckNewDay();
    if (framework::GlobalData::LastShowEvaluateUIDay() >= framework::GlobalData::Day())
        return RatingRefused("显示评价失败----今天已经弹出了评价了");
    if (!framework::SDKExtension::IsOpen(SDKOpenFunction::ShowEvaluate, false))
        return RatingRefused("显示评价失败----评价开关被关闭");
    // An absent parameter is not \"0\", so it passes here and later selects the ordinary dialog
    // with an empty style.
    if (param == "0") return RatingRefused("显示评价失败----pingjia2020在线参数为0");
    if (!framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false))
        return RatingRefused("显示评价失败----开了审核");
    const auto runTime = static_cast<float>(SDKToolManager::GetDurationTimeStatic());
    // The limit itself counts as reached: with a limit of 120, a run time of 120 passes and 119 is
    // refused.
    const bool longEnough = FirstEvaluateTimes <= runTime;
    framework::CLog::LogCode("App运行时长为[" + platform::Value(runTime).ToString() +
                             "],设置的评价第一次显示时间为[" +
                             platform::Value(FirstEvaluateTimes).ToString() + "] 是否显示评价[" +
                             (longEnough ? "True" : "False") + "]");
    if (!longEnough) return RatingRefused("显示评价失败----时长还未达到");
    const std::string style = param.value_or("");
    // Only the exact texts \"3.4\" and \"3.5\" lead to the incentive rating; any other value is
    // passed to the ordinary dialog as its style.
    if (style != "3.4" && style != "3.5") {
        if (!framework::AppSetting::IsVersionPackage)
            EvaluateUI::ShowEvaluateUI(style, std::move(CloseBackCall));
        return true;
    }
    const std::int32_t installKind = GetOrganicInstallStatic();
    // The install kind decides the rest: -1 means it is unknown and falls back to style 2.5, 0 is
    // refused as an organic user, and other values go on to the incentive procedure.
    if (installKind == -1) {
        framework::CLog::LogCode("在线参数配置了激励评价，但是平台获取不到用户类型。使用2.5评价");
        if (!framework::AppSetting::IsVersionPackage)
            EvaluateUI::ShowEvaluateUI("2.5", std::move(CloseBackCall));
        return true;
    }
    framework::CLog::LogCode("使用激励评价");
    if (installKind == 0) return RatingRefused("显示激励评价失败----该用户是自然量用户");
    if (!driveEvaluate)
        return RatingRefused("显示激励评价失败----激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
    // An ordinary rating that was already shown rules out the incentive one, so a count of 1 ends
    // here.
    if (framework::GlobalData::ShowEvaluateUICount() != 0)
        return RatingRefused("显示激励评价失败----已经显示了普通评价");
    driveEvaluate->StartDriveEvaluate(style);
    return true;
}

// The manager shares ownership, which keeps the procedure alive until it is replaced. Set it
// before ShowEvaluate_M can reach the incentive branch; passing null takes it away.
void AppUserManager::SetDriveEvaluateProcedure(std::shared_ptr<IDriveEvaluateProcedure> DriveEvaluate) {
    driveEvaluate = std::move(DriveEvaluate);
}

// Forwards the chosen stars to the same procedure that StartDriveEvaluate was called on, unless it
// was replaced in between.
void AppUserManager::DriveEvaluateUserChoise(std::int32_t StarNum) {
    if (!driveEvaluate) {
        framework::CLog::Log("激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
        return;
    }
    driveEvaluate->OnUserChoice(StarNum);
}

// Handles the native login answer. The text passes through SecretMask before it is logged, because
// it carries user information; parsing uses the unmasked original.
void AppUserManager::loginCallback(const std::string& data) {
    framework::CLog::Log("Login:收到登陆回调" + SecretMask::CallbackText(data));
    const auto parsed = Util::DataParse(data);
    const std::int32_t code = NativeSdk::ParsedOrZero(Util::Value(parsed, "code"));
    const std::string userInfo = Util::Value(parsed, "userInfo");
    // The procedure hears the result before the game's callback, and either may be missing. The
    // callback is not cleared afterwards, so a further answer calls it again.
    if (LoginProcedure) LoginProcedure->loginCallback(code, userInfo);
    if (LoginCallBack) LoginCallBack(code, userInfo);
}

// Reacts to the expired-token code alone. Null arguments, fewer than two of them, or a first
// argument that is no integer end the handler quietly; the second argument is required but not
// read.
void AppUserManager::HttpServerErrorCode(const framework::MsgArgs& args) {
    if (!args || args->size() < 2) return;
    const auto code = IntegerArgument((*args)[0]);
    if (!code || *code != kTokenInvalid) return;
    // The mark is set first, so anything LoginInvalid runs already gets false from IsUseServer. It
    // is set even when there is no LoginProcedure to tell.
    resources::ILoginProcedure::IsTokenInvalid = true;
    if (LoginProcedure) LoginProcedure->LoginInvalid();
}

}  // namespace sdk
