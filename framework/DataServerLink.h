#pragma once

#include <functional>
#include <string>

namespace framework {

// What the data managers ask of the data server's client and of the player-data version sync while the server
// is in use. Those services install their operations here when they start; an operation not installed is
// skipped with a warning, so an armed server path without them is visible in the log.
struct DataServerLink {
    // The key's local version goes up by one.
    std::function<void(const std::string& key)> addGameVer;
    // Queues the upload of the key's JSON text.
    std::function<void(const std::string& key, const std::string& json)> requestUploadGameData;
    // Asks the version sync to download this one key.
    std::function<void(const std::string& key)> downloadGameData;

    static DataServerLink& Current();

    void AddGameVer(const std::string& key) const;
    void RequestUploadGameData(const std::string& key, const std::string& json) const;
    void DownloadGameData(const std::string& key) const;
};

}  // namespace framework
