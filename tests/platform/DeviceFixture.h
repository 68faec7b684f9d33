/*
 * Gives the device tests a shared start and a way to see what the simulated phone answers. A test
 * calls Java methods through GameActHelper or Class, lets frames or seconds pass in the headless
 * world, and then reads the callback messages that the recorder collected. The device is one
 * object reached through Device::Get, so its settings outlive a test; that is why both SetUp and
 * TearDown reset it.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/android/Device.h"
#include "platform/android/JavaClass.h"
#include "platform/android/NativeClasses.h"
#include "tests/support/HeadlessWorld.h"

namespace android_tests {

// Stands for the SDK's scene object: records every native answer it is sent, with the unscaled time of its
// arrival.
class CallbackRecorder : public platform::Component {
public:
    // The text is kept as it came. Parsing is left to Payload, so an answer that is not JSON can
    // be recorded too.
    struct Received {
        std::string method;
        std::string text;
        double at;
    };

    // Registers one handler for each name. The name is captured by value because the handler is
    // called long after the loop variable is gone. A message whose name is not in the list leaves
    // no entry in received.
    explicit CallbackRecorder(const std::vector<std::string>& methods) {
        for (const auto& m : methods)
            RegisterMessageHandler(m, [this, m](const std::string& text) {
                received.push_back({m, text, platform::Time::unscaledTimeAsDouble()});
            });
    }

    // Keeps arrival order and repeats, so comparing the result with a one-element vector checks
    // both which callback came and that no other did.
    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const auto& r : received) names.push_back(r.method);
        return names;
    }

    std::vector<Received> received;
};

// Built on the first call and shared afterwards. DeviceTest registers exactly these names, so a
// new callback has to be added here before a test can see it.
inline const std::vector<std::string>& AllCallbacks() {
    static const std::vector<std::string> names = {"afterVideo",
                                                   "setVideoButtonStatus",
                                                   "showInterstitialResult",
                                                   "showInterstitialClose",
                                                   "requestGameOverBigAdsCallback",
                                                   "startNewOrderCallback",
                                                   "platSucceedCallback",
                                                   "payFailedCallback",
                                                   "getFailedOrdersByPlatCallback",
                                                   "getFixOrdersByPlatCallback",
                                                   "startRestoreStaticCallback",
                                                   "getSubscriptionResultCallBack",
                                                   "loginCallback",
                                                   "loginAppServerCallback",
                                                   "loginUploadUserDataCallback",
                                                   "loginGetUserDataCallback",
                                                   "OnlineIsoCountryCodeCallback",
                                                   "showGame",
                                                   "checkSensitiveWordCallback",
                                                   "showPhotoCameraAuthorizationCallback",
                                                   "onBackPressedCallback",
                                                   "notifyScreenSizeChanged"};
    return names;
}

// A fresh phone with the default device file, and the SDK object that receives its answers.
class DeviceTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // Loading only overlays the keys a file names, so without this reset the settings of an
        // earlier test would show through.
        device().Reset();
        const std::string file = platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR);
        // A fatal failure here or in Load leaves recorder unassigned, but GoogleTest then skips
        // the test body, so tests use recorder without checking it.
        ASSERT_FALSE(file.empty());
        ASSERT_TRUE(device().Load(file)) << device().lastError();
        auto* object = platform::SceneObject::Create(platform::android::kCallbackObject);
        recorder = object->AddComponent<CallbackRecorder>(AllCallbacks());
        // Cleared last, so that LoggedError and similar checks see only messages logged after the
        // set-up.
        logLines.clear();
        logTypes.clear();
    }

    void TearDown() override {
        device().Reset();
        HeadlessWorld::TearDown();
    }

    static platform::android::Device& device() { return platform::android::Device::Get(); }
    static platform::android::JavaClass& GameActHelper() {
        return platform::android::JavaClass::Get(platform::android::kGameActHelper);
    }
    static platform::android::JavaClass& Class(const char* name) {
        return platform::android::JavaClass::Get(name);
    }

    // Every answer without delay, so that it arrives in the next frame.
    void WithoutDelays() {
        // Laid over the settings in force: a key not listed here, such as an order's outcome,
        // keeps its value.
        ASSERT_TRUE(device().Apply(nlohmann::ordered_json::parse(R"({
            "launcher": {"delay": 0}, "video": {"delay": 0, "reloadDelay": 0, "statusDelay": 0},
            "interstitial": {"openDelay": 0, "closeDelay": 0}, "bigAds": {"delay": 0},
            "order": {"startDelay": 0, "payDelay": 0, "pollDelay": 0}, "login": {"delay": 0},
            "countryCode": {"delay": 0}, "camera": {"delay": 0}, "sensitiveWords": {"delay": 0},
            "assetPacks": {"downloadDelay": 0}})")));
    }

    // The index counts from the last time received was cleared. A missing answer makes at() throw,
    // and text that is not JSON makes parse throw; either one fails the test.
    nlohmann::json Payload(std::size_t index) const {
        return nlohmann::json::parse(recorder->received.at(index).text);
    }

    // logLines and logTypes run in parallel, entry i of both describing one message, so they must
    // be cleared together. A warning containing the fragment does not count.
    bool LoggedError(const std::string& fragment) const {
        for (std::size_t i = 0; i < logLines.size(); ++i)
            if (logTypes[i] == platform::LogType::Error && logLines[i].find(fragment) != std::string::npos)
                return true;
        return false;
    }

    platform::Ref<CallbackRecorder> recorder;
};

}  // namespace android_tests
