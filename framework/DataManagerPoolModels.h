#pragma once

#include "framework/PlayerDataModels.h"

namespace framework {

// The data-server path of subsystem 2 reaches the player's data managers through this view of the pool.
class DataManagerPoolModels : public IPlayerDataModels {
public:
    std::vector<std::string> AutoSynDataKeys() const override;
    void OnServerTime(std::int64_t serverTime) override;
    void ReloadAutoSynModels() override;
    void UploadModels(const std::vector<std::string>& keys) override;
    void OnServerData(const std::string& key, const std::string& json) override;
    void SetSaveDisabled(bool disabled) override;
};

}  // namespace framework
