/*
 * Keeps one rule object per permission type in a static list and picks among them when the home
 * screen opens. A type must be defined before it can be asked for; the rules themselves judge
 * whether they are due and perform the request. The list and its flag change together, in
 * DefineRequestPermission and ResetPermissions.
 */
#include "sdk/PermissionMgr.h"

#include "framework/CLog.h"
#include "platform/ProcessState.h"
#include "platform/Value.h"
#include "sdk/AppInfoManager.h"
#include "sdk/IdfaPermissionRequest.h"
#include "sdk/NotificationPermissionRequest.h"
#include "sdk/SDKToolManager.h"

namespace sdk {

std::string EnumName(PermissionType type) {
    switch (type) {
        case PermissionType::Push:
            return "Push";
        case PermissionType::IDFA:
            return "IDFA";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

PermissionRequestBase* PermissionMgr::Find(PermissionType type) {
    for (const auto& [defined, rule] : definedPermissions_)
        if (defined == type) return rule.get();
    return nullptr;
}

void PermissionMgr::DefineRequestPermission(PermissionType type) {
    // The first definition wins: a repeat is logged and the existing rule keeps its timing.
    if (Find(type)) {
        framework::CLog::LogCode("权限申请错误---重复的权限申请=[" + EnumName(type) + "]");
        return;
    }
    std::unique_ptr<PermissionRequestBase> rule;
    if (type == PermissionType::IDFA) rule = std::make_unique<IdfaPermissionRequest>();
    if (type == PermissionType::Push) rule = std::make_unique<NotificationPermissionRequest>();
    // A type without a rule class adds nothing and leaves the flag as it was.
    if (!rule) return;
    hasDefinedPermission_ = true;
    definedPermissions_.emplace_back(type, std::move(rule));
}

void PermissionMgr::ActivelyRequestPermission(PermissionType type) {
    if (PermissionRequestBase* rule = Find(type)) {
        rule->ActivelyRequestPermission();
        return;
    }
    framework::CLog::LogCode("没有定义[" + EnumName(type) + "]权限");
}

void PermissionMgr::RequestPermissionOnHomeUI(int openHomeUITimes, float gameTimes) {
    framework::CLog::LogCode("IDFA:触发申请权限OpenHomeUITimes=[" + std::to_string(openHomeUITimes) +
                             "] GameTimes=[" + platform::Value(gameTimes).ToString() + "]");
    if (!hasDefinedPermission_) return;
    framework::CLog::LogCode("IDFA:寻找定义的权限");
    PermissionRequestBase* chosen = nullptr;
    for (const auto& entry : definedPermissions_) {
        PermissionRequestBase& rule = *entry.second;
        if (!rule.CheckCondition(openHomeUITimes, gameTimes)) continue;
        // The strict comparison lets the rule defined first win a tie. With priorities 10 and 20
        // both due, the 20 asks and the 10 has to wait for a later entry.
        if (!chosen || rule.Priority() > chosen->Priority()) chosen = &rule;
    }
    if (chosen) chosen->RequestPermission();
}

QUELLMOOR_PROCESS_STATE(PermissionMgr, [] { PermissionMgr::ResetPermissions(); });

void PermissionMgr::ResetPermissions() {
    hasDefinedPermission_ = false;
    // Destroys the rules, so a pointer obtained from Find must not be kept across this call.
    definedPermissions_.clear();
}

bool PermissionMgr::IDFAPermission() {
    // State 1 alone counts as granted; other states give false.
    return AppInfoManager::GetATTrackStateStatic() == 1;
}

bool PermissionMgr::UserNotificationPermission() {
    return SDKToolManager::IsAllowedUserNotificationStatic() == 1;
}

}  // namespace sdk
