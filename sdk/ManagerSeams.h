#pragma once

namespace sdk {

// The SDK manager's calls into managers that join the bridge later: the video-button table, the rewarded
// rating procedure and the purchase manager. Until a manager lands its call does what the bridge does
// without it: nothing to invalidate or drop, and payments neither supported nor waiting to be restored.
class ManagerSeams {
public:
    // The video buttons read their table again on next use.
    static void InvalidateVideoButtons();
    // The rewarded-rating procedure that was waiting is dropped.
    static void DropPendingRating();
    static bool IsSupportPay();
    static bool IsNeedRestore();
    static void StartRestore();
};

}  // namespace sdk
