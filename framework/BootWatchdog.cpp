/*
 * Times one start module at a time and turns a stuck one into a single BootFailure report. Watch
 * starts the timing and the log subscription, the subscription notes the first error, and Check
 * compares both times with the clock until Done or a report ends it.
 */
#include "framework/BootWatchdog.h"

#include "framework/BootFailure.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace framework {
namespace {

double RunSeconds() {
    return platform::Time::unscaledTimeAsDouble();
}

bool IsError(platform::LogType type) {
    return type == platform::LogType::Error || type == platform::LogType::Assert ||
           type == platform::LogType::Exception;
}

}  // namespace

BootWatchdog::BootWatchdog(Clock clock) : clock_(clock ? std::move(clock) : Clock(RunSeconds)) {}

BootWatchdog::~BootWatchdog() {
    Listen(false);
}

void BootWatchdog::Watch(const std::string& moduleName) {
    module_ = moduleName;
    watching_ = true;
    began_ = clock_();
    errorAt_.reset();
    firstError_.clear();
    Listen(true);
}

void BootWatchdog::Done() {
    watching_ = false;
    Listen(false);
}

// The error rule is tested first, so its cause wins when both limits have passed. With Watch at
// 10.0 and an error at 12.0, the first Check at 13.0 or later reports; without an error it is
// 40.0.
void BootWatchdog::Check() {
    if (!watching_ || reported_) return;
    const double now = clock_();
    std::string cause;
    if (errorAt_ && now - *errorAt_ >= kSecondsAfterError)
        cause = "模块[" + module_ + "]未完成初始化：" + firstError_;
    else if (now - began_ >= kStallSeconds)
        cause =
            "模块[" + module_ + "]在" + std::to_string(static_cast<int>(kStallSeconds)) + "秒内未完成初始化";
    if (cause.empty()) return;
    // Nothing sets this back, so one object reports at most once, whatever is watched afterwards.
    reported_ = true;
    Listen(false);
    BootFailure::Report(cause);
}

void BootWatchdog::Listen(bool on) {
    if (on == (subscription_ != 0)) return;
    if (!on) {
        platform::Log::Unsubscribe(subscription_);
        subscription_ = 0;
        return;
    }
    // The callback holds this, so the destructor has to unsubscribe.
    subscription_ = platform::Log::Subscribe(
        [this](const std::string& message, const std::string&, platform::LogType type) {
            if (!watching_ || errorAt_ || !IsError(type)) return;
            errorAt_ = clock_();
            firstError_ = message;
        });
}

}  // namespace framework
