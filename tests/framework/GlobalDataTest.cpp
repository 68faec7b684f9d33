#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/CLog.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/GlobalData.h"
#include "framework/GlobalEngineAPI.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/ReleaseVerSwitch.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/android/Device.h"
#include "sdk/SDKToolManager.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

using framework::GlobalData;
using framework::MsgDispatcher;

class GlobalDataTest : public framework_tests::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        platform::android::Device::Get().Reset();
        framework::UserDataPrefs::OnInit();
    }
    void TearDown() override {
        platform::ProcessState::ResetAll();
        platform::android::Device::Get().Reset();
        DataFolderFixture::TearDown();
    }

    // A device-tools manager that reads the native debug flag as given.
    static void NativeDebugBuild(bool debug) {
        platform::android::Device::Get().SetAnswer("isDebugVersion", debug);
        platform::SceneObject::Create("VexoSDKManager")->AddComponent<sdk::SDKToolManager>();
    }

    void ListenForNewDays() {
        MsgDispatcher::AddEventListener(
            framework::GlobalEventType::GameEnterNewDay, [this](const framework::MsgArgs& args) {
                newDays.push_back({std::any_cast<int>(args->at(0)), std::any_cast<int>(args->at(1))});
            });
    }

    std::vector<std::vector<int>> newDays;
};

TEST_F(GlobalDataTest, PersistentValuesAnswerTheirDefaultsUntilWritten) {
    const std::vector<std::pair<std::function<int()>, int>> ints = {{GlobalData::IsSynLocalData, 0},
                                                                    {GlobalData::LastShowEvaluateUIDay, -1},
                                                                    {GlobalData::IDFAReceiveAward, 0},
                                                                    {GlobalData::IsFirstStart, 0},
                                                                    {GlobalData::Day, 0},
                                                                    {GlobalData::IDFAIsOpen, 0},
                                                                    {GlobalData::IsShowEvaluate, 0},
                                                                    {GlobalData::ShowEvaluateUICount, 0},
                                                                    {GlobalData::NoticeCount, 0},
                                                                    {GlobalData::Vibration, 0},
                                                                    {GlobalData::ClickUserProtocol, 0},
                                                                    {GlobalData::CommonGold, 0}};
    for (const auto& [read, expected] : ints) EXPECT_EQ(read(), expected);
    EXPECT_FLOAT_EQ(GlobalData::SoundGameVolume(), 1.0f);
    EXPECT_FLOAT_EQ(GlobalData::MusicGameVolume(), 1.0f);
    for (const auto& read : {GlobalData::LoginUserID, GlobalData::NoticeTouchtime, GlobalData::IDFATouchtime,
                             GlobalData::MineGameMainGame})
        EXPECT_EQ(read(), "");
    EXPECT_EQ(GlobalData::MineAppName, "-1");
    EXPECT_FALSE(GlobalData::GameName.has_value());
}

TEST_F(GlobalDataTest, EachValueHasItsOwnKeyAndSlot) {
    GlobalData::SetLastShowEvaluateUIDay(4);
    GlobalData::SetIDFAReceiveAward(1);
    GlobalData::SetSoundGameVolume(0.25f);
    GlobalData::SetIDFATouchtime("3_120");
    framework::UserDataPrefs::OnSave();
    const std::string file = Slurp(framework::UserDataPrefs::FilePath());
    EXPECT_NE(file.find(R"({"Key":"GF_LastShowEvaluateUIDay","StrVar":null,"IntVar":4,"FloatVar":0})"),
              std::string::npos);
    EXPECT_NE(file.find(R"({"Key":"GF_ReceiveAward","StrVar":null,"IntVar":1,"FloatVar":0})"),
              std::string::npos);
    EXPECT_NE(file.find(R"({"Key":"SoundGameVolume","StrVar":null,"IntVar":0,"FloatVar":0.25})"),
              std::string::npos);
    EXPECT_NE(file.find(R"({"Key":"GF_IDFATouchtime","StrVar":"3_120","IntVar":0,"FloatVar":0})"),
              std::string::npos);
}

