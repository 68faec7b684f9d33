#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/DataManagerBase.h"
#include "game/GameData.h"

namespace game {

// The player's progress: loaded from the local save when the data managers are created (a new player
// without one), merged with saviours added to the table since, and saved on the upgrades and whenever the
// pool saves. Gold, stones, levels, bombs and shop counters change in memory only until the next save.
class GameModel : public framework::DataManagerBase {
public:
    // From counter kLevelWrap on, the level counter goes back to kLevelWrapTo.
    static constexpr std::int32_t kLevelWrap = 104;
    static constexpr std::int32_t kLevelWrapTo = 90;

    std::optional<GameData> data;

    // The archer places of each fortress stage of the current battle scene, in stage order; the battle
    // controller provides them. Without a provider no stage has places.
    std::function<std::vector<std::int32_t>()> FortressCountList;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    void UpdateDataCallBack(const std::string& json) override;

    // A new player's record with the full saviour table, when there is no record.
    void LoadUserData();
    // The saviour list becomes copies of the saviour table's rows with the keys 0 to its row count, in order.
    void InitSaviour_Data();
    // The castle capacity: the places of the stages 0 to Fortress_Level, minus one.
    void Updata_Info();

    // Writing these recomputes the capacity and saves.
    std::int32_t Fortress_Level();
    void SetFortress_Level(std::int32_t value);
    std::int32_t Cur_Soldier_Count();
    void SetCur_Soldier_Count(std::int32_t value);
    // The written value is replaced by the recomputed capacity; saves.
    std::int32_t Cur_Max_Soldier_Count();
    void SetCur_Max_Soldier_Count(std::int32_t value);
    // Saves.
    std::int32_t Cur_Soldier_Level();
    void SetCur_Soldier_Level(std::int32_t value);

    // Reading a counter of kLevelWrap or more stores and answers kLevelWrapTo.
    std::int32_t Level();
    void SetLevel(std::int32_t value);
    std::int32_t Show_Level();
    void SetShow_Level(std::int32_t value);
    std::int32_t Gold();
    void SetGold(std::int32_t value);
    std::int32_t Stone();
    void SetStone(std::int32_t value);
    std::int32_t BoomProp_Count();
    void SetBoomProp_Count(std::int32_t value);
    std::int32_t Shop_ADS_Count();
    void SetShop_ADS_Count(std::int32_t value);
    std::int32_t Shop_ADS_Day();
    void SetShop_ADS_Day(std::int32_t value);
    // Reading or writing first fills a missing list from the table.
    std::vector<SaviourCfgConfig>& SaviourList();
    void SetSaviourList(std::vector<SaviourCfgConfig> list);

private:
    // The record, made for a new player when there is none yet.
    GameData& Data();
    // The saved record, or none when there is no save or it cannot be read (then kept aside).
    std::optional<GameData> ReadSave();
    // The record a text holds, or none (with an error line) when it cannot be read.
    std::optional<GameData> Parse(const std::string& text) const;
    // Saviours of the table that the saved list lacks are appended to it.
    void MergeNewSaviours();
};

}  // namespace game
