/*
 * Reads the saved record from JSON text at start-up, or starts with an empty one, and writes it
 * back as JSON on each save. Requests to buy and restore go straight to IapNewControl, which
 * OnInit starts once the record is in place. HasBuyProduct searches the record held in memory.
 */
#include "game/screens/IapModel.h"

#include <algorithm>
#include <exception>

#include "framework/CLog.h"
#include "framework/ModelRegister.h"
#include "game/screens/IapNewControl.h"

QUELLMOOR_MODEL(game::IapModel, "Quellmoor", true);

namespace game {

void IapModel::OnInit() {
    data = ReadSave();
    // From here on data holds a record, so OnSave writes one even where there was no save.
    if (!data) data.emplace();
    IapNewControl::Instance().Init();
}

// A damaged save must not be overwritten for good by the fresh record's first save.
std::optional<IapData> IapModel::ReadSave() {
    const std::string text = ReadLocalData();
    if (text.empty()) return std::nullopt;
    try {
        // A throw while parsing or reading the fields drops this local, so a half-read record
        // never reaches data.
        IapData saved;
        platform::ReadFields(nlohmann::json::parse(text), saved);
        return saved;
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("存档[") + DataKey() + "]无法读取:" + error.what());
        KeepLocalDataAside();
        return std::nullopt;
    }
}

void IapModel::OnSave() {
    if (!data) return;
    SaveLocalData(nlohmann::json(*data).dump());
}

void IapModel::RequestBuyProduct(const std::string& gameKey, const std::string& ext, bool testIsSucceed,
                                 bool hasUnFinishOrder) {
    IapNewControl::Instance().RequestBuyProduct(gameKey, ext, testIsSucceed, hasUnFinishOrder);
}

void IapModel::RequestRestore() {
    IapNewControl::Instance().RequestRestoreBuy();
}

bool IapModel::HasBuyProduct(const std::string& productID) const {
    if (!data || !data->buyProductList) return false;
    const auto& list = *data->buyProductList;
    return std::find(list.begin(), list.end(), productID) != list.end();
}

}  // namespace game
