#pragma once

namespace framework {

// The build identifier of the application package, published at start-up.
class AppBuildVersion {
public:
    static constexpr const char* m_AppBuildTestApkVer = "2211241825";

    // Stores the identifier in the settings and writes it to the engine's log.
    static void ShowAppBuildVersion();
};

}  // namespace framework
