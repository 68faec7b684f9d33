/*
 * Declares the stateless Java side of the user features: sharing, login, feedback, rating,
 * certification, achievements and policy pages. AppUserManager offers methods of the same names
 * and forwards to these once it has found that the native SDK is not ignored. Calling these
 * directly skips that test.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/android/JavaValue.h"

namespace sdk {

// One static wrapper per Java method that the application-user manager forwards to.
class AppUserAndroid {
public:
    using JavaString = platform::android::JavaString;

    // Answers immediately from Java, as do the other methods here with a return type; the void
    // ones only start something.
    static bool IsShowShare();
    static std::int32_t GetShareMode();
    static void ShareImage(const std::string& title, const std::string& content, const std::string& url,
                           const std::string& imgFile);
    static void ShareText(const std::string& title, const std::string& content, const std::string& url);
    static JavaString GetShareUrl();
    // Args may be empty, as AppUserManager passes it for a share without extra arguments.
    static void ShareApp(std::int32_t Sharetype, const std::string& title, const std::string& content,
                         const std::string& imgFile, const std::vector<std::string>& Args,
                         std::int32_t count);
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
    // Both parameters are masked in the log, unlike the key of LoginGetUserDataStatic.
    static void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo);
    static void LoginGetUserDataStatic(const std::string& keyInfo);
    // The result is masked in the log, and it may be absent.
    static JavaString LoginGetCurrentUserInfo();
    static void LoginDismissDialog();
    static std::int32_t GetUnderAgeLimitLevelStatic();
    static void ShowEligibleAgeAlertStatic();
    static std::int32_t GetOrganicInstallStatic();
    static void GameServiceUnlockAchievements(std::int32_t atype, const std::string& achievementId,
                                              std::int32_t increment);
    static void GameServiceShowAchievements();
    static bool GameServiceIsShowAchievements();
    static void GameShareDynamicLinks(const std::string& aJson);
    // Returns an absent string when Java has none to give, which differs from an empty one.
    static JavaString GameGetCurDynamicLinks();
    static bool IsShowForeignPolicy();
    static void GotoPrivacyPolicyForeignStatic();
    static void GotoTermsServiceForeignStatic();
};

}  // namespace sdk
