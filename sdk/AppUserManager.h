#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/android/JavaValue.h"

namespace resources {
class ILoginProcedure;
}

namespace sdk {

class IAntiAddiction;
class IDriveEvaluateProcedure;

// The bridge's account and social face: the native SDK's user services (login, account data on the
// publisher's servers, sharing, feedback, data-protection and terms pages, certification, age level, install
// source, achievements, dynamic links), the login answers, whether player data may go to the game's data
// server, and the token expiry that the data server reports. While the ignore-SDK setting is on nothing is
// asked and each operation answers its default. A component of the SDK manager's object.
class AppUserManager : public platform::Behaviour {
public:
    using JavaString = platform::android::JavaString;
    using LoginCallback = std::function<void(std::int32_t code, const std::string& userInfo)>;

    static constexpr std::int32_t kTokenInvalid = 1006;

    static AppUserManager* Instance() { return instance_.get(); }

    // The login procedure that receives login answers and the token expiry; assigned by the code that runs a
    // login, which clears it before the procedure goes.
    resources::ILoginProcedure* LoginProcedure = nullptr;

    void Awake() override;
    void OnDestroy() override;

    static bool IsShowShare();
    static std::int32_t GetShareMode();
    static JavaString GetShareUrl();
    static bool ShowLogin();
    static void LoginComStatic(std::int32_t inOrOut);
    static bool IsShowFeedback();
    static void ShowFeedback();
    static void ShowUpdateDalogStatic();
    static bool IsRequestLocationInEeaOrUnknownStatic();
    static void ShowGDPRDialogStatic();
    static bool IsShowEvaluate();
    static std::int32_t GetEvaluateMode();
    static void ShowEvaluate();
    static void CheckNeedCertification();
    static void ShowCertification();
    static std::int32_t LoginServerStateStatic();
    static void LoginAppServerStatic();
    static void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo);
    static void LoginGetUserDataStatic(const std::string& keyInfo);
    static JavaString LoginGetCurrentUserInfo();
    static void LoginDismissDialog();
    static std::int32_t GetUnderAgeLimitLevelStatic();
    static void ShowEligibleAgeAlertStatic();
    static std::int32_t GetOrganicInstallStatic();
    static void GameServiceUnlockAchievements(std::int32_t atype, const std::string& achievementId,
                                              std::int32_t increment);
    static void GameServiceShowAchievements();
    static bool GameServiceIsShowAchievements();
    static void ShareImage(const std::string& title, const std::string& content, const std::string& url,
                           const std::string& imgFile);
    static void ShareText(const std::string& title, const std::string& content, const std::string& url);
    static void ShareApp(std::int32_t Sharetype, const std::string& title, const std::string& content,
                         const std::string& imgFile, const std::vector<std::string>& Args,
                         std::int32_t count);
    static void GameShareDynamicLinks(const std::string& aJson);
    static JavaString GameGetCurDynamicLinks();
    static bool IsShowForeignPolicy();
    static void GotoPrivacyPolicyForeignStatic();
    static void GotoTermsServiceForeignStatic();

    // Whether the data managers use the data server: a tourist or account login whose token is valid.
    static bool IsUseServer();
    static bool IsShowShare_Override();
    static bool ShowLogin_Override();
    void LoginComStatic_Override(std::int32_t inOrOut, LoginCallback callback);
    static void ShowShare(const std::string& DefaultTitle, const std::string& Url);
    static void ShowShareApp(std::int32_t ShareType, const std::string& Title,
                             const std::string& DefaulContent);
    static void ShowShareApp(std::int32_t ShareType, const std::string& Title,
                             const std::string& DefaulContent, const std::string& ShareImg,
                             const std::vector<std::string>& Args);
    static void ShowShareApp(std::int32_t ShareType, const std::string& Title,
                             const std::string& DefaulContent, const std::vector<std::string>& Args);
    static void FirebaseDynamicLinks(const std::string& Title, const std::string& DefaulContent,
                                     const std::string& urlparam);
    static JavaString FirebaseGetDynamicLinks();
    static bool IsShowGameCollection();

    // The least run time, in the unit of the native run-time counter, before the rating prompt may open.
    float FirstEvaluateTimes = 0.0f;
    void SetFirstEvaluateTimes(float tiems) { FirstEvaluateTimes = tiems; }
    // The rating policy: whether the rating prompt may open now, checked in a fixed order; the first check
    // that fails is logged and answers false. True when a rating window or a rewarded rating was started.
    bool ShowEvaluate_M(std::function<void()> CloseBackCall);

    // The rewarded-rating procedure a game set; cleared when the SDK manager initialises again.
    std::shared_ptr<IDriveEvaluateProcedure> driveEvaluate;
    void SetDriveEvaluateProcedure(std::shared_ptr<IDriveEvaluateProcedure> DriveEvaluate);
    // The player's stars, for the rewarded-rating procedure.
    void DriveEvaluateUserChoise(std::int32_t StarNum);

    // The health notice from the built-in resources, made with the manager; none when they lack it.
    platform::Ref<platform::SceneObject> AntiAddictionPrefab;
    IAntiAddiction* antiAddiction() const;
    void ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor,
                           const std::string& txtContent);
    void CloseAntiAddiction();

    // The native login answer.
    void loginCallback(const std::string& data);
    // The data server's error notice: code 1006 invalidates the token.
    void HttpServerErrorCode(const framework::MsgArgs& args);

private:
    framework::MsgDispatcher::EventHandler ErrorCodeHandler();
    void LoadAntiAddiction();

    LoginCallback LoginCallBack;

    static inline platform::Ref<AppUserManager> instance_;
};

}  // namespace sdk
