/*
 * Checks the state kept around a login: which account types write local files or use the server,
 * how a login in progress holds back model saving, the current activity's progress and the server
 * addresses. Much of this state is static and shared by the whole process. The tests that install
 * models or load settings therefore put an empty value back at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/PlayerDataModels.h"
#include "resources/AccountType.h"
#include "resources/ActivityManager.h"
#include "resources/ILoginProcedure.h"
#include "resources/LoginUserData.h"
#include "resources/ServerConst.h"
#include "tests/resources/ServerFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using resources::AccountType;

TEST(AccountTypeTest, TheTypeDecidesLocalFilesAndServerUse) {
    struct Case {
        AccountType type;
        bool files;
        bool server;
    };
    // The two answers are independent: None writes files without using the server, while TryGame
    // and OnlyLogin do neither.
    for (const Case& c : {Case{AccountType::None, true, false}, Case{AccountType::TryGame, false, false},
                          Case{AccountType::OnlyLogin, false, false}, Case{AccountType::Tourist, true, true},
                          Case{AccountType::Account, true, true}}) {
        EXPECT_EQ(resources::WritesLocalDataFiles(c.type), c.files) << static_cast<int>(c.type);
        EXPECT_EQ(resources::UsesServer(c.type, false), c.server) << static_cast<int>(c.type);
        // An invalid token stops server use for every type, local files stay as they are.
        EXPECT_FALSE(resources::UsesServer(c.type, true)) << static_cast<int>(c.type);
    }
    // These are the static starting values, so the check relies on no earlier test in the process
    // having changed them.
    EXPECT_EQ(resources::ILoginProcedure::accountType, AccountType::None);
    EXPECT_FALSE(resources::ILoginProcedure::IsTokenInvalid);
}

class TestLogin final : public resources::ILoginProcedure {
public:
    void Init(const std::string&) override {}
    void loginCallback(int, const std::string&) override {}
};

TEST(LoginProcedureTest, NoModelIsSavedWhileALoginIsInProgress) {
    // The fake records the flag of each call that switches saving off or on, so the order of the
    // calls can be compared as well.
    auto models = std::make_shared<resources_tests::FakeModels>();
    framework::PlayerDataModels::Install(models);
    TestLogin login;
    login.SetIsLogining(true);
    EXPECT_TRUE(login.IsLogining());
    login.SetIsLogining(false);
    // Saving is disabled once when the login begins and enabled once when it ends; a repeated or
    // missing call would change the list.
    EXPECT_EQ(models->saveDisabled, (std::vector<bool>{true, false}));
    // Installed models are shared state, so the fake is taken out again before the next test.
    framework::PlayerDataModels::Install(nullptr);
}

class ActivityManagerTest : public testing_support::HeadlessWorld {};

TEST_F(ActivityManagerTest, ProgressNeedsAnActivity) {
    resources::ActivityManager activities;
    activities.ChangeProgress(1, 2);
    // Without a current activity the call logs this line and creates nothing.
    EXPECT_TRUE(Logged("Activity:请先进入某个活动"));
    EXPECT_FALSE(activities.CurrentActivity());
    activities.EnterActivity("a1", "Spring", "event", 0, 10);
    activities.ChangeProgress(4, 12);
    EXPECT_EQ(activities.CurrentActivity()->progress, 4);
    EXPECT_EQ(activities.CurrentActivity()->target, 12);
    EXPECT_EQ(activities.CurrentActivity()->name, "Spring");
}

class ServerConstTest : public testing_support::HeadlessWorld {};

TEST_F(ServerConstTest, RootsAreSettingsAndRankingPathsFollowTheProtocol) {
    using Type = resources::ServerConst::UserNetProtocolType;
    EXPECT_EQ(resources::ServerConst::GetUserNetProtocolURL(Type::GET_RANK), "mini-toplist/query");
    EXPECT_EQ(resources::ServerConst::GetUserNetProtocolURL(Type::SEND_RANK), "mini-toplist/knock");
    // A number that has no path gives an empty string, not an exception.
    EXPECT_EQ(resources::ServerConst::GetUserNetProtocolURL(static_cast<Type>(1)), "");

    ASSERT_TRUE(resources::ServerConst::Load(std::string(QUELLMOOR_SOURCE_DIR) +
                                             "/content/settings/ServerConst.json"));
    // "/mini-data" has ten characters, so this compares the end of the address and leaves the host
    // free to change. An address shorter than ten would make substr throw.
    EXPECT_EQ(resources::ServerConst::Current().ServerRootURL_Login.substr(
                  resources::ServerConst::Current().ServerRootURL_Login.size() - 10),
              "/mini-data");
    ASSERT_TRUE(resources::ServerConst::LoadText(
        R"({"ServerRootURL_Internet":"https://ranks.example/mini-toplist"})"));
    EXPECT_EQ(resources::ServerConst::GetServersRootURL(), "https://ranks.example/mini-toplist");
    // An unknown key makes the whole load fail, and the failure is logged.
    EXPECT_FALSE(resources::ServerConst::LoadText(R"({"Unknown":1})"));
    EXPECT_TRUE(Logged("ServerConst设置读取失败"));
    resources::ServerConst::Set({});
}

}  // namespace
