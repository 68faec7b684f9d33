/*
 * Decides when the tracking permission may be asked for, and asks for it. The constructor settles
 * once whether a request is needed; CheckCondition then weighs that flag, the tracking state and
 * the two thresholds on each call. RequestPermission checks nothing itself, so it belongs after a
 * check that returned true.
 */
#include "sdk/IdfaPermissionRequest.h"

#include "framework/CLog.h"
#include "framework/GlobalData.h"
#include "platform/Value.h"
#include "sdk/AppInfoManager.h"
#include "sdk/SDKExtension.h"

namespace sdk {
namespace {

// The tracking state while the system has not decided yet.
constexpr int kUndecided = -1;

bool InReviewMode() {
    return !framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
}

}  // namespace

IdfaPermissionRequest::IdfaPermissionRequest() {
    if (InReviewMode()) {
        isNeedRequestPermission = true;
        return;
    }
    const std::string online = AppInfoManager::GetOnlineConfigParams("IDFA_touchtime").value_or("");
    // A missing parameter has become empty text by now, so missing, empty and rejected timings all
    // end with no request.
    if (!online.empty() && ParsingParams(online)) {
        isNeedRequestPermission = true;
        framework::GlobalData::SetIDFATouchtime(TimingText());
        return;
    }
    isNeedRequestPermission = false;
}

bool IdfaPermissionRequest::CheckCondition(int openHomeUITimes, float gameTimes) {
    using framework::CLog;
    CLog::LogCode("IDFA:触发检查权限OpenHomeUITimes=[" + std::to_string(openHomeUITimes) + "] GameTimes=[" +
                  platform::Value(gameTimes).ToString() + "] isNeedRequestPermission=[" +
                  (isNeedRequestPermission ? "True" : "False") + "]");
    if (!isNeedRequestPermission) return false;
    // Review mode counts as undecided without asking for the real state, which leaves the
    // thresholds to decide. With thresholds of 3 and 60, 3 openings and a game time of 59.5 still
    // give false.
    const int state = InReviewMode() ? kUndecided : AppInfoManager::GetATTrackStateStatic();
    CLog::LogCode("IDFA:当前IDFA的状态" + std::to_string(state));
    CLog::LogCode("IDFA:needOpenUICount=" + std::to_string(needOpenUICount) +
                  " OpenUICount=" + std::to_string(openHomeUITimes) +
                  " needGameTimes=" + platform::Value(needGameTimes).ToString() +
                  " GameTimes=" + platform::Value(gameTimes).ToString() + " ");
    return state == kUndecided && openHomeUITimes >= needOpenUICount && gameTimes >= needGameTimes;
}

void IdfaPermissionRequest::RequestPermission() {
    framework::CLog::LogCode("IDFA:申请IDFA权限");
    AppInfoManager::ShowAllowedUserATTrackStatic();
}

}  // namespace sdk
