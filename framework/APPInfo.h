#pragma once

namespace framework {

// The application's start-up hook, run once before the first frame.
class APPInfo {
public:
    // The store the application is released on (RPGoogle).
    static int releasePlatform();

    // Brings up the SDK bridge and the framework's host and sets the release platform.
    static void InitializeApp();
};

}  // namespace framework
