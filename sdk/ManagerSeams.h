#pragma once

namespace sdk {

// The SDK bridge's calls into parts that join it later: the video-button table and the purchase manager.
// Until a part lands its call does what the bridge does without it: nothing to invalidate, and payments
// neither supported nor waiting to be restored.
class ManagerSeams {
public:
    // The video buttons read their table again on next use.
    static void InvalidateVideoButtons();
    static bool IsSupportPay();
    static bool IsNeedRestore();
    static void StartRestore();
};

}  // namespace sdk
