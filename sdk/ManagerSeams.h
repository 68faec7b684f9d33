#pragma once

#include <functional>
#include <string>

namespace sdk {

// The SDK bridge's calls into a part that joins it later: the rating window with the rewarded-rating
// procedure. Until it lands its call does what the bridge does without it: nothing to drop or show, and no
// rewarded rating set.
class ManagerSeams {
public:
    // The rewarded-rating procedure that was waiting is dropped.
    static void DropPendingRating();
    // Whether a game set a rewarded-rating procedure, and its start in the rating style given.
    static bool HasPendingRating();
    static void StartPendingRating(const std::string& style);
    // The rating window in a style, whose close runs the callback.
    static void ShowEvaluateUI(const std::string& style, std::function<void()> closeCallback);
};

}  // namespace sdk
