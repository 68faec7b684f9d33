/*
 * Base for the SDK tests, which prepares the world and a simulated phone before each test and
 * takes them down afterwards. Its helpers set what the phone answers and read back its calls and
 * the collected log lines. The data folder and the log come from the base fixture, so its SetUp
 * has to run first and its TearDown last.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/android/Device.h"
#include "resources/ILoginProcedure.h"
#include "sdk/CrashReportAgent.h"
#include "sdk/EvaluateUI.h"
#include "sdk/PermissionMgr.h"
#include "sdk/VexoSDKManager.h"
#include "tests/framework/DataFolderFixture.h"

namespace sdk_tests {

// A fresh phone with the default device file and a fresh data folder with loaded preferences.
class SdkTest : public framework_tests::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        platform::Input::Attach(platform::World::Get());
        auto& phone = device();
        phone.Reset();
        const std::string file = platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR);
        // A fatal failure here keeps the test body from running, so no test works with a phone
        // that was not loaded.
        ASSERT_FALSE(file.empty());
        ASSERT_TRUE(phone.Load(file));
        // Answers that normally take a while are set to no delay, so a test gets them after a
        // frame or two.
        ASSERT_TRUE(phone.Apply(nlohmann::ordered_json::parse(
            R"({"launcher": {"delay": 0}, "login": {"delay": 0}, "countryCode": {"delay": 0},
                "camera": {"delay": 0}, "sensitiveWords": {"delay": 0}})")));
        framework::UserDataPrefs::OnInit();
        // The setup itself may log, so the lines are dropped here and tests count only their own.
        logLines.clear();
        logTypes.clear();
    }
    void TearDown() override {
        platform::World::Reset();  // the SDK's components go before the state they use
        platform::ProcessState::ResetAll();
        device().Reset();
        DataFolderFixture::TearDown();
    }

    static platform::android::Device& device() { return platform::android::Device::Get(); }
    // A failed assertion leaves only this helper; the test that called it goes on and is marked as
    // failed.
    void Answer(const std::string& method, const nlohmann::ordered_json& value) {
        ASSERT_TRUE(device().SetAnswer(method, value));
    }
    void OnlineParams(const nlohmann::ordered_json& params) {
        ASSERT_TRUE(device().Apply({{"onlineParams", params}}));
    }
    std::size_t CallCount(const std::string& method) const { return device().CallsTo(method).size(); }
    // Keeps the lines that begin with the native-call prefix and cuts each at its first line
    // break, which removes the suffix for the console filter.
    std::vector<std::string> NativeLines() const {
        std::vector<std::string> lines;
        for (const auto& line : logLines)
            if (line.rfind("调用安卓", 0) == 0) lines.push_back(line.substr(0, line.find('\n')));
        return lines;
    }
    // The line without the log's console filter suffix.
    bool LoggedLine(const std::string& line) const {
        for (const auto& logged : logLines)
            if (logged.substr(0, logged.find("\nCPAPI:")) == line) return true;
        return false;
    }
    // Counts lines and not occurrences: a line that holds the fragment twice adds one.
    int CountLogged(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : logLines) count += line.find(fragment) != std::string::npos;
        return count;
    }
};

}  // namespace sdk_tests
