#pragma once

#include <optional>
#include <string>

namespace resources {

// The activity a player is in: three texts and two progress numbers.
struct Activity {
    std::string id;
    std::string name;
    std::string type;
    int progress = 0;
    int target = 0;
};

// Holds the current activity.
class ActivityManager {
public:
    void EnterActivity(const Activity& activity) { current_ = activity; }
    void EnterActivity(const std::string& id, const std::string& name, const std::string& type, int progress,
                       int target);
    // Replaces the current activity's two numbers; without one it only logs.
    void ChangeProgress(int progress, int target);

    const std::optional<Activity>& CurrentActivity() const { return current_; }

private:
    std::optional<Activity> current_;
};

}  // namespace resources
