#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "sdk/CashDataUtility.h"
#include "sdk/ReportManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_tests {

// The SDK set up on a fresh phone for the game "G", with the reporting manager at its defaults; the analytics
// calls that reach the phone are read back in order.
class ReportTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        framework::AppSetting::SetMineGameName("G");
        sdk::VexoSDKManager::InitSDK();
        report = sdk::ReportManager::Instance();
        ASSERT_NE(report, nullptr);
        device().ClearCallLog();
        logLines.clear();
        logTypes.clear();
    }

    // Each analytics call as "method(argument|argument...)".
    static std::vector<std::string> Events() {
        static const std::set<std::string> analytics = {
            "onEvent",          "onEventOnlyOnce", "onEventDuration", "onNewEvent", "onNewEventOnlyOnce",
            "trackVideoStatic", "onEventHomeApp"};
        std::vector<std::string> events;
        for (const auto& call : device().callLog()) {
            if (!analytics.contains(call.method)) continue;
            std::string text = call.method + "(";
            for (std::size_t i = 0; i < call.arguments.size(); ++i)
                text += (i ? "|" : "") + call.arguments[i];
            events.push_back(text + ")");
        }
        return events;
    }
    // The JSON events of one key, by their JSON text.
    static std::vector<std::string> JsonOf(const std::string& key) {
        std::vector<std::string> texts;
        for (const auto& call : device().CallsTo("onNewEvent"))
            if (call.arguments.size() == 2 && call.arguments[0] == key) texts.push_back(call.arguments[1]);
        return texts;
    }
    static void Mode(const std::string& name) { framework::AppSetting::mineGameModelName = name; }

    sdk::ReportManager* report = nullptr;
};

}  // namespace sdk_tests
