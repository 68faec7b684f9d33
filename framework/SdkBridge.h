#pragma once

#include <string>

namespace framework {

// The framework's calls into the SDK bridge above it, kept in this one place.
class SdkBridge {
public:
    // Whether the native side is a debug build; false while there is no device-tools manager.
    static bool IsDebugVer();
    static int GetDaysByFirstLaunch();
    // The video-advert switch of the SDK manager, read from its cache.
    static bool IsVideoFunctionOpen();
    // Whether player data goes to the data server.
    static bool IsUseServer();
    // Forgets the permission requests a finished game defined.
    static void ResetPermissions();
    // A short native on-screen message.
    static void ShowToast(const std::string& message);
};

}  // namespace framework
