#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/EngineFolders.h"
#include "platform/MainThread.h"
#include "sdk/IapManager.h"
#include "sdk/IapNewProcedureBase.h"
#include "sdk/Util.h"
#include "tests/sdk/ReportFixture.h"

namespace sdk_tests {

// A game's purchase procedure that records what it is asked to grant and refresh.
class RecordingProcedure : public sdk::IapNewProcedureBase {
public:
    using IapNewProcedureBase::ReshNonConsumableState;

    void ReceiveConsumableCommodity(sdk::CommdityChannel channel,
                                    const std::vector<std::string>& keys) override {
        for (const auto& key : keys) grants.push_back(std::string(EnumName(channel)) + ":" + key);
    }
    void ReshNonConsumableState(const std::string& gameKey) override { refreshed.push_back(gameKey); }
    void ReshNonConsumableState(const std::string& gameKey, int state) override {
        refreshed.push_back(gameKey + ":" + std::to_string(state));
    }
    void ProductBuyOver(bool success) override { buyOver.push_back(success); }
    void ShowUnFinishOrderTips(std::function<void(int)>) override {}
    void ShowWaitLodingUI() override { ++waitShown; }
    void CloseWaitLodingUI() override { ++waitClosed; }

    std::vector<std::string> grants;
    std::vector<std::string> refreshed;
    std::vector<bool> buyOver;
    int waitShown = 0;
    int waitClosed = 0;
};

// The SDK on a fresh phone for the game "G", a product table in the streaming assets and a procedure that
// loads it.
class IapTest : public ReportTest {
protected:
    static constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Products ProductKey="sub-key">
  <Product GameKey="noads" productID="store.noads" productType="0" GameName="G" />
  <Product GameKey="coins" productID="store.coins" productType="1" GameName="G" />
  <Product GameKey="vip" productID="store.vip" productType="2" GameName="G" />
  <Product GameKey="other" productID="store.other" productType="0" GameName="H" />
</Products>)";

    void SetUp() override {
        ReportTest::SetUp();
        WriteTable(kTable);
    }
    void TearDown() override {
        procedure.reset();
        framework::AppSetting::SetIsGameColletion(false);
        framework::AppSetting::IsIgnoreSDK = false;
        ReportTest::TearDown();
    }

    static std::string TablePath() {
        return framework::EngineFolders::Current().streamingAssetsPath + "/ProductConfigs.xml";
    }
    static void WriteTable(const std::string& text) { Put(TablePath(), text); }

    // A new procedure with its table loaded; the call log starts after the load.
    void Start() {
        procedure = std::make_unique<RecordingProcedure>();
        procedure->InitIap(false, false);
        ASSERT_TRUE(RunUntil([this] { return procedure->isInitialized; }));
        device().ClearCallLog();
    }
    void Order(const nlohmann::ordered_json& settings) { ASSERT_TRUE(device().Apply({{"order", settings}})); }

    // Frames until the condition holds, each waiting first for the worker threads (file reads); false after
    // ten seconds of real time.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            if (condition()) return true;
            platform::MainThread::WaitForPosted(0.05);
            RunFrames(1);
        }
        return condition();
    }
    // The arguments of every call of a method, each call's joined with "|".
    static std::vector<std::string> Arguments(const std::string& method) {
        std::vector<std::string> calls;
        for (const auto& call : device().CallsTo(method)) {
            std::string text;
            for (std::size_t i = 0; i < call.arguments.size(); ++i)
                text += (i ? "|" : "") + call.arguments[i];
            calls.push_back(text);
        }
        return calls;
    }
    static std::vector<sdk::Commodity> Saved() { return sdk::Util::ReadCommodityInfo(); }

    std::unique_ptr<RecordingProcedure> procedure;
};

}  // namespace sdk_tests
