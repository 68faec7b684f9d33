#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::android {

// The native side's answers that come later: each is sent as a message to the SDK's scene object once its
// delay has passed in unscaled time (so a paused game still gets them), never inside the call that caused
// it. A frame hook of the world sends the due ones at the start of the frame, in the order they were posted.
class DeviceCallbacks {
public:
    explicit DeviceCallbacks(std::string targetObject);

    void Post(std::string method, std::string text, double delaySeconds);
    void Clear();
    std::size_t pendingCount() const { return pending_.size(); }
    const std::string& targetObject() const { return target_; }

private:
    struct Pending {
        double due;
        std::uint64_t order;
        std::string method;
        std::string text;
    };

    void EnsureHook();
    void SendDue();

    std::string target_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    // Expires with the hook, when the world that ran it is reset.
    std::weak_ptr<void> hook_;
};

}  // namespace platform::android
