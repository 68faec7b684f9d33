#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework {

// What the data-server path of the asset layer above asks of the framework's player data managers. The data
// manager pool answers it once it installs itself here; until then the models are none: no keys, and every
// call does nothing.
class IPlayerDataModels {
public:
    virtual ~IPlayerDataModels() = default;

    // The data keys of the managers that take part in the server sync.
    virtual std::vector<std::string> AutoSynDataKeys() const = 0;
    // The server's time, for every manager.
    virtual void OnServerTime(std::int64_t serverTime) = 0;
    // Every manager that takes part in the sync reloads itself from its file.
    virtual void ReloadAutoSynModels() = 0;
    // The named managers queue their current state for upload, without writing their files.
    virtual void UploadModels(const std::vector<std::string>& keys) = 0;
    // A manager with this key takes the server's text and rewrites its file; any other key changes nothing.
    virtual void OnServerData(const std::string& key, const std::string& json) = 0;
    // Switches the saving of all managers off while a login is in progress.
    virtual void SetSaveDisabled(bool disabled) = 0;
};

class PlayerDataModels {
public:
    static void Install(std::shared_ptr<IPlayerDataModels> models);
    static IPlayerDataModels& Current();
};

}  // namespace framework
