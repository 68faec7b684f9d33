/*
 * Covers login answers, token expiry, sharing, the game collection and the decision to ask for a
 * rating. Answers from the phone come in as messages to "VexoSDKManager", while server errors come
 * in through the framework's dispatcher; the manager passes both on to the login procedure it
 * points to. Login state such as the account type is static, so the tests set it on the class and
 * not on an object. The rating tests at the end share one body and differ in the single change
 * made to a phone that would otherwise let the prompt open.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/GlobalData.h"
#include "framework/GlobalEventType.h"
#include "platform/Messages.h"
#include "resources/ILoginProcedure.h"
#include "sdk/AppUserManager.h"
#include "sdk/SDKToolManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using resources::AccountType;
using resources::ILoginProcedure;
using sdk::AppUserManager;

// Stands in for the game's login procedure. It stores an answer as "code:info", the same form the
// caller's callback uses below, so the two lists can be compared directly.
class RecordingLogin : public ILoginProcedure {
public:
    void Init(const std::string&) override {}
    void loginCallback(int code, const std::string& userInfo) override {
        answers.push_back(std::to_string(code) + ":" + userInfo);
    }
    void LoginInvalid() override { ++invalidations; }
    std::vector<std::string> answers;
    int invalidations = 0;
};

class AppUserManagerTest : public sdk_tests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        sdk::VexoSDKManager::InitSDK();
        user = AppUserManager::Instance();
    }
    // The manager holds a plain pointer to the login member, so it has to be cleared before the
    // fixture and that member are destroyed. The pointer to the manager is null when a test has
    // already destroyed it.
    void TearDown() override {
        if (user) user->LoginProcedure = nullptr;
        SdkTest::TearDown();
    }
    // Puts the error straight on the dispatcher, so the argument list can have shapes that differ
    // from a normal server answer.
    static void ServerError(const framework::MsgArgs& args) {
        framework::MsgDispatcher::SendMessage(framework::GlobalEventType::HttpServerErrorCode, args);
    }
    // Runs a frame after the message, so that an answer handed on in the next frame has arrived
    // when the test looks.
    void Login(const std::string& text) {
        platform::SendMessage("VexoSDKManager", "loginCallback", text);
        RunFrames(1);
    }

    AppUserManager* user = nullptr;
    RecordingLogin login;
};

TEST_F(AppUserManagerTest, TheServerIsUsedForTouristAndAccountLoginsOnly) {
    const std::vector<std::pair<AccountType, bool>> cases = {{AccountType::None, false},
                                                             {AccountType::TryGame, false},
                                                             {AccountType::OnlyLogin, false},
                                                             {AccountType::Tourist, true},
                                                             {AccountType::Account, true}};
    for (const auto& [type, used] : cases) {
        ILoginProcedure::accountType = type;
        EXPECT_EQ(AppUserManager::IsUseServer(), used) << static_cast<int>(type);
    }
}

// The four calls before the real expiry each miss one condition: no message text, a code given as
// text, another code, and no arguments at all. None of them may end the server path. With 1006 and
// a message the token counts as invalid and IsUseServer turns false, although the account type is
// still Account and no login procedure is set.
TEST_F(AppUserManagerTest, AnExpiredTokenEndsTheServerPathEvenWithoutALoginProcedure) {
    ILoginProcedure::accountType = AccountType::Account;
    ServerError(framework::MsgDispatcher::Args(1006));  // one argument is not a server answer
    ServerError(framework::MsgDispatcher::Args(std::string("1006"), std::string("m")));
    ServerError(framework::MsgDispatcher::Args(1005, std::string("other error")));
    ServerError(std::nullopt);
    EXPECT_TRUE(AppUserManager::IsUseServer());
    ServerError(framework::MsgDispatcher::Args(1006, std::string("token invalid")));
    EXPECT_TRUE(ILoginProcedure::IsTokenInvalid);
    EXPECT_FALSE(AppUserManager::IsUseServer());
}

TEST_F(AppUserManagerTest, TheExpiryReachesTheLoginProcedureAfterTheDispatcherWasCleared) {
    user->LoginProcedure = &login;
    framework::MsgDispatcher::ClearEvent();  // a game's exit drops every game listener
    // A 64-bit 1006 is accepted like the int in the test before, whereas the text "1006" was not.
    ServerError(framework::MsgDispatcher::Args(std::int64_t{1006}, std::string("token invalid")));
    EXPECT_EQ(login.invalidations, 1);
    EXPECT_TRUE(ILoginProcedure::IsTokenInvalid);
}

TEST_F(AppUserManagerTest, TheExpiryListenerGoesWithTheManager) {
    // The reset destroys the manager. Since its listener survives ClearEvent while it lives, a
    // listener still found after both calls would be one the manager had left behind.
    platform::World::Reset();
    framework::MsgDispatcher::ClearEvent();
    EXPECT_FALSE(framework::MsgDispatcher::HasEventListener(framework::GlobalEventType::HttpServerErrorCode));
    // Keeps TearDown from writing to the destroyed manager.
    user = nullptr;
}

// Three answers arrive in order: the phone's own to the request, one with a code that is no
// number, and one that is no JSON. The last two get code 0, and the unreadable one also gets an
// empty info, giving "0:". The procedure and the callback must see the full user info, while the
// log line shows it as "***".
TEST_F(AppUserManagerTest, LoginAnswersReachTheProcedureAndTheCallerWithoutReachingTheLog) {
    user->LoginProcedure = &login;
    std::vector<std::string> called;
    user->LoginComStatic_Override(
        1, [&](int code, const std::string& info) { called.push_back(std::to_string(code) + ":" + info); });
    RunFrames(1);  // the phone answers with its configured login
    Login(R"({"code":"x","userInfo":"{userId=7, password=hunter2}"})");
    Login("not json");
    const std::string phone = "1:{userId=10001, userName=Player, nickName=Player, type=11}";
    EXPECT_EQ(login.answers, (std::vector<std::string>{phone, "0:{userId=7, password=hunter2}", "0:"}));
    EXPECT_EQ(called, login.answers);
    EXPECT_TRUE(LoggedLine(R"(调用安卓loginComStatic: inOrOut[1])"));
    EXPECT_TRUE(Logged(R"(Login:收到登陆回调{"code":"x","userInfo":"***"})"));
    EXPECT_FALSE(Logged("hunter2"));
    EXPECT_FALSE(Logged("userName=Player"));
}

// Nothing has been asked for here, so these answers come without a caller waiting. Each leaves one
// log line, three in total, and the user data inside must not show up in the log.
TEST_F(AppUserManagerTest, OtherAccountAnswersAreReadAndDropped) {
    for (const char* answer :
         {"loginAppServerCallback", "loginUploadUserDataCallback", "loginGetUserDataCallback"})
        platform::SendMessage("VexoSDKManager", answer,
                              R"({"code":0,"key":"GameModel","info":"{\"gold\":5}"})");
    RunFrames(1);
    EXPECT_EQ(CountLogged("get callback data: "), 3);
    EXPECT_FALSE(Logged("gold"));
}

// The first two arguments are the title with the link joined on, and the third is the link alone.
// An online "EnShare" text replaces the title the game passed, so "Play!" becomes "Join me ". The
// second parameter of ShowShare reaches none of the three.
TEST_F(AppUserManagerTest, ShareUsesTheOnlineTitleOrTheDefault) {
    AppUserManager::ShowShare("Play!", "ignored");
    OnlineParams({{"EnShare", "Join me "}});
    AppUserManager::ShowShare("Play!", "ignored");
    const auto shares = device().CallsTo("shareText");
    ASSERT_EQ(shares.size(), 2u);
    const std::string link = "https://play.example/quellmoor";
    EXPECT_EQ(shares[0].arguments, (std::vector<std::string>{"Play!" + link, "Play!" + link, link}));
    EXPECT_EQ(shares[1].arguments.at(0), "Join me " + link);
}

// Hiding the collection takes two things together: "ShowMoreGame" at "1" and a phone that counts
// as an installed version. Changing either one, as the second and third steps do, shows it again.
TEST_F(AppUserManagerTest, GameCollectionIsShownUnlessAnInstalledVersionSaysOtherwise) {
    OnlineParams({{"ShowMoreGame", "1"}});
    EXPECT_FALSE(AppUserManager::IsShowGameCollection());
    OnlineParams({{"ShowMoreGame", "0"}});
    EXPECT_TRUE(AppUserManager::IsShowGameCollection());
    OnlineParams({{"ShowMoreGame", "1"}});
    Answer("isInstallVersion", false);
    EXPECT_TRUE(AppUserManager::IsShowGameCollection());
}

// The texts are compared character by character, so the JSON field order and the escaped quotes
// are part of the check. The two achievement lines differ in more than their prefix: the Android
// one has a space after the colon and the proxy one has none.
TEST_F(AppUserManagerTest, DynamicLinksAndAchievementsWriteTheManagersOwnLines) {
    AppUserManager::FirebaseDynamicLinks("T", "C \"q\"", "u=1");
    EXPECT_EQ(device().CallsTo("gameShareDynamicLinks").at(0).arguments.at(0),
              R"({"title":"T","content":"C \"q\"","urlparam":"u=1"})");
    AppUserManager::GameServiceUnlockAchievements(1, "first_win", 2);
    EXPECT_TRUE(
        LoggedLine("调用安卓gameServiceUnlockAchievements: atype[1]achievementId[first_win]increment[2]"));
    EXPECT_TRUE(
        LoggedLine("调用代理层gameServiceUnlockAchievements:atype[1]achievementId[first_win]increment[2]"));
    EXPECT_EQ(AppUserManager::GetOrganicInstallStatic(), 1);
    EXPECT_TRUE(LoggedLine("调用代理层getOrganicInstallStatic: 结果为:[1]"));
}

// The rating policy's checks, each case on a fresh phone whose defaults let the prompt open (network up, the
// rating switch on, review mode off, "pingjia2020" 2.5, an advertised install), changed where the case says.
struct RatingCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Runs after SetUp and just before the prompt is asked for, so it acts on the fresh phone.
    std::function<void()> change;
    bool opens;
    // A piece of the log line that must appear; for a refusal it names the check that stopped the
    // prompt.
    const char* line;
};

class RatingPolicy : public AppUserManagerTest, public testing::WithParamInterface<RatingCase> {
protected:
    // A debug build of the native side, so that the day check keeps the framework log on.
    void SetUp() override {
        AppUserManagerTest::SetUp();
        sdk::SDKToolManager::Instance()->IsDebugVer = true;
    }
    // IsIgnoreSDK is static and would carry over into later tests if the case that sets it did not
    // have it put back here.
    void TearDown() override {
        framework::AppSetting::IsIgnoreSDK = false;
        AppUserManagerTest::TearDown();
    }
};

// Counting the refusal lines shows that the policy stops at the first failing check: a second
// check that also ran and failed would make the count 2.
TEST_P(RatingPolicy, RefusesOnTheFirstFailingCheckWithItsReason) {
    const RatingCase& c = GetParam();
    c.change();
    // Drops what the set-up and the change logged, so the lines counted below come from the
    // policy.
    logLines.clear();
    EXPECT_EQ(user->ShowEvaluate_M([] {}), c.opens);
    EXPECT_TRUE(Logged(c.line)) << c.line;
    EXPECT_EQ(CountLogged("失败----"), c.opens ? 0 : 1) << "one refusal at most";
}

// A free function, because the case table is built outside any fixture. A failed assertion leaves
// this function, and the test goes on with the failure recorded.
void Online(const char* value) {
    ASSERT_TRUE(platform::android::Device::Get().Apply({{"onlineParams", {{"pingjia2020", value}}}}));
}
void Set(const char* method, const nlohmann::ordered_json& value) {
    ASSERT_TRUE(platform::android::Device::Get().SetAnswer(method, value));
}

// A case breaks one condition and leaves the others at their defaults. An ignored SDK is refused
// with the same line as a missing network. ShownToday records day 0, which is the day a fresh
// phone is on. TooEarly asks for 60 seconds of play that the test has not reached. The "3.x"
// values ask for a rewarded rating, which brings its own checks on the install source and the
// procedure.
INSTANTIATE_TEST_SUITE_P(
    AppUserManager, RatingPolicy,
    testing::Values(
        RatingCase{"Opens", [] {}, true, "是否显示评价[True]"},
        RatingCase{"NoNetwork", [] { Set("getNetworkingStateStatic", 0); }, false,
                   "显示评价失败----网络未打开"},
        RatingCase{"WithoutTheSdk", [] { framework::AppSetting::IsIgnoreSDK = true; }, false,
                   "显示评价失败----网络未打开"},
        RatingCase{"Answered", [] { framework::GlobalData::SetIsShowEvaluate(1); }, false,
                   "显示评价失败----已经弹出了评价"},
        RatingCase{"ShownToday", [] { framework::GlobalData::SetLastShowEvaluateUIDay(0); }, false,
                   "显示评价失败----今天已经弹出了评价了"},
        RatingCase{"SwitchOff", [] { Set("isShowEvaluate", false); }, false,
                   "显示评价失败----评价开关被关闭"},
        RatingCase{"ParameterZero", [] { Online("0"); }, false, "显示评价失败----pingjia2020在线参数为0"},
        RatingCase{"InReview", [] { Set("getDesignModeStatic", 1); }, false, "显示评价失败----开了审核"},
        RatingCase{"TooEarly", [] { AppUserManager::Instance()->SetFirstEvaluateTimes(60.0f); }, false,
                   "显示评价失败----时长还未达到"},
        RatingCase{"RewardedWithoutInstallSource",
                   [] {
                       // With -1 the install source is unknown, so the rewarded value 3.4 gives
                       // way to the 2.5 rating and the prompt still opens.
                       Online("3.4");
                       Set("getOrganicInstallStatic", -1);
                   },
                   true, "在线参数配置了激励评价，但是平台获取不到用户类型。使用2.5评价"},
        RatingCase{"RewardedForAnOrganicInstall",
                   [] {
                       // An answer of 0 marks an organic install, which is refused outright and
                       // not moved to the 2.5 rating.
                       Online("3.5");
                       Set("getOrganicInstallStatic", 0);
                   },
                   false, "显示激励评价失败----该用户是自然量用户"},
        RatingCase{"RewardedWithoutAProcedure", [] { Online("3.4"); }, false,
                   "显示激励评价失败----激励评价流程未赋值，请调用:SetDriveEvaluateProcedure"}),
    [](const testing::TestParamInfo<RatingCase>& info) { return std::string(info.param.name); });

}  // namespace
