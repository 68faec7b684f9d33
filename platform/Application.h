#pragma once

#include <string>

namespace platform {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    WebGLPlayer,
    WindowsEditor,
    OSXEditor
};

// The running application: its folders, platform, frame rate and culture.
class Application {
public:
    // The writable per-user folder: the override when one is set, else $XDG_DATA_HOME/quellmoor when
    // XDG_DATA_HOME is an absolute path, else ~/.local/share/quellmoor. Absolute, no trailing "/".
    static std::string persistentDataPath();
    // The packaged read-only files: the override, else <dataPath>/StreamingAssets.
    static std::string streamingAssetsPath();
    // The folder of the executable, unless overridden.
    static std::string dataPath();
    // Overrides (an empty path returns to the default); relative paths are made absolute.
    static void SetPersistentDataPath(const std::string& path);
    static void SetStreamingAssetsPath(const std::string& path);
    static void SetDataPath(const std::string& path);

    // The system was written for the phone; packaged paths use its folder name.
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    static std::string platformFolderName() { return "Android"; }

    // Frames per second the window loop aims at; 0 or less lets the loop use its default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static const std::string& version();
    static bool isPlaying() { return true; }
    // Ends the run: the world's quit callbacks run now, the loop stops after the current frame.
    static void Quit();

    // The process culture is "en-US" whatever the machine's locale: "." decimals in printf and iostreams.
    static const std::string& currentCulture();
    // Sets the C and C++ global locales to the classic "C" locale; run first thing at start.
    static void UseInvariantCulture();
};

}  // namespace platform
