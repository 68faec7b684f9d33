#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/android/DeviceCallbacks.h"
#include "platform/android/DeviceSettings.h"
#include "platform/android/JavaMethodTable.h"
#include "platform/android/JavaValue.h"
#include "platform/android/NativeSoundPool.h"

namespace platform::android {

class AccountService;
class AdsService;
class AnalyticsService;
class AppInfoService;
class LauncherService;
class PaymentService;
class SoundService;
class ToolsService;

// One call that reached the device, as tests read it.
struct JavaCall {
    std::string className;
    std::string method;
    std::string descriptor;
    std::vector<std::string> arguments;
    std::string result;  // empty for a method without result
};

// The simulated phone behind the Java bridge: every class and static method of the publisher's native SDK
// that the system calls, answering from device files, with the answers that come later sent as messages to
// the SDK's scene object after their delays. One per process; main thread only.
class Device {
public:
    static Device& Get();

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    // Device files. Each applies over the current settings (a second file overrides what it names); an error
    // (unreadable file, malformed JSON with its position, a value of the wrong kind) is logged, kept in
    // lastError() and changes nothing.
    bool Load(const std::string& path);
    bool LoadText(const std::string& text, const std::string& source = "device text");
    bool Apply(const nlohmann::ordered_json& patch, const std::string& source = "device settings");
    // "content/device/default.json" next to the executable, else under fallbackRoot; empty when neither
    // exists.
    static std::string FindDefaultFile(const std::string& fallbackRoot = {});
    const std::string& lastError() const { return lastError_; }
    // A fresh phone with the built-in settings: no pending answer, an empty call log, every state cleared.
    void Reset();

    // The engine's first scene is running (the boot scene reports it on its first frame). On the first report
    // the device's launcher asks, after its delay, to start its configured game ("showGame").
    void EngineStarted();

    // Test and tool controls.
    bool SetAnswer(const std::string& method, const nlohmann::ordered_json& value);
    void InjectCallback(const std::string& method, const std::string& text, double delaySeconds = 0.0);
    // A video becomes available or not; the change is reported as "setVideoButtonStatus".
    void SetVideoReady(bool ready);
    const std::deque<JavaCall>& callLog() const { return callLog_; }
    std::vector<JavaCall> CallsTo(const std::string& method) const;
    void ClearCallLog() { callLog_.clear(); }
    std::size_t pendingCallbackCount() const { return callbacks_.pendingCount(); }
    NativeSoundPool& soundPool() { return soundPool_; }

    // The bridge's side: none when the class has no static method of that name and descriptor.
    bool HasClass(const std::string& className) const { return methods_.HasClass(className); }
    std::optional<JavaValue> InvokeStatic(const std::string& className, const std::string& method,
                                          const std::string& descriptor,
                                          const std::vector<JavaValue>& arguments);

    // For the device's services.
    template <class Signature, class F>
    void Define(const char* className, const std::string& name, F&& function) {
        methods_.Add<Signature>(className, name, std::forward<F>(function));
    }
    // A method whose only effect is its entry in the call log (a toast shown, a page opened, an event sent).
    template <class Signature>
    void DefineAction(const char* className, const std::string& name) {
        methods_.Add<Signature>(className, name, [](const auto&...) {});
    }
    // A query answered from the settings' "answers" under its own name, whatever its arguments.
    template <class R, class... Args>
    void DefineAnswer(const char* className, const std::string& name) {
        DeclareAnswer<R>(name);
        methods_.Add<R(Args...)>(className, name,
                                 [this, name](const Args&...) { return settings_.Answer<R>(name); });
    }
    template <class R>
    void DeclareAnswer(const std::string& name) {
        settings_.DeclareAnswer(name, JavaKind<R>::type);
    }
    const DeviceSettings& settings() const { return settings_; }
    void Post(const std::string& method, const nlohmann::ordered_json& payload, double delaySeconds);
    void PostText(const std::string& method, std::string text, double delaySeconds);

private:
    Device();
    bool Report(bool applied, const std::string& error);
    void Record(const std::string& className, const std::string& method, const std::string& descriptor,
                const std::vector<JavaValue>& arguments, const JavaValue& result);

    DeviceSettings settings_;
    DeviceCallbacks callbacks_;
    JavaMethodTable methods_;
    NativeSoundPool soundPool_;
    std::deque<JavaCall> callLog_;
    std::string lastError_;
    std::unique_ptr<AppInfoService> appInfo_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<AdsService> ads_;
    std::unique_ptr<PaymentService> payments_;
    std::unique_ptr<AccountService> account_;
    std::unique_ptr<ToolsService> tools_;
    std::unique_ptr<SoundService> sound_;
    std::unique_ptr<LauncherService> launcher_;
};

}  // namespace platform::android
