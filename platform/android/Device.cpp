/*
 * Owns the parts of the simulated phone and carries the traffic between them. A bridge call enters
 * InvokeStatic, which finds a handler in the method table, runs it and writes the outcome to the
 * call log. Answers that come later leave through PostText into the callback queue. Changes to the
 * settings pass through Report, so lastError() speaks of the latest attempt alone.
 */
#include "platform/android/Device.h"

#include <filesystem>

#include "platform/Log.h"
#include "platform/android/AccountService.h"
#include "platform/android/AdsService.h"
#include "platform/android/AnalyticsService.h"
#include "platform/android/AppInfoService.h"
#include "platform/android/LauncherService.h"
#include "platform/android/NativeClasses.h"
#include "platform/android/PaymentService.h"
#include "platform/android/SoundService.h"
#include "platform/android/ToolsService.h"

namespace platform::android {
namespace {

// A long session calls the native side for every sound and report; the log keeps the latest calls.
constexpr std::size_t kCallLogLimit = 20000;

}  // namespace

Device& Device::Get() {
    static Device device;
    return device;
}

// The initializers run in the order the members are declared, so settings, callbacks, method table
// and sound pool exist before the first service receives *this. A service constructor may
// therefore define methods and declare answers, but must not reach for a service declared after
// it.
Device::Device()
    : callbacks_(kCallbackObject),
      appInfo_(std::make_unique<AppInfoService>(*this)),
      analytics_(std::make_unique<AnalyticsService>(*this)),
      ads_(std::make_unique<AdsService>(*this)),
      payments_(std::make_unique<PaymentService>(*this)),
      account_(std::make_unique<AccountService>(*this)),
      tools_(std::make_unique<ToolsService>(*this)),
      sound_(std::make_unique<SoundService>(*this)),
      launcher_(std::make_unique<LauncherService>(*this)) {}

// Stands here because the header only forward-declares the services, and unique_ptr needs their
// complete types to delete them.
Device::~Device() = default;

bool Device::Load(const std::string& path) {
    std::string error;
    // Report takes the error by reference, so it sees the text ApplyFile wrote, whichever argument
    // is evaluated first.
    if (!Report(settings_.ApplyFile(path, error), error)) return false;
    Log::Info("Device answers read from " + path);
    return true;
}

bool Device::LoadText(const std::string& text, const std::string& source) {
    std::string error;
    return Report(settings_.ApplyText(text, source, error), error);
}

bool Device::Apply(const nlohmann::ordered_json& patch, const std::string& source) {
    std::string error;
    return Report(settings_.Apply(patch, source, error), error);
}

bool Device::Report(bool applied, const std::string& error) {
    if (applied) {
        lastError_.clear();
        return true;
    }
    lastError_ = error;
    Log::Error(error);
    return false;
}

std::string Device::FindDefaultFile(const std::string& fallbackRoot) {
    namespace fs = std::filesystem;
    const fs::path relative = fs::path("content") / "device" / "default.json";
    std::vector<fs::path> candidates;
    std::error_code ec;
    // On Linux this link names the running binary, so the search does not depend on the working
    // directory. If it cannot be read, ec is set and only fallbackRoot is tried.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(executable.parent_path() / relative);
    if (!fallbackRoot.empty()) candidates.push_back(fs::path(fallbackRoot) / relative);
    for (const auto& candidate : candidates)
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    return {};
}

// The settings go back first, so a service that reads them while resetting finds the built-in
// values. The method table and the declared answer kinds stay, as they are not part of the
// settings' JSON tree.
void Device::Reset() {
    settings_.Reset();
    callbacks_.Clear();
    callLog_.clear();
    lastError_.clear();
    soundPool_.Reset();
    appInfo_->Reset();
    ads_->Reset();
    payments_->Reset();
    account_->Reset();
    tools_->Reset();
    launcher_->Reset();
}

void Device::EngineStarted() {
    launcher_->EngineStarted();
}

bool Device::SetAnswer(const std::string& method, const nlohmann::ordered_json& value) {
    std::string error;
    return Report(settings_.SetAnswer(method, value, error), error);
}

// The text goes out exactly as given and leaves no entry in the call log.
void Device::InjectCallback(const std::string& method, const std::string& text, double delaySeconds) {
    PostText(method, text, delaySeconds);
}

void Device::SetVideoReady(bool ready) {
    ads_->SetVideoReady(ready);
}

std::vector<JavaCall> Device::CallsTo(const std::string& method) const {
    std::vector<JavaCall> calls;
    for (const auto& c : callLog_)
        if (c.method == method) calls.push_back(c);
    return calls;
}

std::optional<JavaValue> Device::InvokeStatic(const std::string& className, const std::string& method,
                                              const std::string& descriptor,
                                              const std::vector<JavaValue>& arguments) {
    // An unknown method returns before Record, so the log holds only calls that a handler
    // answered.
    const auto* found = methods_.Find(className, method, descriptor);
    if (!found) return std::nullopt;
    JavaValue result = found->handler(arguments);
    // Recorded after the handler because the entry includes the result; a bridge call made inside
    // a handler is thus logged before the outer one.
    Record(className, method, descriptor, arguments, result);
    return result;
}

void Device::Record(const std::string& className, const std::string& method, const std::string& descriptor,
                    const std::vector<JavaValue>& arguments, const JavaValue& result) {
    JavaCall call{className, method, descriptor, {}, ToText(result)};
    for (const auto& a : arguments) call.arguments.push_back(ToText(a));
    callLog_.push_back(std::move(call));
    // Entry 20001 pushes out the oldest, so the log never stays above the limit.
    if (callLog_.size() > kCallLogLimit) callLog_.pop_front();
}

void Device::Post(const std::string& method, const nlohmann::ordered_json& payload, double delaySeconds) {
    PostText(method, payload.dump(), delaySeconds);
}

void Device::PostText(const std::string& method, std::string text, double delaySeconds) {
    callbacks_.Post(method, std::move(text), delaySeconds);
}

}  // namespace platform::android
