#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "sdk/PermissionRequestBase.h"
#include "sdk/PermissionType.h"

namespace sdk {

// Decides when the game asks the player for a system permission. The game defines the rules it wants; on
// each entry to the home screen the most important rule that is due asks, at most one per entry.
class PermissionMgr {
public:
    static void DefineRequestPermission(PermissionType type);
    // Asks through the rule at once, for a button of the game.
    static void ActivelyRequestPermission(PermissionType type);
    static void RequestPermissionOnHomeUI(int openHomeUITimes, float gameTimes);
    // Forgets every rule (a game has finished).
    static void ResetPermissions();

    static bool IDFAPermission();
    static bool UserNotificationPermission();

    static bool HasDefinedPermission() { return hasDefinedPermission_; }
    static PermissionRequestBase* Find(PermissionType type);

private:
    static inline bool hasDefinedPermission_ = false;
    // In the order of definition.
    static inline std::vector<std::pair<PermissionType, std::unique_ptr<PermissionRequestBase>>>
        definedPermissions_;
};

}  // namespace sdk
