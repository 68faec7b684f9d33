#pragma once

#include "sdk/PermissionRequestBase.h"
#include "sdk/PermissionType.h"

namespace sdk {

// The push-notification permission: asked once, outside review mode, by the online timing
// "Notice_touchtime" (or the last valid stored one), else at the first chance.
class NotificationPermissionRequest : public PermissionRequestBase {
public:
    NotificationPermissionRequest();

    int Priority() const override { return PermissionPriority::PushPriority; }
    bool CheckCondition(int openHomeUITimes, float gameTimes) override;
    void RequestPermission() override;
    void ActivelyRequestPermission() override;
};

}  // namespace sdk
