/*
 * Replaces the current activity whole or updates its progress in place, which needs an activity
 * entered first.
 */
#include "resources/ActivityManager.h"

#include "framework/CLog.h"

namespace resources {

void ActivityManager::EnterActivity(const std::string& id, const std::string& name, const std::string& type,
                                    int progress, int target) {
    current_ = Activity{id, name, type, progress, target};
}

void ActivityManager::ChangeProgress(int progress, int target) {
    // Writing through an empty optional would be undefined, so the call ends here.
    if (!current_) {
        framework::CLog::Log("Activity:请先进入某个活动");
        return;
    }
    current_->progress = progress;
    current_->target = target;
}

}  // namespace resources
