#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/IDFAState.h"

namespace sdk {

// The tracking-consent entrance's rules: its state from the native tracking status and the two stored flags,
// whether it shows at all, the player's steps reported once each as "IDFAreward", and the award.
class IDFAHelper {
public:
    // Native tracking status values; any other counts as not allowed.
    static constexpr std::int32_t kTrackAllowed = 1;
    static constexpr std::int32_t kTrackNoIdentifier = 2;
    static constexpr std::int32_t kTrackUndecided = -1;
    static constexpr const char* kOnlineParamPrefix = "IDFA_Game_";
    static constexpr const char* kRewardEvent = "IDFAreward";

    static inline IDFAState iDFAState = IDFAState::NoIDFA;
    static inline bool isIDFAEntranceOpen = false;
    // Where the native tracking status comes from; the application info manager's unless replaced (tests).
    static inline std::function<std::int32_t()> TrackState;

    // Whether the entrance shows: online parameter "1", review mode off and the state invites a step.
    static bool RefreshIDFAEnterState();
    // The entrance was shown or opened.
    static void ClickIDFAEnterBtn();
    static IDFAState RefreshIDFAState();
    static void ReceiveIDFAAward();
    static void ReportIDFAReward(const std::string& action);
    // Only while tracking is not allowed: the system prompt while undecided, else the app's settings.
    static void OnIDFAEntranceClick();
    static void MarkIDFAOpened();

    // Back to a new process's state (tests).
    static void Reset();

private:
    static std::int32_t NativeTrackState();
};

}  // namespace sdk