TEST_F(GlobalDataTest, LoginUserIdAndSyncFlagShareOneEntry) {
    GlobalData::SetLoginUserID("player-7");
    GlobalData::SetIsSynLocalData(1);
    EXPECT_EQ(GlobalData::LoginUserID(), "player-7");
    EXPECT_EQ(GlobalData::IsSynLocalData(), 1);
    framework::UserDataPrefs::OnSave();
    const std::string file = Slurp(framework::UserDataPrefs::FilePath());
    EXPECT_EQ(file,
              R"({"UserDataList":[{"Key":"GF_LoginUserID","StrVar":"player-7","IntVar":1,"FloatVar":0}]})");
}

TEST_F(GlobalDataTest, WithoutDeviceToolsTheBuildCountsAsRelease) {
    EXPECT_TRUE(GlobalData::IsReleaseVersion());
    GlobalData::SetJumpVideo(true);
    GlobalData::SetHideVideo(true);
    EXPECT_FALSE(GlobalData::JumpVideo());
    EXPECT_FALSE(GlobalData::HideVideo());
}

TEST_F(GlobalDataTest, DebugSwitchesReadTrueOnlyOutsideReleaseBuilds) {
    NativeDebugBuild(true);
    EXPECT_FALSE(GlobalData::IsReleaseVersion());
    EXPECT_FALSE(GlobalData::JumpVideo());
    GlobalData::SetJumpVideo(true);
    EXPECT_TRUE(GlobalData::JumpVideo());
    framework::AppSetting::IsVersionPackage = true;  // a store-review build is a release build
    EXPECT_TRUE(GlobalData::IsReleaseVersion());
    EXPECT_FALSE(GlobalData::JumpVideo());
}

TEST_F(GlobalDataTest, PausingTheGameStopsTimeAndIsTheHostsPause) {
    GlobalData::PauseGame(true);  // without a host only time stands still
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(GlobalData::IsGamePause());
    GlobalData::PauseGame(false);
    framework::GameFrameWorkMono::Init();
    GlobalData::PauseGame(true);
    EXPECT_TRUE(GlobalData::IsGamePause());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    GlobalData::PauseGame(false);
    EXPECT_FALSE(GlobalData::IsGamePause());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(GlobalDataTest, NewDayIsStoredAndAnnouncedOnce) {
    ListenForNewDays();
    GlobalData::SetDay(3);
    platform::android::Device::Get().SetAnswer("getDaysByFirstLaunch", 5);
    GlobalData::CheckNewDay();
    EXPECT_EQ(GlobalData::Day(), 5);
    ASSERT_EQ(newDays.size(), 1u);
    EXPECT_EQ(newDays[0], (std::vector<int>{5, 3}));
    GlobalData::CheckNewDay();
    EXPECT_EQ(newDays.size(), 1u);
}

TEST_F(GlobalDataTest, FirstRunSendsNoNewDay) {
    ListenForNewDays();
    GlobalData::CheckNewDay();
    EXPECT_TRUE(newDays.empty());
    EXPECT_EQ(GlobalData::InstallDay(), 0);
}

TEST_F(GlobalDataTest, NewDayCheckSwitchesLoggingByBuild) {
    GlobalData::CheckNewDay();
    EXPECT_FALSE(framework::CLog::IsShowLog());
    NativeDebugBuild(true);
    GlobalData::CheckNewDay();
    EXPECT_TRUE(framework::CLog::IsShowLog());
}

TEST_F(GlobalDataTest, EngineApiIgnoresAbsentAndDyingObjects) {
    framework::GlobalEngineAPI::Destroy(nullptr);
    EXPECT_EQ(framework::GlobalEngineAPI::Instantiate(static_cast<const platform::SceneObject*>(nullptr)),
              nullptr);
    auto* object = platform::SceneObject::Create("Box");
    platform::Ref<platform::SceneObject> ref(object);
    framework::GlobalEngineAPI::Destroy(object);
    EXPECT_EQ(framework::GlobalEngineAPI::Instantiate(object), nullptr);
    framework::GlobalEngineAPI::Destroy(object, 2.0f);  // already on its way: the delay does not keep it
    RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(GlobalDataTest, ReleaseSwitchHidesItsObjectInReleaseBuilds) {
    auto* hidden = platform::SceneObject::Create("DebugOnly");
    hidden->AddComponent<framework::ReleaseVerSwitch>();
    RunFrames(1);
    EXPECT_FALSE(hidden->activeSelf());

    NativeDebugBuild(true);
    auto* shown = platform::SceneObject::Create("DebugOnly2");
    shown->AddComponent<framework::ReleaseVerSwitch>();
    RunFrames(1);
    EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
