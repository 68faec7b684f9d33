/*
 * Keeps messages with a due time on the unscaled clock and sends them from an input-phase frame
 * hook that Post installs on demand.
 */
#include "platform/android/DeviceCallbacks.h"

#include <algorithm>

#include "platform/Messages.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace platform::android {

DeviceCallbacks::DeviceCallbacks(std::string targetObject) : target_(std::move(targetObject)) {}

void DeviceCallbacks::Post(std::string method, std::string text, double delaySeconds) {
    EnsureHook();
    const double due = Time::unscaledTimeAsDouble() + std::max(0.0, delaySeconds);
    pending_.push_back({due, nextOrder_++, std::move(method), std::move(text)});
}

void DeviceCallbacks::Clear() {
    pending_.clear();
}

void DeviceCallbacks::EnsureHook() {
    if (!hook_.expired()) return;
    // After this call only the hook's closure owns the token, so hook_ expires with the hook and
    // the next Post installs a new one.
    auto alive = std::make_shared<int>(0);
    World::Get().AddPhaseHook(FramePhase::Input, [this, alive] { SendDue(); });
    hook_ = alive;
}

void DeviceCallbacks::SendDue() {
    // The nanosecond of tolerance keeps rounding from holding a message back for another frame.
    const double now = Time::unscaledTimeAsDouble() + 1e-9;
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_) (p.due <= now ? due : later).push_back(std::move(p));
    // Replaced before sending, so a Post made by a receiver waits for a later pass and cannot
    // disturb the loop.
    pending_ = std::move(later);
    // Earliest due time first; equal times fall back to posting order, which std::sort alone would
    // not keep.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const auto& p : due) SendMessage(target_, p.method, p.text);
}

}  // namespace platform::android
