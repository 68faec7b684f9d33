/*
 * Keeps one optional progress record in memory and moves it between the local save text,
 * downloaded text and the saviour table. At start-up the record is read from the save or built
 * new, then topped up from the table; a later download takes the same path of parsing and topping
 * up. Accessors reach the record through Data(), which builds one on demand, so none of them has
 * to check whether it exists.
 */
#include "game/GameModel.h"

#include <algorithm>
#include <exception>

#include "framework/CLog.h"
#include "framework/ModelRegister.h"
#include "game/ConfigMgr.h"

QUELLMOOR_MODEL(game::GameModel, "Quellmoor", true);

namespace game {

void GameModel::OnInit() {
    data = ReadSave();
    LoadUserData();
    MergeNewSaviours();
}

// A damaged save would otherwise stop the start-up, or be overwritten for good by the new player's first
// save; the player starts afresh and the damaged file stays beside the new one.
std::optional<GameData> GameModel::ReadSave() {
    const std::string text = ReadLocalData();
    if (text.empty()) return std::nullopt;
    auto saved = Parse(text);
    // Reached only when there was text that failed to parse; an absent save has already returned,
    // so a new player sets nothing aside.
    if (!saved) KeepLocalDataAside();
    return saved;
}

std::optional<GameData> GameModel::Parse(const std::string& text) const {
    try {
        // The record is filled as a local, so an exception halfway through the fields discards it
        // and no half-read record reaches the caller.
        GameData saved;
        platform::ReadFields(nlohmann::json::parse(text), saved);
        return saved;
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("存档[") + DataKey() + "]无法读取:" + error.what());
        return std::nullopt;
    }
}

// Progress downloaded from the data server replaces the record, so that the next save keeps it; a text
// that cannot be read leaves the record as it is.
void GameModel::UpdateDataCallBack(const std::string& json) {
    if (json.empty()) return;
    auto downloaded = Parse(json);
    if (!downloaded) return;
    data = std::move(downloaded);
    MergeNewSaviours();
}

void GameModel::OnSave() {
    // With no record the stored text is left as it is, rather than being replaced by an empty one.
    if (!data) return;
    SaveLocalData(nlohmann::json(*data).dump());
}

void GameModel::LoadUserData() {
    if (data) return;
    // The record must exist before the list is filled: InitSaviour_Data goes through Data(), which
    // calls back here while data is empty and would recurse without end.
    data.emplace();
    InitSaviour_Data();
}

// Copies, so that the player's upgrades never change the table.
void GameModel::InitSaviour_Data() {
    const auto& table = ConfigMgr::Instance().dicSaviourCfg;
    std::vector<SaviourCfgConfig> list;
    // The bound includes the row count so that tables keyed from 0 or from 1 both work: three rows
    // keyed 1 to 3 are tried with 0, 1, 2 and 3, and the miss at 0 is skipped.
    for (int key = 0; key <= static_cast<int>(table.size()); ++key) {
        const auto row = table.find(key);
        if (row != table.end()) list.push_back(row->second);
    }
    Data().saviourList = std::move(list);
}

void GameModel::MergeNewSaviours() {
    const auto& table = ConfigMgr::Instance().dicSaviourCfg;
    auto& list = SaviourList();
    for (int key = 0; key <= static_cast<int>(table.size()); ++key) {
        const auto row = table.find(key);
        // An empty list stays empty; only a list that already holds a saviour is topped up.
        if (row == table.end() || list.empty()) continue;
        // Compared by id, not by table key, so the player's upgraded copy is kept and no second
        // one is added.
        const bool saved = std::any_of(list.begin(), list.end(), [&](const SaviourCfgConfig& saviour) {
            return saviour.id == row->second.id;
        });
        if (!saved) list.push_back(row->second);
    }
}

