/*
 * Holds the one process-wide slot for the player data managers and answers with a do-nothing
 * object while the slot is empty, so callers need no null check.
 */
#include "framework/PlayerDataModels.h"

namespace framework {
namespace {

class NoModels final : public IPlayerDataModels {
public:
    std::vector<std::string> AutoSynDataKeys() const override { return {}; }
    void OnServerTime(std::int64_t) override {}
    void ReloadAutoSynModels() override {}
    void UploadModels(const std::vector<std::string>&) override {}
    void OnServerData(const std::string&, const std::string&) override {}
    void SetSaveDisabled(bool) override {}
};

std::shared_ptr<IPlayerDataModels>& Installed() {
    static std::shared_ptr<IPlayerDataModels> models;
    return models;
}

}  // namespace

// Takes shared ownership and replaces the earlier models; a null pointer brings the do-nothing
// ones back.
void PlayerDataModels::Install(std::shared_ptr<IPlayerDataModels> models) {
    Installed() = std::move(models);
}

IPlayerDataModels& PlayerDataModels::Current() {
    static NoModels none;
    auto& installed = Installed();
    return installed ? *installed : none;
}

}  // namespace framework
