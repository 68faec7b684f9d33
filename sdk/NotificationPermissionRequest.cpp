/*
 * Settles at construction whether the push question is still due and by which timing;
 * CheckCondition then only compares the caller's counters with those fields. The stored notice
 * count links the methods: RequestPermission sets it, and the constructor and
 * ActivelyRequestPermission read it.
 */
#include "sdk/NotificationPermissionRequest.h"

#include "framework/CLog.h"
#include "framework/GlobalData.h"
#include "sdk/AppInfoManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"

namespace sdk {
namespace {

bool InReviewMode() {
    return !framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
}

}  // namespace

NotificationPermissionRequest::NotificationPermissionRequest() {
    if (InReviewMode() || SDKToolManager::IsAllowedUserNotificationStatic() != 0 ||
        framework::GlobalData::NoticeCount() != 0) {
        isNeedRequestPermission = false;
        return;
    }
    isNeedRequestPermission = true;
    const std::string online = AppInfoManager::GetOnlineConfigParams("Notice_touchtime").value_or("");
    if (!online.empty()) {
        if (ParsingParams(online)) {
            framework::GlobalData::SetNoticeTouchtime(TimingText());
            return;
        }
        // The stored timing is consulted only when an online text exists but cannot be parsed; an
        // empty online text goes straight to the values below.
        const std::string stored = framework::GlobalData::NoticeTouchtime();
        if (!stored.empty()) {
            if (ParsingParams(stored)) return;
            framework::GlobalData::SetNoticeTouchtime("");
        }
    }
    // Both fields are set again, since a failed parse may already have changed the count: "3_x"
    // leaves 3 there.
    needOpenUICount = 1;
    needGameTimes = 0.0f;
}

bool NotificationPermissionRequest::CheckCondition(int openHomeUITimes, float gameTimes) {
    return isNeedRequestPermission && openHomeUITimes >= needOpenUICount && gameTimes >= needGameTimes;
}

void NotificationPermissionRequest::RequestPermission() {
    framework::GlobalData::SetNoticeCount(1);
    SDKToolManager::ShowAllowedUserNotificationStatic();
}

void NotificationPermissionRequest::ActivelyRequestPermission() {
    if (InReviewMode()) {
        framework::CLog::LogCode("审核开，不进行推送权限申请！！！！");
        return;
    }
    // A nonzero count means the system dialog was already requested, so the player is sent to the
    // settings page.
    if (framework::GlobalData::NoticeCount() != 0) {
        AppInfoManager::JumpToAppSetting();
        return;
    }
    framework::CLog::LogCode("系统申请还没有弹出，调用系统申请");
    RequestPermission();
}

}  // namespace sdk
