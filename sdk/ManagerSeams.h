#pragma once

namespace sdk {

// The SDK manager's calls into parts of the system that join it later: the reporting manager and its crash
// agent, the purchase manager, the video-button table, the rating flow, the ads manager's feed adverts and
// the framework's game hub. Each is wired here, in one place, when its part lands; until then each does
// nothing and a query answers false.
class ManagerSeams {
public:
    // The reporting manager registers its listeners again (a later SDK initialisation).
    static void ReinitialiseReporting();
    // The crash agent's handler for uncaught exceptions (the first SDK initialisation).
    static void SwitchOnCrashHandler();
    // The video buttons read their table again on next use.
    static void InvalidateVideoButtons();
    // The rewarded-rating procedure that was waiting is dropped.
    static void DropPendingRating();
    static bool IsSupportPay();
    static bool IsNeedRestore();
    static void StartRestore();
    // A feed advert on show is laid out again for the new screen size.
    static void NotifyAdsOfScreenSize();
    // This game starts again through the boot scene.
    static void RestartThisGame();
};

}  // namespace sdk