// A stage the scene does not have holds no places; it is reported, since the castle table then has more
// levels than the scene has stages.
void GameModel::Updata_Info() {
    const std::vector<std::int32_t> places =
        FortressCountList ? FortressCountList() : std::vector<std::int32_t>{};
    auto& record = Data();
    // The sum starts at minus one: with places 3, 4 and 5 and Fortress_Level 1 the capacity is -1
    // + 3 + 4 = 6.
    record.Cur_Max_Soldier_Count = -1;
    for (int stage = 0; stage <= record.Fortress_Level; ++stage) {
        if (stage >= static_cast<int>(places.size())) {
            framework::CLog::Error("城堡等级" + std::to_string(record.Fortress_Level) + "超出场景的城堡层数" +
                                   std::to_string(places.size()));
            // The capacity keeps the sum reached so far: level 3 with places 3, 4 and 5 gives 11,
            // and without a provider it stays at -1.
            return;
        }
        record.Cur_Max_Soldier_Count += places[stage];
    }
}

GameData& GameModel::Data() {
    if (!data) LoadUserData();
    return *data;
}

std::int32_t GameModel::Fortress_Level() {
    return Data().Fortress_Level;
}
void GameModel::SetFortress_Level(std::int32_t value) {
    Data().Fortress_Level = value;
    Updata_Info();
    OnSave();
}
std::int32_t GameModel::Cur_Soldier_Count() {
    return Data().Cur_Soldier_Count;
}
void GameModel::SetCur_Soldier_Count(std::int32_t value) {
    Data().Cur_Soldier_Count = value;
    Updata_Info();
    OnSave();
}
std::int32_t GameModel::Cur_Max_Soldier_Count() {
    return Data().Cur_Max_Soldier_Count;
}
void GameModel::SetCur_Max_Soldier_Count(std::int32_t /*value*/) {
    Updata_Info();
    OnSave();
}
std::int32_t GameModel::Cur_Soldier_Level() {
    return Data().Cur_Soldier_Level;
}
void GameModel::SetCur_Soldier_Level(std::int32_t value) {
    Data().Cur_Soldier_Level = value;
    OnSave();
}

std::int32_t GameModel::Level() {
    auto& record = Data();
    // This is a reset, not a remainder: 103 is answered unchanged, while 104 and 250 both become
    // 90. SetLevel stores its value unchecked, so the reset waits for the next read.
    if (record.level >= kLevelWrap) record.level = kLevelWrapTo;
    return record.level;
}
void GameModel::SetLevel(std::int32_t value) {
    Data().level = value;
}
std::int32_t GameModel::Show_Level() {
    return Data().show_Level;
}
void GameModel::SetShow_Level(std::int32_t value) {
    Data().show_Level = value;
}
std::int32_t GameModel::Gold() {
    return Data().gold;
}
void GameModel::SetGold(std::int32_t value) {
    Data().gold = value;
}
std::int32_t GameModel::Stone() {
    return Data().stone;
}
void GameModel::SetStone(std::int32_t value) {
    Data().stone = value;
}
std::int32_t GameModel::BoomProp_Count() {
    return Data().boomprop_Count;
}
void GameModel::SetBoomProp_Count(std::int32_t value) {
    Data().boomprop_Count = value;
}
std::int32_t GameModel::Shop_ADS_Count() {
    return Data().Shop_LookADS_Count;
}
void GameModel::SetShop_ADS_Count(std::int32_t value) {
    Data().Shop_LookADS_Count = value;
}
std::int32_t GameModel::Shop_ADS_Day() {
    return Data().Shop_LookADS_Day;
}
void GameModel::SetShop_ADS_Day(std::int32_t value) {
    Data().Shop_LookADS_Day = value;
}

std::vector<SaviourCfgConfig>& GameModel::SaviourList() {
    if (!Data().saviourList) InitSaviour_Data();
    // Data() above has ensured a record, so data can be dereferenced. The caller gets the record's
    // own list, and edits to it go into the next save.
    return *data->saviourList;
}
void GameModel::SetSaviourList(std::vector<SaviourCfgConfig> list) {
    if (!Data().saviourList) InitSaviour_Data();
    data->saviourList = std::move(list);
}

}  // namespace game
