#pragma once

#include "sdk/PermissionRequestBase.h"
#include "sdk/PermissionType.h"

namespace sdk {

// The advertising-tracking permission: in review mode with the default timing; otherwise only with a valid
// online timing "IDFA_touchtime", and only while tracking is undecided.
class IdfaPermissionRequest : public PermissionRequestBase {
public:
    IdfaPermissionRequest();

    int Priority() const override { return PermissionPriority::IDFAPriority; }
    bool CheckCondition(int openHomeUITimes, float gameTimes) override;
    void RequestPermission() override;
};

}  // namespace sdk
