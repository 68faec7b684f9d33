#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace app_tests {

struct WindowSize {
    int width;
    int height;
};

// An X server of the test's own (Xvfb) with one screen of the given size; DISPLAY names it while the object
// lives, so the executables a test starts open their windows there. Those executables are not leak-checked
// in sanitizer builds: the X client libraries SDL loads at run time keep one-time allocations for the whole
// process and are unloaded at exit, after which the checker reports them. Headless runs of the same
// executable are still leak-checked.
class VirtualDisplay {
public:
    VirtualDisplay(int screenWidth, int screenHeight);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when the server could not start; else the reason is empty too.
    const std::string& failure() const { return failure_; }

    // The size of the top-level window with this title, once it is mapped; empty when none shows within
    // the wait.
    std::optional<WindowSize> WaitForWindow(const std::string& title, int seconds) const;
    // Asks that window to close the way a window manager's close button does (WM_DELETE_WINDOW).
    bool RequestClose(const std::string& title) const;

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string failure_;
    void SetEnvironment(const std::string& name, const std::string& value);

    std::vector<std::pair<std::string, std::optional<std::string>>> previous_;
};

}  // namespace app_tests
