#pragma once

#include <string>

namespace framework {

// The engine's folders, without a trailing "/", as the application hands them over at start-up: its data
// folder, its persistent (writable) data folder and its packaged streaming-assets folder. The settings and
// the local paths derive every folder of the system from these.
struct EngineFolders {
    std::string dataPath;
    std::string persistentDataPath;
    std::string streamingAssetsPath;

    static const EngineFolders& Current();
    static void Set(const EngineFolders& folders);
};

}  // namespace framework
